#pragma once

#include "PositionsHistory.h"

#include <QObject>

#include <array>

class TScrollBar;

// Watches the sixteen sliders' input and records each change the user makes in History, with
// the gesture it belongs to. Changes while the history has a batch open belong to that batch,
// which is recorded whole. Costs a few comparisons per change; a change that joins the last step
// allocates nothing.
class TSliderUndo : public QObject
{
    Q_OBJECT

public:
    // Sliders and History must outlive this object.
    TSliderUndo(const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders,
        TPositionsHistory &History, QObject *Parent = nullptr);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    int IndexOf(const QObject *Slider) const;
    void SliderAction(int Index);
    void SliderChanged(int Index);

    std::array<TScrollBar *, Synthesis::SliderCount> FSliders;
    TPositionsHistory &FHistory;
    // The last input seen on a slider.
    TSliderGesture FInput;
    std::uint32_t FPresses = 0;
    // The slider whose own action (key, click, drag, wheel) is about to change its value.
    int FActing = -1;
};
