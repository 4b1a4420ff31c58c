/*
 * Offers the x axis units as a submenu of checkable commands and hands the chosen one to the
 * chart. The menu commands go through SetChoice, which records the choice, ticks its action and
 * passes the result of UnitOf on to the chart.
 */
#include "AxisUnitCommands.h"

#include "CommandList.h"
#include "PlotChart.h"
#include "SliderPositions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// Indexed by TAxisUnitChoice, as the menu texts and FActions are: the constructor casts the loop
// index to the choice, so all three must keep the enum's order.
constexpr std::array<const char *, 3> CommandNames { "AxisUnitsSamplesCommand",
    "AxisUnitsPeriodsCommand", "AxisUnitsDegreesCommand" };

} // namespace

std::optional<TAxisUnit> AxisUnits::UnitOf(TAxisUnitChoice Choice)
{
    // Sample 1 is t = 0; one period is TransformLength samples.
    constexpr double Period = Synthesis::TransformLength;
    switch (Choice) {
    case auPeriods:
        return TAxisUnit { 1.0, 1.0 / Period, 0.25, 2, 3 };
    // The scale is that of periods times 360, so the 0.25 of a period above becomes 90 here.
    case auDegrees:
        return TAxisUnit { 1.0, 360.0 / Period, 90.0, 0, 1 };
    case auSamples:
        break;
    }
    return std::nullopt;
}

TAxisUnitCommands::TAxisUnitCommands(TPlotChart &Chart, TCommandList &Commands, QObject *Parent)
    : QObject(Parent)
    , FChart(Chart)
{
    setObjectName(QStringLiteral("AxisUnitCommands"));
    QMenu *Menu = Commands.AddSubmenu(QStringLiteral("AxisUnitsMenu"), tr("Axis &Units"));
    Menu->menuAction()->setToolTip(tr("What the x axis and the readout count in"));
    const std::array<QString, 3> Texts {
        //: The x axis counts the drawn samples, 1 to 512.
        tr("&Samples"),
        //: The x axis counts periods of the waveform, 0 to 2.
        tr("&Periods"),
        //: The x axis counts degrees of the fundamental, 0 to 720.
        tr("&Degrees"),
    };
    // A group is exclusive by default: ticking one action unticks the others, which SetChoice
    // relies on when it ticks only the new one.
    auto *Group = new QActionGroup(this);
    for (std::size_t Index = 0; Index < FActions.size(); ++Index) {
        const auto Choice = TAxisUnitChoice(Index);
        QAction *Action = Commands.AddTo(Menu, QLatin1String(CommandNames[Index]), Texts[Index], {},
            [this, Choice] { SetChoice(Choice); });
        Action->setCheckable(true);
        Group->addAction(Action);
        FActions[Index] = Action;
    }
    FActions[auSamples]->setChecked(true);
}

void TAxisUnitCommands::SetChoice(TAxisUnitChoice Choice)
{
    FChoice = Choice;
    FActions[std::size_t(Choice)]->setChecked(true);
    FChart.SetXUnit(AxisUnits::UnitOf(Choice));
}
