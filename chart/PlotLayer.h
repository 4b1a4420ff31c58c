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

    // False (the default): the layer may change with every drawing, so while it is set a show
    // repaints the whole plot area. True: the layer tells the chart itself where its picture
    // changes (TPlotChart::LayersChanged), after a new drawing too; a show then repaints only
    // where the old and the new drawing lie, as with no layer.
    virtual bool ReportsChanges() const { return false; }
};
