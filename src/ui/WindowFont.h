#pragma once

#include <QFont>

// The face every window and control is drawn in: 11-pixel characters, in a
// narrow face so that the Russian captions fit the fixed layout.
QFont WindowFont();
