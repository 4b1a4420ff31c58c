#pragma once

#include "AidLayer.h"

#include <QColor>
#include <QRect>

// A small speaker in the plot area's upper left corner, shown while the sound plays; it grows
// with the chart's scale.
class TSoundMarkLayer : public TAidLayer
{
    Q_OBJECT

public:
    TSoundMarkLayer(TPlotChart &Chart, QObject *Parent);

    // Where the mark lies inside PlotArea, at scale 1.
    static QRect MarkRect(const QRect &PlotArea);
    static QColor Color();

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;
};
