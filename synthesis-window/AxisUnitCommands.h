#pragma once

#include "PlotScale.h"

#include <QObject>

#include <array>
#include <optional>

class QAction;
class TCommandList;
class TPlotChart;

enum TAxisUnitChoice { auSamples, auPeriods, auDegrees };

namespace AxisUnits {
// The x axis in each unit: none for samples (the chart's own labels), else sample x at
// t = 2 pi (x - 1) / 256 written as t in periods (0 to 2 over the two drawn) or in degrees.
std::optional<TAxisUnit> UnitOf(TAxisUnitChoice Choice);
} // namespace AxisUnits

// The Axis Units submenu: the chart's x labels, grid and readout in samples (the default),
// periods or degrees. A view setting, not kept in setups. Owned by the window (Qt parent).
class TAxisUnitCommands : public QObject
{
    Q_OBJECT

public:
    TAxisUnitCommands(TPlotChart &Chart, TCommandList &Commands, QObject *Parent);

    TAxisUnitChoice Choice() const { return FChoice; }
    void SetChoice(TAxisUnitChoice Choice);

private:
    TPlotChart &FChart;
    TAxisUnitChoice FChoice = auSamples;
    std::array<QAction *, 3> FActions {};
};
