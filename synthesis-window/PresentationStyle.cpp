/*
 * Switches the chart and the sliders between normal and presentation looks through SetOn, which
 * the command's handler and other code both call.
 */
#include "PresentationStyle.h"

#include "CommandList.h"
#include "PlotChart.h"
#include "ScrollBar.h"

#include <QAction>

TPresentationStyle::TPresentationStyle(
    TPlotChart &Chart, std::vector<TScrollBar *> Sliders, TCommandList &Commands, QObject *Owner)
    : QObject(Owner)
    , FChart(&Chart)
{
    for (TScrollBar *Slider : Sliders)
        FSliders.emplace_back(Slider);
    FCommand = Commands.Add(QStringLiteral("PresentationStyleCommand"), tr("&Presentation Style"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) },
        [this] { SetOn(FCommand->isChecked()); });
    FCommand->setCheckable(true);
    // The settings keep what a teacher asks for once.
    FCommand->setProperty("remembered", true);
}

void TPresentationStyle::SetOn(bool Value)
{
    FOn = Value;
    // When the command itself was the caller, its mark already equals Value and is not set again.
    if (FCommand->isChecked() != Value)
        FCommand->setChecked(Value);
    // The chart and the sliders are held by QPointer, so one already destroyed is skipped.
    if (FChart)
        FChart->SetPresentation(Value);
    for (const QPointer<TScrollBar> &Slider : FSliders)
        if (Slider)
            Slider->SetStrongThumb(Value);
}
