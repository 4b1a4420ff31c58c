#pragma once

class QPainter;

// The program's icon: a square wave from its first three odd harmonics, two periods wide, on a
// small chart with a dotted cross. One design for the window's icon and the icon theme's files.
namespace IconDesign {

// The design is laid out on this many units a side.
constexpr double Size = 32.0;

// Paints the icon over Pixels x Pixels of Painter's device, from (0, 0). Snap puts the frame and
// the grid on whole pixels (for a bitmap; off for a scalable drawing, where the design's own
// coordinates are already whole).
void Paint(QPainter &Painter, int Pixels, bool Snap);

} // namespace IconDesign
