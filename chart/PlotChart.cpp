#include "PlotChart.h"

TPlotChart::TPlotChart(QWidget *parent) : QWidget(parent) {}
