#pragma once

#include "PlotSink.h"

#include <QWidget>

// Placeholder: the chart is being written.
class TPlotChart : public QWidget, public TPlotSink
{
    Q_OBJECT
public:
    explicit TPlotChart(QWidget *parent = nullptr);
    void ClearDrawing() override {}
    void SetDataColor(TColor) override {}
    void MoveTo(double, double) override {}
    void DrawTo(double, double) override {}
    void ShowDrawing() override {}
};
