#pragma once

#include "PlotScale.h"
#include "SliderPositions.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QUndoStack;
class TPositionsStep;

// The user input behind one slider change. Changes of the same gesture make one undo step.
enum TGestureKind : std::uint8_t {
    gkOther, // no input seen (a program, an assistive tool): a step of its own
    gkPress, // one mouse press: a thumb drag, or an arrow or the trough held down
    gkKey, // one key, pressed again or held
    gkWheel, // the mouse wheel
};

struct TSliderGesture
{
    std::int16_t Slider = -1; // 0..15, ScrollBar1..ScrollBar16
    TGestureKind Kind = gkOther;
    int Key = 0; // gkKey: the Qt key code
    std::uint32_t Press = 0; // gkPress: number of the mouse press
    std::int64_t TimeMs = 0; // gkKey, gkWheel: when, on a steady clock
    bool AutoRepeat = false; // gkKey: a repeat of a held key
};

// True when Next carries on the gesture that Previous (its last change) belongs to: the same
// slider and the same mouse press; or the same key, held (auto-repeat) or pressed again less
// than BurstMs after the last press; or the wheel turned again within BurstMs. gkOther never
// carries on anything.
bool ContinuesGesture(
    const TSliderGesture &Previous, const TSliderGesture &Next, std::int64_t BurstMs);

// The chart's zoom as a step keeps it: the ranges zoomed to, or none for the chart's own view.
using TZoomState = std::optional<TPlotRanges>;

// The zoom before and after a step that changed it as well (an opened setup).
struct TZoomChange
{
    TZoomState Before;
    TZoomState After;
};

// The terms in the sum before and after a step that changed them.
struct TTermsChange
{
    int Before;
    int After;
};

// The undo history of the sixteen positions, over a QUndoStack. A step holds the positions
// before and after (and the zoom, for a step that changed it); undo and redo hand one of them
// to Apply, which sets all sixteen at once, and to ApplyZoom. Changes are recorded after they
// have happened, so pushing a step applies nothing.
class TPositionsHistory : public QObject
{
    Q_OBJECT

public:
    using TApply = std::function<void(const TSliderPositions &)>;
    using TApplyZoom = std::function<void(const TZoomState &)>;
    using TApplyTerms = std::function<void(int)>;

    // Steps beyond this many are forgotten, oldest first.
    static constexpr int StepLimit = 1000;

    // Open while several positions change as one (a preset being applied): the single slider
    // changes meanwhile are no steps of their own, as the batch is recorded whole by
    // RecordBatch once it is done. Scopes nest; a null history makes an empty scope.
    class TBatchScope
    {
    public:
        explicit TBatchScope(TPositionsHistory *History);
        ~TBatchScope();
        TBatchScope(const TBatchScope &) = delete;
        TBatchScope &operator=(const TBatchScope &) = delete;

    private:
        TPositionsHistory *FHistory;
    };

    // Start: the positions now. Apply must set exactly the positions it is given; ApplyZoom
    // (may be empty while no step carries a zoom) the zoom.
    TPositionsHistory(const TSliderPositions &Start, TApply Apply, TApplyZoom ApplyZoom = {},
        QObject *Parent = nullptr);

    QUndoStack *Stack() const { return FStack; }

    // Steps may change the terms in the sum too: Apply sets them; Start is the terms now.
    void SetApplyTerms(TApplyTerms Apply, int Start);
    // The terms in the sum have changed to Now: one step named Text, unless they are the terms
    // last recorded or this is an undo or redo.
    void RecordTerms(int Now, const QString &Text);
    // The terms as last recorded or restored.
    int RecordedTerms() const { return FRecordedTerms; }

    // A single slider has moved to Now by Gesture. It joins the last step when that step is the
    // newest one, was made by slider changes and Gesture continues them; otherwise it starts a
    // step named after the slider ("x3 real part"). A gesture that comes back to where it began
    // leaves no step. Joining allocates nothing. Ignored while undoing or redoing and while a
    // batch is open.
    void RecordSliderChange(
        const TSliderPositions &Now, const TSliderGesture &Gesture, std::int64_t BurstMs);
    // Several positions have changed at once (a preset, an edit, an opened setup): one step
    // named Text, which with Zoom also restores the zoom. No step when nothing changed.
    // Ignored while undoing or redoing.
    void RecordBatch(const TSliderPositions &Now, const QString &Text,
        const std::optional<TZoomChange> &Zoom = std::nullopt);

    // The positions as last recorded or restored.
    const TSliderPositions &Recorded() const { return FRecorded; }
    bool Replaying() const { return FReplaying; }
    bool InBatch() const { return FBatchDepth > 0; }


private:
    friend class TPositionsStep;
    void Restore(const TSliderPositions &Positions, const std::optional<TZoomState> &Zoom,
        std::optional<int> Terms);
    void Push(TPositionsStep *Step);

    QUndoStack *FStack;
    TApply FApply;
    TApplyZoom FApplyZoom;
    TApplyTerms FApplyTerms;
    int FRecordedTerms = 0;
    int FBatchDepth = 0;
    TSliderPositions FRecorded;
    // The newest step while slider changes may still join it.
    TPositionsStep *FOpenStep = nullptr;
    bool FReplaying = false;
};
