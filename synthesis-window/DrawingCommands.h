#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "SliderPositions.h"

class QUndoStack;
class QWidget;
class TIdealLayer;
class TCommandList;
class TDrawTargetLayer;
class TPlotChart;
class TSynthesisModel;

// "Draw Target" (D): the pointer or the keyboard draws a target over the plot area; and "Fit
// Sliders to Target" (Shift+F): the sliders nearest to whatever the target is, one undo step.
// Owned by the window (Qt parent), which shows its messages.
class TDrawingCommands : public QObject
{
    Q_OBJECT

public:
    // Ideal, when given, is shown as drawing ends with a target: dashed as any other.
    // UndoStack gives the window's undo history (made after the commands): a kept drawing is
    // one step there, "Undo Draw Target".
    TDrawingCommands(TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands,
        TIdealLayer *Ideal, std::function<QUndoStack *()> UndoStack, QWidget *Window);

    TDrawTargetLayer *Layer() const { return FLayer; }
    // Fits the sliders to the target; false (and nothing changes) when there is none.
    bool FitToTarget();

private:
    TSynthesisModel &FModel;
    std::function<QUndoStack *()> FUndoStack;
    // The target as drawing began, for its undo step.
    int FBeforeWaveform = 0;
    std::optional<TPeriod> FBeforeSamples;
    QString FBeforeName;
    QWidget *FWindow;
    TDrawTargetLayer *FLayer;
};
