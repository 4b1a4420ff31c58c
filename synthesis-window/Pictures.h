#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures of the window, painted at start-up. Both need a QGuiApplication.

// 21 x 21: a teal arrow pointing down and to the left, outlined in black, on a transparent ground.
QPixmap ExitGlyph();

// 32 x 32: the program's icon, as the icon theme has it (IconDesign).
QIcon ProgramIcon();
