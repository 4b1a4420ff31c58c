#pragma once

#include "PlotScale.h"

class QPainter;
class QRect;

// Something painted in the plot area with the chart's own maps, apart from the drawing. The
// chart keeps its layers in one list ordered by z (TPlotChart::AddLayer): a negative z lies
// between the grid and the drawing, zero or more on top of the drawing. The chart does not own
// its layers; a layer must outlive its chart or be removed first.
class TPlotLayer
{
public:
    virtual ~TPlotLayer() = default;

    // Painter is clipped to PlotArea (widget coordinates); X and Y map data to pixels. Called on
    // every repaint of the plot area, so it should not allocate.
    virtual void PaintLayer(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &PlotArea) = 0;

    // A part of the picture that stays while the rest changes, kept in the chart's cached
    // background: painted when that is composed (after TPlotChart::CachedLayersChanged, a zoom,
    // a resize), under every layer's PaintLayer, so only a layer that lies below all others may
    // have one. Only while CachesPart() is true.
    virtual bool CachesPart() const { return false; }
    virtual void PaintCached(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &PlotArea)
    {
        (void)Painter, (void)X, (void)Y, (void)PlotArea;
    }

    // False (the default): the layer may change with every drawing, so while it is set a show
    // repaints the whole plot area. True: the layer tells the chart itself where its picture
    // changes (TPlotChart::LayersChanged), after a new drawing too; a show then repaints only
    // where the old and the new drawing lie, as with no layer.
    virtual bool ReportsChanges() const { return false; }

    // The lowest and highest y (data coordinates) of the lines the layer draws, for fitting the
    // y range to everything shown; false (the default) when it draws no line.
    virtual bool ExtentY(double &Min, double &Max) const
    {
        (void)Min, (void)Max;
        return false;
    }
};
