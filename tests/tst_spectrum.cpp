// The Spectrum window: its stems at the presets' values, editing by keys and by drag, the
// masked and highlighted marking, decibels, the formula, the screen readers' text and the CSV.

#include "HarmonicPalette.h"
#include "Presets.h"
#include "ProgramInfo.h"
#include "SpectrumStems.h"
#include "SpectrumView.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// Drives the spectrum window through real key and mouse events and checks what comes out:
// requested slider positions, undo texts, drawn pixels, formula, accessible text and CSV. Each
// test gets a fresh model and window; Load puts positions straight into the model, while an edit
// in the view makes the model emit PositionsRequested, which a lambda from init feeds back as the
// new positions and a spy records. Data-driven tests pair a _data function with a test of the same
// name, and these declarations let the rows and the recorded signal arguments carry the types in a
// QVariant. Tests that need focus or the laid-out size of the view call Show before they look at
// it.
Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TSpectrumPlot)

namespace {

// Absolute bound for amplitudes read back from doubles or from the drawing. Drawn phases and
// decibel values below the top get 1e-9 instead, as their larger numbers carry more rounding.
constexpr double Tolerance = 1e-12;
// Stands for no phase in the expected lists and for no harmonic in SetHighlighted. No expected
// phase is -1 degree, so it cannot be mistaken for a real one.
constexpr int None = -1;

// Preset with the sliders given (1-based, ScrollBar1..ScrollBar16) set to the positions given.
TSliderPositions With(
    TPreset Preset, std::initializer_list<std::pair<int, int>> SliderAndPosition = {})
{
    // A copy, so the shared preset table stays as it is for the next row.
    TSliderPositions P = Presets[Preset];
    // Sliders 1 to 8 hold the real parts of x0 to x7 and 9 to 16 the imaginary parts, in
    // hundredths: { 4, -50 } makes x3's real part -0.50 and { 12, 3 } its imaginary part 0.03.
    // Slider numbers must lie in 1..16, as the index is not checked.
    for (const auto &[Slider, Position] : SliderAndPosition)
        P[std::size_t(Slider - 1)] = std::int16_t(Position);
    return P;
}

QString PositionsText(const TSliderPositions &Positions)
{
    // Comparing the positions as text makes a failed QCOMPARE print all of them, so the slider
    // that differs can be read off.
    QStringList Numbers;
    for (const std::int16_t Position : Positions)
        Numbers.append(QString::number(Position));
    return Numbers.join(QLatin1Char(' '));
}

// Sends a mouse event at an exact point, with exactly the buttons given.
void SendMouse(QWidget *Widget, QEvent::Type Type, const QPointF &At, Qt::MouseButton Button,
    Qt::MouseButtons Buttons)
{
    // Buttons is the state after the event, as Qt reports it: the left button is in it for a press
    // and for moves, and gone from it at the release. A move has NoButton as its Button, since it
    // changes none.
    QMouseEvent Event(Type, At, Widget->mapToGlobal(At), Button, Buttons, Qt::NoModifier);
    // Delivered at once, so the caller can check the view on the next line without running the
    // event loop.
    QCoreApplication::sendEvent(Widget, &Event);
}

} // namespace

class TstSpectrum : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one, so no row sees the positions or focus left by another.
    void init();
    void cleanup();

    // A wrong convention (sign, radians, x0's imaginary part counted) or a stem drawn at the
    // wrong height or in the wrong colour shows here, for every preset.
    void stemsOfEachPreset_data();
    void stemsOfEachPreset();
    // Decibels relative to the largest: the largest at 0 dB, zeros not drawn.
    void decibels();
    // Terms above the mask keep their place, hollow, and leave the formula.
    void maskedTermsAreHollow();
    void highlightedHarmonicStandsOut();
    // A wrong term, step, rounding, undo text or a request where nothing moves shows here.
    void keys_data();
    void keys();
    // A term stepped down to zero comes back up at the phase it had.
    void zeroKeepsItsPhaseForTheNextAmplitude();
    void tabWalksTheStemsThenLeaves();
    // A command of the main window on an arrow key would take it from the stems.
    void arrowsReachTheStemsBeforeShortcuts();
    // A drag is one request at the release, at the nearest whole positions, the other of
    // amplitude and phase kept.
    void drag_data();
    void drag();
    void escapeCancelsADrag();
    void formulaFollowsTheSlidersAndItsForm();
    void screenReadersHearEachStem();
    // Seventeen digits, the C locale, no phase for a zero, x0's imaginary part written.
    void csv();
    // The image of a window never shown, for a headless export.
    void imageOfAHiddenWindow();

private:
    void Load(const TSliderPositions &Positions);
    void Show();
    void FocusStem(int K);

    std::unique_ptr<QTemporaryDir> FHome;
    std::unique_ptr<TSynthesisModel> FModel;
    std::unique_ptr<TSpectrumWindow> FWindow;
    // Borrowed from FWindow, which has to be alive whenever this is used.
    TSpectrumView *FView = nullptr;
    // One entry for each PositionsRequested: argument 0 is the whole set of positions, argument 1
    // the undo text.
    std::unique_ptr<QSignalSpy> FRequests;
};

void TstSpectrum::init()
{
    // Nothing here writes a setting; should anything try, it stays in this test's own folder.
    FHome = std::make_unique<QTemporaryDir>();
    QVERIFY(FHome->isValid());
    // Set before the model and the window exist, so that whatever looks up these folders while
    // they are built already finds the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FHome->filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FHome->path()));
    FModel = std::make_unique<TSynthesisModel>();
    // What the main window does with a request: draw it and tell every view.
    connect(FModel.get(), &TSynthesisModel::PositionsRequested, FModel.get(),
        [this](const TSliderPositions &Positions) { FModel->SetSynthesised(Positions, {}); });
    // Keeps using the model it is given by reference, so the model is made first and cleanup
    // destroys it after the window.
    FWindow = std::make_unique<TSpectrumWindow>(*FModel, nullptr);
    FView = FWindow->View();
    // Connected after the lambda above, so by the time a request is recorded the model already
    // holds the new positions.
    FRequests = std::make_unique<QSignalSpy>(FModel.get(), &TSynthesisModel::PositionsRequested);
}

void TstSpectrum::cleanup()
{
    // Users go before what they use: the spy and the window before the model, and the folder last,
    // when nothing is left that could write to it.
    FRequests.reset();
    FWindow.reset();
    FModel.reset();
    FView = nullptr;
    FHome.reset();
}

void TstSpectrum::Load(const TSliderPositions &Positions)
{
    // Goes past PositionsRequested, so loading adds nothing to FRequests and a test can count its
    // edits from zero.
    FModel->SetSynthesised(Positions, {});
}

void TstSpectrum::Show()
{
    FWindow->show();
    FWindow->activateWindow();
    // Keyboard focus needs an active window. A failing check here returns from Show only; the
    // calling test is marked failed but runs on.
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void TstSpectrum::FocusStem(int K)
{
    FView->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(FView->hasFocus());
    // Relies on the focus entering at stem 0, from where each Tab moves one stem on. The QCOMPARE
    // below catches a walk that began elsewhere, for instance on a second call in the same test.
    for (int Step = 0; Step < K; ++Step)
        QTest::keyClick(FView, Qt::Key_Tab);
    // The tests that edit by key depend on this stem being the current one, because a key acts on
    // it alone.
    QCOMPARE(FView->CurrentStem(), K);
}

void TstSpectrum::stemsOfEachPreset_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<QList<double>>("Amplitudes");
    // Degrees, or None where there is no phase.
    QTest::addColumn<QList<double>>("Phases");

    const double N = None;
    QTest::newRow("reset") << Presets[prReset] << QList<double> { 0, 0, 0, 0, 0, 0, 0, 0 }
                           << QList<double> { N, N, N, N, N, N, N, N };
    // Cosine terms sit on the real sliders. A negative one becomes a phase of 180 degrees, not a
    // negative amplitude: x3's slider at -33 gives 0.33 at 180.
    QTest::newRow("square") << Presets[prSquare] << QList<double> { 0, 1, 0, 0.33, 0, 0.2, 0, 0.16 }
                            << QList<double> { N, 0, N, 180, N, 0, N, 180 };
    // Sine terms sit on the imaginary sliders, and a positive one is a phase of +90 degrees.
    QTest::newRow("saw tooth") << Presets[prSaw]
                               << QList<double> { 0, 1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.14 }
                               << QList<double> { N, 90, 90, 90, 90, 90, 90, 90 };
    QTest::newRow("half sine") << Presets[prHalfSine]
                               << QList<double> { 0.63, 1, 0.42, 0, 0.08, 0, 0.04, 0 }
                               << QList<double> { 0, 0, 0, N, 180, N, 0, N };
    QTest::newRow("triangle") << Presets[prTriangle]
                              << QList<double> { 0, 1, 0, 0.11, 0, 0.04, 0, 0.02 }
                              << QList<double> { N, 90, N, -90, N, 90, N, -90 };
    // x0's imaginary slider adds nothing to the curve, so nothing to x0's stem.
    QTest::newRow("x0 imaginary ignored, negative constant")
        << With(prReset, { { 1, -40 }, { 9, 70 } }) << QList<double> { 0.4, 0, 0, 0, 0, 0, 0, 0 }
        << QList<double> { 180, N, N, N, N, N, N, N };
    // Both parts non-zero, to test the angle in full: -30 and -40 give amplitude 0.5 at about
    // -126.87 degrees. An arctangent of the quotient alone would lose the quadrant and give 53.13.
    QTest::newRow("off the axes") << With(
        prReset, { { 3, 71 }, { 11, 71 }, { 4, -30 }, { 12, -40 } })
                                  << QList<double> { 0, 0, std::hypot(0.71, 0.71), 0.5, 0, 0, 0, 0 }
                                  << QList<double> { N, N, 45,
                                         std::atan2(-40.0, -30.0) * 180.0 / M_PI, N, N, N, N };
}

void TstSpectrum::stemsOfEachPreset()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(QList<double>, Amplitudes);
    QFETCH(QList<double>, Phases);

    Show();
    Load(Positions);
    const TSpectrumStems Stems = FView->Stems();
    const TSpectrumLayout Layout = FView->Layout();
    const QImage Image = FWindow->SpectrumImage();
    // The pixel checks below use the view's coordinates in the image, which is right only while
    // both have the same size.
    QCOMPARE(Image.size(), FView->size());
    for (int K = 0; K < 8; ++K) {
        const TSpectrumStem &Stem = Stems[std::size_t(K)];
        const double Amplitude = Amplitudes[K];
        const double Phase = Phases[K];
        QVERIFY2(std::abs(Stem.Amplitude - Amplitude) < Tolerance,
            qPrintable(QStringLiteral("x%1 amplitude %2, expected %3")
                           .arg(K)
                           .arg(Stem.Amplitude)
                           .arg(Amplitude)));
        // A zero term must report that it has no phase, rather than pass off 0 degrees as one.
        QCOMPARE(Stem.HasPhase, Phase != None);

        // The head on the amplitude scale 0 .. 1.5, in the harmonic's colour.
        const std::optional<QPointF> Head = FView->StemHead(K, spAmplitude);
        QVERIFY(Head);
        const QRectF &Plot = Layout.AmplitudePlot;
        // Undoes the drawing's mapping: the plot's bottom is 0 and its top 1.5. A head a third of
        // the way up reads as 0.5. The largest possible amplitude, both sliders at 100, is about
        // 1.41 and still fits.
        const double Drawn = (Plot.bottom() - Head->y()) / Plot.height() * 1.5;
        QVERIFY2(std::abs(Drawn - Amplitude) < Tolerance,
            qPrintable(QStringLiteral("x%1 drawn at %2").arg(K).arg(Drawn)));
        // Eight equal columns with the stem in the middle of its own, so x3 stands at 3.5 / 8 of
        // the width.
        QCOMPARE(Head->x(), Plot.left() + (K + 0.5) * Plot.width() / 8);
        QCOMPARE(QColor(Image.pixel(Head->toPoint())),
            QColor(QRgb(HarmonicPalette::Colors[std::size_t(K)])));

        // StemHead gives an empty optional where no head is drawn, which is checked before the
        // point is used.
        const std::optional<QPointF> PhaseHead = FView->StemHead(K, spPhase);
        // x0's phase, 0 or 180 degrees, is its sign: it has no phase stem.
        QCOMPARE(bool(PhaseHead), Phase != None && K != 0);
        if (Phase == None)
            continue;
        QVERIFY2(std::abs(Stem.PhaseDegrees - Phase) < Tolerance,
            qPrintable(QStringLiteral("x%1 phase %2, expected %3")
                           .arg(K)
                           .arg(Stem.PhaseDegrees)
                           .arg(Phase)));
        // Reached by x0 when it is not zero: its phase value has been checked above, but there is
        // no head to measure.
        if (!PhaseHead)
            continue;
        const QRectF &PhasePlot = Layout.PhasePlot;
        // Zero degrees is the middle of the phase plot, +180 its top and -180 its bottom, so a
        // head at 90 lies a quarter of the plot's height above the middle.
        const double DrawnPhase
            = (PhasePlot.center().y() - PhaseHead->y()) / (PhasePlot.height() / 2) * 180;
        QVERIFY2(std::abs(DrawnPhase - Phase) < 1e-9,
            qPrintable(QStringLiteral("x%1 phase drawn at %2").arg(K).arg(DrawnPhase)));
        QCOMPARE(QColor(Image.pixel(PhaseHead->toPoint())),
            QColor(QRgb(HarmonicPalette::Colors[std::size_t(K)])));
    }
}

void TstSpectrum::decibels()
{
    Show();
    Load(Presets[prSaw]);
    QCheckBox *Box = FWindow->findChild<QCheckBox *>(QStringLiteral("SpectrumDecibels"));
    QVERIFY(Box);
    QVERIFY(!FView->Decibels());
    // Clicked rather than set on the view, so the connection from the box to the view is tested
    // too.
    QTest::mouseClick(Box, Qt::LeftButton);
    QVERIFY(FView->Decibels());

    const QRectF Plot = FView->Layout().AmplitudePlot;
    // The decibel scale runs from 0 at the top to -50 at the bottom. A missing head gives NaN, and
    // as any comparison with NaN is false, the checks below then fail instead of passing by
    // chance.
    const auto DecibelsOf = [&](int K) {
        const std::optional<QPointF> Head = FView->StemHead(K, spAmplitude);
        return Head ? (Head->y() - Plot.top()) / Plot.height() * -50.0 : std::nan("");
    };
    QVERIFY(std::abs(DecibelsOf(1)) < Tolerance);
    // x1 is the largest at 1.00, so x2 at 0.50 must lie at about -6.02 dB, and x7 at 0.14 at about
    // -17.08 dB.
    QVERIFY2(std::abs(DecibelsOf(2) - 20 * std::log10(0.5)) < 1e-9,
        qPrintable(QString::number(DecibelsOf(2))));
    QVERIFY2(std::abs(DecibelsOf(7) - 20 * std::log10(0.14)) < 1e-9,
        qPrintable(QString::number(DecibelsOf(7))));
    // Minus infinity has no place on the scale.
    QVERIFY(!FView->StemHead(0, spAmplitude));

    // Either argument at zero gives an infinity: a zero term, or a spectrum whose largest
    // amplitude is zero. The sign is not checked here.
    QVERIFY(std::isinf(RelativeDecibels(0.0, 1.0)));
    QVERIFY(std::isinf(RelativeDecibels(0.5, 0.0)));
    QCOMPARE(RelativeDecibels(1.41, 1.41), 0.0);
}

void TstSpectrum::maskedTermsAreHollow()
{
    Show();
    Load(Presets[prSquare]);
    // The highest harmonic still in the sum: x3 stays in, x5 and x7 fall out.
    FWindow->SetTermsInSum(3);
    const QImage Image = FWindow->SpectrumImage();
    // Looks at the middle of a head in the image taken above, after the masking. The optional is
    // dereferenced unchecked, so ask only for stems that have a head in that plot.
    const auto Centre = [&](int K, TSpectrumPlot Plot) {
        return QColor(Image.pixel(FView->StemHead(K, Plot)->toPoint()));
    };
    const QColor White(Qt::white);
    QCOMPARE(Centre(3, spAmplitude), QColor(QRgb(HarmonicPalette::Colors[3])));
    QCOMPARE(Centre(3, spPhase), QColor(QRgb(HarmonicPalette::Colors[3])));
    QCOMPARE(Centre(5, spAmplitude), White);
    QCOMPARE(Centre(7, spPhase), White);
    // Hollow, still at its value.
    QVERIFY(std::abs(FView->Stems()[5].Amplitude - 0.2) < Tolerance);
    // The masked x5 and x7 are gone from the text, and the 180 degrees of x3 shows as a minus sign
    // in this form.
    QCOMPARE(FWindow->FormulaLabel()->text(), QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t"));
    QCOMPARE(
        FView->StemValue(5), QStringLiteral("amplitude 0.20, phase 0 degrees, not in the sum"));

    // Raising the mask again must fill the heads and bring the terms back, with their values
    // unchanged.
    FWindow->SetTermsInSum(7);
    QCOMPARE(QColor(FWindow->SpectrumImage().pixel(FView->StemHead(5, spAmplitude)->toPoint())),
        QColor(QRgb(HarmonicPalette::Colors[5])));
    QCOMPARE(FWindow->FormulaLabel()->text(),
        QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t"));
}

void TstSpectrum::highlightedHarmonicStandsOut()
{
    Show();
    Load(Presets[prSquare]);
    const QRectF Plot = FView->Layout().AmplitudePlot;
    // Empty plot area in x3's and x5's columns, above their heads.
    const QPoint InX3(int(FView->StemHead(3, spAmplitude)->x()) + 8, int(Plot.top()) + 6);
    // Eight pixels beside the stem and six below the plot's top, clear of the line and the head:
    // 0.33 and 0.20 reach less than a quarter of the scale. What is seen there is the column's
    // background alone.
    const QPoint InX5(int(FView->StemHead(5, spAmplitude)->x()) + 8, int(Plot.top()) + 6);
    QCOMPARE(QColor(FWindow->SpectrumImage().pixel(InX3)), QColor(Qt::white));
    FWindow->SetHighlighted(3);
    const QImage Image = FWindow->SpectrumImage();
    // Only a change from white is asked for, so the highlight's shade may be altered without
    // touching this test; x5's column must stay white.
    QVERIFY(QColor(Image.pixel(InX3)) != QColor(Qt::white));
    QCOMPARE(QColor(Image.pixel(InX5)), QColor(Qt::white));
    FWindow->SetHighlighted(None);
    QCOMPARE(QColor(FWindow->SpectrumImage().pixel(InX3)), QColor(Qt::white));
}

void TstSpectrum::keys_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<int>("Stem");
    QTest::addColumn<int>("Key");
    // The same as Positions where nothing is to be requested.
    QTest::addColumn<TSliderPositions>("Expected");
    // Empty marks a row in which the key must cause no request at all.
    QTest::addColumn<QString>("UndoText");

    const int Up = Qt::Key_Up;
    const int Down = Qt::Key_Down;
    const int Left = Qt::Key_Left;
    const int Right = Qt::Key_Right;
    // clang-format off
    QTest::newRow("up: 0.01 more, phase kept") << Presets[prSquare] << 3 << Up
        << With(prSquare, { { 4, -34 } }) << QStringLiteral("x3 amplitude");
    // Down lowers the amplitude, not the slider: x3 goes from -33 to -32, towards zero.
    QTest::newRow("down: 0.01 less") << Presets[prSquare] << 3 << Down
        << With(prSquare, { { 4, -32 } }) << QStringLiteral("x3 amplitude");
    QTest::newRow("up at 90 degrees") << Presets[prSaw] << 7 << Up
        << With(prSaw, { { 16, 15 } }) << QStringLiteral("x7 amplitude");
    // 0.33 at 185 degrees is -32.87 and -2.88 in hundredths, which round to -33 and -3.
    QTest::newRow("right: 5 degrees more, past 180") << Presets[prSquare] << 3 << Right
        << With(prSquare, { { 4, -33 }, { 12, -3 } }) << QStringLiteral("x3 phase");
    QTest::newRow("left: 5 degrees less") << Presets[prSquare] << 3 << Left
        << With(prSquare, { { 4, -33 }, { 12, 3 } }) << QStringLiteral("x3 phase");
    // 1.00 at 5 degrees is 99.62 and 8.72, rounded to 100 and 9. Both fit the sliders, so the
    // amplitude need not shrink.
    QTest::newRow("right on the square's edge keeps the amplitude") << Presets[prSquare] << 1 << Right
        << With(prSquare, { { 2, 100 }, { 10, 9 } }) << QStringLiteral("x1 phase");
    // Half a degree more would round back: the step goes on until the positions move.
    QTest::newRow("small amplitude: a step is never lost") << With(prReset, { { 3, 3 } }) << 2 << Right
        << With(prReset, { { 3, 3 }, { 11, 1 } }) << QStringLiteral("x2 phase");
    // A term that was zero from the start has no phase to keep, so the first step goes to the real
    // slider.
    QTest::newRow("up on a zero starts at phase 0") << Presets[prSquare] << 2 << Up
        << With(prSquare, { { 3, 1 } }) << QStringLiteral("x2 amplitude");
    QTest::newRow("down to zero") << With(prReset, { { 5, 1 } }) << 4 << Down
        << Presets[prReset] << QStringLiteral("x4 amplitude");
    // The constant's amplitude falls from 0.05 to 0.04, so its slider rises from -5 to -4.
    QTest::newRow("down keeps the constant's sign") << With(prReset, { { 1, -5 } }) << 0 << Down
        << With(prReset, { { 1, -4 } }) << QStringLiteral("x0 amplitude");
    // The imaginary slider of x0 counts for nothing in the stem, yet an edit must hand it back
    // unchanged, or the user's setting would be lost.
    QTest::newRow("x0 keeps its imaginary slider") << With(prHalfSine, { { 9, 50 } }) << 0 << Up
        << With(prHalfSine, { { 1, 64 }, { 9, 50 } }) << QStringLiteral("x0 amplitude");
    QTest::newRow("up at the edge moves nothing") << Presets[prSquare] << 1 << Up
        << Presets[prSquare] << QString();
    // With both sliders at 100 the phase is 45 degrees, and any larger amplitude at that phase
    // would need both beyond their end.
    QTest::newRow("up at the corner moves nothing") << With(prReset, { { 2, 100 }, { 10, 100 } }) << 1 << Up
        << With(prReset, { { 2, 100 }, { 10, 100 } }) << QString();
    QTest::newRow("down on a zero moves nothing") << Presets[prSquare] << 2 << Down
        << Presets[prSquare] << QString();
    QTest::newRow("a zero has no phase to turn") << Presets[prSquare] << 2 << Right
        << Presets[prSquare] << QString();
    QTest::newRow("the constant has no phase to turn") << Presets[prHalfSine] << 0 << Left
        << Presets[prHalfSine] << QString();
    // clang-format on
}

void TstSpectrum::keys()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(int, Stem);
    QFETCH(int, Key);
    QFETCH(TSliderPositions, Expected);
    QFETCH(QString, UndoText);

    Show();
    Load(Positions);
    FocusStem(Stem);
    // Leaves only what the key under test causes, whatever happened while the focus was moved.
    FRequests->clear();
    QTest::keyClick(FView, Qt::Key(Key));
    if (UndoText.isEmpty()) {
        QCOMPARE(FRequests->count(), 0);
        // Expected equals Positions in these rows, and there is no request to compare it with.
        return;
    }
    QCOMPARE(FRequests->count(), 1);
    const QList<QVariant> Request = FRequests->takeFirst();
    QCOMPARE(PositionsText(Request.at(0).value<TSliderPositions>()), PositionsText(Expected));
    QCOMPARE(Request.at(1).toString(), UndoText);
}

void TstSpectrum::zeroKeepsItsPhaseForTheNextAmplitude()
{
    Show();
    // x3 at 0.01 and -90 degrees, a phase that differs from the 0 a fresh term would start at.
    // Were it forgotten, the step up would set slider 4 to 1 and not slider 12 to -1.
    Load(With(prReset, { { 12, -1 } }));
    FocusStem(4 - 1);
    QTest::keyClick(FView, Qt::Key_Down);
    // The model has the new positions because init's lambda applies each request at once; the
    // second key therefore starts from a true zero.
    QCOMPARE(PositionsText(FModel->Positions()), PositionsText(Presets[prReset]));
    QVERIFY(!FView->StemHead(3, spPhase));
    QTest::keyClick(FView, Qt::Key_Up);
    QCOMPARE(PositionsText(FModel->Positions()), PositionsText(With(prReset, { { 12, -1 } })));
    QCOMPARE(FRequests->count(), 2);
}

void TstSpectrum::tabWalksTheStemsThenLeaves()
{
    Show();
    FocusStem(7);
    QTest::keyClick(FView, Qt::Key_Tab);
    // One Tab past x7 must leave the view, or keyboard users would be caught in it.
    QTRY_COMPARE(QApplication::focusWidget(), FWindow->DecibelsBox());
    QTest::keyClick(FWindow->DecibelsBox(), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), FView);
    // Coming back with Backtab enters at the last stem, not the first, so the walk runs backwards
    // in the same order.
    QCOMPARE(FView->CurrentStem(), 7);
    QTest::keyClick(FView, Qt::Key_Backtab);
    QCOMPARE(FView->CurrentStem(), 6);
    QCOMPARE(QApplication::focusWidget(), FView);
}

void TstSpectrum::arrowsReachTheStemsBeforeShortcuts()
{
    auto *Command = new QAction(FWindow.get());
    Command->setShortcuts({ QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Right) });
    // The widest context: the command would fire wherever the focus is in the application, so only
    // the view's own claim on the key can stop it.
    Command->setShortcutContext(Qt::ApplicationShortcut);
    FWindow->addAction(Command);
    QSignalSpy Triggered(Command, &QAction::triggered);
    Show();
    Load(Presets[prSquare]);
    FocusStem(3);
    QTest::keyClick(FView, Qt::Key_Up);
    QTest::keyClick(FView, Qt::Key_Right);
    // Qt offers a key to the focused widget as a ShortcutOverride before it fires a shortcut. The
    // view has to accept the arrows there; handling them in the key press alone would come too
    // late.
    QCOMPARE(Triggered.count(), 0);
    // Both keys also did their work: one request for the amplitude and one for the phase.
    QCOMPARE(FRequests->count(), 2);
    // Elsewhere in the window the command has its key.
    FWindow->DecibelsBox()->setFocus();
    QTest::keyClick(FWindow->DecibelsBox(), Qt::Key_Up);
    QCOMPARE(Triggered.count(), 1);
}

void TstSpectrum::drag_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<bool>("Decibels");
    QTest::addColumn<int>("Stem");
    QTest::addColumn<TSpectrumPlot>("Plot");
    // The release's value on the plot's scale: amplitude, dB or degrees.
    QTest::addColumn<double>("To");
    QTest::addColumn<TSliderPositions>("Expected");
    QTest::addColumn<QString>("UndoText");

    // clang-format off
    QTest::newRow("amplitude up, phase 180 kept") << Presets[prSquare] << false << 3 << spAmplitude << 0.5
        << With(prSquare, { { 4, -50 } }) << QStringLiteral("x3 amplitude");
    // x2 lies on its imaginary slider, and 30.4 hundredths round to 30.
    QTest::newRow("amplitude to the nearest position") << Presets[prSaw] << false << 2 << spAmplitude << 0.304
        << With(prSaw, { { 11, 30 } }) << QStringLiteral("x2 amplitude");
    QTest::newRow("amplitude below the plot is zero") << Presets[prSquare] << false << 1 << spAmplitude << -1.0
        << With(prSquare, { { 2, 0 } }) << QStringLiteral("x1 amplitude");
    // 50 and 29 lie at about 30 degrees. At 1.5 the real slider would need about 130, so both are
    // scaled back together until it is at 100: twice 50 and twice 29. Cutting off one slider alone
    // would turn the phase.
    QTest::newRow("amplitude past the corner keeps the phase") << With(prReset, { { 2, 50 }, { 10, 29 } })
        << false << 1 << spAmplitude << 1.5
        << With(prReset, { { 2, 100 }, { 10, 58 } }) << QStringLiteral("x1 amplitude");
    QTest::newRow("constant keeps its sign and imaginary slider") << With(prHalfSine, { { 1, -63 }, { 9, 20 } })
        << false << 0 << spAmplitude << 1.0
        << With(prHalfSine, { { 1, -100 }, { 9, 20 } }) << QStringLiteral("x0 amplitude");
    QTest::newRow("phase to 90, amplitude kept") << Presets[prSquare] << false << 1 << spPhase << 90.0
        << With(prSquare, { { 2, 0 }, { 10, 100 } }) << QStringLiteral("x1 phase");
    QTest::newRow("phase to -90") << Presets[prSaw] << false << 2 << spPhase << -90.0
        << With(prSaw, { { 11, -50 } }) << QStringLiteral("x2 phase");
    // 1.00 at 45 degrees is 70.7 on each slider, rounded to 71.
    QTest::newRow("phase to 45 at the edge") << Presets[prSquare] << false << 1 << spPhase << 45.0
        << With(prSquare, { { 2, 71 }, { 10, 71 } }) << QStringLiteral("x1 phase");
    // The largest is x1 at 1.00, so -20 dB is 0.10.
    QTest::newRow("decibels: -20 dB of the largest") << Presets[prSaw] << true << 2 << spAmplitude << -20.0
        << With(prSaw, { { 11, 10 } }) << QStringLiteral("x2 amplitude");
    // The reference must stay the 1.00 that x1 had at the press. If it followed the drag, the move
    // halfway would lower it to about 0.71, and the same end point would then give about 0.35
    // instead of 0.50.
    QTest::newRow("decibels: the largest itself down 6 dB") << Presets[prSaw] << true << 1 << spAmplitude
        << 20 * std::log10(0.5) << With(prSaw, { { 10, 50 } }) << QStringLiteral("x1 amplitude");
    QTest::newRow("back where it started requests nothing") << Presets[prSquare] << false << 3 << spAmplitude
        << 0.33 << Presets[prSquare] << QString();
    // clang-format on
}

void TstSpectrum::drag()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(bool, Decibels);
    QFETCH(int, Stem);
    QFETCH(TSpectrumPlot, Plot);
    QFETCH(double, To);
    QFETCH(TSliderPositions, Expected);
    QFETCH(QString, UndoText);

    Show();
    Load(Positions);
    // Comes before the head is read, since a stem's height depends on the scale.
    FView->SetDecibels(Decibels);
    const TSpectrumLayout Layout = FView->Layout();
    const std::optional<QPointF> Head = FView->StemHead(Stem, Plot);
    QVERIFY(Head);
    // The inverse of the mappings checked in the tests above: -20 dB is 40 percent of the way down
    // the amplitude plot, and 90 degrees a quarter of the height above the phase plot's middle.
    double Y = 0;
    if (Plot == spPhase)
        Y = Layout.PhasePlot.center().y() - To / 180 * Layout.PhasePlot.height() / 2;
    else if (Decibels)
        Y = Layout.AmplitudePlot.top() + To / -50 * Layout.AmplitudePlot.height();
    else
        Y = Layout.AmplitudePlot.bottom() - To / 1.5 * Layout.AmplitudePlot.height();
    // Off the stem's line on the way, as a hand moves.
    const QPointF Middle(Head->x() + 3, (Head->y() + Y) / 2);
    // Sideways movement must not matter: only the height sets the value, and the stem stays the
    // one that was pressed.
    const QPointF End(Head->x() - 2, Y);

    // One pixel off the head in both directions, which must still take hold of it.
    SendMouse(
        FView, QEvent::MouseButtonPress, *Head + QPointF(1, -1), Qt::LeftButton, Qt::LeftButton);
    SendMouse(FView, QEvent::MouseMove, Middle, Qt::NoButton, Qt::LeftButton);
    SendMouse(FView, QEvent::MouseMove, End, Qt::NoButton, Qt::LeftButton);
    // Moving must request nothing, or one drag would leave a whole row of undo steps.
    QCOMPARE(FRequests->count(), 0);
    QCOMPARE(FView->CurrentStem(), Stem);
    // The view shows where the release will put the positions.
    const TSpectrumStems Shown = FView->Stems();
    const TSpectrumStems Final = SpectrumStems(Expected);
    // Compared with the stems of the expected whole positions, so the view must already show the
    // rounded value and not the raw one under the mouse.
    QCOMPARE(Shown[std::size_t(Stem)].Amplitude, Final[std::size_t(Stem)].Amplitude);
    SendMouse(FView, QEvent::MouseButtonRelease, End, Qt::LeftButton, Qt::NoButton);

    if (UndoText.isEmpty()) {
        QCOMPARE(FRequests->count(), 0);
        return;
    }
    QCOMPARE(FRequests->count(), 1);
    const QList<QVariant> Request = FRequests->takeFirst();
    QCOMPARE(PositionsText(Request.at(0).value<TSliderPositions>()), PositionsText(Expected));
    QCOMPARE(Request.at(1).toString(), UndoText);
}

void TstSpectrum::escapeCancelsADrag()
{
    Show();
    Load(Presets[prSquare]);
    const QPointF Head = *FView->StemHead(3, spAmplitude);
    SendMouse(FView, QEvent::MouseButtonPress, Head, Qt::LeftButton, Qt::LeftButton);
    SendMouse(FView, QEvent::MouseMove, Head - QPointF(0, 40), Qt::NoButton, Qt::LeftButton);
    // Makes sure that a drag is really under way, as otherwise the Escape below would have nothing
    // to cancel.
    QVERIFY(FView->Stems()[3].Amplitude > 0.33);
    QTest::keyClick(FView, Qt::Key_Escape);
    QCOMPARE(FView->Stems()[3].Amplitude, 0.33);
    // The button is still down when Escape is pressed, so its release arrives afterwards and must
    // not be taken as the end of a drag.
    SendMouse(
        FView, QEvent::MouseButtonRelease, Head - QPointF(0, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(FRequests->count(), 0);
    // The Escape that ends a drag must not close the window as well.
    QVERIFY(FWindow->isVisible());

    // A press away from every head picks the column and moves nothing.
    const QRectF Plot = FView->Layout().AmplitudePlot;
    // x6 is zero in this preset, so its head lies at the bottom, far from this point near the top.
    const QPointF InX6(FView->StemHead(6, spAmplitude)->x() + 5, Plot.top() + 5);
    SendMouse(FView, QEvent::MouseButtonPress, InX6, Qt::LeftButton, Qt::LeftButton);
    SendMouse(FView, QEvent::MouseButtonRelease, InX6, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(FView->CurrentStem(), 6);
    QCOMPARE(FRequests->count(), 0);
}

void TstSpectrum::formulaFollowsTheSlidersAndItsForm()
{
    Show();
    QLabel *Formula = FWindow->findChild<QLabel *>(QStringLiteral("SpectrumFormula"));
    QVERIFY(Formula);
    // A new model has every slider at zero, and the sum is then written as 0 rather than left
    // empty.
    QCOMPARE(Formula->text(), QStringLiteral("f(t) = 0"));
    // A change of the sliders reaches the formula within a frame.
    Load(Presets[prSquare]);
    QTRY_COMPARE(Formula->text(),
        QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t"));
    QCheckBox *PhaseForm = FWindow->findChild<QCheckBox *>(QStringLiteral("SpectrumPhaseForm"));
    QVERIFY(PhaseForm);
    QTest::mouseClick(PhaseForm, Qt::LeftButton);
    // A phase is subtracted inside the cosine, so -0.33 cos 3t becomes 0.33 cos(3t - 180°). Terms
    // at phase 0 keep the short form.
    QCOMPARE(Formula->text(),
        QStringLiteral("f(t) = 1.00 cos t + 0.33 cos(3t - 180\u00b0) + 0.20 cos 5t + 0.16 cos(7t - "
                       "180\u00b0)"));
    FocusStem(3);
    QTest::keyClick(FView, Qt::Key_Left);
    // The sliders go to -33 and 3, which is 0.331 at 174.8 degrees; the text rounds these to 0.33
    // and 175.
    QTRY_COMPARE(Formula->text(),
        QStringLiteral("f(t) = 1.00 cos t + 0.33 cos(3t - 175\u00b0) + 0.20 cos 5t + 0.16 cos(7t - "
                       "180\u00b0)"));
}

void TstSpectrum::screenReadersHearEachStem()
{
    Show();
    Load(Presets[prSquare]);
    // Belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *View = QAccessible::queryAccessibleInterface(FView);
    QVERIFY(View);
    QCOMPARE(View->text(QAccessible::Name), QStringLiteral("Spectrum"));
    QCOMPARE(View->childCount(), 8);
    QAccessibleInterface *X3 = View->child(3);
    QVERIFY(X3);
    QCOMPARE(X3->text(QAccessible::Name), QStringLiteral("x3"));
    QCOMPARE(X3->text(QAccessible::Value), QStringLiteral("amplitude 0.33, phase 180 degrees"));
    // A zero term is read with its amplitude alone, as it has no phase to speak of.
    QCOMPARE(View->child(0)->text(QAccessible::Value), QStringLiteral("amplitude 0.00"));
    // Parent and child must lead to each other by the same interface and index, or a screen reader
    // loses its place in the tree.
    QCOMPARE(View->indexOfChild(X3), 3);
    QCOMPARE(X3->parent(), View);
    // Only terms that are not zero are named, which keeps the summary short to listen to.
    QCOMPARE(View->text(QAccessible::Description),
        QStringLiteral(
            "x1 amplitude 1.00, phase 0 degrees; x3 amplitude 0.33, phase 180 degrees; "
            "x5 amplitude 0.20, phase 0 degrees; x7 amplitude 0.16, phase 180 degrees."));
    // Where a reader points, and what has the focus.
    QCOMPARE(View->childAt(X3->rect().center().x(), X3->rect().center().y()), X3);
    FocusStem(3);
    QCOMPARE(View->focusChild(), X3);
    QVERIFY(X3->state().focused);
    QVERIFY(!View->child(2)->state().focused);

    Load(Presets[prReset]);
    // Asked for straight after Load, so the description has to follow the model without waiting
    // for a repaint.
    QCOMPARE(View->text(QAccessible::Description), QStringLiteral("Every term is zero."));
}

void TstSpectrum::csv()
{
    // Two lines come before the data, so harmonic k is at index k + 2 when the text is split: x0
    // at 2 and x2 at 4.
    const QByteArray Head = "# " + QByteArray(ProgramInfo::Title) + " (fourier-synthesis "
        + ProgramInfo::Version + ")\nk,real,imaginary,amplitude,phase\n";
    // A zero term's row ends in a comma: the phase field is there but empty, so each row keeps the
    // same number of columns.
    QCOMPARE(WriteSpectrumCsv(Presets[prSquare]),
        Head
            + "0,0,0,0,\n"
              "1,1,0,1,0\n"
              "2,0,0,0,\n"
              "3,-0.33000000000000002,0,0.33000000000000002,180\n"
              "4,0,0,0,\n"
              "5,0.20000000000000001,0,0.20000000000000001,0\n"
              "6,0,0,0,\n"
              "7,-0.16,0,0.16,180\n");
    // x0's imaginary part is written as the slider has it but counts in no amplitude.
    const QByteArray Odd
        = WriteSpectrumCsv(With(prReset, { { 1, -63 }, { 9, 20 }, { 3, 71 }, { 11, 71 } }));
    const QList<QByteArray> Lines = Odd.split('\n');
    QCOMPARE(Lines.at(2), QByteArray("0,-0.63,0.20000000000000001,0.63,180"));
    QCOMPARE(
        Lines.at(4), QByteArray("2,0.70999999999999996,0.70999999999999996,1.0040916292848976,45"));
    // Every field reads back as the very double.
    const QList<QByteArray> Fields = Lines.at(4).split(',');
    QCOMPARE(Fields.at(3).toDouble(), std::hypot(71.0, 71.0) / 100);

    // Holds the default locale of this moment, to be put back below.
    const QLocale Saved;
    // German writes a decimal comma, which would split a number into two CSV fields if the writer
    // followed the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray InGerman = WriteSpectrumCsv(Presets[prSquare]);
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave
    // later tests in German.
    QLocale::setDefault(Saved);
    QCOMPARE(InGerman, WriteSpectrumCsv(Presets[prSquare]));
}

void TstSpectrum::imageOfAHiddenWindow()
{
    // No Show here: the window has had no layout on screen, so the image takes the view's size
    // hint.
    Load(Presets[prSaw]);
    const QImage Image = FWindow->SpectrumImage();
    QCOMPARE(Image.size(), FView->sizeHint());
    // Drawn, not blank: x1's colour somewhere in it.
    bool Found = false;
    // Passed through QColor so that its alpha is opaque, as it is in the values that pixel returns
    // for a solid drawing; otherwise equal colours could compare as different.
    const QRgb X1 = QColor(QRgb(HarmonicPalette::Colors[1])).rgb();
    for (int Y = 0; Y < Image.height() && !Found; ++Y)
        for (int X = 0; X < Image.width() && !Found; ++X)
            Found = Image.pixel(X, Y) == X1;
    QVERIFY(Found);
}

// Supplies main with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstSpectrum)
#include "tst_spectrum.moc"
