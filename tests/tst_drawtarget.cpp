// Drawing a target over the plot area and fitting the sliders to a target, in the real window
// offscreen: what the fit sets, its one undo step and its message, a stroke by the pointer and
// points by the keyboard, Escape, and the readout against a target of samples.

#include "Application.h"
#include "CommandList.h"
#include "DrawTargetLayer.h"
#include "IdealLayer.h"
#include "PlotChart.h"
#include "Presets.h"
#include "ProgramInfo.h"
#include "ReadoutLayer.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"
#include "TeachingAids.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include <cmath>

Q_DECLARE_METATYPE(TSliderPositions)

namespace {

constexpr double Pi = 3.14159265358979323846;

TSliderPositions Real(std::initializer_list<std::pair<int, int>> Columns)
{
    TSliderPositions P {};
    for (const auto &[Index, Value] : Columns)
        P[std::size_t(Index)] = std::int16_t(Value);
    return P;
}

} // namespace

class TstDrawTarget : public QObject, TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup()
    {
        const auto Boxes = FForm->findChildren<QMessageBox *>();
        qDeleteAll(Boxes);
        DestroyWindow();
    }

    // A stored target fitted: the series' own coefficients, not the presets' rounding.
    void fitSetsTheTargetsCoefficients_data();
    void fitSetsTheTargetsCoefficients();
    // With no target chosen, the stored waveform the sliders hold is the one fitted.
    void fitTakesTheStoredWaveformOfTheSliders();
    // The fit is one undo step that brings back the sliders from before.
    void fitIsOneUndoStep();
    // A target beyond the sliders' range: clipped, and one message names the sliders.
    void fitClipsAndSaysWhich();
    // A square drawn with the pointer fits near the square's coefficients.
    void pointerDrawsTheTarget();
    // A stroke is drawn under the chart's zoom: the shown columns, the rest filled round.
    void drawingHonoursTheZoom();
    // Escape while drawing brings back the target from before, and leaves no undo step.
    void escapeCancelsTheDrawing();
    // From the keyboard: the cursor moves with the arrows, Space sets, Enter ends; one undo step.
    void keyboardDrawsTheTarget();
    // Against a target of samples the readout gives the sampled RMS difference and no overshoot.
    void readoutMeasuresAgainstSamples();

private:
    QAction *Command(const char *Name) const
    {
        return FForm->CommandList()->Find(QLatin1String(Name));
    }
    TDrawTargetLayer *Layer() const { return FForm->findChild<TDrawTargetLayer *>(); }
    void Send(
        QEvent::Type Type, const QPoint &Pos, Qt::MouseButton Button, Qt::MouseButtons Buttons)
    {
        QMouseEvent Event(Type, QPointF(Pos), FForm->PlotChart1->mapToGlobal(QPointF(Pos)), Button,
            Buttons, Qt::NoModifier);
        QApplication::sendEvent(FForm->PlotChart1, &Event);
    }
    // The pixel of data point (X, Y) under the chart's current ranges.
    QPoint Pixel(double X, double Y) const
    {
        return QPoint(int(std::lround(FForm->PlotChart1->MapX().Transform(X))),
            int(std::lround(FForm->PlotChart1->MapY().Transform(Y))));
    }
};

void TstDrawTarget::fitSetsTheTargetsCoefficients_data()
{
    QTest::addColumn<int>("Target");
    QTest::addColumn<TSliderPositions>("Expected");
    QTest::newRow("square") << int(iwSquare)
                            << Real({ { 1, 100 }, { 3, -33 }, { 5, 20 }, { 7, -14 } });
    // The saw's sines: (pi - t) / 2 = sum sin kt / k.
    QTest::newRow("saw") << int(iwSaw)
                         << Real({ { 9, 100 }, { 10, 50 }, { 11, 33 }, { 12, 25 }, { 13, 20 },
                                { 14, 17 }, { 15, 14 } });
}

void TstDrawTarget::fitSetsTheTargetsCoefficients()
{
    QFETCH(int, Target);
    QFETCH(TSliderPositions, Expected);
    FForm->Model()->SetTarget(TIdealWaveform(Target));
    Command("FitToTargetCommand")->trigger();
    QCOMPARE(FForm->Positions(), Expected);
}

void TstDrawTarget::fitTakesTheStoredWaveformOfTheSliders()
{
    FForm->PresetClick(prSquare, nullptr);
    QCOMPARE(FForm->Positions()[7], std::int16_t(-16));
    Command("FitToTargetCommand")->trigger();
    QCOMPARE(FForm->Positions(), Real({ { 1, 100 }, { 3, -33 }, { 5, 20 }, { 7, -14 } }));
}

void TstDrawTarget::fitIsOneUndoStep()
{
    FForm->ScrollBar3->setValue(40);
    const TSliderPositions Before = FForm->Positions();
    FForm->Model()->SetTarget(iwSquare);
    Command("FitToTargetCommand")->trigger();
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Fit to Target"));
    FForm->UndoStack()->undo();
    QCOMPARE(FForm->Positions(), Before);
    FForm->UndoStack()->redo();
    QCOMPARE(FForm->Positions()[1], std::int16_t(100));
}

void TstDrawTarget::fitClipsAndSaysWhich()
{
    TPeriod Samples {};
    for (std::size_t S = 0; S < Samples.size(); ++S)
        Samples[S] = 2.0 + 3.0 * std::sin(2 * Pi * double(S) / 256.0);
    FForm->Model()->SetTargetSamples(Samples, QStringLiteral("drawn"));
    Command("FitToTargetCommand")->trigger();
    QCOMPARE(FForm->Positions(), Real({ { 0, 100 }, { 9, 100 } }));
    const auto Boxes = FForm->findChildren<QMessageBox *>(QStringLiteral("FitMessage"));
    QCOMPARE(Boxes.size(), 1);
    QVERIFY2(Boxes.front()->text().contains(QLatin1String("x0 real part"))
            && Boxes.front()->text().contains(QLatin1String("x1 imaginary part"))
            && !Boxes.front()->text().contains(QLatin1String("x2")),
        qPrintable(Boxes.front()->text()));
}

void TstDrawTarget::pointerDrawsTheTarget()
{
    QVERIFY(ShowExposed());
    Command("DrawTargetCommand")->trigger();
    QVERIFY(Layer()->Drawing());
    // One period of a square, high where cos t > 0, across both periods drawn.
    const QRect Area = FForm->PlotChart1->PlotArea();
    const auto Square = [](double X) {
        const double T = 2 * Pi * (X - 1) / 256;
        return std::cos(T) > 0 ? Pi / 4 : -Pi / 4;
    };
    const double X0 = FForm->PlotChart1->MapX().InvTransform(Area.left() + 1);
    Send(QEvent::MouseButtonPress, Pixel(X0, Square(X0)), Qt::LeftButton, Qt::LeftButton);
    for (int P = Area.left() + 2; P < Area.right(); ++P) {
        const double X = FForm->PlotChart1->MapX().InvTransform(P);
        Send(QEvent::MouseMove, Pixel(X, Square(X)), Qt::NoButton, Qt::LeftButton);
    }
    const double X1 = FForm->PlotChart1->MapX().InvTransform(Area.right() - 1);
    Send(QEvent::MouseButtonRelease, Pixel(X1, Square(X1)), Qt::LeftButton, Qt::NoButton);
    QVERIFY(FForm->Model()->TargetSamples().has_value());
    // The chart's zoom drag waited: the view is the whole one still.
    QCOMPARE(Layer()->Drawn().DrawnCount(), 256);
    Command("DrawTargetCommand")->trigger();
    QVERIFY(!Layer()->Drawing());
    Command("FitToTargetCommand")->trigger();
    const TSliderPositions Fitted = FForm->Positions();
    const TSliderPositions Ideal = Real({ { 1, 100 }, { 3, -33 }, { 5, 20 }, { 7, -14 } });
    for (std::size_t I = 0; I < Fitted.size(); ++I)
        QVERIFY2(std::abs(Fitted[I] - Ideal[I]) <= 3,
            qPrintable(QStringLiteral("slider %1: %2").arg(I).arg(Fitted[I])));
}

void TstDrawTarget::drawingHonoursTheZoom()
{
    QVERIFY(ShowExposed());
    // Columns 100..149 shown (x 101..150): a flat stroke there, the rest filled round to it.
    FForm->PlotChart1->Zoom(TPlotRanges { 101.0, 150.0, -1.0, 1.0 });
    Command("DrawTargetCommand")->trigger();
    const QRect Area = FForm->PlotChart1->PlotArea();
    const int Y = Pixel(0, 0.5).y();
    Send(QEvent::MouseButtonPress, QPoint(Area.left() + 1, Y), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(Area.right() - 1, Y), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(Area.right() - 1, Y), Qt::LeftButton, Qt::NoButton);
    const TDrawnTarget &Drawn = Layer()->Drawn();
    QVERIFY(Drawn.IsDrawn(100) && Drawn.IsDrawn(149) && !Drawn.IsDrawn(99) && !Drawn.IsDrawn(151));
    const TPeriod Target = *FForm->Model()->TargetSamples();
    for (double Value : Target)
        QVERIFY(std::abs(Value - 0.5) < 0.05);
}

void TstDrawTarget::escapeCancelsTheDrawing()
{
    QVERIFY(ShowActive());
    FForm->Model()->SetTarget(iwTriangle);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_D);
    QVERIFY(Layer()->Drawing());
    const QRect Area = FForm->PlotChart1->PlotArea();
    Send(QEvent::MouseButtonPress, Area.center(), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Area.center() + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(FForm->Model()->TargetSamples().has_value());
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Escape);
    QVERIFY(!Layer()->Drawing());
    QVERIFY(!FForm->Model()->TargetSamples().has_value());
    QCOMPARE(FForm->Model()->Target(), iwTriangle);
    // The slider did not take the keys meant for the drawing, nor the undo history a step.
    QCOMPARE(FForm->ScrollBar1->value(), 0);
    QCOMPARE(FForm->UndoStack()->count(), 0);
}

void TstDrawTarget::keyboardDrawsTheTarget()
{
    QVERIFY(ShowActive());
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_D);
    QVERIFY(Layer()->Drawing());
    const double Step
        = std::abs(FForm->PlotChart1->MapY().S2() - FForm->PlotChart1->MapY().S1()) / 50;
    for (int I = 0; I < 5; ++I)
        QTest::keyClick(FForm->ScrollBar1, Qt::Key_Up);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Space);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Space);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Return);
    QVERIFY(!Layer()->Drawing());
    // Two points eight columns apart, joined: a constant level five steps up.
    QCOMPARE(Layer()->Drawn().DrawnCount(), 9);
    const TPeriod Target = *FForm->Model()->TargetSamples();
    QVERIFY(std::abs(Target[200] - 5 * Step) < 1e-9);
    QCOMPARE(FForm->ScrollBar1->value(), 0);
    // The drawing kept is one undo step of its own, the sliders untouched.
    QCOMPARE(FForm->UndoStack()->count(), 1);
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Draw Target"));
    FForm->UndoStack()->undo();
    QVERIFY(!FForm->Model()->TargetSamples());
    FForm->UndoStack()->redo();
    QCOMPARE(*FForm->Model()->TargetSamples(), Target);
}

void TstDrawTarget::readoutMeasuresAgainstSamples()
{
    QVERIFY(ShowExposed());
    const TSliderPositions Positions = Real({ { 1, 50 } });
    FForm->SetPositions(Positions);
    TPeriod Samples {};
    Samples.fill(0.3);
    FForm->Model()->SetTargetSamples(Samples, QStringLiteral("drawn"));
    Command("ShowIdealCommand")->trigger();
    Command("ShowReadoutCommand")->trigger();
    QVERIFY(FForm->findChild<TIdealLayer *>()->Shown());
    auto *Readout = FForm->findChild<TReadoutLayer *>();
    const QStringList Lines = Readout->Lines();
    // 0.5 cos t against 0.3: the root of 0.5^2 / 2 + 0.3^2.
    QVERIFY2(Lines.filter(QStringLiteral("to ideal 0.464")).size() == 1,
        qPrintable(Lines.join(QLatin1Char('|'))));
    QVERIFY2(Lines.filter(QStringLiteral("overshoot")).isEmpty(),
        qPrintable(Lines.join(QLatin1Char('|'))));
    QTRY_VERIFY2(
        FForm->PlotChart1->accessibleDescription().contains(QLatin1String("Target: drawn")),
        qPrintable(FForm->PlotChart1->accessibleDescription()));
}

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    TstDrawTarget Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_drawtarget.moc"
