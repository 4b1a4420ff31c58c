// Fitting the sliders to a target by the program's own forward transform.

#include "FitToTarget.h"
#include "Fourier.h"
#include "Presets.h"
#include "RecordingPlotSink.h"
#include "SynthesisCycle.h"
#include "TargetSeries.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TPeriod)

using TClipped = std::array<bool, Synthesis::SliderCount>;
Q_DECLARE_METATYPE(TClipped)

namespace {

// One period of the curve the program's cycle draws for Positions.
TPeriod DrawnPeriod(const TSliderPositions &Positions)
{
    TFastFourier Fourier;
    TRecordingPlotSink Sink;
    RunSynthesisCycle(Positions, Fourier, true, Sink);
    const std::vector<double> Curve = Sink.Curve();
    TPeriod Period {};
    std::copy(Curve.begin(), Curve.begin() + 256, Period.begin());
    return Period;
}

TSliderPositions RandomPositions(quint32 Seed)
{
    QRandomGenerator Random(Seed);
    TSliderPositions P {};
    for (auto &Position : P)
        Position = std::int16_t(Random.bounded(-100, 101));
    P[8] = 0; // x0 imaginary draws nothing, so nothing can give it back
    return P;
}

TPeriod Sampled(double (*F)(double))
{
    TPeriod Samples {};
    for (int S = 0; S < 256; ++S)
        Samples[std::size_t(S)] = F(2.0 * M_PI * S / 256.0);
    return Samples;
}

TClipped Only(std::initializer_list<int> Sliders)
{
    TClipped C {};
    for (int Slider : Sliders)
        C[std::size_t(Slider - 1)] = true;
    return C;
}

const char *const PresetNames[prCount] = { "reset", "square", "saw", "half sine", "triangle" };

} // namespace

class TstFitToTarget : public QObject
{
    Q_OBJECT

private slots:
    // Positions within +-100, drawn by the program's cycle and fitted, come back exactly: a wrong
    // scale, a swapped sign of the sine row or a harmonic read from the wrong element fails.
    void roundTrip_data();
    void roundTrip();
    // Targets with known series: a sine of amplitude 0.5 is x1 imaginary 50 alone, and each
    // ideal waveform gives its own rounded series (the square 100, -33, 20, -14).
    void knownTargets_data();
    void knownTargets();
    // Harmonics beyond the sliders' range are clipped and reported one by one, and a target that
    // is not a number leaves zeros, every slider reported, rather than garbage.
    void clipping_data();
    void clipping();
};

void TstFitToTarget::roundTrip_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    for (int P = 0; P < prCount; ++P)
        QTest::newRow(PresetNames[P]) << Presets[std::size_t(P)];
    for (quint32 Seed = 1; Seed <= 20; ++Seed)
        QTest::addRow("random %u", Seed) << RandomPositions(Seed);
    TSliderPositions Top {};
    TSliderPositions Bottom {};
    for (int S = 0; S < 16; ++S) {
        Top[std::size_t(S)] = S == 8 ? 0 : 100;
        Bottom[std::size_t(S)] = S == 8 ? 0 : -100;
    }
    QTest::newRow("all at +100") << Top;
    QTest::newRow("all at -100") << Bottom;
}

void TstFitToTarget::roundTrip()
{
    QFETCH(TSliderPositions, Positions);
    const TFitResult Fit = FitToTarget(DrawnPeriod(Positions));
    QCOMPARE(Fit.Positions, Positions);
    QVERIFY(!Fit.AnyClipped());
}

void TstFitToTarget::knownTargets_data()
{
    QTest::addColumn<TPeriod>("Target");
    QTest::addColumn<TSliderPositions>("Expected");
    // clang-format off
    QTest::newRow("sine of 0.5") << Sampled([](double T) { return 0.5 * std::sin(T); })
        << TSliderPositions { 0, 0, 0, 0, 0, 0, 0, 0,   0, 50, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("cosine of -0.25 at 3t") << Sampled([](double T) { return -0.25 * std::cos(3 * T); })
        << TSliderPositions { 0, 0, 0, -25, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("constant 0.4") << Sampled([](double) { return 0.4; })
        << TSliderPositions { 40, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ideal square") << SampledTarget(iwSquare)
        << TSliderPositions { 0, 100, 0, -33, 0, 20, 0, -14,   0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ideal saw") << SampledTarget(iwSaw)
        << TSliderPositions { 0, 0, 0, 0, 0, 0, 0, 0,   0, 100, 50, 33, 25, 20, 17, 14 };
    QTest::newRow("ideal half sine") << SampledTarget(iwHalfSine)
        << TSliderPositions { 64, 100, 42, 0, -8, 0, 4, 0,   0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ideal triangle") << SampledTarget(iwTriangle)
        << TSliderPositions { 0, 0, 0, 0, 0, 0, 0, 0,   0, 100, 0, -11, 0, 4, 0, -2 };
    // clang-format on
}

void TstFitToTarget::knownTargets()
{
    QFETCH(TPeriod, Target);
    QFETCH(TSliderPositions, Expected);
    const TFitResult Fit = FitToTarget(Target);
    QCOMPARE(Fit.Positions, Expected);
    QVERIFY(!Fit.AnyClipped());
}

void TstFitToTarget::clipping_data()
{
    QTest::addColumn<TPeriod>("Target");
    QTest::addColumn<TSliderPositions>("Expected");
    QTest::addColumn<TClipped>("Clipped");
    // clang-format off
    QTest::newRow("cosine of 3 at t") << Sampled([](double T) { return 3.0 * std::cos(T) + 0.5 * std::sin(2 * T); })
        << TSliderPositions { 0, 100, 0, 0, 0, 0, 0, 0,   0, 0, 50, 0, 0, 0, 0, 0 } << Only({ 2 });
    QTest::newRow("constant -2.5 and sine of -1.5") << Sampled([](double T) { return -2.5 - 1.5 * std::sin(7 * T); })
        << TSliderPositions { -100, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, -100 } << Only({ 1, 16 });
    QTest::newRow("just inside") << Sampled([](double T) { return 1.004 * std::cos(T); })
        << TSliderPositions { 0, 100, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0 } << TClipped {};
    QTest::newRow("just beyond") << Sampled([](double T) { return -1.006 * std::cos(T); })
        << TSliderPositions { 0, -100, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0 } << Only({ 2 });
    TPeriod NotANumber {};
    NotANumber[10] = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number") << NotANumber << TSliderPositions {}
        << Only({ 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16 });
    // clang-format on
}

void TstFitToTarget::clipping()
{
    QFETCH(TPeriod, Target);
    QFETCH(TSliderPositions, Expected);
    QFETCH(TClipped, Clipped);
    const TFitResult Fit = FitToTarget(Target);
    QCOMPARE(Fit.Positions, Expected);
    QCOMPARE(Fit.Clipped, Clipped);
    QCOMPARE(Fit.AnyClipped(), Clipped != TClipped {});
}

QTEST_GUILESS_MAIN(TstFitToTarget)
#include "tst_fittotarget.moc"
