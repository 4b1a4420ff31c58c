#include "PositionsHistory.h"

#include <QUndoStack>

bool ContinuesGesture(
    const TSliderGesture &Previous, const TSliderGesture &Next, std::int64_t BurstMs)
{
    if (Previous.Slider != Next.Slider || Previous.Kind != Next.Kind)
        return false;
    const std::int64_t Gap = Next.TimeMs - Previous.TimeMs;
    const bool Soon = Gap >= 0 && Gap < BurstMs;
    switch (Next.Kind) {
    case gkPress:
        return Previous.Press == Next.Press;
    case gkKey:
        return Previous.Key == Next.Key && (Next.AutoRepeat || Soon);
    case gkWheel:
        return Soon;
    case gkOther:
        break;
    }
    return false;
}

// One undo step: the sixteen positions before and after.
class TPositionsStep : public QUndoCommand
{
public:
    TPositionsStep(TPositionsHistory &History, const TSliderPositions &Before,
        const TSliderPositions &After, const QString &Text, const TSliderGesture &Gesture)
        : QUndoCommand(Text)
        , FHistory(History)
        , FBefore(Before)
        , FAfter(After)
        , FGesture(Gesture)
    { }

    void undo() override { FHistory.Restore(FBefore); }
    void redo() override
    {
        // The change was made before it was recorded: the push must not make it again.
        if (FPushed)
            FHistory.Restore(FAfter);
        FPushed = true;
    }

    const TSliderGesture &Gesture() const { return FGesture; }
    // Joins a later change of the same gesture.
    void Extend(const TSliderPositions &After, const TSliderGesture &Gesture)
    {
        FAfter = After;
        FGesture = Gesture;
    }
    bool ChangesNothing() const { return FBefore == FAfter; }
    const TSliderPositions &After() const { return FAfter; }

private:
    TPositionsHistory &FHistory;
    TSliderPositions FBefore;
    TSliderPositions FAfter;
    TSliderGesture FGesture;
    bool FPushed = false;
};

TPositionsHistory::TPositionsHistory(const TSliderPositions &Start, TApply Apply, QObject *Parent)
    : QObject(Parent)
    , FStack(new QUndoStack(this))
    , FApply(std::move(Apply))
    , FRecorded(Start)
{
    FStack->setUndoLimit(StepLimit);
}

QString TPositionsHistory::SliderStepText(int Index)
{
    return tr("x%1 %2 part").arg(Index % 8).arg(Index < 8 ? tr("real") : tr("imaginary"));
}

void TPositionsHistory::RecordSliderChange(
    const TSliderPositions &Now, const TSliderGesture &Gesture, std::int64_t BurstMs)
{
    if (FReplaying || Now == FRecorded)
        return;
    // Only while the step is the newest: after an undo the stack's top is another step.
    const bool Open = FOpenStep && FStack->index() == FStack->count()
        && FStack->command(FStack->index() - 1) == FOpenStep;
    if (Open && ContinuesGesture(FOpenStep->Gesture(), Gesture, BurstMs)) {
        FOpenStep->Extend(Now, Gesture);
        FRecorded = Now;
        if (FOpenStep->ChangesNothing()) {
            // Obsolete: the stack drops it without undoing it.
            FOpenStep->setObsolete(true);
            FOpenStep = nullptr;
            FStack->undo();
        }
        return;
    }
    auto *Step = new TPositionsStep(*this, FRecorded, Now, SliderStepText(Gesture.Slider), Gesture);
    Push(Step);
    FOpenStep = Step;
}

void TPositionsHistory::RecordBatch(const TSliderPositions &Now, const QString &Text)
{
    if (FReplaying || Now == FRecorded)
        return;
    Push(new TPositionsStep(*this, FRecorded, Now, Text, TSliderGesture {}));
}

void TPositionsHistory::Push(TPositionsStep *Step)
{
    FOpenStep = nullptr;
    FRecorded = Step->After();
    FStack->push(Step);
}

void TPositionsHistory::Restore(const TSliderPositions &Positions)
{
    // Recorded first: should Apply fail after setting the sliders, the record still matches.
    FOpenStep = nullptr;
    FRecorded = Positions;
    FReplaying = true;
    struct TReplayEnd
    {
        bool &Flag;
        ~TReplayEnd() { Flag = false; }
    } End { FReplaying };
    FApply(Positions);
}
