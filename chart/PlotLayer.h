#pragma once

#include "PlotScale.h"

class QPainter;
class QRect;

// Something painted in the plot area with the chart's own maps, apart from the drawing: an
// underlay lies between the grid and the drawing, an overlay on top of the drawing. The chart
// does not own its layers; a layer must outlive its chart or be removed first.
class TPlotLayer
{
public:
    virtual ~TPlotLayer() = default;

    // Painter is clipped to PlotArea (widget coordinates); X and Y map data to pixels. Called on
    // every repaint of the plot area, so it should not allocate.
    virtual void PaintLayer(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &PlotArea) = 0;
};
