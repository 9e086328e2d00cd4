#pragma once

#include <QFont>
#include <QSize>

// The face every window and control is drawn in: 11-pixel characters, in a
// narrow face so that the Russian captions fit the fixed layout.
QFont WindowFont();

// What the window frame adds to a client area, so that a window designed by
// its outer size gets the client area it was designed with.
inline constexpr QSize DesignedFrame{8, 27};
