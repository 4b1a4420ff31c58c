/*
 * Checks what undo and redo treat as one step and what they bring back, on two levels. The first
 * tests drive ContinuesGesture and TPositionsHistory without the window: a history is given
 * positions with a gesture or a name, and hands positions back through its apply function only on
 * undo and redo. The later tests send real keys, clicks, drags and wheel turns to the main window,
 * then count the steps on its stack and the calls caught by the plot sink. The sink gathers calls
 * until it is cleared, so it must be cleared just before the undo or redo being measured.
 */
#include "Application.h"
#include "CommandList.h"
#include "PlotChart.h"
#include "PositionsHistory.h"
#include "ProgramInfo.h"
#include "ScrollBar.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// The time in milliseconds within which equal keys make one step. It is handed to the history
// directly and also set as the application's keyboard interval, so both levels of tests use the
// same limit.
constexpr std::int64_t Burst = 400;

// Takes the positions by value, so the caller's copy stays as it was and calls can be nested.
// Indices 0 to 7 are the real parts of x0 to x7 and 8 to 15 the imaginary ones: With(10, 1) sets
// x2 imaginary to 1.
TSliderPositions With(std::size_t Index, std::int16_t Value, TSliderPositions Positions = {})
{
    Positions[Index] = Value;
    return Positions;
}

// Every change during one hold of the mouse button carries the same Number, and that alone ties a
// drag together; the time stays 0.
TSliderGesture Press(std::int16_t Slider, std::uint32_t Number)
{
    return { Slider, gkPress, 0, Number, 0, false };
}

// Keys have no press number: the key code, the time and the repeat flag decide whether they belong
// together.
TSliderGesture Key(std::int16_t Slider, int Code, std::int64_t TimeMs, bool AutoRepeat = false)
{
    return { Slider, gkKey, Code, 0, TimeMs, AutoRepeat };
}

// The result can be null for an unknown name, so the caller checks it.
QAction *Command(const TForm1 &Form, const char *Name)
{
    return Form.CommandList()->Find(QLatin1String(Name));
}

} // namespace

// Needed to put gestures in the data table and fetch them again.
Q_DECLARE_METATYPE(TSliderGesture)

class TstUndo : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // What makes one step, without any window.
    void continuesGesture_data();
    void continuesGesture();
    // A merge that grows the wrong step, a push that re-applies, or a replay that records
    // itself shows in the steps and in what undo and redo hand back.
    void historySteps();
    void gestureBackToItsStartLeavesNoStep();
    void changeAfterUndoStartsANewStep();
    void historyKeepsTheNewestSteps();
    // Batches were told by the drawing switch: a batch must hold its single changes whatever
    // that switch says, and only while it is open.
    void batchScopeHoldsItsSingleChanges();

    // On the window: each kind of input is one step, and undo and redo draw once.
    void sliderInputIsOneStep_data();
    void sliderInputIsOneStep();
    void thumbDragIsOneStep();
    void keyBurstIsOneStep();
    void wheelTurnIsOneStep();
    void presetIsOneStepAndUndoRedrawsOnce();
    void setPositionsIsOneNamedStep();
    void undoKeysWorkWhereverTheFocusIs_data();
    void undoKeysWorkWhereverTheFocusIs();
    void menuNamesWhatUndoAndRedoDo();
    // Undo of an opened setup restored the sliders but left the file's zoom.
    void openedSetupStepRestoresTheZoom_data();
    void openedSetupStepRestoresTheZoom();

private:
    void Check(const TSliderPositions &Expected);
    void CheckOneCycle(const char *What);
};

void TstUndo::init()
{
    BuildWindow();
}

void TstUndo::cleanup()
{
    DestroyWindow();
    // keyBurstIsOneStep sets the interval to 0; it is put back here, where it also happens if that
    // test fails half way.
    QApplication::setKeyboardInputInterval(Burst);
}

// A failed QCOMPARE leaves only this helper. The test is marked as failed but its caller goes on,
// so later messages may only follow from the first.
void TstUndo::Check(const TSliderPositions &Expected)
{
    const TSliderPositions Actual = FForm->Positions();
    QCOMPARE(std::vector<int>(Actual.begin(), Actual.end()),
        std::vector<int>(Expected.begin(), Expected.end()));
}

// Looks at everything the sink has caught since it was last cleared: one full cycle is exactly 516
// calls with a single show, and a second redraw breaks both numbers. It clears the sink at the
// end, so checks can follow one another, but on a failure the calls stay and the next check fails
// too.
void TstUndo::CheckOneCycle(const char *What)
{
    QVERIFY2(FSink->Calls.size() == 516 && FSink->Count(TRecordingPlotSink::ckShow) == 1,
        qPrintable(QStringLiteral("%1: %2 calls, %3 shows")
                       .arg(QLatin1String(What))
                       .arg(FSink->Calls.size())
                       .arg(FSink->Count(TRecordingPlotSink::ckShow))));
    FSink->Calls.clear();
}

void TstUndo::continuesGesture_data()
{
    QTest::addColumn<TSliderGesture>("Previous");
    QTest::addColumn<TSliderGesture>("Next");
    QTest::addColumn<bool>("Continues");

    QTest::newRow("same press: a drag") << Press(3, 7) << Press(3, 7) << true;
    QTest::newRow("next press") << Press(3, 7) << Press(3, 8) << false;
    // The slider counts as well as the number, so a press number that happens to match does not
    // join two sliders.
    QTest::newRow("same press number, other slider") << Press(3, 7) << Press(4, 7) << false;
    // The limit itself is outside: 399 ms after the last key still continues with a burst of 400,
    // and 400 ms, the next row, does not.
    QTest::newRow("same key soon")
        << Key(2, Qt::Key_Down, 1000) << Key(2, Qt::Key_Down, 1399) << true;
    QTest::newRow("same key after the burst")
        << Key(2, Qt::Key_Down, 1000) << Key(2, Qt::Key_Down, 1400) << false;
    // A repeat comes from a key that was never let go, so 8000 ms do not end the step.
    QTest::newRow("held key, however late")
        << Key(2, Qt::Key_Down, 1000) << Key(2, Qt::Key_Down, 9000, true) << true;
    QTest::newRow("other key soon")
        << Key(2, Qt::Key_Down, 1000) << Key(2, Qt::Key_Up, 1001) << false;
    QTest::newRow("same key, other slider")
        << Key(2, Qt::Key_Down, 1000) << Key(5, Qt::Key_Down, 1001) << false;
    // A difference of -1 ms is less than the burst too, so negative times need to be ruled out on
    // their own.
    QTest::newRow("clock going back")
        << Key(2, Qt::Key_Down, 1000) << Key(2, Qt::Key_Down, 999) << false;
    QTest::newRow("key after press") << Press(2, 1) << Key(2, Qt::Key_Down, 0) << false;
    QTest::newRow("wheel soon") << TSliderGesture { 1, gkWheel, 0, 0, 50, false }
                                << TSliderGesture { 1, gkWheel, 0, 0, 60, false } << true;
    // The two gestures are equal in every field and still do not join: without a known input
    // nothing shows that they belong together.
    QTest::newRow("no input seen") << TSliderGesture { 1, gkOther, 0, 0, 0, false }
                                   << TSliderGesture { 1, gkOther, 0, 0, 0, false } << false;
}

void TstUndo::continuesGesture()
{
    QFETCH(TSliderGesture, Previous);
    QFETCH(TSliderGesture, Next);
    QFETCH(bool, Continues);
    QCOMPARE(ContinuesGesture(Previous, Next, Burst), Continues);
}

void TstUndo::historySteps()
{
    std::vector<TSliderPositions> Applied;
    // The apply function has to call the history it is handed to, which does not exist yet. It
    // therefore captures this pointer by reference, and the pointer is set once the history is
    // made, before the first undo.
    TPositionsHistory *History = nullptr;
    TPositionsHistory Owner(
        {},
        [&](const TSliderPositions &P) {
            Applied.push_back(P);
            // As the window does: its batch records itself, which a replay must ignore.
            History->RecordBatch(P, QStringLiteral("replay"));
        },
        nullptr);
    History = &Owner;
    QUndoStack &Stack = *History->Stack();

    // A drag of x1 real over three positions, then a key burst on x2 imaginary.
    for (std::int16_t V : { 5, 9, 12 })
        History->RecordSliderChange(With(1, V), Press(1, 1), Burst);
    // Values 5, 9 and 12 share press 1, so they are one step from 0 to 12.
    const TSliderPositions AfterDrag = With(1, 12);
    // Another slider starts a new step; the second key comes 100 ms after the first and grows that
    // step to 2.
    History->RecordSliderChange(With(10, 1, AfterDrag), Key(10, Qt::Key_Down, 100), Burst);
    History->RecordSliderChange(With(10, 2, AfterDrag), Key(10, Qt::Key_Down, 200), Burst);
    const TSliderPositions AfterKeys = With(10, 2, AfterDrag);
    // The positions equal those last recorded, so neither a step nor its name may appear.
    History->RecordBatch(AfterKeys, QStringLiteral("nothing changed"));
    const TSliderPositions Square { 0, 100, 0, -33, 0, 20, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0 };
    History->RecordBatch(Square, QStringLiteral("Square"));

    // Recording must not apply anything, since whoever records has the new positions already.
    QVERIFY(Applied.empty());
    // The drag, the key burst and Square: six recorded changes, one of them empty, make three
    // steps.
    QCOMPARE(Stack.count(), 3);
    QCOMPARE(Stack.text(0), QStringLiteral("x1 real part"));
    QCOMPARE(Stack.text(1), QStringLiteral("x2 imaginary part"));
    QCOMPARE(Stack.undoText(), QStringLiteral("Square"));

    Stack.undo();
    Stack.undo();
    Stack.undo();
    // One call per undo, each with the positions from before its step: first without Square, then
    // without the keys, then all zero.
    QCOMPARE(Applied.size(), std::size_t(3));
    QVERIFY(Applied[0] == AfterKeys);
    QVERIFY(Applied[1] == AfterDrag);
    QVERIFY(Applied[2] == TSliderPositions {});
    Stack.redo();
    Stack.redo();
    Stack.redo();
    QVERIFY(Applied.back() == Square);
    QVERIFY(History->Recorded() == Square);
    // The apply function has tried to record a batch in each of the six replays, and none of them
    // became a step.
    QCOMPARE(Stack.count(), 3);
}

void TstUndo::gestureBackToItsStartLeavesNoStep()
{
    int Applies = 0;
    TPositionsHistory History({}, [&](const TSliderPositions &) { ++Applies; });
    History.RecordBatch(With(0, 50), QStringLiteral("x0"));
    // Press 1 moves x3 from 0 to 4 and then back to 0, with x0 at 50 throughout. The step that the
    // first change made has to go again.
    History.RecordSliderChange(With(0, 50, With(3, 4)), Press(3, 1), Burst);
    History.RecordSliderChange(With(0, 50), Press(3, 1), Burst);

    QCOMPARE(History.Stack()->count(), 1);
    QCOMPARE(History.Stack()->undoText(), QStringLiteral("x0"));
    // Dropping the empty step must not pass through undo in a way that applies positions.
    QCOMPARE(Applies, 0);
    // The drag goes on from where it began: a step again, from the same start.
    History.RecordSliderChange(With(0, 50, With(3, -2)), Press(3, 1), Burst);
    QCOMPARE(History.Stack()->count(), 2);
    // The step runs from 0 to -2, so undoing it leaves only x0 at 50.
    History.Stack()->undo();
    QVERIFY(History.Recorded() == With(0, 50));
}

void TstUndo::changeAfterUndoStartsANewStep()
{
    TPositionsHistory History({}, [](const TSliderPositions &) {});
    History.RecordSliderChange(With(4, 1), Key(4, Qt::Key_Down, 0), Burst);
    History.RecordSliderChange(With(4, 2), Key(4, Qt::Key_Down, 10), Burst);
    // Both keys were one step, so this goes from 2 to 0 and leaves a step that could be redone.
    History.Stack()->undo();
    // The same burst goes on, but the step it would join has been undone.
    History.RecordSliderChange(With(4, 1), Key(4, Qt::Key_Down, 20), Burst);

    // The count is 1 because the new step took the place of the undone one. Had the key joined
    // that one, undo would not lead back to zero.
    QCOMPARE(History.Stack()->count(), 1);
    QVERIFY(!History.Stack()->canRedo());
    History.Stack()->undo();
    QVERIFY(History.Recorded() == TSliderPositions {});
}

void TstUndo::historyKeepsTheNewestSteps()
{
    TPositionsHistory History({}, [](const TSliderPositions &) {});
    // The values run from -99 up to 99 and then start over at -100. Neighbours always differ, so
    // each call is a real step and none is dropped as unchanged.
    for (int Step = 1; Step <= TPositionsHistory::StepLimit + 5; ++Step)
        History.RecordBatch(With(0, std::int16_t(Step % 200 - 100)), QString::number(Step));
    QCOMPARE(History.Stack()->count(), TPositionsHistory::StepLimit);
    // Steps are named by their number. With five more than the limit, 1 to 5 have fallen out and 6
    // is the oldest.
    QCOMPARE(History.Stack()->text(0), QStringLiteral("6"));
}

void TstUndo::sliderInputIsOneStep_data()
{
    QTest::addColumn<int>("Key"); // Qt::Key_unknown: a mouse click on the bottom arrow
    QTest::addColumn<int>("Expected");
    QTest::newRow("Down") << int(Qt::Key_Down) << 1;
    // Values grow downwards, so Down gives +1 and the way up is negative; a page is 1 as well
    // here.
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << -1;
    QTest::newRow("End") << int(Qt::Key_End) << 100;
    QTest::newRow("click bottom arrow") << int(Qt::Key_unknown) << 1;
}

void TstUndo::sliderInputIsOneStep()
{
    QFETCH(int, Key);
    QFETCH(int, Expected);

    QVERIFY(ShowActive());
    TScrollBar *Slider = FForm->ScrollBar5;
    Slider->setFocus();
    // The slider is 13 wide and 121 high on the window, so this point lies in the middle near its
    // lower end, on the arrow.
    if (Key == Qt::Key_unknown)
        QTest::mouseClick(Slider, Qt::LeftButton, Qt::NoModifier, QPoint(6, 116));
    else
        QTest::keyClick(Slider, Qt::Key(Key));
    QCOMPARE(Slider->value(), Expected);
    QCOMPARE(FForm->UndoStack()->count(), 1);
    // The input itself has drawn too; without clearing, its calls would be counted with those of
    // the undo.
    FSink->Calls.clear();

    FForm->UndoStack()->undo();
    Check({});
    CheckOneCycle("undo");
    FForm->UndoStack()->redo();
    // ScrollBar5 is index 4, and redo must bring back the very value the input gave.
    Check(With(4, std::int16_t(Expected)));
    CheckOneCycle("redo");
    QCOMPARE(FForm->UndoStack()->count(), 1);
}

void TstUndo::thumbDragIsOneStep()
{
    QVERIFY(ShowActive());
    TScrollBar *Slider = FForm->ScrollBar2;
    const QPoint Start = ThumbOf(Slider).center();
    QTest::mousePress(Slider, Qt::LeftButton, Qt::NoModifier, Start);
    // Ten moves of 2 pixels, each a change of its own to the window, so there is something to
    // join.
    for (int Dy = 2; Dy <= 20; Dy += 2)
        QTest::mouseMove(Slider, Start + QPoint(0, Dy));
    QTest::mouseRelease(Slider, Qt::LeftButton, Qt::NoModifier, Start + QPoint(0, 20));
    const int Dragged = Slider->value();
    QVERIFY2(Dragged > 5, qPrintable(QString::number(Dragged)));
    // The curve must follow the drag while it goes on: joining belongs to the history, not to the
    // drawing.
    QVERIFY2(FSink->Count(TRecordingPlotSink::ckShow) >= 5,
        qPrintable(QString::number(FSink->Count(TRecordingPlotSink::ckShow))));
    QCOMPARE(FForm->UndoStack()->count(), 1);

    // A second drag is a second step.
    const QPoint Again = ThumbOf(Slider).center();
    QTest::mousePress(Slider, Qt::LeftButton, Qt::NoModifier, Again);
    QTest::mouseMove(Slider, Again + QPoint(0, 6));
    QTest::mouseRelease(Slider, Qt::LeftButton, Qt::NoModifier, Again + QPoint(0, 6));
    QVERIFY(Slider->value() > Dragged);
    QCOMPARE(FForm->UndoStack()->count(), 2);
    FSink->Calls.clear();

    FForm->UndoStack()->undo();
    // Undoing the second drag stops where the first ended, which also shows that the two were not
    // joined.
    Check(With(1, std::int16_t(Dragged)));
    CheckOneCycle("undo of the second drag");
    FForm->UndoStack()->undo();
    Check({});
    CheckOneCycle("undo of the first drag");
}

void TstUndo::keyBurstIsOneStep()
{
    QVERIFY(ShowActive());
    TScrollBar *Slider = FForm->ScrollBar3;
    Slider->setFocus();
    for (int I = 0; I < 5; ++I)
        QTest::keyClick(Slider, Qt::Key_Down);
    // Five keys sent at once lie well within 400 ms, so the slider is at 5 with one step.
    QCOMPARE(FForm->UndoStack()->count(), 1);
    // Another key is another step, even at once.
    QTest::keyClick(Slider, Qt::Key_Up);
    QCOMPARE(FForm->UndoStack()->count(), 2);

    // With no time for a burst, each press is a step, but a held key still is one.
    QApplication::setKeyboardInputInterval(0);
    QTest::keyClick(Slider, Qt::Key_Down);
    QTest::keyClick(Slider, Qt::Key_Down);
    // Up gave 4, the two Downs 5 and 6, each a step of its own now: four in all.
    QCOMPARE(FForm->UndoStack()->count(), 4);
    for (int I = 0; I < 3; ++I) {
        // keyClick always sends a fresh press, so the repeats of a held key are built by hand with
        // the auto-repeat flag set.
        QKeyEvent Repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Slider, &Repeat);
    }
    // The three repeats go from 6 to 9 and join the last press, although the interval is 0.
    QCOMPARE(Slider->value(), 9);
    QCOMPARE(FForm->UndoStack()->count(), 4);
    FSink->Calls.clear();

    FForm->UndoStack()->undo();
    // The held key was a step from 5 to 9, the press and its repeats together.
    QCOMPARE(Slider->value(), 5);
    CheckOneCycle("undo of the held key");
    // Index 1 means that only the first step is done, so two steps are undone: 5 to 4, then back
    // to the 5 of the first burst.
    FForm->UndoStack()->setIndex(1);
    QCOMPARE(Slider->value(), 5);
    FForm->UndoStack()->undo();
    QCOMPARE(Slider->value(), 0);
}

void TstUndo::wheelTurnIsOneStep()
{
    QVERIFY(ShowActive());
    TScrollBar *Slider = FForm->ScrollBar7;
    const QPointF At(6, 60);
    for (int Notch = 0; Notch < 3; ++Notch) {
        // Turned towards the user: down the slider, as for any vertical scroll bar.
        QWheelEvent Wheel(At, Slider->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // One event of 120 is a usual wheel notch. The three follow each other at once, so they
        // fall within one burst.
        QApplication::sendEvent(Slider, &Wheel);
    }
    QVERIFY2(Slider->value() > 0, qPrintable(QString::number(Slider->value())));
    QCOMPARE(FForm->UndoStack()->count(), 1);
    // ScrollBar7 is index 6, the real part of x6; the step is named after the slider, not after
    // the kind of input.
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("x6 real part"));
    FForm->UndoStack()->undo();
    Check({});
}

void TstUndo::presetIsOneStepAndUndoRedrawsOnce()
{
    FForm->BButSquare->click();
    const TSliderPositions Square = FForm->Positions();
    FForm->BButSquare->click(); // changes nothing: no step
    FForm->BButSaw->click();
    const TSliderPositions Saw = FForm->Positions();
    QCOMPARE(FForm->UndoStack()->count(), 2);
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Saw Tooth"));

    // Every slider's OnChange runs, but only one cycle draws.
    std::vector<std::unique_ptr<QSignalSpy>> Spies;
    // A spy on every slider counts how many really changed value, which the single drawing cycle
    // does not show.
    for (TScrollBar *Slider : FForm->findChildren<TScrollBar *>())
        Spies.push_back(std::make_unique<QSignalSpy>(Slider, &QScrollBar::valueChanged));
    FSink->Calls.clear();
    FForm->UndoStack()->undo();
    Check(Square);
    CheckOneCycle("undo of Saw Tooth");
    int Changes = 0;
    for (const auto &Spy : Spies)
        Changes += int(Spy->count());
    // Four cosine positions of Square come back and seven sine positions of Saw Tooth go to 0. A
    // slider set twice on the way would raise the number.
    QCOMPARE(Changes, 11); // the sliders where Square and Saw Tooth differ

    FForm->UndoStack()->undo();
    Check({});
    CheckOneCycle("undo of Square");
    // Two redos run through Square to Saw Tooth and add nothing to the stack.
    FForm->UndoStack()->redo();
    FForm->UndoStack()->redo();
    Check(Saw);
    QCOMPARE(FForm->UndoStack()->count(), 2);
}

void TstUndo::setPositionsIsOneNamedStep()
{
    const TSliderPositions Setup { 1, 2, 3, 4, 5, 6, 7, 8, -1, -2, -3, -4, -5, -6, -7, -8 };
    // Every position is different from zero and from its neighbours, so one that was missed or
    // swapped on the way back shows.
    FForm->SetPositions(Setup, QStringLiteral("Open worksheet.fsetup"));
    // Called without a name, the step gets the general one. It changes x0 from 1 to 9 only, so
    // undo must return to Setup and not to zero.
    FForm->SetPositions(With(0, 9, Setup));
    QCOMPARE(FForm->UndoStack()->count(), 2);
    QCOMPARE(FForm->UndoStack()->text(0), QStringLiteral("Open worksheet.fsetup"));
    QCOMPARE(FForm->UndoStack()->text(1), QStringLiteral("Set Coefficients"));
    FSink->Calls.clear();
    FForm->UndoStack()->undo();
    Check(Setup);
    CheckOneCycle("undo");
}

void TstUndo::undoKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("Focus");
    // A slider handles keys itself and a button may as well, so undo has to get through to the
    // window from both.
    QTest::newRow("slider") << "ScrollBar1";
    QTest::newRow("other slider") << "ScrollBar16";
    QTest::newRow("button") << "BButTriangle";
}

void TstUndo::undoKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, Focus);

    QVERIFY(ShowActive());
    FForm->BButSquare->click();
    auto *Target = FForm->findChild<QWidget *>(Focus);
    Target->setFocus();
    // Makes sure the keys really start at this widget; without an active window nothing would have
    // the focus.
    QCOMPARE(QApplication::focusWidget(), Target);
    const TSliderPositions Square = FForm->Positions();

    QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier);
    Check({});
    // Redo has two keys, this one and Ctrl+Y below, and both must give the same result.
    QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Check(Square);
    QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Target, Qt::Key_Y, Qt::ControlModifier);
    Check(Square);
    // The keys reached no slider and no button: nothing else changed and no step was added.
    QCOMPARE(FForm->UndoStack()->count(), 1);
    // An index equal to the count means that every step is done and nothing is left to redo.
    QCOMPARE(FForm->UndoStack()->index(), 1);
}

void TstUndo::menuNamesWhatUndoAndRedoDo()
{
    QAction *Undo = Command(*FForm, "UndoCommand");
    QAction *Redo = Command(*FForm, "RedoCommand");
    QVERIFY(Undo && Redo);
    // With an empty stack there is nothing to do either way, so both are greyed out from the
    // start.
    QVERIFY(!Undo->isEnabled());
    QVERIFY(!Redo->isEnabled());
    // Today's key first, as the menu shows it, then the desktop's own.
    QCOMPARE(Undo->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // These bindings depend on the platform, so the test asks that each is present and not in
    // which order.
    for (const QKeySequence &Key : QKeySequence::keyBindings(QKeySequence::Undo))
        QVERIFY2(Undo->shortcuts().contains(Key), qPrintable(Key.toString()));
    for (const QKeySequence &Key : QKeySequence::keyBindings(QKeySequence::Redo))
        QVERIFY2(Redo->shortcuts().contains(Key), qPrintable(Key.toString()));

    FForm->BButHalfSine->click();
    // A value set from code has no input behind it and becomes a step of its own, named after the
    // slider: ScrollBar12 is index 11, x3 imaginary.
    FForm->ScrollBar12->setValue(7);
    QCOMPARE(Undo->text(), QStringLiteral("&Undo x3 imaginary part"));
    QVERIFY(Undo->isEnabled());
    QVERIFY(!Redo->isEnabled());

    Undo->trigger();
    QCOMPARE(Undo->text(), QStringLiteral("&Undo Half Sine"));
    QCOMPARE(Redo->text(), QStringLiteral("&Redo x3 imaginary part"));
    QVERIFY(Redo->isEnabled());
    Undo->trigger();
    // With nothing left to undo only the plain word stays, without the name of an older step.
    QCOMPARE(Undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!Undo->isEnabled());
    QCOMPARE(Redo->text(), QStringLiteral("&Redo Half Sine"));

    FForm->SetPositions(With(2, 40), QStringLiteral("Open sine & cosine.fsetup"));
    // A single & in a menu text marks the shortcut letter and is not shown, so the one in the file
    // name must be doubled.
    QCOMPARE(Undo->text(), QStringLiteral("&Undo Open sine && cosine.fsetup"));
}

void TstUndo::batchScopeHoldsItsSingleChanges()
{
    TPositionsHistory History({}, [](const TSliderPositions &) {});
    {
        // Scopes may be nested. The inner one closes first, and its end must not let single
        // changes through while the outer one is open.
        const TPositionsHistory::TBatchScope Outer(&History);
        {
            const TPositionsHistory::TBatchScope Inner(&History);
            History.RecordSliderChange(With(1, 5), Press(1, 1), Burst);
        }
        // Still inside the outer one.
        History.RecordSliderChange(With(1, 6), Press(1, 1), Burst);
        // Neither the change in the inner scope nor the one after it has become a step.
        QCOMPARE(History.Stack()->count(), 0);
        // The batch is recorded while the scope is still open, so the scope holds back single
        // changes but not the batch itself: one step from 0 to 6.
        History.RecordBatch(With(1, 6), QStringLiteral("Batch"));
    }
    QCOMPARE(History.Stack()->count(), 1);
    QCOMPARE(History.Stack()->text(0), QStringLiteral("Batch"));
    // Closed: a single change is a step again, with the drawing switch off too.
    SetPlotEnabled(false);
    History.RecordSliderChange(With(1, 7), Press(1, 2), Burst);
    // The switch belongs to no history or window, so it is put back for the tests that follow.
    SetPlotEnabled(true);
    QCOMPARE(History.Stack()->count(), 2);
    // A null history makes a scope that does nothing.
    const TPositionsHistory::TBatchScope Nothing(nullptr);
}

void TstUndo::openedSetupStepRestoresTheZoom_data()
{
    QTest::addColumn<bool>("ZoomedBefore");
    QTest::addColumn<bool>("SetupZoom");
    QTest::addColumn<bool>("SamePositions");
    QTest::newRow("whole view, setup with a zoom") << false << true << false;
    QTest::newRow("zoomed, setup without a zoom") << true << false << false;
    QTest::newRow("zoomed, setup with another zoom") << true << true << false;
    // With equal positions the zoom alone must be enough to make a step; a check of the positions
    // only would drop it.
    QTest::newRow("same positions, only the zoom changes") << false << true << true;
}

void TstUndo::openedSetupStepRestoresTheZoom()
{
    QFETCH(bool, ZoomedBefore);
    QFETCH(bool, SetupZoom);
    QFETCH(bool, SamePositions);
    TPlotChart &Chart = *FForm->PlotChart1;
    const TPlotRanges Before { 10, 300, -2, 2 };
    const TPlotRanges FromFile { 0, 256, -1.5, 1.5 };
    FForm->BButSquare->click();
    // Zooming the chart is no step: the count of 2 below is the preset and the opened setup in
    // every row.
    if (ZoomedBefore)
        Chart.Zoom(Before);
    const TSliderPositions Square = FForm->Positions();
    const TSliderPositions Opened = SamePositions ? Square : With(2, 40);
    // No value means no zoom, so opening such a setup has to take an existing zoom away and show
    // the whole view.
    const TZoomState FileZoom = SetupZoom ? TZoomState(FromFile) : std::nullopt;
    const TPlotRanges Whole { 0, 512, -5, 5 };
    // The chart shows Ranges, zoomed or as its own view.
    const auto Shows = [&Chart](bool Zoomed, const TPlotRanges &Expected) {
        // Compared exactly, since these ranges are stored and handed back, not calculated. The
        // zoomed flag is checked too, because equal ranges do not tell a zoom from the chart's own
        // view.
        const TPlotRanges R = Chart.Ranges();
        return Chart.IsZoomed() == Zoomed && R.LoX == Expected.LoX && R.HiX == Expected.HiX
            && R.LoY == Expected.LoY && R.HiY == Expected.HiY;
    };
    const auto ShowsFile = [&] { return Shows(SetupZoom, SetupZoom ? FromFile : Whole); };
    const auto ShowsStart = [&] { return Shows(ZoomedBefore, ZoomedBefore ? Before : Whole); };

    FForm->SetPositionsAndZoom(Opened, FileZoom, QStringLiteral("Open sheet.fsetup"));
    QCOMPARE(FForm->UndoStack()->count(), 2);
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Open sheet.fsetup"));
    QVERIFY(ShowsFile());
    FSink->Calls.clear();
    FForm->UndoStack()->undo();
    Check(Square);
    QVERIFY(ShowsStart());
    // Positions and zoom come back together in one cycle; restoring the zoom must not draw a
    // second time.
    CheckOneCycle("undo of Open");
    FForm->UndoStack()->redo();
    Check(Opened);
    QVERIFY(ShowsFile());
    // A slider step after it undoes alone, the zoom staying.
    FForm->ScrollBar5->setValue(9);
    FForm->UndoStack()->undo();
    Check(Opened);
    QVERIFY(ShowsFile());
}

int main(int argc, char *argv[])
{
    // The program's own application class is used, so QTEST_MAIN, which makes a plain one, does
    // not fit here.
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    // Set here for the first test; after that cleanup sets it again each time.
    QApplication::setKeyboardInputInterval(Burst);
    TstUndo Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_undo.moc"
