#pragma once

#include <QIcon>

// The program's icon: 32 x 32 pixels in the 16 classic colours.
QIcon ProgramIcon();
