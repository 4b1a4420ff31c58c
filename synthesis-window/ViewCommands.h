#pragma once

#include "SliderPositions.h"

#include <QObject>
#include <QPointer>

#include <array>

class QWidget;
class TCommandList;
class TKeyboardHelp;
class TPlotChart;
class TScrollBar;
class TSynthesisModel;

// The commands that change the view rather than the curve: Fit Curve, Reset Zoom and the
// Keyboard and Mouse Help in the menu, and the key 0 that sets the focused slider to 0. Owned
// by the window (Qt parent) beside the chart and the sliders it acts on.
class TViewCommands : public QObject
{
    Q_OBJECT

public:
    // Adds its commands to Commands, after a separator.
    TViewCommands(TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands,
        const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QWidget *Window);

    // The y range to every shown line (the curve and the layers' lines) with 5 % margin, as a
    // zoom; nothing before a curve.
    void FitCurve();
    // As a double-click on the plot area.
    void ResetZoom();
    // Sets the focused slider to 0; nothing when no slider has the focus.
    void ZeroFocusedSlider();
    // Opens (or raises) the non-modal "Keyboard and Mouse" window, listed afresh from the
    // commands.
    void ShowHelp();
    // What the help window says, under its table, about the sum and what is measured of it.
    static QString HelpNotes();
    // Null until first opened.
    TKeyboardHelp *Help() const { return FHelp; }

protected:
    // The open help window lists the commands again in another language.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FillHelp();

    TSynthesisModel &FModel;
    QPointer<TPlotChart> FChart;
    TCommandList &FCommands;
    std::array<TScrollBar *, Synthesis::SliderCount> FSliders;
    QWidget *FWindow;
    TKeyboardHelp *FHelp = nullptr;
};
