#pragma once

#include "Colors.h"

// The five drawing operations the synthesis cycle needs of a chart. Coordinates are
// data coordinates; nothing reaches the screen until ShowDrawing().
class TPlotSink
{
public:
    virtual ~TPlotSink() = default;

    // Discards every item; keeps DataColor, line width, ranges and all other settings.
    virtual void ClearDrawing() = 0;
    // Stored only: items added afterwards record it.
    virtual void SetDataColor(TColor Value) = 0;
    // Starts a new polyline at (X, Y) without drawing.
    virtual void MoveTo(double X, double Y) = 0;
    // A straight segment from the previous point to (X, Y).
    virtual void DrawTo(double X, double Y) = 0;
    // Draws every item added since the clear.
    virtual void ShowDrawing() = 0;
};
