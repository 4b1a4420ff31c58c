/*
 * Drives the coefficients window with real key presses and checks the arithmetic that turns an
 * amplitude and a phase into a pair of slider positions. A new main window is built before each
 * test and destroyed after it. Tests that need the coefficients window call Open, which sends
 * Ctrl+K and stores the result in FWindow. An edit made in a box is then followed to the main
 * window's sliders, its undo stack and the plot calls recorded in FSink. Sliders are counted from
 * 0: index k is the real part of term k and index k + 8 its imaginary part, while the ScrollBar
 * names count from 1.
 */
#include "CommandList.h"
#include "Application.h"
#include "CoefficientsWindow.h"
#include "PolarCoefficient.h"
#include "ScrollBar.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAccessible>
#include <QAction>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <limits>

namespace {

// Inf and NaN feed the rows that pass an amplitude or phase no box could sensibly hold.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Types Text over the box's contents and presses Enter.
void Type(QAbstractSpinBox *Box, const QString &Text)
{
    // The box needs the focus to take keys, and the selection makes the first key replace the old
    // contents. Without selectAll, typing 12 over a 0 would mix the new digits with the old one.
    // Return is what commits the text.
    Box->setFocus();
    Box->selectAll();
    QTest::keyClicks(Box, Text);
    QTest::keyClick(Box, Qt::Key_Return);
}

} // namespace

// The private fixture base supplies FForm, FSink and the functions that build, show and destroy
// the main window.
class TstCoefficients : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and around each data row, so no row
    // sees the positions or undo entries of the row before.
    void init();
    void cleanup();

    // Rounding, the clamp to the square, whole turns and bad values.
    void polarToCoefficients_data();
    void polarToCoefficients();
    // Each pair shown as amplitude and phase must come back as the same pair.
    void everyPairComesBackFromItsPolarForm();
    // A step lost to rounding, or one that runs away, shows here.
    void phaseStepTarget_data();
    void phaseStepTarget();

    // Creating the window is left to the first request for it: a plain start and a preset click
    // must not produce one, not even hidden.
    void nothingOfItAtStart();
    void windowFollowsTheSliders();
    void rowsAreNamedAndReachedByTab();
    // Over the chart, it would hide the curve it edits.
    void placedBesideTheMainWindow();
    // A wrong slider, a cycle per digit or a second cycle shows here.
    void editIsOneChangeOneCycleOneStep_data();
    void editIsOneChangeOneCycleOneStep();
    // Typing 270 gave 27 and 150 gave 15: the box dropped the key that left its range.
    void typedAnglesAndAmplitudes_data();
    void typedAnglesAndAmplitudes();
    // Each phase edit started from the rounded positions, so the amplitude crept away.
    void repeatedPhaseEditsKeepTheAmplitude();
    // A pair (0, 0) has no direction of its own, so the window has to remember the typed phase
    // until an amplitude gives it a use.
    void phaseOfAZeroIsKeptForTheAmplitude();
    void editThatMovesNoPositionChangesNothing();
    void undoKeysInTheWindow();
    // Keys written twice drift apart: the pass-through must follow the commands' own keys.
    void undoKeysAreTheCommands();
    // A screen reader's Increase jumped a tenth of the range (20, 14 or 36 degrees).
    void screenReaderStepIsOneStep_data();
    void screenReaderStepIsOneStep();
    // The window was announced as a nameless filler.
    void windowHasARoleAndAName();
    // The main window's plain keys are shortcuts here too; typing must reach the box.
    void typingIsNotTakenByPlainKeyCommands();

private:
    void Open();

    // Null until Open has run. The main window hands it out and this class never deletes it.
    TCoefficientsWindow *FWindow = nullptr;
};

void TstCoefficients::init()
{
    BuildWindow();
}

// The pointer is cleared with the form it came from, so that a later test cannot reach a window of
// a destroyed form.
void TstCoefficients::cleanup()
{
    DestroyWindow();
    FWindow = nullptr;
}

// Opens the window the way a user does, by the shortcut pressed on a slider, so the key binding is
// tested along with the window. The main window must be active first, or the shortcut would not be
// matched.
void TstCoefficients::Open()
{
    QVERIFY(ShowActive());
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_K, Qt::ControlModifier);
    FWindow = FForm->CoefficientsWindow();
    QVERIFY(FWindow);
    QVERIFY(QTest::qWaitForWindowActive(FWindow));
    // The later key clicks depend on QApplication's own idea of the active window and focus, so
    // this waits until that has caught up too.
    QTRY_COMPARE(QApplication::activeWindow(), FWindow);
}

// Each row gives an amplitude and a phase in degrees and the two whole positions expected, each
// within -100 to 100.
void TstCoefficients::polarToCoefficients_data()
{
    QTest::addColumn<double>("Amplitude");
    QTest::addColumn<double>("Phase");
    QTest::addColumn<int>("Real");
    QTest::addColumn<int>("Imag");

    QTest::newRow("0 degrees") << 50.0 << 0.0 << 50 << 0;
    QTest::newRow("90 degrees") << 50.0 << 90.0 << 0 << 50;
    QTest::newRow("180 degrees") << 50.0 << 180.0 << -50 << 0;
    QTest::newRow("-180 degrees") << 50.0 << -180.0 << -50 << 0;
    QTest::newRow("-90 degrees") << 50.0 << -90.0 << 0 << -50;
    // Each part is 100 x 0.7071 = 70.71, which rounds to 71, so the pair is slightly longer than
    // the amplitude asked for.
    QTest::newRow("45 degrees: both rounded") << 100.0 << 45.0 << 71 << 71;
    QTest::newRow("half: away from zero") << 2.5 << 0.0 << 3 << 0;
    QTest::newRow("negative half: away from zero") << 2.5 << 180.0 << -3 << 0;
    QTest::newRow("just under half") << 2.49 << 0.0 << 2 << 0;
    QTest::newRow("whole turn more") << 50.0 << 450.0 << 0 << 50;
    QTest::newRow("whole turn less") << 50.0 << -270.0 << 0 << 50;
    // 36000090 is 100000 x 360 + 90, so the result must equal that of 90 degrees in spite of the
    // large number.
    QTest::newRow("many turns") << 50.0 << 36000090.0 << 0 << 50;
    QTest::newRow("past the edge on an axis") << 141.0 << 0.0 << 100 << 0;
    // 141.42 x 0.7071 is just under 100 in each part and rounds to 100: the longest pair the
    // square can hold.
    QTest::newRow("the corner") << 141.42 << 45.0 << 100 << 100;
    // Clamping each part alone would give (100, 71), phase 35 degrees.
    QTest::newRow("past the edge keeps the phase") << 141.0 << 30.0 << 100 << 58;
    // The unclamped parts are 70.5 and -122.1. Both are scaled by 100 / 122.1, which gives 57.7
    // and -100, so the pair is (58, -100) and still points to about -60 degrees.
    QTest::newRow("past the top edge keeps the phase") << 141.0 << -60.0 << 58 << -100;
    // Only the direction survives here: the real part is held at 100 and the imaginary part is 100
    // x tan(10 degrees) = 17.6, rounded to 18.
    QTest::newRow("huge") << 1e300 << 10.0 << 100 << 18;
    QTest::newRow("zero amplitude") << 0.0 << 37.0 << 0 << 0;
    // A negative amplitude counts as zero; it is not read as a positive one turned by 180 degrees.
    QTest::newRow("negative amplitude") << -5.0 << 0.0 << 0 << 0;
    QTest::newRow("tiny amplitude") << 0.4 << 0.0 << 0 << 0;
    // If either value is NaN or infinite, the result is (0, 0), whatever the other one is.
    QTest::newRow("NaN amplitude") << NaN << 0.0 << 0 << 0;
    QTest::newRow("infinite amplitude") << Inf << 0.0 << 0 << 0;
    QTest::newRow("NaN phase") << 50.0 << NaN << 0 << 0;
    QTest::newRow("infinite phase") << 50.0 << -Inf << 0 << 0;
}

void TstCoefficients::polarToCoefficients()
{
    QFETCH(double, Amplitude);
    QFETCH(double, Phase);
    QFETCH(int, Real);
    QFETCH(int, Imag);

    // The parts are converted to int so that both sides of QCOMPARE have the type of the data
    // columns.
    const TCoefficientPair Pair = PolarToCoefficients(Amplitude, Phase);
    QCOMPARE(int(Pair.Real), Real);
    QCOMPARE(int(Pair.Imag), Imag);
}

void TstCoefficients::everyPairComesBackFromItsPolarForm()
{
    // These fix the conventions the round trip rests on: a zero pair has phase 0, the negative
    // real axis is 180 and not -180, and phases below the axis are negative.
    QCOMPARE(CoefficientPhase({ 0, 0 }), 0.0);
    QCOMPARE(CoefficientPhase({ -1, 0 }), 180.0);
    QCOMPARE(CoefficientPhase({ 0, -7 }), -90.0);
    QCOMPARE(CoefficientAmplitude({ -100, 100 }), std::sqrt(20000.0));
    // All 201 x 201 = 40401 pairs are tried, corners included. The unrounded amplitude and phase
    // are passed on, so this tests the functions and not the decimals a box shows.
    for (int Re = -100; Re <= 100; ++Re)
        for (int Im = -100; Im <= 100; ++Im) {
            const TCoefficientPair Pair { std::int16_t(Re), std::int16_t(Im) };
            const TCoefficientPair Back
                = PolarToCoefficients(CoefficientAmplitude(Pair), CoefficientPhase(Pair));
            if (Back != Pair)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) came back as (%3, %4)")
                                     .arg(Re)
                                     .arg(Im)
                                     .arg(Back.Real)
                                     .arg(Back.Imag)));
        }
}

// From is the phase the step starts at, which may differ from the phase of the rounded pair.
// Target is the phase at which the positions first change, or simply From plus Step when there is
// nothing to move.
void TstCoefficients::phaseStepTarget_data()
{
    QTest::addColumn<int>("Real");
    QTest::addColumn<int>("Imag");
    QTest::addColumn<double>("From");
    QTest::addColumn<double>("Step");
    QTest::addColumn<double>("Target");

    // At amplitude 100 one degree gives an imaginary part of 1.75, which rounds to 2, so the first
    // step already moves a slider.
    QTest::newRow("large amplitude: one step") << 100 << 0 << 0.0 << 1.0 << 1.0;
    // sin(30 degrees) comes out just under one half, which rounds to 0.
    QTest::newRow("small amplitude: on to where it moves") << 1 << 0 << 0.0 << 1.0 << 31.0;
    // The mirror of the row above: the search has to go on in the direction of the step.
    QTest::newRow("small amplitude, downwards") << 1 << 0 << 0.0 << -1.0 << -31.0;
    QTest::newRow("several steps at once") << 100 << 0 << 0.0 << 5.0 << 5.0;
    // 179.4 + 1 = 180.4 lies past the end of the range and is given as 180.4 - 360 = -179.6.
    QTest::newRow("across 180") << -100 << 1 << 179.4 << 1.0 << -179.6;
    // No angle can move a zero pair, so a search for a change would never end; one plain step is
    // taken instead.
    QTest::newRow("zero: nothing to move") << 0 << 0 << 10.0 << 1.0 << 11.0;
    // A step of zero or infinity leads to no usable next phase, so the starting phase comes back
    // unchanged.
    QTest::newRow("zero step") << 5 << 5 << 45.0 << 0.0 << 45.0;
    QTest::newRow("infinite step") << 5 << 5 << 45.0 << qInf() << 45.0;
}

void TstCoefficients::phaseStepTarget()
{
    QFETCH(int, Real);
    QFETCH(int, Imag);
    QFETCH(double, From);
    QFETCH(double, Step);
    QFETCH(double, Target);

    // Wrapping and repeated steps leave small rounding errors in a double, hence the tolerance
    // instead of an exact comparison.
    const double Actual = PhaseStepTarget({ std::int16_t(Real), std::int16_t(Imag) }, From, Step);
    QVERIFY2(std::abs(Actual - Target) <= 1e-9,
        qPrintable(QStringLiteral("%1, expected %2").arg(Actual).arg(Target)));
}

void TstCoefficients::nothingOfItAtStart()
{
    QVERIFY(ShowExposed());
    // A preset changes every term the window would show, which makes it a likely moment for the
    // window to be created too early.
    FForm->BButSquare->click();
    QVERIFY(!FForm->CoefficientsWindow());
    // Looks among the form's children as well, in case a window exists that the accessor does not
    // return.
    QVERIFY(!FForm->findChild<TCoefficientsWindow *>());
    // Qt also lists hidden top-level widgets here, so another widget counts as a failure only when
    // it is visible.
    for (QWidget *Window : QApplication::topLevelWidgets())
        QVERIFY2(Window == FForm || !Window->isVisible(), qPrintable(Window->objectName()));
}

void TstCoefficients::windowFollowsTheSliders()
{
    // The preset comes before Open, so the first values must be read from the sliders at opening
    // and not from a later change signal.
    FForm->BButSquare->click();
    Open();
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("Coefficients"));
    QVERIFY(FWindow->windowFlags() & Qt::Tool);
    QVERIFY(!FWindow->isModal());
    QCOMPARE(FWindow->RealBox(3)->value(), -33);
    QCOMPARE(FWindow->AmplitudeBox(3)->value(), 33.0);
    QCOMPARE(FWindow->PhaseBox(3)->value(), 180.0);

    FForm->ScrollBar13->setValue(-40); // x4 imaginary
    // ScrollBar13 is index 12 = 8 + 4, the imaginary part of x4. With a real part of 0 the pair
    // (0, -40) has amplitude 40 and phase -90.
    QCOMPARE(FWindow->ImagBox(4)->value(), -40);
    QCOMPARE(FWindow->AmplitudeBox(4)->value(), 40.0);
    QCOMPARE(FWindow->PhaseBox(4)->value(), -90.0);
    FForm->ScrollBar5->setValue(30); // x4 real: (30, -40)
    // The pair is now (30, -40): its length is 50 and its angle -53.13 degrees, which the box
    // gives with one decimal.
    QCOMPARE(FWindow->AmplitudeBox(4)->value(), 50.0);
    QCOMPARE(FWindow->PhaseBox(4)->value(), -53.1);

    // Hidden, it still shows the positions when it comes back.
    FWindow->close();
    // The preset is clicked while the window is closed, so a window that refreshed only when
    // visible would come back with the Square values.
    FForm->BButSaw->click();
    FForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FForm);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_K, Qt::ControlModifier);
    // The same object must return: closing hides the window and the second Ctrl+K shows it again.
    QCOMPARE(FForm->CoefficientsWindow(), FWindow);
    QVERIFY(FWindow->isVisible());
    // Saw has only imaginary parts, so x3's real part went from -33 to 0 and x1, now (0, 100),
    // stands at 90 degrees.
    QCOMPARE(FWindow->RealBox(3)->value(), 0);
    QCOMPARE(FWindow->ImagBox(2)->value(), 50);
    QCOMPARE(FWindow->PhaseBox(1)->value(), 90.0);
}

void TstCoefficients::placedBesideTheMainWindow()
{
    // A separate window on the stack, never shown, so its placement can be tested without a window
    // manager moving it. It is destroyed at the end of the test, before the form that is its
    // parent.
    TCoefficientsWindow Window(*FForm->Model(), FForm);
    const QRect Screen = FForm->screen()->availableGeometry();
    const int Width = Window.sizeHint().width();
    // The cases below need a screen with room for a 100 pixel frame and this window side by side,
    // with some to spare.
    QVERIFY2(Screen.width() > Width + 200,
        qPrintable(QStringLiteral("screen %1 wide, window %2").arg(Screen.width()).arg(Width)));

    Window.PlaceBeside(QRect(Screen.left(), Screen.top() + 50, 100, 80));
    // The frame is 100 pixels wide and starts at the screen's left edge, so 108 leaves a gap of 8
    // to its right. The tops are aligned.
    QCOMPARE(Window.pos(), QPoint(Screen.left() + 108, Screen.top() + 50));
    // QRect::right() is left + width - 1, so a frame 100 wide that starts at right - 99 ends
    // exactly at the screen's edge. Only the left side has room.
    Window.PlaceBeside(QRect(Screen.right() - 99, Screen.top() + 60, 100, 80));
    QCOMPARE(Window.pos().y(), Screen.top() + 60);
    QVERIFY2(Window.pos().x() + Width < Screen.right() - 99,
        qPrintable(QString::number(Window.pos().x())));
    // No room on either side: it stays where it was.
    const QPoint Before = Window.pos();
    // The frame leaves 10 pixels free at each edge, too little for the window on either side.
    Window.PlaceBeside(Screen.adjusted(10, 10, -10, -10));
    QCOMPARE(Window.pos(), Before);
}

void TstCoefficients::rowsAreNamedAndReachedByTab()
{
    Open();
    QCOMPARE(FWindow->RealBox(3)->accessibleName(), QStringLiteral("x3 real part"));
    QCOMPARE(FWindow->ImagBox(7)->accessibleName(), QStringLiteral("x7 imaginary part"));
    QCOMPARE(FWindow->AmplitudeBox(1)->accessibleName(), QStringLiteral("x1 amplitude"));
    QCOMPARE(FWindow->PhaseBox(5)->accessibleName(), QStringLiteral("x5 phase"));
    // x0 is the constant: no amplitude and phase, its imaginary part marked as not drawn.
    QVERIFY(!FWindow->AmplitudeBox(0));
    QVERIFY(!FWindow->PhaseBox(0));
    QCOMPARE(FWindow->ImagBox(0)->accessibleDescription(), QStringLiteral("not drawn"));
    QVERIFY2(FWindow->ImagBox(0)->toolTip().contains(QStringLiteral("not drawn")),
        qPrintable(FWindow->ImagBox(0)->toolTip()));
    // Nothing of x0 under the Amplitude and Phase headings, where it read as an amplitude.
    auto *Grid = qobject_cast<QGridLayout *>(FWindow->layout());
    QVERIFY(Grid);
    // Row 1 is x0; columns 3 and 4 stand under the Amplitude and Phase headings and must be empty
    // in it.
    QVERIFY(!Grid->itemAtPosition(1, 3) && !Grid->itemAtPosition(1, 4));

    // The order is row by row: two boxes for x0, then four for each of x1 to x7, 30 in all.
    QStringList Expected = { "x0 real part", "x0 imaginary part" };
    for (int Term = 1; Term < 8; ++Term)
        Expected << QStringLiteral("x%1 real part").arg(Term)
                 << QStringLiteral("x%1 imaginary part").arg(Term)
                 << QStringLiteral("x%1 amplitude").arg(Term)
                 << QStringLiteral("x%1 phase").arg(Term);
    FWindow->RealBox(0)->setFocus();
    QStringList Walked;
    for (int Step = 0; Step < Expected.size(); ++Step) {
        // The name is noted before Tab moves on, so the first entry is the box that was given the
        // focus.
        Walked << QApplication::focusWidget()->accessibleName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(Walked, Expected);
    // After the last box Tab returns to the first, which shows that nothing else in the window
    // takes part in the tab order.
    QCOMPARE(QApplication::focusWidget(), FWindow->RealBox(0));
}

// The position columns describe the only sliders that may differ from Square afterwards; the test
// requires the other ones to be unchanged.
void TstCoefficients::editIsOneChangeOneCycleOneStep_data()
{
    QTest::addColumn<QString>("Box"); // object name
    QTest::addColumn<QString>("Typed"); // empty: one step up by the Up key
    QTest::addColumn<int>("Slider"); // 0-based, the first one that changes
    QTest::addColumn<int>("Position");
    QTest::addColumn<int>("OtherSlider"); // -1: none
    QTest::addColumn<int>("OtherPosition");
    QTest::addColumn<QString>("UndoText");

    // The window starts from Square: x1 (100, 0), x3 (-33, 0).
    QTest::newRow("real part typed") << "Real3"
                                     << "-45" << 3 << -45 << -1 << 0 << "x3 real part";
    QTest::newRow("real part stepped") << "Real0"
                                       << "" << 0 << 1 << -1 << 0 << "x0 real part";
    QTest::newRow("x0 imaginary part typed") << "Imag0"
                                             << "20" << 8 << 20 << -1 << 0 << "x0 imaginary part";
    // Index 13 is 8 + 5, the imaginary part of x5, which Square leaves at 0.
    QTest::newRow("imaginary part stepped") << "Imag5"
                                            << "" << 13 << 1 << -1 << 0 << "x5 imaginary part";
    // x3 is (-33, 0), so its phase is 180; amplitude 50 at that phase is (-50, 0).
    QTest::newRow("amplitude typed keeps the phase")
        << "Amplitude3"
        << "50" << 3 << -50 << -1 << 0 << "x3 amplitude";
    // Amplitude 100 at 60 degrees is (50, 86.6), rounded to (50, 87), so one edit has to move two
    // sliders.
    QTest::newRow("phase typed keeps the amplitude") << "Phase1"
                                                     << "60" << 1 << 50 << 9 << 87 << "x1 phase";
    // At 1 degree the parts are 99.98 and 1.75: the real slider stays at 100 and the imaginary one
    // goes to 2.
    QTest::newRow("phase stepped") << "Phase1"
                                   << "" << 1 << 100 << 9 << 2 << "x1 phase";
    // (-16, 0) turned by 1 degree rounds back to itself; the step goes on to 2 degrees.
    QTest::newRow("phase stepped at a small amplitude") << "Phase7"
                                                        << "" << 7 << -16 << 15 << -1 << "x7 phase";
    // Amplitude 141 at 180 degrees leaves the square and is shortened to (-100, 0).
    QTest::newRow("amplitude past the edge") << "Amplitude3"
                                             << "141" << 3 << -100 << -1 << 0 << "x3 amplitude";
}

void TstCoefficients::editIsOneChangeOneCycleOneStep()
{
    QFETCH(QString, Box);
    QFETCH(QString, Typed);
    QFETCH(int, Slider);
    QFETCH(int, Position);
    QFETCH(int, OtherSlider);
    QFETCH(int, OtherPosition);
    QFETCH(QString, UndoText);

    FForm->BButSquare->click();
    const TSliderPositions Square = FForm->Positions();
    Open();
    // Found by object name and base class, so one test serves both the whole-number boxes and the
    // decimal ones.
    auto *Target = FWindow->findChild<QAbstractSpinBox *>(Box);
    QVERIFY(Target);
    // Clears the calls made by the preset and by opening, so that the counts below belong to the
    // edit alone.
    FSink->Calls.clear();

    // A step by the Up key takes effect at once, whereas typed text waits for Enter.
    if (Typed.isEmpty()) {
        Target->setFocus();
        QTest::keyClick(Target, Qt::Key_Up);
    } else {
        Target->setFocus();
        Target->selectAll();
        QTest::keyClicks(Target, Typed);
        // Typing alone changes nothing yet.
        QCOMPARE(FSink->Calls.size(), std::size_t(0));
        QTest::keyClick(Target, Qt::Key_Return);
    }

    // A copy of Square with one or two entries changed: a slider moved by mistake shows up as a
    // difference.
    TSliderPositions Expected = Square;
    Expected[std::size_t(Slider)] = std::int16_t(Position);
    if (OtherSlider >= 0)
        Expected[std::size_t(OtherSlider)] = std::int16_t(OtherPosition);
    const TSliderPositions Actual = FForm->Positions();
    QCOMPARE(std::vector<int>(Actual.begin(), Actual.end()),
        std::vector<int>(Expected.begin(), Expected.end()));
    // One drawing cycle makes 516 recorded calls, one of them ckShow. An edit of two sliders that
    // drew once for each would exceed both counts.
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
    // The first entry is the Square click, the second the edit, even where the edit moved two
    // sliders.
    QCOMPARE(FForm->UndoStack()->count(), 2);
    QCOMPARE(FForm->UndoStack()->undoText(), UndoText);
    // The window shows what the sliders hold, not what was typed.
    const int Term = Slider % 8;
    QCOMPARE(FWindow->RealBox(Term)->value(), int(Actual[std::size_t(Term)]));
    QCOMPARE(FWindow->ImagBox(Term)->value(), int(Actual[std::size_t(Term) + 8]));
    if (Term > 0) {
        const TCoefficientPair Pair { Actual[std::size_t(Term)], Actual[std::size_t(Term) + 8] };
        // Half of a hundredth, so a box value rounded to two decimals passes. x0 is left out
        // because it has no amplitude box.
        QVERIFY(
            std::abs(FWindow->AmplitudeBox(Term)->value() - CoefficientAmplitude(Pair)) <= 0.005);
    }

    // Counted afresh, so undoing must cost one cycle of its own; it must also put both sliders of
    // a phase edit back together.
    FSink->Calls.clear();
    FForm->UndoStack()->undo();
    QVERIFY(FForm->Positions() == Square);
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
    QCOMPARE(FWindow->findChild<QSpinBox *>(QStringLiteral("Real3"))->value(), -33);
}

void TstCoefficients::typedAnglesAndAmplitudes_data()
{
    QTest::addColumn<QString>("Box");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Real"); // the term's positions after
    QTest::addColumn<int>("Imag");
    QTest::addColumn<double>("Shown"); // the box's value after

    // From Square: x1 (100, 0), x2 (0, 0), x3 (-33, 0).
    QTest::newRow("phase 270 is -90") << "Phase1"
                                      << "270" << 0 << -100 << -90.0;
    // 100 at 200 degrees is (-93.97, -34.20), rounded to (-94, -34). The box then shows the phase
    // of the rounded pair, -160.1, and not the -160 asked for.
    QTest::newRow("phase 200 is -160") << "Phase1"
                                       << "200" << -94 << -34 << -160.1;
    QTest::newRow("phase 370 is 10") << "Phase1"
                                     << "370" << 98 << 17 << 9.8;
    // -190 + 360 = 170 gives (-98, 17), whose own phase is 170.2.
    QTest::newRow("phase -190 is 170") << "Phase1"
                                       << "-190" << -98 << 17 << 170.2;
    // 720.5 wraps to 0.5. x3 keeps its length of 33, and 33 x sin(0.5 degrees) = 0.29 rounds to 0,
    // so the phase shown is 0.
    QTest::newRow("phase 720.5 is 0.5") << "Phase3"
                                        << "720.5" << 33 << 0 << 0.0;
    // 1000 - 3 x 360 = -80. With no positions to derive a phase from, the typed angle itself is
    // shown, wrapped.
    QTest::newRow("phase of a zero kept, wrapped") << "Phase2"
                                                   << "1000" << 0 << 0 << -80.0;
    QTest::newRow("amplitude 150 shortened along the phase") << "Amplitude3"
                                                             << "150" << -100 << 0 << 100.0;
    QTest::newRow("amplitude 1000 of x1 stays at the edge") << "Amplitude1"
                                                            << "1000" << 100 << 0 << 100.0;
}

void TstCoefficients::typedAnglesAndAmplitudes()
{
    QFETCH(QString, Box);
    QFETCH(QString, Typed);
    QFETCH(int, Real);
    QFETCH(int, Imag);
    QFETCH(double, Shown);

    FForm->BButSquare->click();
    Open();
    auto *Target = FWindow->findChild<QDoubleSpinBox *>(Box);
    QVERIFY(Target);
    Type(Target, Typed);
    // The object names end in the term's number, so "Phase1" gives 1.
    const int Term = Box.right(1).toInt();
    QCOMPARE(FWindow->RealBox(Term)->value(), Real);
    QCOMPARE(FWindow->ImagBox(Term)->value(), Imag);
    QCOMPARE(int(FForm->Positions()[std::size_t(Term)]), Real);
    QCOMPARE(int(FForm->Positions()[std::size_t(Term) + 8]), Imag);
    // The expected values have one decimal; 0.051 allows half of that last digit plus a little
    // floating-point error.
    QVERIFY2(std::abs(Target->value() - Shown) <= 0.051,
        qPrintable(QStringLiteral("shows %1, expected %2").arg(Target->value()).arg(Shown)));
}

void TstCoefficients::repeatedPhaseEditsKeepTheAmplitude()
{
    FForm->ScrollBar2->setValue(7); // x1 = (7, 0)
    Open();
    // Half a position off in each part at most: the amplitude typed, not a drift.
    for (int Phase = 5; Phase <= 40; Phase += 5) {
        Type(FWindow->PhaseBox(1), QString::number(Phase));
        const TCoefficientPair Pair { FForm->Positions()[1], FForm->Positions()[9] };
        // Rounding moves each part by at most 0.5, so the length changes by at most sqrt(0.5) =
        // 0.707. At 35 degrees, 7 becomes (5.73, 4.02), then (6, 4) with length 7.21.
        QVERIFY2(std::abs(CoefficientAmplitude(Pair) - 7.0) <= 0.71,
            qPrintable(QStringLiteral("after %1 degrees (%2, %3), amplitude %4")
                           .arg(Phase)
                           .arg(Pair.Real)
                           .arg(Pair.Imag)
                           .arg(CoefficientAmplitude(Pair))));
    }
    // Steps keep it too.
    for (int Step = 0; Step < 20; ++Step)
        QTest::keyClick(FWindow->PhaseBox(1), Qt::Key_Up);
    const TCoefficientPair Stepped { FForm->Positions()[1], FForm->Positions()[9] };
    QVERIFY2(std::abs(CoefficientAmplitude(Stepped) - 7.0) <= 0.71,
        qPrintable(QString::number(CoefficientAmplitude(Stepped))));
    // A slider moves the term: from then on its positions are the basis.
    FForm->ScrollBar10->setValue(24); // x1 imaginary
    // Read back instead of written as a number, because it depends on where the 20 steps left the
    // real part.
    const int Real = FForm->ScrollBar2->value();
    Type(FWindow->PhaseBox(1), "0");
    // Phase 0 turns the whole length onto the real axis. The length must be that of the pair after
    // the slider moved, not the 7 remembered from before.
    QCOMPARE(FForm->ScrollBar2->value(), int(std::lround(std::hypot(Real, 24.0))));
    QCOMPARE(FForm->ScrollBar10->value(), 0);
}

void TstCoefficients::phaseOfAZeroIsKeptForTheAmplitude()
{
    Open();
    Type(FWindow->PhaseBox(2), "90");
    QVERIFY(FForm->Positions() == TSliderPositions {});
    QCOMPARE(FWindow->PhaseBox(2)->value(), 90.0);
    // The typed phase is kept by the window only: it moves no slider and therefore must not leave
    // an undo entry.
    QCOMPARE(FForm->UndoStack()->count(), 0);

    // Kept, but of no effect while the amplitude is 0: greyed.
    QSpinBox Plain;
    // An untouched box supplies the style's own colours; the next check makes sure they differ, or
    // the comparisons below would prove nothing.
    const QColor Normal = Plain.palette().color(QPalette::Active, QPalette::Text);
    const QColor Greyed = Plain.palette().color(QPalette::Disabled, QPalette::Text);
    QVERIFY(Normal != Greyed);
    // The disabled text colour is looked up in the Active group: the box only looks greyed and can
    // still be typed into.
    QCOMPARE(FWindow->PhaseBox(2)->palette().color(QPalette::Active, QPalette::Text), Greyed);
    QCOMPARE(FWindow->AmplitudeBox(2)->palette().color(QPalette::Active, QPalette::Text), Normal);

    Type(FWindow->AmplitudeBox(2), "30");
    QCOMPARE(FForm->ScrollBar3->value(), 0);
    // Amplitude 30 at the remembered 90 degrees is (0, 30). ScrollBar11 is index 10 = 8 + 2.
    QCOMPARE(FForm->ScrollBar11->value(), 30);
    QCOMPARE(FWindow->PhaseBox(2)->palette().color(QPalette::Active, QPalette::Text), Normal);
}

void TstCoefficients::editThatMovesNoPositionChangesNothing()
{
    FForm->ScrollBar3->setValue(1); // x2 = (1, 0)
    Open();
    FSink->Calls.clear();
    // One degree turns (1, 0) by less than half a position.
    Type(FWindow->PhaseBox(2), "1");
    QCOMPARE(FForm->ScrollBar3->value(), 1);
    QCOMPARE(FForm->ScrollBar11->value(), 0);
    // The pair is not zero, so the phase shown comes from the positions again and the typed 1 is
    // dropped.
    QCOMPARE(FWindow->PhaseBox(2)->value(), 0.0);
    QVERIFY(FSink->Calls.empty());
    // The one entry is the slider move at the start of the test.
    QCOMPARE(FForm->UndoStack()->count(), 1);
}

void TstCoefficients::undoKeysInTheWindow()
{
    Open();
    Type(FWindow->RealBox(2), "12");
    QCOMPARE(FForm->ScrollBar3->value(), 12);

    // After Enter the box has no typing to undo: the keys undo and redo the change.
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 0);
    QCOMPARE(FWindow->RealBox(2)->value(), 0);
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 12);

    // While typing, the keys belong to the text.
    FWindow->RealBox(2)->selectAll();
    QTest::keyClicks(FWindow->RealBox(2), "7");
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 12);
    // The index counts the commands in effect, so 1 means that the change to 12 was not undone.
    QCOMPARE(FForm->UndoStack()->index(), 1);

    // Escape closes the window; the main window's keys go on working.
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_Escape);
    QVERIFY(!FWindow->isVisible());
}

void TstCoefficients::undoKeysAreTheCommands()
{
    Open();
    QAction *Undo = FForm->findChild<QAction *>(QStringLiteral("UndoCommand"));
    QAction *Redo = FForm->findChild<QAction *>(QStringLiteral("RedoCommand"));
    QVERIFY(Undo && Redo);
    // The keys are changed after the window is open, so it must look them up when a key arrives
    // and cannot rely on a copy taken at opening.
    Undo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_U) });
    Redo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_J) });
    Type(FWindow->RealBox(2), "12");
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 0);
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 12);
    // The keys they no longer have are the box's own again.
    QTest::keyClick(FWindow->RealBox(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FForm->ScrollBar3->value(), 12);
}

void TstCoefficients::screenReaderStepIsOneStep_data()
{
    QTest::addColumn<QString>("Box");
    QTest::addColumn<int>("Steps"); // +1 Increase, -1 Decrease
    QTest::newRow("real part up") << "Real3" << 1;
    QTest::newRow("imaginary part down") << "Imag5" << -1;
    QTest::newRow("amplitude up") << "Amplitude3" << 1;
    QTest::newRow("amplitude down") << "Amplitude1" << -1;
    QTest::newRow("phase up") << "Phase1" << 1;
    QTest::newRow("phase down") << "Phase1" << -1;
    // (-16, 0): one degree moves nothing, the Up key goes on to 2 degrees.
    QTest::newRow("phase up at a small amplitude") << "Phase7" << 1;
}

void TstCoefficients::screenReaderStepIsOneStep()
{
    QFETCH(QString, Box);
    QFETCH(int, Steps);
    FForm->BButSquare->click();
    Open();
    auto *Target = FWindow->findChild<QAbstractSpinBox *>(Box);
    QVERIFY(Target);
    Target->setFocus();
    QTest::keyClick(Target, Steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    // The result of the arrow key is the reference. It is undone so that the accessible step
    // starts from the same positions.
    const TSliderPositions ByKey = FForm->Positions();
    FForm->UndoStack()->undo();

    // What Qt's AT-SPI bridge does for Increase and Decrease on a value without an action.
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(Target);
    QVERIFY(Accessible && Accessible->valueInterface());
    QAccessibleValueInterface *Value = Accessible->valueInterface();
    bool Ok = false;
    // A value without a usable step makes the reader fall back on a tenth of the range, for
    // example 200 / 10 = 20 for a box from -100 to 100.
    double Step = Value->minimumStepSize().toDouble(&Ok);
    if (!Ok || Step == 0.0)
        Step = (Value->maximumValue().toDouble() - Value->minimumValue().toDouble()) / 10;
    Value->setCurrentValue(Value->currentValue().toDouble() + Steps * Step);
    const TSliderPositions ByReader = FForm->Positions();
    QCOMPARE(std::vector<int>(ByReader.begin(), ByReader.end()),
        std::vector<int>(ByKey.begin(), ByKey.end()));
    // The entries are Square and the reader's step. Pushing a command discards undone ones, so the
    // key's edit no longer counts.
    QCOMPARE(FForm->UndoStack()->count(), 2);
}

void TstCoefficients::windowHasARoleAndAName()
{
    Open();
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(FWindow);
    QVERIFY(Accessible);
    QCOMPARE(Accessible->role(), QAccessible::Window);
    QCOMPARE(Accessible->text(QAccessible::Name), QStringLiteral("Coefficients"));
}

void TstCoefficients::typingIsNotTakenByPlainKeyCommands()
{
    int Triggered = 0;
    // The three commands cover each key of the "-50" typed below.
    for (Qt::Key Key : { Qt::Key_0, Qt::Key_5, Qt::Key_Minus })
        FForm->CommandList()->Add(QStringLiteral("PlainKeyCommand"), QStringLiteral("plain key"), { QKeySequence(Key) }, [&] { ++Triggered; });
    Open();
    Type(FWindow->RealBox(4), "-50");
    QCOMPARE(Triggered, 0);
    QCOMPARE(FForm->ScrollBar5->value(), -50);
    // Away from the boxes the same key is the command's.
    FWindow->setFocus();
    QTest::keyClick(FWindow, Qt::Key_5);
    // Shows that the commands do respond to their keys, which gives the zero count above its
    // meaning.
    QCOMPARE(Triggered, 1);
}

// Written out instead of a Qt Test macro because the tests need the program's own application
// class. It must exist before any widget does, and the 96 dpi setting keeps font sizes the same on
// different screens.
int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QStringLiteral("Fourier Synthesis by Inverse FFT"));
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    TstCoefficients Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_coefficients.moc"
