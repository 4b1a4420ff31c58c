#pragma once

#include "SliderPositions.h"

#include <QObject>
#include <QTimer>

#include <array>

class QAction;
class QActionGroup;
class QWidget;
class TCommandList;
class TScrollBar;
class TSynthesisModel;

// The terms in the sum: the Terms submenu (All Terms, Up to x0 .. Up to x6), the keys [ and ]
// that take a term away or add one, and Build Up (B), which steps the sum from x1 to every term.
// The sliders of the terms left out keep their positions, the focus and the keys but look
// disabled under a pale wash, and say so to a screen reader. Owned by the window (Qt parent).
class TTermsCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int BuildUpStepMs = 1500;

    TTermsCommands(TSynthesisModel &Model, TCommandList &Commands,
        const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QWidget *Window);

    // Starts the build-up at x1; a step follows every BuildUpStepMs until every term is in.
    // Any key or slider change stops it. Only its end is an undo step.
    void StartBuildUp();
    void StopBuildUp();
    bool BuildingUp() const { return FBuildUp.isActive(); }
    // The build-up's next step at once, as its timer gives it.
    void BuildUpStep();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void TermsChanged(int UpTo);
    // Stops the timer and the watch on keys, recording nothing.
    void EndBuildUp();

    TSynthesisModel &FModel;
    std::array<TScrollBar *, Synthesis::SliderCount> FSliders;
    std::array<QString, Synthesis::SliderCount> FDescriptions;
    // A pale wash over each slider, shown while its term is out of the sum.
    std::array<QWidget *, Synthesis::SliderCount> FVeils {};
    QActionGroup *FGroup;
    std::array<QAction *, Synthesis::TermCount> FTermActions {};
    QTimer FBuildUp;
    // The key that stopped a build-up may be B itself, whose command must not start it again.
    bool FJustStopped = false;
};
