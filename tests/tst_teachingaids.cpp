// The teaching aids in the real window, offscreen: the chart's menu, the keys, fit and reset,
// the help window, what the aids paint, and that with every aid off nothing changes.

#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "Presets.h"
#include "ScrollBar.h"
#include "TeachingAids.h"
#include "umainfrm.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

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
    void contextMenuOpensWithTheCommands();
    // An aid that stays on, or leaves a layer behind, changes pixels after it is turned off.
    void aidsOffLeaveTheWindowUnchanged();
    void letterKeysToggleFromAnyControl_data();
    void letterKeysToggleFromAnyControl();
    void zeroKeySetsFocusedSlider_data();
    void zeroKeySetsFocusedSlider();
    void idealOnlyForStoredWaveforms();
    void fitSpansTheCurveAndResetRestores_data();
    void fitSpansTheCurveAndResetRestores();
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

private:
    QAction *Command(const QString &Text) const;
    void Toggle(const QString &Text);
    QRect PlotArea() const { return FForm->PlotChart1->PlotArea(); }
    TTeachingAids *Aids() const
    {
        return FForm->findChild<TTeachingAids *>(QStringLiteral("TeachingAids"));
    }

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

QAction *TstTeachingAids::Command(const QString &Text) const
{
    for (QAction *Action : FForm->Commands())
        if (Action->text().remove(QLatin1Char('&')) == Text)
            return Action;
    return nullptr;
}

void TstTeachingAids::Toggle(const QString &Text)
{
    QAction *Action = Command(Text);
    QVERIFY2(Action, qPrintable(Text));
    Action->trigger();
    QCoreApplication::processEvents();
}

void TstTeachingAids::menuListsTheAidsInOrder()
{
    QStringList Listed;
    for (const QAction *Action : FForm->Commands()) {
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
        QStringLiteral("Show Readout R checkable"), QStringLiteral("-"),
        QStringLiteral("Fit Curve F"), QStringLiteral("Reset Zoom Z"), QStringLiteral("-"),
        QStringLiteral("Keyboard and Mouse Help F1"), QStringLiteral("-"),
        QStringLiteral("Coefficients... Ctrl+K"), QStringLiteral("Undo Ctrl+Z"),
        QStringLiteral("Redo Ctrl+Shift+Z"), QStringLiteral("-"),
        QStringLiteral("Open Setup... Ctrl+O"), QStringLiteral("Save Setup... Ctrl+S"),
        QStringLiteral("-"), QStringLiteral("Copy Image Ctrl+C"), QStringLiteral("Export... Ctrl+E"),
        QStringLiteral("Print... Ctrl+P"), QStringLiteral("-"),
        QStringLiteral("Play Sound P checkable"), QStringLiteral("Pitch "),
        QStringLiteral("Loudness ") };
    QCOMPARE(Listed, Expected);
    QVERIFY(!Aids()->HarmonicsShown() && !Aids()->IdealShown() && !Aids()->ReadoutShown());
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
    QCOMPARE(Menu->actions(), FForm->Commands());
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
    for (const char *Text : { "Show Harmonics", "Show Ideal Waveform", "Show Readout" })
        Toggle(QString::fromLatin1(Text));
    QVERIFY(Grab(FForm->PlotChart1) != Grab(Plain.PlotChart1));
    for (const char *Text : { "Show Harmonics", "Show Ideal Waveform", "Show Readout" })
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
    QVERIFY(Aids()->HarmonicsShown() && Aids()->IdealShown() && Aids()->ReadoutShown());
    QVERIFY(Command(QStringLiteral("Show Harmonics"))->isChecked());
    QTest::keyClick(Target, Qt::Key_H);
    QVERIFY(!Aids()->HarmonicsShown());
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
    QSignalSpy Drawn(FForm, &TForm1::Synthesised);
    QTest::keyClick(Target, Qt::Key_0);
    QCOMPARE(Drawn.count(), Cycles);
    QCOMPARE(FForm->ScrollBar2->value(), Square);
    QCOMPARE(FForm->ScrollBar4->value(), -33);
}

void TstTeachingAids::idealOnlyForStoredWaveforms()
{
    QAction *Ideal = Command(QStringLiteral("Show Ideal Waveform"));
    QVERIFY(!Ideal->isEnabled()); // nothing drawn yet
    const struct
    {
        QPushButton *Button;
        TIdealWaveform Waveform;
    } Steps[] = { { FForm->BButSquare, iwSquare }, { FForm->BButSaw, iwSaw },
        { FForm->BButHalfSine, iwHalfSine }, { FForm->BButTriangle, iwTriangle },
        { FForm->BButReset, iwNone } };
    for (const auto &Step : Steps) {
        Step.Button->click();
        QCOMPARE(Aids()->Waveform(), Step.Waveform);
        QCOMPARE(Ideal->isEnabled(), Step.Waveform != iwNone);
    }
    // However the sliders get there.
    FForm->BButSquare->click();
    FForm->ScrollBar8->setValue(-15);
    QVERIFY(!Ideal->isEnabled());
    QVERIFY(Ideal->toolTip().contains(QLatin1String("four stored waveforms")));
    FForm->ScrollBar8->setValue(-16);
    QVERIFY(Ideal->isEnabled());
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

void TstTeachingAids::helpListsEveryCommandAndEscapeCloses()
{
    QTest::keyClick(FForm->ScrollBar5, Qt::Key_F1);
    TKeyboardHelp *Help = Aids()->Help();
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
    // A later command appears by itself.
    FForm->AddCommand(QStringLiteral("Later Feature"), { QKeySequence(Qt::Key_L) }, [] {});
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
    Toggle(QStringLiteral("Show Harmonics"));
    const QImage Image = Grab(FForm->PlotChart1);
    for (int k = 0; k < 8; ++k) {
        const int Pixels = CountColor(Image, PlotArea(), TTeachingAids::HarmonicColor(k).rgb());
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
    Toggle(QStringLiteral("Show Harmonics"));
    const QRgb X3 = TTeachingAids::HarmonicColor(3).rgb();
    const QRgb X1 = TTeachingAids::HarmonicColor(1).rgb();
    const int Thin = CountColor(Grab(FForm->PlotChart1), PlotArea(), X3);
    FForm->ScrollBar4->setFocus(); // x3 real
    QTRY_COMPARE(Aids()->HighlightedHarmonic(), 3);
    const QImage Wide = Grab(FForm->PlotChart1);
    QVERIFY2(CountColor(Wide, PlotArea(), X3) > Thin * 3 / 2,
        qPrintable(
            QStringLiteral("%1 against %2").arg(CountColor(Wide, PlotArea(), X3)).arg(Thin)));
    QCOMPARE(CountColor(Wide, PlotArea(), X1), 0); // faded
    // A slider whose harmonic is zero highlights nothing.
    FForm->ScrollBar3->setFocus();
    QTRY_COMPARE(Aids()->HighlightedHarmonic(), -1);
}

void TstTeachingAids::idealDrawnDashedAtItsHeight()
{
    FForm->BButSquare->click();
    Toggle(QStringLiteral("Show Ideal Waveform"));
    const QImage Image = Grab(FForm->PlotChart1);
    const QRgb Dark = TTeachingAids::IdealColor().rgb();
    const TScaleMap &X = FForm->PlotChart1->MapX();
    const TScaleMap &Y = FForm->PlotChart1->MapY();
    const int Row = int(std::lround(Y.Transform(M_PI / 4)));
    // Over x = 10..55, where the square wave is high.
    const QRect Line(QPoint(int(X.Transform(10)), Row - 1), QPoint(int(X.Transform(55)), Row + 1));
    const int Dark1 = CountColor(Image, Line, Dark);
    QVERIFY2(Dark1 > Line.width() / 4 && Dark1 < Line.width() * 9 / 10,
        qPrintable(QStringLiteral("%1 dark pixels along %2 columns").arg(Dark1).arg(Line.width())));
    FForm->ScrollBar2->setValue(99);
    QCoreApplication::processEvents();
    QCOMPARE(CountColor(Grab(FForm->PlotChart1), PlotArea(), Dark), 0);
}

void TstTeachingAids::readoutFollowsPointerAndKeepsZoom()
{
    FForm->ScrollBar2->setValue(100);
    Toggle(QStringLiteral("Show Readout"));
    TPlotChart *Chart = FForm->PlotChart1;
    const QPoint At(int(std::lround(Chart->MapX().Transform(129))), PlotArea().center().y());
    QTest::mouseMove(Chart, At);
    QTRY_VERIFY(!Aids()->ReadoutLines().isEmpty());
    // One pixel column spans 1.4 samples: the readout names the one nearest its middle.
    const long Sample = std::lround(Chart->MapX().InvTransform(At.x()));
    QVERIFY(std::abs(Sample - 129) <= 1);
    QCOMPARE(Aids()->ReadoutLines().value(0), QStringLiteral("x = %1   y = -1.000").arg(Sample));
    QCOMPARE(Aids()->ReadoutLines().value(1), QStringLiteral("max 1.000   min -1.000"));
    QCOMPARE(Aids()->ReadoutLines().value(2), QStringLiteral("mean 0.000   RMS 0.707"));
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
    Toggle(QStringLiteral("Show Readout"));
    QVERIFY(Aids()->ReadoutLines().isEmpty());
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
    for (const char *Text : { "Show Harmonics", "Show Ideal Waveform", "Show Readout" })
        Toggle(QString::fromLatin1(Text));
    FForm->ScrollBar2->setFocus(); // x1 drawn wide
    FForm->PlotChart1->Zoom(TPlotRanges { LoX, HiX, LoY, HiY });
    QTest::mouseMove(FForm->PlotChart1, PlotArea().center());
    const QImage Image = Grab(FForm->PlotChart1);
    // Nothing of the aids outside the plot area: the chart's rim keeps its own colours.
    const QRect Rim(QPoint(0, 0), QPoint(PlotArea().left() - 2, PlotArea().top() - 2));
    for (int k = 0; k < 8; ++k)
        QCOMPARE(CountColor(Image, Rim, TTeachingAids::HarmonicColor(k).rgb()), 0);
    QVERIFY(Aids()->ReadoutLines().value(0).startsWith(QLatin1String("x = ")));
    FForm->ScrollBar2->setValue(80); // a cycle at that zoom
    QCoreApplication::processEvents();
    QVERIFY(!Grab(FForm->PlotChart1).isNull());
}

void TstTeachingAids::screenMatchesFreshPaintWithEveryAid_data()
{
    QTest::addColumn<bool>("Zoomed");
    QTest::newRow("home ranges") << false;
    QTest::newRow("zoomed in") << true;
}

void TstTeachingAids::screenMatchesFreshPaintWithEveryAid()
{
    QFETCH(bool, Zoomed);
    TPlotChart *Chart = FForm->PlotChart1;
    const auto OnScreen = [this] {
        QCoreApplication::processEvents();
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
    for (const char *Text : { "Show Harmonics", "Show Ideal Waveform", "Show Readout" })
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
    QTRY_COMPARE(Aids()->HighlightedHarmonic(), 5);
    QTest::keyClick(FForm->ScrollBar6, Qt::Key_End);
    QVERIFY(Matches(QStringLiteral("x5 real to its end")));
    QTest::mouseMove(Chart, QPoint(2, 2)); // off the plot area: no line, no first line
    QVERIFY(Matches(QStringLiteral("the pointer left the plot area")));
    QTest::keyClick(FForm->ScrollBar6, Qt::Key_Home);
    QVERIFY(Matches(QStringLiteral("x5 real to its start")));
}

QTEST_MAIN(TstTeachingAids)
#include "tst_teachingaids.moc"
