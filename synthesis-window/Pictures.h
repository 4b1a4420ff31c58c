#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures of the window, painted at start-up. Both need a QGuiApplication.

// 21 x 21: a teal arrow pointing down and to the left, outlined in black, on a transparent ground.
QPixmap ExitGlyph();

// 32 x 32: the program's icon, a curve synthesised from a few harmonics on a small chart.
QIcon ProgramIcon();
