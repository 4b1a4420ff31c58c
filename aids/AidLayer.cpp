/*
 * Keeps one flag, shown or hidden, in step with a checkable action and with the layer's place on
 * the chart; SetShown is the one path that changes it.
 */
#include "AidLayer.h"

#include "PlotChart.h"

#include <QAction>

TAidLayer::TAidLayer(TPlotChart &Chart, int Z, QObject *Parent)
    : QObject(Parent)
    , FChart(&Chart)
    , FZ(Z)
{ }

TAidLayer::~TAidLayer()
{
    if (FChart)
        FChart->RemoveLayer(this);
}

TPlotChart *TAidLayer::Chart() const
{
    return FChart;
}

void TAidLayer::SetToggle(QAction *Toggle)
{
    FToggle = Toggle;
    FToggle->setCheckable(true);
    FToggle->setChecked(FShown);
    OnToggleSet();
}

void TAidLayer::ToggleChanged()
{
    if (FToggle)
        SetShown(FToggle->isChecked());
}

void TAidLayer::SetShown(bool Value)
{
    if (Value == FShown)
        return;
    FShown = Value;
    // If setChecked leads back to ToggleChanged, FShown already holds Value, so that inner
    // SetShown returns at once.
    if (FToggle && FToggle->isChecked() != Value)
        FToggle->setChecked(Value);
    OnShownChanged();
    if (FChart) {
        // Joining or leaving repaints the whole plot area.
        if (Value)
            FChart->AddLayer(this, FZ);
        else
            FChart->RemoveLayer(this);
    }
    emit ShownChanged(Value);
}
