#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class TCommandList;
class TPlotChart;
class TScrollBar;

// The presentation style, for a class to follow from afar: the chart's thicker lines and larger
// text, and the sliders' thumbs strong and outlined. Off at start; one checkable command.
class TPresentationStyle : public QObject
{
    Q_OBJECT

public:
    // Adds Presentation Style to Commands.
    TPresentationStyle(TPlotChart &Chart, std::vector<TScrollBar *> Sliders, TCommandList &Commands,
        QObject *Owner);

    bool IsOn() const { return FOn; }
    void SetOn(bool Value);

private:
    QPointer<TPlotChart> FChart;
    std::vector<QPointer<TScrollBar>> FSliders;
    QAction *FCommand = nullptr;
    bool FOn = false;
};
