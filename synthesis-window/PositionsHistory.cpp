/*
 * Turns changes that have already happened into undo steps, and merges the slider changes of one
 * gesture into one step. The recording methods compare the new state with the last recorded one,
 * then go through Push, which moves the record on before the step enters the stack. Undo and redo
 * come back through Restore, which hands the saved state to the callbacks with FReplaying set, so
 * that the changes they cause are not recorded again. FOpenStep points at the step that can still
 * grow; Push and Restore both clear it.
 */
#include "PositionsHistory.h"

#include "SynthesisModel.h"

#include <QUndoStack>

bool ContinuesGesture(
    const TSliderGesture &Previous, const TSliderGesture &Next, std::int64_t BurstMs)
{
    if (Previous.Slider != Next.Slider || Previous.Kind != Next.Kind)
        return false;
    const std::int64_t Gap = Next.TimeMs - Previous.TimeMs;
    // The end is exclusive: with BurstMs 400, a gap of 399 ms joins and one of 400 ms does not.
    // Nor does a negative gap.
    const bool Soon = Gap >= 0 && Gap < BurstMs;
    switch (Next.Kind) {
    case gkPress:
        return Previous.Press == Next.Press;
    case gkKey:
        // An auto-repeat joins whatever the gap, so a long delay before the repeat starts does not
        // split a held key.
        return Previous.Key == Next.Key && (Next.AutoRepeat || Soon);
    case gkWheel:
        return Soon;
    case gkOther:
        break;
    }
    return false;
}

// One undo step: the sixteen positions before and after, and the zoom or the terms for a step
// that changed them.
class TPositionsStep : public QUndoCommand
{
public:
    TPositionsStep(TPositionsHistory &History, const TSliderPositions &Before,
        const TSliderPositions &After, const QString &Text, const TSliderGesture &Gesture,
        const std::optional<TZoomChange> &Zoom = std::nullopt,
        const std::optional<TTermsChange> &Terms = std::nullopt)
        : QUndoCommand(Text)
        , FHistory(History)
        , FBefore(Before)
        , FAfter(After)
        , FGesture(Gesture)
        , FZoom(Zoom)
        , FTerms(Terms)
    { }

    void undo() override
    {
        FHistory.Restore(FBefore, FZoom ? std::optional<TZoomState>(FZoom->Before) : std::nullopt,
            FTerms ? std::optional<int>(FTerms->Before) : std::nullopt);
    }
    void redo() override
    {
        // The change was made before it was recorded: the push must not make it again.
        if (FPushed)
            FHistory.Restore(FAfter,
                FZoom ? std::optional<TZoomState>(FZoom->After) : std::nullopt,
                FTerms ? std::optional<int>(FTerms->After) : std::nullopt);
        FPushed = true;
    }

    const TSliderGesture &Gesture() const { return FGesture; }
    // Joins a later change of the same gesture.
    void Extend(const TSliderPositions &After, const TSliderGesture &Gesture)
    {
        // FBefore stays, so undo still goes back to the gesture's start. The new gesture's time
        // restarts the burst interval for the next change.
        FAfter = After;
        FGesture = Gesture;
    }
    // Compares positions only, which is enough for the slider steps it is asked of: they carry no
    // zoom or terms.
    bool ChangesNothing() const { return FBefore == FAfter; }
    const TSliderPositions &After() const { return FAfter; }
    const std::optional<TTermsChange> &Terms() const { return FTerms; }

private:
    TPositionsHistory &FHistory;
    TSliderPositions FBefore;
    TSliderPositions FAfter;
    TSliderGesture FGesture;
    std::optional<TZoomChange> FZoom;
    std::optional<TTermsChange> FTerms;
    bool FPushed = false;
};

TPositionsHistory::TBatchScope::TBatchScope(TPositionsHistory *History)
    : FHistory(History)
{
    if (FHistory)
        ++FHistory->FBatchDepth;
}

TPositionsHistory::TBatchScope::~TBatchScope()
{
    if (FHistory)
        --FHistory->FBatchDepth;
}

TPositionsHistory::TPositionsHistory(
    const TSliderPositions &Start, TApply Apply, TApplyZoom ApplyZoom, QObject *Parent)
    : QObject(Parent)
    , FStack(new QUndoStack(this))
    , FApply(std::move(Apply))
    , FApplyZoom(std::move(ApplyZoom))
    , FRecorded(Start)
{
    FStack->setUndoLimit(StepLimit);
}

void TPositionsHistory::RecordSliderChange(
    const TSliderPositions &Now, const TSliderGesture &Gesture, std::int64_t BurstMs)
{
    if (FReplaying || InBatch() || Now == FRecorded)
        return;
    // Only while the step is the newest: after an undo the stack's top is another step.
    const bool Open = FOpenStep && FStack->index() == FStack->count()
        && FStack->command(FStack->index() - 1) == FOpenStep;
    if (Open && ContinuesGesture(FOpenStep->Gesture(), Gesture, BurstMs)) {
        FOpenStep->Extend(Now, Gesture);
        // A joined change does not pass through Push, so the record has to move on here.
        FRecorded = Now;
        // A drag from 0 to 5 and back to 0 ends here, with the positions before and after equal.
        if (FOpenStep->ChangesNothing()) {
            // Obsolete: the stack drops it without undoing it.
            FOpenStep->setObsolete(true);
            // Cleared before undo() deletes the step, so the pointer never dangles.
            FOpenStep = nullptr;
            FStack->undo();
        }
        return;
    }
    auto *Step = new TPositionsStep(*this, FRecorded, Now, TSynthesisModel::SliderName(Gesture.Slider), Gesture);
    Push(Step);
    // Set after Push, which clears it.
    FOpenStep = Step;
}

namespace {

bool SameZoom(const TZoomState &A, const TZoomState &B)
{
    // Two unset zooms are the same, a set and an unset one are not. Past this test both can be
    // dereferenced.
    if (!A || !B)
        return !A && !B;
    return A->LoX == B->LoX && A->HiX == B->HiX && A->LoY == B->LoY && A->HiY == B->HiY;
}

} // namespace

void TPositionsHistory::RecordBatch(
    const TSliderPositions &Now, const QString &Text, const std::optional<TZoomChange> &Zoom)
{
    const bool ZoomChanged = Zoom && !SameZoom(Zoom->Before, Zoom->After);
    // An open batch is no obstacle here, unlike in RecordSliderChange: the batch may be recorded
    // while its scope still exists.
    if (FReplaying || (Now == FRecorded && !ZoomChanged))
        return;
    Push(new TPositionsStep(
        *this, FRecorded, Now, Text, TSliderGesture {}, ZoomChanged ? Zoom : std::nullopt));
}

void TPositionsHistory::SetApplyTerms(TApplyTerms Apply, int Start)
{
    FApplyTerms = std::move(Apply);
    FRecordedTerms = Start;
}

void TPositionsHistory::RecordTerms(int Now, const QString &Text)
{
    if (FReplaying || Now == FRecordedTerms)
        return;
    // The positions are the same on both sides, yet a replay applies them again, after the terms.
    Push(new TPositionsStep(*this, FRecorded, FRecorded, Text, TSliderGesture {}, std::nullopt,
        TTermsChange { FRecordedTerms, Now }));
}

void TPositionsHistory::Push(TPositionsStep *Step)
{
    FOpenStep = nullptr;
    FRecorded = Step->After();
    if (Step->Terms())
        FRecordedTerms = Step->Terms()->After;
    // push() calls redo() at once, drops any undone steps and signals the change; whoever listens
    // already finds the new record.
    FStack->push(Step);
}

void TPositionsHistory::Restore(const TSliderPositions &Positions,
    const std::optional<TZoomState> &Zoom, std::optional<int> Terms)
{
    // Recorded first: should Apply fail after setting the sliders, the record still matches.
    FOpenStep = nullptr;
    FRecorded = Positions;
    if (Terms)
        FRecordedTerms = *Terms;
    FReplaying = true;
    struct TReplayEnd
    {
        // Resetting in the destructor ends the replay even when a callback throws; otherwise
        // nothing would be recorded any more.
        bool &Flag;
        ~TReplayEnd() { Flag = false; }
    } End { FReplaying };
    // The terms first: the positions' drawing then sums the right ones.
    if (Terms && FApplyTerms)
        FApplyTerms(*Terms);
    FApply(Positions);
    if (Zoom && FApplyZoom)
        FApplyZoom(*Zoom);
}
