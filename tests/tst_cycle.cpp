/*
 * Runs a synthesis cycle on slider positions and checks what reaches the chart and what stays in
 * the Fourier object. Each test sets sliders, calls RunSynthesisCycle with a TFastFourier and a
 * recording sink, then inspects the recorded calls, the curve taken from them, or the spectrum
 * buffer. Sliders 1 to 8 feed the real parts of points x0 to x7, and 9 to 16 the imaginary parts.
 * The Fourier object and the sink are shared by the test methods as members.
 */
#include "Fourier.h"
#include "RecordingPlotSink.h"
#include "SynthesisCycle.h"

#include <QTest>

#include <cmath>

namespace {

using TSettings = QList<QPair<int, int>>; // (slider number 1..16, position)
using TCurvePoints = QList<QPointF>; // (x, expected y)

// Sliders missing from the list stay at 0 through the value initialisation, and a slider listed
// twice takes its last position. Numbers must lie in 1..16, since the index is the number minus 1
// and is not checked here.
TSliderPositions PositionsOf(const TSettings &Settings)
{
    TSliderPositions Positions {};
    for (const auto &Setting : Settings)
        Positions[std::size_t(Setting.first - 1)] = std::int16_t(Setting.second);
    return Positions;
}

// The y handed over for x, or NaN when the curve has no such point.
double CurveAt(const std::vector<double> &Curve, double X)
{
    // x counts from 1, so x = 257 reads element 256. An x of 0 wraps to a huge index and gives
    // NaN, which fails every "<= Tolerance" test instead of passing unnoticed.
    const auto Index = std::size_t(X) - 1;
    return Index < Curve.size() ? Curve[Index] : std::nan("");
}

} // namespace

class TstCycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A wrong order or count of chart calls, or x values off by one, would show here.
    void drawsOneCurveInOrder();
    void curveFollowsSliders_data();
    void curveFollowsSliders();
    // A cycle that drew without PlotEnabled, or skipped loading the spectrum, fails here.
    void withoutPlotEnabledLoadsSpectrumOnly();
    // The period and the count must not follow SpectrumSize.
    void periodAndCountAreFixed();

private:
    TFastFourier *FFourier = nullptr;
    TRecordingPlotSink *FSink = nullptr;
};

// Qt Test runs this before each test method and each data row, so no spectrum or recorded call
// carries over between them.
void TstCycle::init()
{
    FFourier = new TFastFourier;
    // The expected x values in the data table depend on this size: x1 completes one period in 256
    // samples.
    FFourier->SetSpectrumSize(256);
    FSink = new TRecordingPlotSink;
}

void TstCycle::cleanup()
{
    delete FSink;
    delete FFourier;
}

void TstCycle::drawsOneCurveInOrder()
{
    RunSynthesisCycle(PositionsOf({ { 2, 100 }, { 11, -40 } }), *FFourier, true, *FSink);

    const auto &Calls = FSink->Calls;
    // One clear, one colour, one move, 512 draws and one show make 516. A mismatch leaves the
    // method here, before the fixed indexes below could run past the end.
    QCOMPARE(Calls.size(), std::size_t(516));
    QCOMPARE(Calls[0].Kind, TRecordingPlotSink::ckClear);
    QCOMPARE(Calls[1].Kind, TRecordingPlotSink::ckColor);
    QCOMPARE(Calls[1].Color, clNavy);
    QCOMPARE(Calls[2].Kind, TRecordingPlotSink::ckMoveTo);
    QCOMPARE(Calls[2].X, 1.0);
    QCOMPARE(Calls[2].Y, FFourier->GetRealPart(1));
    // The first draw goes to x = 1 again, where the move already put the pen, so draws fill calls
    // 3 to 514. The sample number wraps: i = 256 gives 256, i = 257 gives 1.
    for (std::size_t i = 1; i <= 512; ++i) {
        const auto &Call = Calls[2 + i];
        QCOMPARE(Call.Kind, TRecordingPlotSink::ckDrawTo);
        QCOMPARE(Call.X, double(i));
        // The second period repeats the first, sample by sample.
        QCOMPARE(Call.Y, FFourier->GetRealPart(std::int16_t((i - 1) % 256 + 1)));
    }
    QCOMPARE(Calls[515].Kind, TRecordingPlotSink::ckShow);
}

void TstCycle::curveFollowsSliders_data()
{
    QTest::addColumn<TSettings>("Settings");
    QTest::addColumn<bool>("Flat");
    QTest::addColumn<TCurvePoints>("Points");
    QTest::addColumn<double>("Tolerance");

    TSettings AllReal;
    for (int Slider = 1; Slider <= 8; ++Slider)
        AllReal.append({ Slider, 100 });

    QTest::newRow("all zero: flat 0") << TSettings {} << true << TCurvePoints { { 1, 0.0 } } << 0.0;
    QTest::newRow("x0 real +100: flat 1")
        << TSettings { { 1, 100 } } << true << TCurvePoints { { 1, 1.0 } } << 1e-15;
    // Sample x has phase (x - 1) / 256 of a turn: x = 65 is a quarter turn, so 0, and x = 385 is
    // one and a half turns, so -1.
    QTest::newRow("x1 real +100: cosine, two periods")
        << TSettings { { 2, 100 } } << false
        << TCurvePoints { { 1, 1.0 }, { 65, 0.0 }, { 129, -1.0 }, { 193, 0.0 }, { 257, 1.0 },
               { 385, -1.0 } }
        << 1e-15;
    // A positive sine here fixes the sign of the transform's exponent: the real part of i *
    // e^(-it) is sin t, while e^(+it) would give -sin t.
    QTest::newRow("x1 imaginary +100: sine")
        << TSettings { { 10, 100 } } << false
        << TCurvePoints { { 1, 0.0 }, { 65, 1.0 }, { 129, 0.0 }, { 193, -1.0 }, { 257, 0.0 },
               { 321, 1.0 } }
        << 1e-15;
    QTest::newRow("x2 real -100: inverted cosine, four periods")
        << TSettings { { 3, -100 } } << false
        << TCurvePoints { { 1, -1.0 }, { 33, 0.0 }, { 65, 1.0 }, { 129, -1.0 }, { 193, 1.0 },
               { 257, -1.0 }, { 449, 1.0 } }
        << 1e-15;
    QTest::newRow("x0 imaginary: not drawn, flat 0")
        << TSettings { { 9, -73 } } << true << TCurvePoints { { 1, 0.0 } } << 0.0;
    QTest::newRow("all real +100: 8 handed over unclipped")
        << AllReal << false << TCurvePoints { { 1, 8.0 }, { 257, 8.0 } } << 1e-13;
    // At x = 1 the cosine is 1, giving 0.50 - 0.01 = 0.49; at x = 129 it is -1, giving 0.50 + 0.01
    // = 0.51.
    QTest::newRow("partial positions scale linearly")
        << TSettings { { 1, 50 }, { 2, -1 } } << false
        << TCurvePoints { { 1, 0.49 }, { 129, 0.51 } } << 1e-15;
}

void TstCycle::curveFollowsSliders()
{
    QFETCH(TSettings, Settings);
    QFETCH(bool, Flat);
    QFETCH(TCurvePoints, Points);
    QFETCH(double, Tolerance);

    RunSynthesisCycle(PositionsOf(Settings), *FFourier, true, *FSink);
    const std::vector<double> Curve = FSink->Curve();
    QCOMPARE(Curve.size(), std::size_t(512));

    for (const QPointF &Point : Points) {
        const double Y = CurveAt(Curve, Point.x());
        // An absolute tolerance is used because QCOMPARE's relative comparison would reject a tiny
        // rounding residue where 0 is expected.
        QVERIFY2(std::abs(Y - Point.y()) <= Tolerance,
            qPrintable(QStringLiteral("y(%1) = %2, expected %3 within %4")
                           .arg(Point.x())
                           .arg(Y, 0, 'g', 17)
                           .arg(Point.y())
                           .arg(Tolerance)));
    }
    // The listed points alone could miss a bump elsewhere, so flat rows check all 512 samples
    // against the first point, which such a row must therefore have.
    if (Flat) {
        const double Level = Points.first().y();
        for (std::size_t i = 0; i < Curve.size(); ++i)
            QVERIFY2(std::abs(Curve[i] - Level) <= Tolerance,
                qPrintable(QStringLiteral("y(%1) = %2, expected flat at %3")
                               .arg(i + 1)
                               .arg(Curve[i], 0, 'g', 17)
                               .arg(Level)));
    }
}

void TstCycle::withoutPlotEnabledLoadsSpectrumOnly()
{
    // Left over from an earlier cycle: must be gone afterwards.
    FFourier->SetRealPart(100, 7.0);
    FFourier->SetImagPart(9, 7.0);
    TSliderPositions Positions {};
    for (std::size_t k = 0; k < 16; ++k)
        Positions[k] = std::int16_t(int(k) * 13 - 99); // -99 .. 96, all different

    RunSynthesisCycle(Positions, *FFourier, false, *FSink);

    QVERIFY(FSink->Calls.empty());
    const ComplexPoint *Points = FFourier->BufferView();
    QVERIFY(Points);
    for (std::size_t k = 0; k < 8; ++k) {
        // The position becomes a fraction of 1 and is multiplied by the spectrum size, so -99 is
        // stored as -0.99 * 256 = -253.44.
        QCOMPARE(Points[k].Re, (Positions[k] / 100.0) * 256);
        QCOMPARE(Points[k].Im, (Positions[k + 8] / 100.0) * 256);
    }
    for (std::size_t k = 8; k < 256; ++k) {
        QCOMPARE(Points[k].Re, 0.0);
        QCOMPARE(Points[k].Im, 0.0);
    }
}

void TstCycle::periodAndCountAreFixed()
{
    // With 512 points the x1 cosine spans all 512 samples; the curve still repeats sample 1 at
    // x = 257, where the signal itself is at -1.
    FFourier->SetSpectrumSize(512);
    RunSynthesisCycle(PositionsOf({ { 2, 100 } }), *FFourier, true, *FSink);
    const std::vector<double> Curve = FSink->Curve();
    QCOMPARE(Curve.size(), std::size_t(512));
    QVERIFY(std::abs(CurveAt(Curve, 1) - 1.0) <= 1e-15);
    QVERIFY(std::abs(CurveAt(Curve, 257) - 1.0) <= 1e-15);
    // Confirms that the signal really is at -1 there, so the 1 drawn at x = 257 can only come from
    // repeating sample 1.
    QVERIFY(std::abs(FFourier->GetRealPart(257) + 1.0) <= 1e-15);
}

QTEST_GUILESS_MAIN(TstCycle)

#include "tst_cycle.moc"
