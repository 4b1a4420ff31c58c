/*
 * Links each slider's value change to the input that caused it and passes both to the history. The
 * steps come in a fixed order: eventFilter notes the input, SliderAction notes which slider is
 * about to change, and SliderChanged combines the two. Changes made by an undo arrive here as
 * well, and the history ignores them.
 */
#include "SliderUndo.h"

#include "ScrollBar.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>

namespace {

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TSliderUndo::TSliderUndo(const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders,
    TPositionsHistory &History, QObject *Parent)
    : QObject(Parent)
    , FSliders(Sliders)
    , FHistory(History)
{
    for (std::size_t Index = 0; Index < FSliders.size(); ++Index) {
        TScrollBar *Slider = FSliders[Index];
        const int I = int(Index);
        Slider->installEventFilter(this);
        connect(Slider, &QAbstractSlider::actionTriggered, this, [this, I] { SliderAction(I); });
        connect(Slider, &QAbstractSlider::valueChanged, this, [this, I] { SliderChanged(I); });
    }
}

int TSliderUndo::IndexOf(const QObject *Slider) const
{
    for (std::size_t Index = 0; Index < FSliders.size(); ++Index)
        if (FSliders[Index] == Slider)
            return int(Index);
    return -1;
}

bool TSliderUndo::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress: {
        const auto *Key = static_cast<const QKeyEvent *>(Event);
        FInput = { std::int16_t(IndexOf(Watched)), gkKey, Key->key(), 0, NowMs(),
            Key->isAutoRepeat() };
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Each press gets a new number, so two drags of one slider are two steps. The second press
        // of a double click arrives as its own event type and counts too.
        FInput = { std::int16_t(IndexOf(Watched)), gkPress, 0, ++FPresses, 0, false };
        break;
    case QEvent::Wheel:
        FInput = { std::int16_t(IndexOf(Watched)), gkWheel, 0, 0, NowMs(), false };
        break;
    default:
        break;
    }
    return false;
}

void TSliderUndo::SliderAction(int Index)
{
    // The action has computed the new position but not yet set the value.
    const TScrollBar *Slider = FSliders[std::size_t(Index)];
    // An action that moves nothing, such as a key at the end of the range, brings no valueChanged;
    // a mark left standing would claim a later change made by a program.
    FActing = Slider->sliderPosition() != Slider->value() ? Index : -1;
}

void TSliderUndo::SliderChanged(int Index)
{
    // Both must name this slider: the action shows that the slider moved itself, the input shows
    // how. Otherwise the gesture stays gkOther and makes its own step.
    const bool ByInput = FActing == Index && FInput.Slider == Index;
    FActing = -1;
    // A batch (a preset being applied) records itself once it is done.
    if (FHistory.InBatch())
        return;
    TSliderPositions Now;
    for (std::size_t I = 0; I < FSliders.size(); ++I)
        Now[I] = static_cast<std::int16_t>(FSliders[I]->value());
    TSliderGesture Gesture;
    if (ByInput)
        Gesture = FInput;
    Gesture.Slider = std::int16_t(Index);
    FHistory.RecordSliderChange(Now, Gesture, QApplication::keyboardInputInterval());
}
