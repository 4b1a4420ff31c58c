// The teaching aids in the real window, offscreen: the chart's menu, the keys, fit and reset,
// the help window, what the aids paint, and that with every aid off nothing changes.

#include "CommandList.h"
#include "CurveStatistics.h"
#include "HarmonicsLayer.h"
#include "IdealLayer.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "Presets.h"
#include "ReadoutLayer.h"
#include "ScrollBar.h"
#include "SoundMarkLayer.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"
#include "TeachingAids.h"
#include "umainfrm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QImage Grab(QWidget *Widget)
{
    return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int CountColor(const QImage &Image, const QRect &Area, QRgb Rgb)
{
    int N = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            N += (Image.pixel(x, y) & 0xFFFFFF) == (Rgb & 0xFFFFFF);
    return N;
}

} // namespace

class TstTeachingAids : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuListsTheAidsInOrder();
    // A test or a later feature finds a command by its name; its keys must be the menu's.
    void everyAidAndViewCommandHasItsName_data();
    void everyAidAndViewCommandHasItsName();
    void contextMenuOpensWithTheCommands();
    // An aid that stays on, or leaves a layer behind, changes pixels after it is turned off.
    void aidsOffLeaveTheWindowUnchanged();
    void letterKeysToggleFromAnyControl_data();
    void letterKeysToggleFromAnyControl();
    void zeroKeySetsFocusedSlider_data();
    void zeroKeySetsFocusedSlider();
    // The ideal waveform is the target: a preset chooses it and it stays while the sliders move;
    // with none chosen, sliders that hold a stored waveform exactly pick it.
    void idealOnlyForStoredWaveforms();
    void fitSpansTheCurveAndResetRestores_data();
    void fitSpansTheCurveAndResetRestores();
    // Half Sine then F with the harmonics or the ideal shown cut them off at the plot's edge.
    void fitSpansEveryShownLine_data();
    void fitSpansEveryShownLine();
    void helpListsEveryCommandAndEscapeCloses();
    void harmonicsDrawEachTermInItsColour();
    void focusedSliderWidensItsHarmonic();
    void idealDrawnDashedAtItsHeight();
    void readoutFollowsPointerAndKeepsZoom();
    // Zoomed far in or out, the aids' lines must be cut before they reach integer pixels.
    void everyAidAtExtremeZooms_data();
    void everyAidAtExtremeZooms();
    // A step repaints only where the curve and the aids change: what is left on the screen must
    // be what a fresh rendering shows, through steps, presets, pointer and highlight moves.
    void screenMatchesFreshPaintWithEveryAid_data();
    void screenMatchesFreshPaintWithEveryAid();
    // The harmonics kept in the chart's cached background must be those of the present
    // positions: after steps on one slider and then another, the chart equals that of a window
    // that got there in one go.
    void cachedHarmonicsMatchAWindowSetDirectly();
    // The readout's figures follow a burst of steps late, but must end on the last curve's.
    void readoutEndsOnTheLastCurveOfABurst();
    // A screen reader must hear the sample under the pointer and the difference to the ideal.
    void descriptionCarriesWhatTheReadoutShows();
    // The difference showed only while the sliders held a stored waveform exactly, sampled with
    // the jumps at 0 (0.163 for Square where Parseval's theorem gives 0.177).
    void readoutMeasuresTheSumAgainstTheTargetLive_data();
    void readoutMeasuresTheSumAgainstTheTargetLive();
    void soundMarkInTheUpperLeftCorner();
    // From the back of a room a one-pixel harmonic cannot be seen: in the presentation style it
    // must be two pixels wide in every column, anti-aliased.
    void presentationWidensTheHarmonics();
    // The readout's figures must grow with the axis labels, and its box with them.
    void presentationEnlargesTheReadout();

private:
    QAction *Command(const QString &Name) const;
    void Toggle(const QString &Name);
    QRect PlotArea() const { return FForm->PlotChart1->PlotArea(); }
    // A move with no button held, whatever an earlier test's clicks left in QTest's state.
    void MovePointer(const QPoint &Pos) const
    {
        QMouseEvent Move(QEvent::MouseMove, QPointF(Pos),
            QPointF(FForm->PlotChart1->mapToGlobal(Pos)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(FForm->PlotChart1, &Move);
    }
    TTeachingAids *Aids() const
    {
        return FForm->findChild<TTeachingAids *>(QStringLiteral("TeachingAids"));
    }
    THarmonicsLayer *Harmonics() const { return Aids()->findChild<THarmonicsLayer *>(); }
    TIdealLayer *Ideal() const { return Aids()->findChild<TIdealLayer *>(); }
    TReadoutLayer *Readout() const { return Aids()->findChild<TReadoutLayer *>(); }

    TForm1 *FForm = nullptr;
};

void TstTeachingAids::init()
{
    FForm = new TForm1;
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    QTRY_VERIFY(FForm->ScrollBar1->hasFocus());
}

void TstTeachingAids::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

QAction *TstTeachingAids::Command(const QString &Name) const
{
    return FForm->CommandList()->Find(Name);
}

void TstTeachingAids::Toggle(const QString &Name)
{
    QAction *Action = Command(Name);
    QVERIFY2(Action, qPrintable(Name));
    Action->trigger();
    QCoreApplication::processEvents();
}

void TstTeachingAids::menuListsTheAidsInOrder()
{
    QStringList Listed;
    for (const QAction *Action : FForm->CommandList()->Menu()) {
        QString Entry
            = Action->isSeparator() ? QStringLiteral("-") : Action->text().remove(QLatin1Char('&'));
        if (!Action->isSeparator())
            Entry += QLatin1Char(' ') + Action->shortcut().toString()
                + (Action->isCheckable() ? QStringLiteral(" checkable") : QString())
                + (Action->isChecked() ? QStringLiteral(" on") : QString());
        Listed << Entry;
    }
    const QStringList Expected { QStringLiteral("Show Harmonics H checkable"),
        QStringLiteral("Show Ideal Waveform I checkable"),
        QStringLiteral("Show Readout R checkable"), QStringLiteral("Show Values V checkable"),
        QStringLiteral("-"), QStringLiteral("Terms "),
        QStringLiteral("Build Up B"), QStringLiteral("Target "), QStringLiteral("Axis Units "),
        QStringLiteral("Show Formula  checkable"),
        QStringLiteral("Formula as Amplitude and Phase  checkable"),
        QStringLiteral("Copy Formula Ctrl+Shift+C"), QStringLiteral("-"),
        QStringLiteral("Draw Target D checkable"), QStringLiteral("Fit Sliders to Target Shift+F"),
        QStringLiteral("-"), QStringLiteral("Fit Curve F"), QStringLiteral("Reset Zoom Z"), QStringLiteral("-"),
        QStringLiteral("Keyboard and Mouse Help F1"), QStringLiteral("-"),
        QStringLiteral("Coefficients... Ctrl+K"), QStringLiteral("Spectrum... Ctrl+M"),
        QStringLiteral("Undo Ctrl+Z"),
        QStringLiteral("Redo Ctrl+Shift+Z"), QStringLiteral("-"),
        QStringLiteral("Open Setup... Ctrl+O"), QStringLiteral("Save Setup... Ctrl+S"),
        QStringLiteral("-"), QStringLiteral("Copy Image Ctrl+C"), QStringLiteral("Export... Ctrl+E"),
        QStringLiteral("Print... Ctrl+P"), QStringLiteral("-"),
        QStringLiteral("Play Sound P checkable"), QStringLiteral("Pitch "),
        QStringLiteral("Loudness "), QStringLiteral("Challenge "), QStringLiteral("-"),
        QStringLiteral("Grow with Window Ctrl+Shift+G checkable"),
        QStringLiteral("Full Screen F11 checkable"), QStringLiteral("Larger Ctrl++"),
        QStringLiteral("Smaller Ctrl+-"), QStringLiteral("Actual Size Ctrl+0"),
        QStringLiteral("Presentation Style Ctrl+Shift+P checkable"), QStringLiteral("Language "),
        QStringLiteral("-"),
        QStringLiteral("Show Menu Bar Ctrl+Shift+M checkable"), QStringLiteral("About "),
        QStringLiteral("-"), QStringLiteral("Restore Defaults ") };
    QCOMPARE(Listed, Expected);
    QVERIFY(!Harmonics()->Shown() && !Ideal()->Shown() && !Readout()->Shown());
}

void TstTeachingAids::everyAidAndViewCommandHasItsName_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QKeySequence>("Key");
    QTest::addColumn<bool>("InMenu");
    QTest::newRow("harmonics") << QStringLiteral("ShowHarmonicsCommand")
                               << QStringLiteral("Show Harmonics") << QKeySequence(Qt::Key_H) << true;
    QTest::newRow("ideal") << QStringLiteral("ShowIdealCommand")
                           << QStringLiteral("Show Ideal Waveform") << QKeySequence(Qt::Key_I)
                           << true;
    QTest::newRow("readout") << QStringLiteral("ShowReadoutCommand")
                             << QStringLiteral("Show Readout") << QKeySequence(Qt::Key_R) << true;
    QTest::newRow("fit") << QStringLiteral("FitCurveCommand") << QStringLiteral("Fit Curve")
                         << QKeySequence(Qt::Key_F) << true;
    QTest::newRow("reset zoom") << QStringLiteral("ResetZoomCommand")
                                << QStringLiteral("Reset Zoom") << QKeySequence(Qt::Key_Z) << true;
    QTest::newRow("help") << QStringLiteral("HelpCommand")
                          << QStringLiteral("Keyboard and Mouse Help") << QKeySequence(Qt::Key_F1)
                          << true;
    QTest::newRow("zero, hidden") << QStringLiteral("ZeroSlider")
                                  << QStringLiteral("Focused slider to 0") << QKeySequence(Qt::Key_0)
                                  << false;
}

void TstTeachingAids::everyAidAndViewCommandHasItsName()
{
    QFETCH(QString, Name);
    QFETCH(QString, Text);
    QFETCH(QKeySequence, Key);
    QFETCH(bool, InMenu);
    QAction *Action = Command(Name);
    QVERIFY(Action);
    QCOMPARE(Action->text().remove(QLatin1Char('&')), Text);
    QVERIFY(Action->shortcuts().contains(Key));
    QCOMPARE(FForm->CommandList()->Menu().contains(Action), InMenu);
    QCOMPARE(FForm->CommandList()->Hidden().contains(Action), !InMenu);
    if (Name == QLatin1String("HelpCommand"))
        for (const QKeySequence &Standard : QKeySequence::keyBindings(QKeySequence::HelpContents))
            QVERIFY(Action->shortcuts().contains(Standard));
}

void TstTeachingAids::contextMenuOpensWithTheCommands()
{
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_F10, Qt::ShiftModifier);
    // The one menu shown: the window also owns submenus (Pitch).
    const auto ShownMenu = [this]() -> QMenu * {
        for (QMenu *Candidate : FForm->findChildren<QMenu *>())
            if (Candidate->isVisible())
                return Candidate;
        return nullptr;
    };
    QMenu *Menu = nullptr;
    QTRY_VERIFY((Menu = ShownMenu()) != nullptr);
    QCOMPARE(Menu->actions(), FForm->CommandList()->Menu());
    QVERIFY(Menu->toolTipsVisible());
    Menu->close();
}

void TstTeachingAids::aidsOffLeaveTheWindowUnchanged()
{
    TForm1 Plain;
    Plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Plain));
    Plain.BButSquare->click();
    FForm->BButSquare->click();
    for (const char *Text : { "ShowHarmonicsCommand", "ShowIdealCommand", "ShowReadoutCommand" })
        Toggle(QString::fromLatin1(Text));
    QVERIFY(Grab(FForm->PlotChart1) != Grab(Plain.PlotChart1));
    for (const char *Text : { "ShowHarmonicsCommand", "ShowIdealCommand", "ShowReadoutCommand" })
        Toggle(QString::fromLatin1(Text));
    FForm->ScrollBar3->setValue(40);
    Plain.ScrollBar3->setValue(40);
    QCoreApplication::processEvents();
    QCOMPARE(Grab(FForm->PlotChart1), Grab(Plain.PlotChart1));
}

void TstTeachingAids::letterKeysToggleFromAnyControl_data()
{
    QTest::addColumn<QString>("Focus");
    QTest::newRow("slider") << QStringLiteral("ScrollBar12");
    QTest::newRow("button") << QStringLiteral("BButSaw");
}

void TstTeachingAids::letterKeysToggleFromAnyControl()
{
    QFETCH(QString, Focus);
    auto *Target = FForm->findChild<QWidget *>(Focus);
    Target->setFocus();
    QTRY_VERIFY(Target->hasFocus());
    FForm->BButSquare->click(); // the ideal waveform needs a stored one
    const int Before = FForm->ScrollBar12->value();
    QTest::keyClick(Target, Qt::Key_H);
    QTest::keyClick(Target, Qt::Key_I);
    QTest::keyClick(Target, Qt::Key_R);
    QVERIFY(Harmonics()->Shown() && Ideal()->Shown() && Readout()->Shown());
    QVERIFY(Command(QStringLiteral("ShowHarmonicsCommand"))->isChecked());
    QTest::keyClick(Target, Qt::Key_H);
    QVERIFY(!Harmonics()->Shown());
    QCOMPARE(FForm->ScrollBar12->value(), Before);
    QVERIFY(Target->hasFocus());
}

void TstTeachingAids::zeroKeySetsFocusedSlider_data()
{
    QTest::addColumn<QString>("Focus");
    QTest::addColumn<int>("Cycles");
    QTest::addColumn<int>("Square"); // the x1 real slider after the key
    QTest::newRow("slider off zero") << QStringLiteral("ScrollBar2") << 1 << 0;
    QTest::newRow("slider at zero: no change, no cycle")
        << QStringLiteral("ScrollBar3") << 0 << 100;
    QTest::newRow("button focused") << QStringLiteral("BButReset") << 0 << 100;
}

void TstTeachingAids::zeroKeySetsFocusedSlider()
{
    QFETCH(QString, Focus);
    QFETCH(int, Cycles);
    QFETCH(int, Square);
    FForm->BButSquare->click();
    auto *Target = FForm->findChild<QWidget *>(Focus);
    Target->setFocus();
    QTRY_VERIFY(Target->hasFocus());
    QSignalSpy Drawn(FForm->Model(), &TSynthesisModel::Synthesised);
    QTest::keyClick(Target, Qt::Key_0);
    QCOMPARE(Drawn.count(), Cycles);
    QCOMPARE(FForm->ScrollBar2->value(), Square);
    QCOMPARE(FForm->ScrollBar4->value(), -33);
}

void TstTeachingAids::idealOnlyForStoredWaveforms()
{
    QAction *IdealCommand = Command(QStringLiteral("ShowIdealCommand"));
    QVERIFY(!IdealCommand->isEnabled()); // nothing drawn yet
    const struct
    {
        QPushButton *Button;
        TIdealWaveform Waveform;
    } Steps[] = { { FForm->BButSquare, iwSquare }, { FForm->BButSaw, iwSaw },
        { FForm->BButHalfSine, iwHalfSine }, { FForm->BButTriangle, iwTriangle },
        { FForm->BButReset, iwNone } };
    for (const auto &Step : Steps) {
        Step.Button->click();
        QCOMPARE(Ideal()->Waveform(), Step.Waveform);
        QCOMPARE(IdealCommand->isEnabled(), Step.Waveform != iwNone);
    }
    // The target stays while the student edits.
    FForm->BButSquare->click();
    FForm->ScrollBar8->setValue(-15);
    QVERIFY(IdealCommand->isEnabled());
    QCOMPARE(Ideal()->Waveform(), iwSquare);
    // With no target, only sliders that hold a stored waveform, however they get there.
    Command(QStringLiteral("TargetNoneCommand"))->trigger();
    QVERIFY(!IdealCommand->isEnabled());
    QVERIFY(IdealCommand->toolTip().contains(QLatin1String("four stored waveforms")));
    FForm->ScrollBar8->setValue(-16);
    QVERIFY(IdealCommand->isEnabled());
    QCOMPARE(Ideal()->Waveform(), iwSquare);
    // A target chosen by hand leaves the sliders as they are.
    Command(QStringLiteral("TargetTriangleCommand"))->trigger();
    QCOMPARE(Ideal()->Waveform(), iwTriangle);
    QCOMPARE(FForm->Positions(), PresetTable[prSquare].Positions);
}

void TstTeachingAids::fitSpansTheCurveAndResetRestores_data()
{
    QTest::addColumn<int>("Preset");
    QTest::addColumn<double>("Lo");
    QTest::addColumn<double>("Hi");
    const double SquarePeak = 0.933568933774; // drawn maximum of the preset
    QTest::newRow("square") << int(prSquare) << -1.1 * SquarePeak << 1.1 * SquarePeak;
    QTest::newRow("reset: a flat line gets a span of 1") << int(prReset) << -0.5 << 0.5;
}

void TstTeachingAids::fitSpansTheCurveAndResetRestores()
{
    QFETCH(int, Preset);
    QFETCH(double, Lo);
    QFETCH(double, Hi);
    QSignalSpy Zoomed(FForm->PlotChart1, &TPlotChart::Zoomed);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_F);
    QVERIFY2(!FForm->PlotChart1->IsZoomed(), "fit before any curve");
    FForm->SetPositions(Presets[std::size_t(Preset)]);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_F);
    const TPlotRanges R = FForm->PlotChart1->Ranges();
    QVERIFY(FForm->PlotChart1->IsZoomed());
    QCOMPARE(Zoomed.count(), 1);
    QCOMPARE(R.LoX, 0.0);
    QCOMPARE(R.HiX, 512.0);
    QVERIFY2(std::abs(R.LoY - Lo) < 1e-9 && std::abs(R.HiY - Hi) < 1e-9,
        qPrintable(QStringLiteral("%1 .. %2").arg(R.LoY).arg(R.HiY)));
    QTest::keyClick(FForm->BButSaw, Qt::Key_Z);
    QVERIFY(!FForm->PlotChart1->IsZoomed());
    QCOMPARE(FForm->PlotChart1->Ranges().LoY, -5.0);
    QCOMPARE(FForm->PlotChart1->Ranges().HiY, 5.0);
    QCOMPARE(Zoomed.count(), 2);
}

void TstTeachingAids::fitSpansEveryShownLine_data()
{
    QTest::addColumn<QStringList>("Shown");
    QTest::addColumn<double>("Lo"); // of the shown lines beside the sum
    QTest::addColumn<double>("Hi");
    // Half Sine's x1 term reaches -1, below the sum; the ideal 2 max(cos t, 0) reaches 2.
    QTest::newRow("harmonics") << QStringList { QStringLiteral("ShowHarmonicsCommand") } << -1.0
                               << 1.0;
    QTest::newRow("ideal") << QStringList { QStringLiteral("ShowIdealCommand") } << 0.0 << 2.0;
    QTest::newRow("both") << QStringList { QStringLiteral("ShowHarmonicsCommand"),
        QStringLiteral("ShowIdealCommand") } << -1.0 << 2.0;
}

void TstTeachingAids::fitSpansEveryShownLine()
{
    QFETCH(QStringList, Shown);
    QFETCH(double, Lo);
    QFETCH(double, Hi);
    FForm->BButHalfSine->click();
    for (const QString &Name : Shown)
        Toggle(Name);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_F);
    const TPeriod &Sum = FForm->Model()->Period();
    double Min = std::min(Lo, *std::min_element(Sum.begin(), Sum.end()));
    double Max = std::max(Hi, *std::max_element(Sum.begin(), Sum.end()));
    double FitLo = 0.0;
    double FitHi = 0.0;
    FitRange(Min, Max, FitLo, FitHi);
    const TPlotRanges R = FForm->PlotChart1->Ranges();
    QVERIFY2(std::abs(R.LoY - FitLo) < 1e-3 && std::abs(R.HiY - FitHi) < 1e-3,
        qPrintable(QStringLiteral("%1 .. %2, not %3 .. %4").arg(R.LoY).arg(R.HiY).arg(FitLo).arg(
            FitHi)));
}

void TstTeachingAids::helpListsEveryCommandAndEscapeCloses()
{
    QTest::keyClick(FForm->ScrollBar5, Qt::Key_F1);
    TKeyboardHelp *Help = FForm->findChild<TKeyboardHelp *>();
    QVERIFY(Help);
    QTRY_VERIFY(Help->isVisible());
    QCOMPARE(Help->windowTitle(), QStringLiteral("Keyboard and Mouse"));
    QVERIFY(!Help->isModal());
    QVERIFY(Help->isWindow());
    const QString Rows = Help->Rows().join(QLatin1Char('\n'));
    for (const char *Expected : { "Tab, Shift+Tab", "Home, End", "Up, Page Up", "0\t",
             "Drag over the plot area", "Double-click", "Shift+F10", "Space", "H\tShow Harmonics",
             "I\tShow Ideal Waveform", "R\tShow Readout", "F\tFit Curve", "Z\tReset Zoom",
             "F1\tKeyboard and Mouse Help", "Escape" })
        QVERIFY2(Rows.contains(QLatin1String(Expected)), Expected);
    for (const char *Expected : { "[\tOne term fewer", "]\tOne term more", "B\tBuild Up",
             "Chart's menu\tUp to x3", "Chart's menu\tHalf Sine",
             "Ctrl+Shift+C\tCopy Formula" })
        QVERIFY2(Rows.contains(QLatin1String(Expected)), Expected);
    // The teacher's definitions: the sum's convention, the RMS difference and the overshoot.
    const QString Notes = Help->Notes();
    for (const char *Expected : { "f(t) = a0 + sum over k = 1..7 of (a_k cos kt + b_k sin kt)",
             "A_k cos(kt - phi_k)", "over one continuous period", "percentage of the jump's height",
             "Build Up adds one term every 1.5 s" })
        QVERIFY2(Notes.contains(QLatin1String(Expected)), Expected);
    QVERIFY(Help->findChild<QLabel *>(QStringLiteral("KeyboardHelpNotes"))->isVisible());
    // A later command appears by itself.
    FForm->CommandList()->Add(QStringLiteral("LaterFeatureCommand"), QStringLiteral("Later Feature"), { QKeySequence(Qt::Key_L) }, [] {});
    QTest::keyClick(FForm->ScrollBar5, Qt::Key_F1);
    QVERIFY(Help->Rows().join(QLatin1Char('\n')).contains(QLatin1String("L\tLater Feature")));
    // The window stays usable meanwhile.
    FForm->BButSquare->click();
    QCOMPARE(FForm->ScrollBar2->value(), 100);
    QTest::keyClick(Help->findChild<QTableWidget *>(), Qt::Key_Escape);
    QTRY_VERIFY(!Help->isVisible());
}

void TstTeachingAids::harmonicsDrawEachTermInItsColour()
{
    FForm->BButReset->setFocus(); // no slider focused: all drawn alike
    QTRY_VERIFY(FForm->BButReset->hasFocus());
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowHarmonicsCommand"));
    const QImage Image = Grab(FForm->PlotChart1);
    for (int k = 0; k < 8; ++k) {
        const int Pixels = CountColor(Image, PlotArea(), THarmonicsLayer::HarmonicColor(k).rgb());
        const bool Drawn = k % 2 == 1; // the square wave's odd harmonics
        QVERIFY2(Drawn ? Pixels > 100 : Pixels == 0,
            qPrintable(QStringLiteral("x%1: %2 pixels").arg(k).arg(Pixels)));
    }
}

void TstTeachingAids::focusedSliderWidensItsHarmonic()
{
    FForm->BButReset->setFocus();
    QTRY_VERIFY(FForm->BButReset->hasFocus());
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowHarmonicsCommand"));
    const QRgb X3 = THarmonicsLayer::HarmonicColor(3).rgb();
    const QRgb X1 = THarmonicsLayer::HarmonicColor(1).rgb();
    const int Thin = CountColor(Grab(FForm->PlotChart1), PlotArea(), X3);
    FForm->ScrollBar4->setFocus(); // x3 real
    QTRY_COMPARE(Harmonics()->HighlightedHarmonic(), 3);
    const QImage Wide = Grab(FForm->PlotChart1);
    QVERIFY2(CountColor(Wide, PlotArea(), X3) > Thin * 3 / 2,
        qPrintable(
            QStringLiteral("%1 against %2").arg(CountColor(Wide, PlotArea(), X3)).arg(Thin)));
    QCOMPARE(CountColor(Wide, PlotArea(), X1), 0); // faded
    // A slider whose harmonic is zero highlights nothing.
    FForm->ScrollBar3->setFocus();
    QTRY_COMPARE(Harmonics()->HighlightedHarmonic(), -1);
}

void TstTeachingAids::idealDrawnDashedAtItsHeight()
{
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowIdealCommand"));
    const QImage Image = Grab(FForm->PlotChart1);
    const QRgb Dark = TIdealLayer::Color().rgb();
    const TScaleMap &X = FForm->PlotChart1->MapX();
    const TScaleMap &Y = FForm->PlotChart1->MapY();
    const int Row = int(std::lround(Y.Transform(M_PI / 4)));
    // Over x = 10..55, where the square wave is high.
    const QRect Line(QPoint(int(X.Transform(10)), Row - 1), QPoint(int(X.Transform(55)), Row + 1));
    const int Dark1 = CountColor(Image, Line, Dark);
    QVERIFY2(Dark1 > Line.width() / 4 && Dark1 < Line.width() * 9 / 10,
        qPrintable(QStringLiteral("%1 dark pixels along %2 columns").arg(Dark1).arg(Line.width())));
    // The target stays over an edit and goes with None.
    FForm->ScrollBar2->setValue(99);
    QCoreApplication::processEvents();
    QCOMPARE(CountColor(Grab(FForm->PlotChart1), Line, Dark), Dark1);
    Command(QStringLiteral("TargetNoneCommand"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(CountColor(Grab(FForm->PlotChart1), PlotArea(), Dark), 0);
}

void TstTeachingAids::readoutFollowsPointerAndKeepsZoom()
{
    FForm->ScrollBar2->setValue(100);
    Toggle(QStringLiteral("ShowReadoutCommand"));
    TPlotChart *Chart = FForm->PlotChart1;
    const QPoint At(int(std::lround(Chart->MapX().Transform(129))), PlotArea().center().y());
    QTest::mouseMove(Chart, At);
    QTRY_VERIFY(!Readout()->Lines().isEmpty());
    // One pixel column spans 1.4 samples: the readout names the one nearest its middle.
    const long Sample = std::lround(Chart->MapX().InvTransform(At.x()));
    QVERIFY(std::abs(Sample - 129) <= 1);
    QCOMPARE(Readout()->Lines().value(0), QStringLiteral("x = %1   y = -1.000").arg(Sample));
    QCOMPARE(Readout()->Lines().value(1), QStringLiteral("max 1.000   min -1.000"));
    QCOMPARE(Readout()->Lines().value(2), QStringLiteral("mean 0.000   RMS 0.707"));
    // The chart's own description of the curve, then the readout's statistics.
    QTRY_VERIFY(Chart->accessibleDescription().contains(QLatin1String("RMS 0.707")));
    QVERIFY(Chart->accessibleDescription().startsWith(QLatin1String("Curve over x")));
    // Drag still zooms, double-click still restores.
    QTest::mousePress(Chart, Qt::LeftButton, Qt::NoModifier, At);
    QTest::mouseMove(Chart, At + QPoint(60, 60));
    QTest::mouseRelease(Chart, Qt::LeftButton, Qt::NoModifier, At + QPoint(60, 60));
    QVERIFY(Chart->IsZoomed());
    QTest::mouseDClick(Chart, Qt::LeftButton, Qt::NoModifier, At);
    QVERIFY(!Chart->IsZoomed());
    Toggle(QStringLiteral("ShowReadoutCommand"));
    QVERIFY(Readout()->Lines().isEmpty());
    QTRY_VERIFY(!Chart->accessibleDescription().contains(QLatin1String("RMS")));
    QVERIFY(Chart->accessibleDescription().startsWith(QLatin1String("Curve over x")));
}

void TstTeachingAids::everyAidAtExtremeZooms_data()
{
    QTest::addColumn<double>("LoX");
    QTest::addColumn<double>("HiX");
    QTest::addColumn<double>("LoY");
    QTest::addColumn<double>("HiY");
    QTest::newRow("far in, on the square's jump") << 64.999 << 65.001 << -1e-9 << 1e-9;
    QTest::newRow("far in, on the ideal's edge") << 30.0 << 30.0001 << 0.78539 << 0.7854;
    QTest::newRow("far out") << -1e300 << 1e300 << -1e300 << 1e300;
    QTest::newRow("flipped") << 512.0 << 0.0 << 5.0 << -5.0;
}

void TstTeachingAids::everyAidAtExtremeZooms()
{
    QFETCH(double, LoX);
    QFETCH(double, HiX);
    QFETCH(double, LoY);
    QFETCH(double, HiY);
    FForm->BButSquare->click();
    for (const char *Text : { "ShowHarmonicsCommand", "ShowIdealCommand", "ShowReadoutCommand" })
        Toggle(QString::fromLatin1(Text));
    FForm->ScrollBar2->setFocus(); // x1 drawn wide
    FForm->PlotChart1->Zoom(TPlotRanges { LoX, HiX, LoY, HiY });
    QTest::mouseMove(FForm->PlotChart1, PlotArea().center());
    const QImage Image = Grab(FForm->PlotChart1);
    // Nothing of the aids outside the plot area: the chart's rim keeps its own colours.
    const QRect Rim(QPoint(0, 0), QPoint(PlotArea().left() - 2, PlotArea().top() - 2));
    for (int k = 0; k < 8; ++k)
        QCOMPARE(CountColor(Image, Rim, THarmonicsLayer::HarmonicColor(k).rgb()), 0);
    QVERIFY(Readout()->Lines().value(0).startsWith(QLatin1String("x = ")));
    FForm->ScrollBar2->setValue(80); // a cycle at that zoom
    QCoreApplication::processEvents();
    QVERIFY(!Grab(FForm->PlotChart1).isNull());
}

void TstTeachingAids::screenMatchesFreshPaintWithEveryAid_data()
{
    QTest::addColumn<bool>("Zoomed");
    QTest::addColumn<bool>("Presentation");
    QTest::newRow("home ranges") << false << false;
    QTest::newRow("zoomed in") << true << false;
    // Wider anti-aliased lines leave their edges behind if a step repaints too little.
    QTest::newRow("presentation style") << false << true;
    QTest::newRow("presentation style, zoomed in") << true << true;
}

void TstTeachingAids::screenMatchesFreshPaintWithEveryAid()
{
    QFETCH(bool, Zoomed);
    QFETCH(bool, Presentation);
    TPlotChart *Chart = FForm->PlotChart1;
    Chart->SetPresentation(Presentation);
    const auto OnScreen = [this] {
        QCoreApplication::processEvents();
        // The readout's timer may have fired in there: its repaint is posted, not yet done.
        QCoreApplication::sendPostedEvents();
        return FForm->screen()->grabWindow(FForm->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    const auto Matches = [&](const QString &After) {
        const QImage Screen = OnScreen();
        if (Screen == Grab(FForm))
            return true;
        qWarning("the screen differs from a fresh paint after %s", qPrintable(After));
        return false;
    };
    FForm->BButSquare->click();
    for (const char *Text : { "ShowHarmonicsCommand", "ShowIdealCommand", "ShowReadoutCommand" })
        Toggle(QString::fromLatin1(Text));
    if (Zoomed)
        Chart->Zoom(TPlotRanges { 100.0, 300.0, -0.6, 0.9 });
    QTest::mouseMove(Chart, PlotArea().center());
    FForm->ScrollBar2->setFocus(); // x1 imaginary: its harmonic drawn wide
    QTRY_VERIFY(FForm->ScrollBar2->hasFocus());
    QVERIFY(Matches(QStringLiteral("the aids turned on")));
    // Steps that grow and shrink the harmonics, move the curve and change the readout's width.
    for (int Step = 0; Step < 60; ++Step) {
        QTest::keyClick(FForm->ScrollBar2, Step < 40 ? Qt::Key_Down : Qt::Key_PageUp);
        QVERIFY(Matches(QStringLiteral("step %1").arg(Step)));
    }
    for (QPushButton *Button : { FForm->BButSaw, FForm->BButTriangle, FForm->BButReset,
             FForm->BButHalfSine, FForm->BButSquare }) {
        Button->click();
        QVERIFY(Matches(Button->text()));
    }
    // The pointer's line and the readout's first line follow the pointer; the highlight moves.
    for (int Dx : { -150, 40, 200 }) {
        QTest::mouseMove(Chart, PlotArea().center() + QPoint(Dx, 0));
        QVERIFY(Matches(QStringLiteral("a pointer move by %1").arg(Dx)));
        QTest::keyClick(FForm->ScrollBar2, Qt::Key_Down);
        QVERIFY(Matches(QStringLiteral("a step after the pointer move by %1").arg(Dx)));
    }
    FForm->ScrollBar6->setFocus(); // x5 real
    QTRY_COMPARE(Harmonics()->HighlightedHarmonic(), 5);
    QTest::keyClick(FForm->ScrollBar6, Qt::Key_End);
    QVERIFY(Matches(QStringLiteral("x5 real to its end")));
    QTest::mouseMove(Chart, QPoint(2, 2)); // off the plot area: no line, no first line
    QVERIFY(Matches(QStringLiteral("the pointer left the plot area")));
    QTest::keyClick(FForm->ScrollBar6, Qt::Key_Home);
    QVERIFY(Matches(QStringLiteral("x5 real to its start")));
}

void TstTeachingAids::cachedHarmonicsMatchAWindowSetDirectly()
{
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowHarmonicsCommand"));
    Toggle(QStringLiteral("ShowIdealCommand"));
    FForm->ScrollBar4->setFocus(); // x3 real: drawn wide, the others cached
    QTRY_VERIFY(FForm->ScrollBar4->hasFocus());
    // Each step painted, as on the screen: the cache is composed when a paint needs it.
    QCoreApplication::processEvents();
    for (int Step = 0; Step < 12; ++Step) {
        QTest::keyClick(FForm->ScrollBar4, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    // Other sliders move with the focus left where it was.
    for (const auto &[Slider, Value] : { std::pair { FForm->ScrollBar6, 55 }, // x5
             std::pair { FForm->ScrollBar6, 60 }, std::pair { FForm->ScrollBar2, 70 }, // x1
             std::pair { FForm->ScrollBar12, -30 } }) { // x3 imaginary: the wide one itself
        Slider->setValue(Value);
        QCoreApplication::processEvents();
    }
    QCOMPARE(Harmonics()->HighlightedHarmonic(), 3);
    const QImage Stepped = Grab(FForm->PlotChart1);

    TForm1 Direct;
    Direct.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Direct));
    // The target too: the first window's preset chose it.
    Direct.Model()->SetTarget(FForm->Model()->Target());
    Direct.SetPositions(FForm->Positions());
    Direct.CommandList()->Find(QStringLiteral("ShowHarmonicsCommand"))->trigger();
    Direct.CommandList()->Find(QStringLiteral("ShowIdealCommand"))->trigger();
    // Hovered rather than focused: the other window keeps the focus and stays active.
    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(Direct.ScrollBar4->mapToGlobal(QPoint(2, 2))));
    QCoreApplication::sendEvent(Direct.ScrollBar4, &Enter);
    QCoreApplication::processEvents();
    const auto *DirectHarmonics = Direct.findChild<THarmonicsLayer *>();
    QCOMPARE(DirectHarmonics->HighlightedHarmonic(), 3);
    QCOMPARE(Stepped, Grab(Direct.PlotChart1));
}

void TstTeachingAids::readoutEndsOnTheLastCurveOfABurst()
{
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowReadoutCommand"));
    const QPoint At = PlotArea().center() + QPoint(17, 0);
    MovePointer(At);
    QTRY_VERIFY(Readout()->Lines().value(0).startsWith(QLatin1String("x = ")));
    const QStringList Before = Readout()->Lines();
    for (int Step = 0; Step < 30; ++Step)
        QTest::keyClick(FForm->ScrollBar2, Qt::Key_Up);
    QCOMPARE(FForm->ScrollBar2->value(), 70);
    QTest::qWait(2 * TReadoutLayer::RefreshMs);
    const QStringList AfterBurst = Readout()->Lines();
    // Shown afresh, the readout works its lines out from the last curve at once.
    Readout()->SetShown(false);
    Readout()->SetShown(true);
    MovePointer(At + QPoint(1, 0));
    MovePointer(At);
    QCOMPARE(AfterBurst, Readout()->Lines());
    QVERIFY(AfterBurst != Before);
}

void TstTeachingAids::descriptionCarriesWhatTheReadoutShows()
{
    FForm->ScrollBar2->setValue(100);
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowReadoutCommand"));
    Toggle(QStringLiteral("ShowIdealCommand"));
    TPlotChart *Chart = FForm->PlotChart1;
    const QPoint At(int(std::lround(Chart->MapX().Transform(140))), PlotArea().center().y() + 9);
    MovePointer(At);
    // The pointer's line, the two of the figures, the RMS difference and the square's overshoot.
    QTRY_VERIFY(Readout()->Lines().size() == 5);
    const long Sample = std::lround(Chart->MapX().InvTransform(At.x()));
    const QString Value = Readout()->Lines().value(0).section(QLatin1String("y = "), 1);
    QTRY_VERIFY2(Chart->accessibleDescription().contains(
                     QStringLiteral("Under the pointer: x %1, y %2.").arg(Sample).arg(Value)),
        qPrintable(Chart->accessibleDescription()));
    for (int Line : { 3, 4 })
        QVERIFY2(Chart->accessibleDescription().contains(Readout()->Lines().value(Line)),
            qPrintable(Chart->accessibleDescription()));
    MovePointer(QPoint(2, 2));
    QTRY_VERIFY(!Chart->accessibleDescription().contains(QLatin1String("Under the pointer")));
}

void TstTeachingAids::readoutMeasuresTheSumAgainstTheTargetLive_data()
{
    QTest::addColumn<int>("Preset");
    QTest::addColumn<int>("Terms");
    QTest::addColumn<QString>("Difference"); // the line at the preset's own positions
    QTest::addColumn<QString>("Overshoot"); // empty: a target without jumps has none
    QTest::newRow("square") << int(prSquare) << 7 << "RMS difference to ideal 0.177"
                            << "overshoot 9.4% of the jump";
    // cos t against the square: sqrt(pi^2/16 - 1/2); (1 - pi/4) / (pi/2) past the level.
    QTest::newRow("square, x1 alone") << int(prSquare) << 1 << "RMS difference to ideal 0.342"
                                      << "overshoot 13.7% of the jump";
    QTest::newRow("half sine") << int(prHalfSine) << 7 << "RMS difference to ideal 0.021" << "";
}

void TstTeachingAids::readoutMeasuresTheSumAgainstTheTargetLive()
{
    QFETCH(int, Preset);
    QFETCH(int, Terms);
    QFETCH(QString, Difference);
    QFETCH(QString, Overshoot);
    FForm->PresetClick(TPreset(Preset), nullptr);
    FForm->Model()->RequestTerms(Terms);
    Toggle(QStringLiteral("ShowReadoutCommand"));
    Toggle(QStringLiteral("ShowIdealCommand"));
    MovePointer(QPoint(2, 2));
    QTRY_VERIFY2(Readout()->Lines().contains(Difference), qPrintable(Readout()->Lines().join('|')));
    QCOMPARE(Readout()->Lines().filter(QLatin1String("overshoot")),
        Overshoot.isEmpty() ? QStringList() : QStringList { Overshoot });
    // An edit moves the figure at once, against the same target.
    FForm->ScrollBar2->setValue(80);
    const TIdealWaveform Target = PresetTable[Preset].Ideal;
    const QString Edited = DifferenceLine(
        ContinuousRmsDifference(FForm->Model()->MaskedPositions(), Target));
    QVERIFY(Edited != Difference);
    QTRY_VERIFY2(Readout()->Lines().contains(Edited), qPrintable(Readout()->Lines().join('|')));
    QTRY_VERIFY(FForm->PlotChart1->accessibleDescription().contains(Edited));
    QVERIFY(FForm->PlotChart1->accessibleDescription().contains(
        QStringLiteral("Target: %1.").arg(PresetCaption(TPreset(Preset)))));
}

void TstTeachingAids::soundMarkInTheUpperLeftCorner()
{
    FForm->BButSquare->click();
    QCoreApplication::processEvents();
    const QImage Plain = Grab(FForm->PlotChart1);
    TSoundMarkLayer *Mark = Aids()->SoundMark();
    QVERIFY(Mark && !Mark->Shown());
    Mark->SetShown(true);
    QCoreApplication::processEvents();
    const QImage Marked = Grab(FForm->PlotChart1);
    const QRect Where = TSoundMarkLayer::MarkRect(PlotArea());
    QVERIFY(PlotArea().contains(Where));
    QVERIFY(Where.left() - PlotArea().left() < 10 && Where.top() - PlotArea().top() < 10);
    QVERIFY(CountColor(Marked, Where, TSoundMarkLayer::Color().rgb()) > Where.width() * 3);
    // Nothing else changes.
    for (int y = 0; y < Plain.height(); ++y)
        for (int x = 0; x < Plain.width(); ++x)
            if (!Where.contains(x, y) && Plain.pixel(x, y) != Marked.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 changed").arg(x).arg(y)));
    Mark->SetShown(false);
    QCoreApplication::processEvents();
    QCOMPARE(Grab(FForm->PlotChart1), Plain);
}

void TstTeachingAids::presentationWidensTheHarmonics()
{
    TPlotChart *Chart = FForm->PlotChart1;
    Chart->SetGridStyle(TPlotChart::gsNone); // nothing but the harmonic in the band measured
    FForm->BButReset->setFocus(); // no harmonic highlighted
    QTRY_VERIFY(FForm->BButReset->hasFocus());
    // x1 small, so that it runs nearly flat around 0, and x0 lifting the curve clear of it.
    FForm->ScrollBar1->setValue(50);
    FForm->ScrollBar2->setValue(5);
    Toggle(QStringLiteral("ShowHarmonicsCommand"));
    const QColor X1 = THarmonicsLayer::HarmonicColor(1);
    // The share of x1's colour over white a pixel holds, from its most telling channel.
    const auto Coverage = [&](QRgb Pixel) {
        const int Channels[3][2] = { { qRed(Pixel), X1.red() }, { qGreen(Pixel), X1.green() },
            { qBlue(Pixel), X1.blue() } };
        const auto *Best = std::min_element(std::begin(Channels), std::end(Channels),
            [](const int *A, const int *B) { return A[1] < B[1]; });
        return (255.0 - (*Best)[0]) / (255.0 - (*Best)[1]);
    };
    const auto ColumnInk = [&](double Least, double Most) {
        const QImage Image = Grab(Chart);
        const TScaleMap &Y = Chart->MapY();
        const int Top = int(Y.Transform(0.2));
        const int Bottom = int(Y.Transform(-0.2));
        double Lowest = 1e9;
        double Highest = 0.0;
        for (int X = int(Chart->MapX().Transform(8)); X <= int(Chart->MapX().Transform(504)); ++X) {
            double Sum = 0.0;
            for (int Row = Top; Row <= Bottom; ++Row)
                Sum += Coverage(Image.pixel(X, Row));
            Lowest = std::min(Lowest, Sum);
            Highest = std::max(Highest, Sum);
        }
        QVERIFY2(Lowest >= Least && Highest <= Most,
            qPrintable(QStringLiteral("x1's ink per column %1 .. %2, expected %3 .. %4")
                           .arg(Lowest)
                           .arg(Highest)
                           .arg(Least)
                           .arg(Most)));
    };
    // Plain: one pixel per column, two where the line steps a row.
    ColumnInk(1.0, 2.0);
    // Anti-aliased two pixels wide; the turns of the wave carry a little more.
    Chart->SetPresentation(true);
    ColumnInk(1.9, 2.4);
}

void TstTeachingAids::presentationEnlargesTheReadout()
{
    TPlotChart *Chart = FForm->PlotChart1;
    FForm->BButSquare->click();
    Toggle(QStringLiteral("ShowReadoutCommand"));
    MovePointer(PlotArea().center());
    QTRY_VERIFY(Readout()->Lines().size() == 3);
    // The box's frame: its grey strips' extent.
    const auto BoxHeight = [&] {
        const QImage Image = Grab(Chart);
        const QRgb Frame = qRgb(0xA0, 0xA0, 0xA0);
        const int Column = PlotArea().right() - 6; // inside the box, right of its text
        int Top = -1;
        int Bottom = -1;
        for (int Row = PlotArea().top(); Row < PlotArea().center().y(); ++Row)
            if ((Image.pixel(Column, Row) & 0xFFFFFF) == (Frame & 0xFFFFFF)) {
                Top = Top < 0 ? Row : Top;
                Bottom = Row;
            }
        return Bottom - Top + 1;
    };
    constexpr int Padding = 2 * 4;
    const int Plain = BoxHeight() - Padding;
    Chart->SetPresentation(true);
    const int Large = BoxHeight() - Padding;
    QVERIFY2(Plain > 20 && std::abs(Large - 1.5 * Plain) <= 0.1 * 1.5 * Plain,
        qPrintable(
            QStringLiteral("the readout's lines %1 pixels high, %2 plain").arg(Large).arg(Plain)));
    QCOMPARE(Readout()->Lines().size(), 3);
}

QTEST_MAIN(TstTeachingAids)
#include "tst_teachingaids.moc"
