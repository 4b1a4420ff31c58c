#pragma once

#include "PlotScale.h"

#include <QPointF>
#include <QRectF>

#include <vector>

// Cuts the polyline Points (pixels) to Box and hands every run that stays inside, two points or
// more, to Draw(Run): the pen lifts where a segment leaves the box. Run is the caller's buffer,
// reused so that painting does not allocate.
template <typename TDraw>
void ForEachClippedRun(const std::vector<QPointF> &Points, const QRectF &Box,
    std::vector<QPointF> &Run, TDraw &&Draw)
{
    const auto Flush = [&] {
        if (Run.size() >= 2)
            Draw(Run);
        Run.clear();
    };
    Run.clear();
    for (std::size_t i = 1; i < Points.size(); ++i) {
        double X1 = Points[i - 1].x();
        double Y1 = Points[i - 1].y();
        double X2 = Points[i].x();
        double Y2 = Points[i].y();
        const bool Kept
            = ClipSegment(Box.left(), Box.right(), Box.top(), Box.bottom(), X1, Y1, X2, Y2);
        if (!(Kept && !Run.empty() && Run.back() == QPointF(X1, Y1)))
            Flush();
        if (!Kept)
            continue;
        if (Run.empty())
            Run.emplace_back(X1, Y1);
        Run.emplace_back(X2, Y2);
    }
    Flush();
}
