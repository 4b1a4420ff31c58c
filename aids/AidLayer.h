#pragma once

#include "PlotLayer.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class TPlotChart;

// One teaching aid: a layer of the chart at a fixed z that owns its state and its toggle, keeps
// the rectangle it last painted and tells the chart itself where its picture changes. It starts
// hidden and is on the chart only while shown, so with every aid off the chart paints and
// repaints exactly as without them. It leaves the chart when it is destroyed, if the chart is
// still there.
class TAidLayer : public QObject, public TPlotLayer
{
    Q_OBJECT

public:
    TAidLayer(TPlotChart &Chart, int Z, QObject *Parent);
    ~TAidLayer() override;

    // The window's command for the aid: object name, menu text and keys. An empty name: the aid
    // has no command (something else shows it).
    virtual QString CommandName() const { return QString(); }
    virtual QString CommandText() const { return QString(); }
    virtual QList<QKeySequence> CommandKeys() const { return {}; }
    // Takes the command made from the three above: makes it checkable; ToggleChanged then
    // follows its state, and SetShown keeps it checked while shown.
    void SetToggle(QAction *Toggle);
    QAction *Toggle() const { return FToggle; }
    void ToggleChanged();

    void SetShown(bool Value);
    bool Shown() const { return FShown; }

    bool ReportsChanges() const override { return true; }

signals:
    void ShownChanged(bool Shown);

protected:
    // After Shown() has changed, before the layer joins or leaves the chart.
    virtual void OnShownChanged() { }
    // After SetToggle: the aid sets what its command shows (enabled, tooltip).
    virtual void OnToggleSet() { }
    // Null once the chart is gone.
    TPlotChart *Chart() const;

private:
    QPointer<TPlotChart> FChart;
    int FZ;
    QAction *FToggle = nullptr;
    bool FShown = false;
};
