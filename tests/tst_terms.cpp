/*
 * Runs the real main window and checks that limiting the sum to the terms up to xN reaches
 * everything that shows or stores it. Each test starts from a new window built by the fixture,
 * changes the mask by a command, a key or the model itself, and reads the result back from the
 * model, the curve caught by the plot sink, the undo stack, the formula label or the clipboard.
 * The mask lives in the model beside the slider positions and does not overwrite them, so the
 * tests compare both the full and the masked positions. Expected values are worked out apart from
 * the window with TermsMask, SumPeriod and SumFormula, or written out.
 */
#include "CommandList.h"
#include "Formula.h"
#include "FormulaCommands.h"
#include "PlotChart.h"
#include "PositionsHistory.h"
#include "Presets.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"
#include "TermsCommands.h"
#include "TermsMask.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

// QSignalSpy keeps signal arguments as QVariant; without this the positions could not be taken out
// again with value<TSliderPositions>().
Q_DECLARE_METATYPE(TSliderPositions)

// The terms in the sum as the window carries them out: the curve, the sliders' look and
// description, undo, the keys, the build-up and the formula.
class TstTerms : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and before each data row, so no mask, step or
    // slider position carries over from one row to the next.
    void init() { BuildWindow(); }
    void cleanup() { DestroyWindow(); }

    // The mask must reach the transform while the sliders and the model's positions stay.
    void curveSumsOnlyTheTermsInTheMask_data();
    void curveSumsOnlyTheTermsInTheMask();
    // A masked slider disabled would lose the focus and the keys; it only looks disabled.
    void maskedSlidersLookDisabledAndSaySo();
    // A change of the mask is one undo step that brings the curve back too.
    void changeOfTheMaskIsOneUndoStep();
    // [ and ] step the mask within 0..7.
    void bracketKeysStepTheMask();
    // A build-up filled the history with its steps; it must leave one, at its end.
    void buildUpStepsToEveryTermAsOneStep();
    // A build-up went on over the student's edit.
    void sliderChangeOrKeyStopsTheBuildUp();
    // The formula must be the sum drawn: the terms in the mask, in the form chosen.
    void formulaShowsTheSummedTerms();
    // A worksheet takes the formula as text, LaTeX or MathML from one copy.
    void copyFormulaPutsThreeFormsOnTheClipboard();

private:
    // A wrong name ends the whole test program through qFatal, so the callers can use the result
    // without a null check.
    QAction *Command(const char *Name) const
    {
        QAction *Action = FForm->CommandList()->Find(QLatin1String(Name));
        if (!Action)
            qFatal("no command %s", Name);
        return Action;
    }
    // Cuts the recorded curve to its first TransformLength values, so that it can be compared
    // value by value with a computed period. A curve that is too short is filled up with zeros,
    // which then fails as a wrong value instead of being read past its end.
    std::vector<double> DrawnPeriod() const
    {
        std::vector<double> Curve = FSink->Curve();
        Curve.resize(Synthesis::TransformLength);
        return Curve;
    }
};

void TstTerms::curveSumsOnlyTheTermsInTheMask_data()
{
    QTest::addColumn<int>("Preset");
    QTest::addColumn<int>("UpTo");
    // Every preset from prSquare on is paired with every mask from None to All, so a term that is
    // zero in one preset is still checked through another.
    for (int Preset = prSquare; Preset < prCount; ++Preset)
        for (int UpTo = TermsMask::None; UpTo <= TermsMask::All; ++UpTo)
            QTest::addRow("%s up to x%d", PresetTable[Preset].Name, UpTo) << Preset << UpTo;
}

void TstTerms::curveSumsOnlyTheTermsInTheMask()
{
    QFETCH(int, Preset);
    QFETCH(int, UpTo);
    const TSliderPositions &Stored = PresetTable[Preset].Positions;
    FForm->PresetClick(TPreset(Preset), nullptr);
    // Made after the preset click, so it counts only the cycle that the change of the mask causes.
    QSignalSpy Cycles(FForm->Model(), &TSynthesisModel::Synthesised);
    FForm->Model()->RequestTerms(UpTo);
    // The listeners (the harmonics) hear the positions summed.
    if (UpTo != TermsMask::All) {
        // One change of the mask is one cycle. The window starts with all terms, so asking for All
        // changes nothing and that row is not held to a count.
        QCOMPARE(Cycles.count(), 1);
        QCOMPARE(Cycles.at(0).at(0).value<TSliderPositions>(),
            TermsMask::Masked(PresetTable[Preset].Positions, UpTo));
    }
    QCOMPARE(FForm->Model()->Terms(), UpTo);
    QCOMPARE(FForm->Positions(), Stored);
    QCOMPARE(FForm->Model()->Positions(), Stored);
    const TSliderPositions Masked = TermsMask::Masked(Stored, UpTo);
    QCOMPARE(FForm->Model()->MaskedPositions(), Masked);
    // The reference is summed straight from the masked positions, without the window. Both the
    // curve sent to the plot and the model's own period must match it; 1e-9 leaves room for
    // rounding only.
    const TPeriod Expected = SumPeriod(Masked);
    const std::vector<double> Drawn = DrawnPeriod();
    for (std::size_t S = 0; S < Expected.size(); ++S) {
        QVERIFY2(std::abs(Drawn[S] - Expected[S]) < 1e-9, qPrintable(QString::number(S)));
        QVERIFY(std::abs(FForm->Model()->Period()[S] - Expected[S]) < 1e-9);
    }
}

void TstTerms::maskedSlidersLookDisabledAndSaySo()
{
    FForm->ScrollBar4->setFocus();
    // Kept to compare with at the end: the added words must go away again when all terms are back.
    const QString Before = FForm->ScrollBar4->accessibleDescription();
    Command("TermsUpTo2Command")->trigger();
    for (int Index = 0; Index < Synthesis::SliderCount; ++Index) {
        // The sliders are found by object name, which counts from 1: index 3 is ScrollBar4, the
        // real part of x3.
        const TScrollBar *Slider
            = FForm->findChild<TScrollBar *>(QStringLiteral("ScrollBar%1").arg(Index + 1));
        QVERIFY(Slider);
        // With the mask at 2, indices 0 to 2 and 8 to 10 are in the sum, since the real and the
        // imaginary slider of a term go together; the other ten are out.
        const bool InSum = TermsMask::SliderInSum(Index, 2);
        QVERIFY(Slider->isEnabled());
        QCOMPARE(
            Slider->accessibleDescription().endsWith(QLatin1String(" (not in the sum)")), !InSum);
        // Each slider has its veil at all times and only shows or hides it, so it must be found on
        // the sliders in the sum too.
        const auto *Veil = Slider->findChild<QWidget *>(QStringLiteral("OutOfSumVeil"));
        QVERIFY(Veil);
        // isHidden tells the veil's own state. isVisible would also depend on whether the window
        // is on the screen.
        QCOMPARE(!Veil->isHidden(), !InSum);
        // The veil lies over the whole slider, so without this attribute it would catch the clicks
        // and drags meant for the slider.
        QVERIFY(Veil->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(Veil->geometry(), Slider->rect());
    }
    // Paler: the darkest pixels (the arrows, the thumb's edge) come out lighter, x3 against x2
    // at the same position.
    QVERIFY(ShowExposed());
    QCOMPARE(FForm->ScrollBar4->value(), FForm->ScrollBar3->value());
    const QImage In = FForm->ScrollBar3->grab().toImage();
    const QImage Out = FForm->ScrollBar4->grab().toImage();
    QCOMPARE(In.size(), Out.size());
    // Both start at white, the highest grey value, so the first darker pixel takes over.
    int InDarkest = 255;
    int OutDarkest = 255;
    for (int y = 0; y < In.height(); ++y)
        for (int x = 0; x < In.width(); ++x) {
            InDarkest = std::min(InDarkest, qGray(In.pixel(x, y)));
            OutDarkest = std::min(OutDarkest, qGray(Out.pixel(x, y)));
        }
    // A clear difference is asked for: if the darkest pixel in the sum is 0, the one out of it
    // must be at least 41 of 255. A veil too faint to notice fails.
    QVERIFY2(OutDarkest > InDarkest + 40,
        qPrintable(QStringLiteral("%1 against %2").arg(OutDarkest).arg(InDarkest)));
    FForm->ScrollBar4->setFocus();
    // A widget has the focus only while its window is active, so the check gives way where the
    // desktop has not activated the window.
    QVERIFY(FForm->ScrollBar4->hasFocus() || !FForm->isActiveWindow());
    // A slider out of the sum still takes a value, and the window's positions follow it:
    // ScrollBar4 is index 3.
    FForm->ScrollBar4->setValue(50);
    QCOMPARE(FForm->Positions()[3], std::int16_t(50));
    Command("TermsAllCommand")->trigger();
    QCOMPARE(FForm->ScrollBar4->accessibleDescription(), Before);
    QVERIFY(Command("TermsAllCommand")->isChecked());
}

void TstTerms::changeOfTheMaskIsOneUndoStep()
{
    FForm->PresetClick(prSquare, nullptr);
    const std::vector<double> Full = DrawnPeriod();
    QUndoStack *Stack = FForm->UndoStack();
    // Counted after the preset click, which may have added a step of its own, so the checks below
    // see only what the mask adds.
    const int Steps = Stack->count();
    Command("TermsUpTo3Command")->trigger();
    QCOMPARE(Stack->count(), Steps + 1);
    QVERIFY(Command("TermsUpTo3Command")->isChecked());
    const std::vector<double> Three = DrawnPeriod();
    // Keeps the comparisons below from passing for nothing: Square has terms at x5 and x7, so
    // leaving them out must change the curve.
    QVERIFY(Three != Full);
    Stack->undo();
    QCOMPARE(FForm->Model()->Terms(), TermsMask::All);
    QVERIFY(Command("TermsAllCommand")->isChecked());
    // An exact comparison is right here, as the same positions and the same mask run through the
    // same sum again.
    QCOMPARE(DrawnPeriod(), Full);
    Stack->redo();
    QCOMPARE(FForm->Model()->Terms(), 3);
    QCOMPARE(DrawnPeriod(), Three);
    // The same mask again is no step.
    Command("TermsUpTo3Command")->trigger();
    QCOMPARE(Stack->count(), Steps + 1);
}

void TstTerms::bracketKeysStepTheMask()
{
    QVERIFY(ShowActive());
    FForm->ScrollBar2->setFocus();
    // The key goes to the slider that has the focus, as in use, so this also shows that the slider
    // does not swallow it. From all terms, 7, one press gives 6.
    QTest::keyClick(FForm->ScrollBar2, Qt::Key_BracketLeft);
    QCOMPARE(FForm->Model()->Terms(), 6);
    for (int Press = 0; Press < 9; ++Press)
        QTest::keyClick(FForm->ScrollBar2, Qt::Key_BracketLeft);
    // Of the nine presses, six go from 6 down to 0 and three more must leave it there.
    QCOMPARE(FForm->Model()->Terms(), 0);
    QTest::keyClick(FForm->ScrollBar2, Qt::Key_BracketRight);
    QCOMPARE(FForm->Model()->Terms(), 1);
    QVERIFY(FForm->ScrollBar2->hasFocus());
    // No bracket key may move the slider it was typed on.
    QCOMPARE(FForm->Positions(), TSliderPositions {});
}

void TstTerms::buildUpStepsToEveryTermAsOneStep()
{
    FForm->PresetClick(prSaw, nullptr);
    QUndoStack *Stack = FForm->UndoStack();
    const int Steps = Stack->count();
    TTermsCommands *Terms = FForm->TermsCommands();
    Command("BuildUpCommand")->trigger();
    QVERIFY(Terms->BuildingUp());
    // The first term is shown at once by the command, without waiting for the timer.
    QCOMPARE(FForm->Model()->Terms(), 1);
    for (int Expected = 2; Expected < TermsMask::All; ++Expected) {
        // The step is called directly instead of waiting for the timer. Masks 2 to 6 follow in
        // turn, and none of them may add to the undo stack while the build-up runs.
        Terms->BuildUpStep();
        QCOMPARE(FForm->Model()->Terms(), Expected);
        QCOMPARE(Stack->count(), Steps);
        QCOMPARE(FForm->Model()->MaskedPositions(),
            TermsMask::Masked(PresetTable[prSaw].Positions, Expected));
    }
    // The step that reaches the last term also ends the build-up.
    Terms->BuildUpStep();
    QVERIFY(!Terms->BuildingUp());
    QCOMPARE(FForm->Model()->Terms(), TermsMask::All);
    // It started and ended at every term: nothing to undo.
    QCOMPARE(Stack->count(), Steps);

    // Started from 4 the build-up ends somewhere else, at all terms, so this time it must leave a
    // step.
    Command("TermsUpTo4Command")->trigger();
    const int Before = Stack->count();
    Command("BuildUpCommand")->trigger();
    // Five direct steps go from 1 to 6 and leave only the last one open.
    for (int Step = 2; Step < TermsMask::All; ++Step)
        Terms->BuildUpStep();
    // The last step comes from the timer.
    QCOMPARE(FForm->Model()->Terms(), TermsMask::All - 1);
    // Waiting runs the event loop, so the timer can fire; the extra second is for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!Terms->BuildingUp(), TTermsCommands::BuildUpStepMs + 1000);
    QCOMPARE(FForm->Model()->Terms(), TermsMask::All);
    QCOMPARE(Stack->count(), Before + 1);
    // One undo goes from all terms straight back to 4, not to the 6 shown just before the end.
    Stack->undo();
    QCOMPARE(FForm->Model()->Terms(), 4);
}

void TstTerms::sliderChangeOrKeyStopsTheBuildUp()
{
    QVERIFY(ShowActive());
    TTermsCommands *Terms = FForm->TermsCommands();
    QUndoStack *Stack = FForm->UndoStack();
    const int Steps = Stack->count();
    Command("BuildUpCommand")->trigger();
    Terms->BuildUpStep();
    // Setting the value from code counts as an edit as well: the build-up must end at 2, the term
    // it had reached, and not jump to all terms.
    FForm->ScrollBar3->setValue(40);
    QVERIFY(!Terms->BuildingUp());
    QCOMPARE(FForm->Model()->Terms(), 2);
    // The terms it stopped at, and the slider's change.
    QCOMPARE(Stack->count(), Steps + 2);

    // A new build-up starts from x1 again, although the mask stood at 2.
    Command("BuildUpCommand")->trigger();
    QVERIFY(Terms->BuildingUp());
    FForm->ScrollBar1->setFocus();
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_B);
    QVERIFY(!Terms->BuildingUp());
    QCOMPARE(FForm->Model()->Terms(), 1);
    // The key only ended the build-up: the slider it was typed on, x0, has not moved.
    QCOMPARE(FForm->Positions()[0], std::int16_t(0));
}

void TstTerms::formulaShowsTheSummedTerms()
{
    QLabel *Label = FForm->FormulaCommands()->Label();
    QVERIFY(Label->isHidden());
    FForm->PresetClick(prSquare, nullptr);
    Command("ShowFormulaCommand")->trigger();
    QVERIFY(!Label->isHidden());
    // Coefficients are positions divided by 100: 100, -33, 20 and -16 become 1.00, -0.33, 0.20 and
    // -0.16. Terms at zero, such as x2, are left out.
    QCOMPARE(Label->text(),
        QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t"));
    // The label must lie wholly inside the plot area, not over the axes.
    QVERIFY(FForm->PlotChart1->PlotArea().contains(Label->geometry()));
    Command("TermsUpTo4Command")->trigger();
    // The mask lets x4 in, but Square has nothing there, so 3t is the last term shown.
    QCOMPARE(Label->text(), QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t"));
    QVERIFY(Label->accessibleDescription().contains(QLatin1String("target Square")));
    Command("FormulaAmplitudePhaseCommand")->trigger();
    // An amplitude is never negative in this form, so -0.33 cos 3t turns into +0.33 with a phase
    // of 180°.
    QCOMPARE(Label->text(), QStringLiteral("f(t) = 1.00 cos t + 0.33 cos(3t - 180°)"));
    // A slider moving right after another change is shown at the end of the frame.
    FForm->ScrollBar2->setValue(50);
    QTRY_COMPARE(Label->text(), QStringLiteral("f(t) = 0.50 cos t + 0.33 cos(3t - 180°)"));
    Command("ShowFormulaCommand")->trigger();
    QVERIFY(Label->isHidden());
}

void TstTerms::copyFormulaPutsThreeFormsOnTheClipboard()
{
    FForm->PresetClick(prSaw, nullptr);
    // Two terms only, so a copy that ignored the mask would show in all three forms.
    Command("TermsUpTo2Command")->trigger();
    QCOMPARE(
        Command("CopyFormulaCommand")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Command("CopyFormulaCommand")->trigger();
    // The clipboard owns this object and may drop it at the next copy, so it is read here and not
    // kept or deleted.
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(Data);
    const TSliderPositions Masked = TermsMask::Masked(PresetTable[prSaw].Positions, 2);
    QCOMPARE(Data->text(), QStringLiteral("f(t) = 1.00 sin t + 0.50 sin 2t"));
    // fsCosSin is the form of a new window, as no command has chosen another one here.
    QCOMPARE(QString::fromUtf8(Data->data(QStringLiteral("text/x-tex"))),
        SumFormula(Masked, fsCosSin, fmLatex));
    const QByteArray MathMl = Data->data(QStringLiteral("application/mathml+xml"));
    QCOMPARE(QString::fromUtf8(MathMl), SumFormula(Masked, fsCosSin, fmMathMl));
    // Comparing with SumFormula alone would also pass if both sides were empty; this makes sure
    // there is real markup.
    QVERIFY(MathMl.startsWith("<math"));
}

// Makes the QApplication the widgets need. The .moc include after it is required because a class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(TstTerms)
#include "tst_terms.moc"
