// The teaching aids' arithmetic: each harmonic's term, the ideal waveforms of the stored presets
// and the figures of one period of the curve.

#include "CurveStatistics.h"
#include "Fourier.h"
#include "Harmonics.h"
#include "IdealWaveform.h"
#include "Presets.h"
#include "RecordingPlotSink.h"
#include "SynthesisCycle.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>

// Checks the teaching aids' arithmetic by reaching the same figures along separate paths. Slider
// positions run through the synthesis cycle into a recording sink, and the resulting curve must
// equal the sum of the harmonics' terms. The closed-form waveforms are held against Fourier series
// written out here, and those series against the stored presets, so that closed form, series and
// preset vouch for one another. Positions 0 to 7 hold the cosine parts of x0 to x7 and 8 to 15 the
// sine parts, in hundredths. Plot x counts from 1 and samples from 0, with 256 to a period.
Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TIdealWaveform)

namespace {

constexpr double Pi = M_PI;

bool Near(double Actual, double Expected, double Tolerance)
{
    // The tolerance is absolute and its bound still passes. A NaN on either side compares false,
    // so it fails the check instead of slipping through.
    return std::abs(Actual - Expected) <= Tolerance;
}

// The drawn curve of Positions, one value per x = 1..512.
std::vector<double> DrawnCurve(const TSliderPositions &Positions)
{
    // The transform and the sink are new for each call, so nothing carries over from an earlier
    // curve. The 256 points span one period and the sink receives two, which is why callers that
    // want a single period take the first 256 values.
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(256);
    TRecordingPlotSink Sink;
    RunSynthesisCycle(Positions, Fourier, true, Sink);
    return Sink.Curve();
}

TSliderPositions RandomPositions(quint32 Seed)
{
    // The same seed gives the same positions, so a failing row can be repeated. The upper bound of
    // bounded() is exclusive: 101 gives -100 to 100.
    QRandomGenerator Random(Seed);
    TSliderPositions P {};
    for (auto &Position : P)
        Position = std::int16_t(Random.bounded(-100, 101));
    return P;
}

// Sliders count from 1: 1 is x0 real, 9 is x0 imaginary, 10 is x1 imaginary and 16 is x7
// imaginary. Slider 0 must not be passed, since -1 turns into a huge index.
TSliderPositions Only(int Slider, int Position)
{
    TSliderPositions P {};
    P[std::size_t(Slider - 1)] = std::int16_t(Position);
    return P;
}

// Each stored waveform's Fourier series written out term by term, at the sliders' scale
// (fundamental 1): harmonic k's cosine and sine coefficients.
struct TSeries
{
    // Both functions are meant for k from 1 up. The constant stands apart because a form such as 1
    // / k has no value at k = 0.
    std::function<double(int)> Cos;
    std::function<double(int)> Sin;
    double Constant;
};

TSeries SeriesOf(TIdealWaveform Waveform)
{
    // A part the waveform lacks still needs a callable, because calling an empty std::function
    // throws.
    const auto None = [](int) { return 0.0; };
    // Right for odd k only: k = 1, 3, 5, 7 give (k - 1) / 2 = 0, 1, 2, 3 and so the signs +, -, +,
    // -. The callers test for odd k first.
    const auto OddSign = [](int k) { return ((k - 1) / 2) % 2 == 0 ? 1.0 : -1.0; };
    switch (Waveform) {
    case iwSquare: // cos t - cos 3t / 3 + cos 5t / 5 - ...
        // OddSign is captured by value because the lambda is called after this function has
        // returned.
        return { [=](int k) { return k % 2 == 1 ? OddSign(k) / k : 0.0; }, None, 0.0 };
    case iwSaw: // sin t + sin 2t / 2 + sin 3t / 3 + ...
        return { None, [](int k) { return 1.0 / k; }, 0.0 };
    case iwHalfSine: // 2/pi + cos t + 4/pi (cos 2t / 3 - cos 4t / 15 + cos 6t / 35 - ...)
        return { [](int k) {
                    if (k == 1)
                        return 1.0;
                    if (k % 2 == 1)
                        return 0.0;
                    // k = 2, 4, 6 give n = 1, 2, 3 and 4n² - 1 = 3, 15, 35, so the coefficients
                    // are about 0.424, -0.085 and 0.036.
                    const int n = k / 2;
                    return (n % 2 == 1 ? 4.0 : -4.0) / (Pi * (4.0 * n * n - 1.0));
                },
            None, 2.0 / Pi };
    case iwTriangle: // sin t - sin 3t / 9 + sin 5t / 25 - ...
        // The product is taken in double, as k * k in int would overflow from k = 46341.
        return { None, [=](int k) { return k % 2 == 1 ? OddSign(k) / (double(k) * k) : 0.0; },
            0.0 };
    case iwNone:
        break;
    }
    return { None, None, 0.0 };
}

double PartialSum(const TSeries &Series, int Terms, double t)
{
    double Sum = Series.Constant;
    for (int k = 1; k <= Terms; ++k)
        Sum += Series.Cos(k) * std::cos(k * t) + Series.Sin(k) * std::sin(k * t);
    return Sum;
}

// Phases in one period where each waveform jumps or has a corner.
QList<double> Jumps(TIdealWaveform Waveform)
{
    // The saw's one jump is listed at both ends of the period, so that a phase just below 2 pi
    // counts as near it too. The half sine and the triangle are continuous and have no phases to
    // skip.
    switch (Waveform) {
    case iwSquare:
        return { Pi / 2, 3 * Pi / 2 };
    case iwSaw:
        return { 0.0, 2 * Pi };
    default:
        return {};
    }
}

} // namespace

// Qt Test calls the private slots by itself: a slot ending in _data fills a table, then the slot
// of the same name without that ending runs once for each row. The columns' names and types must
// match what QFETCH asks for.
class TstHarmonics : public QObject
{
    Q_OBJECT

private slots:
    // A wrong sign convention, a swapped real and imaginary row or a phase off by one sample
    // makes the terms add up to another curve than the one drawn.
    void termsAddUpToDrawnCurve_data();
    void termsAddUpToDrawnCurve();
    void termAtKnownPoints_data();
    void termAtKnownPoints();
    void zeroHarmonics_data();
    void zeroHarmonics();

    // The closed forms must be the limits of the series the presets start.
    void idealIsLimitOfItsSeries_data();
    void idealIsLimitOfItsSeries();
    void seriesStartsAsThePresetDoes_data();
    void seriesStartsAsThePresetDoes();
    void idealAtKnownPoints_data();
    void idealAtKnownPoints();
    void storedWaveform_data();
    void storedWaveform();
    // Each preset's curve lies nearest to its own ideal waveform.
    void presetNearestItsOwnIdeal_data();
    void presetNearestItsOwnIdeal();

    void statistics_data();
    void statistics();
    void fitRange_data();
    void fitRange();
    void readoutText_data();
    void readoutText();
};

void TstHarmonics::termsAddUpToDrawnCurve_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    const char *Names[] = { "reset", "square", "saw", "half sine", "triangle" };
    for (int Preset = 0; Preset < prCount; ++Preset)
        QTest::newRow(Names[Preset]) << Presets[std::size_t(Preset)];
    TSliderPositions All {};
    // All sliders at one end give the largest terms the range allows. This also sets x0 imaginary,
    // which must add nothing to either side of the comparison.
    All.fill(100);
    QTest::newRow("all at +100") << All;
    All.fill(-100);
    QTest::newRow("all at -100") << All;
    for (quint32 Seed = 1; Seed <= 8; ++Seed)
        QTest::addRow("random seed %u", Seed) << RandomPositions(Seed);
}

void TstHarmonics::termsAddUpToDrawnCurve()
{
    QFETCH(TSliderPositions, Positions);
    const std::vector<double> Curve = DrawnCurve(Positions);
    // A failed QCOMPARE leaves the function, so the loop below never reads past the end of a short
    // curve.
    QCOMPARE(Curve.size(), std::size_t(512));
    for (int x = 1; x <= 512; ++x) {
        double Sum = 0.0;
        for (int k = 0; k < Harmonics::Count; ++k)
            Sum += Harmonics::Term(Positions, k, x - 1);
        const double Drawn = Curve[std::size_t(x - 1)];
        QVERIFY2(Near(Sum, Drawn, 1e-12),
            qPrintable(QStringLiteral("x = %1: terms add up to %2, curve %3")
                           .arg(x)
                           .arg(Sum, 0, 'g', 17)
                           .arg(Drawn, 0, 'g', 17)));
    }
}

void TstHarmonics::termAtKnownPoints_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<int>("Harmonic");
    QTest::addColumn<int>("Sample");
    QTest::addColumn<double>("Expected");
    QTest::newRow("x0 real is constant") << Only(1, 63) << 0 << 200 << 0.63;
    // Sample 64 is a quarter period and 128 a half, so the first sine is 0 at sample 0 and 1 at
    // sample 64, and the first cosine is -1 at sample 128.
    QTest::newRow("x1 imaginary: 0 at x = 1") << Only(10, 100) << 1 << 0 << 0.0;
    QTest::newRow("x1 imaginary: 1 at x = 65") << Only(10, 100) << 1 << 64 << 1.0;
    QTest::newRow("x1 real: -1 at x = 129") << Only(2, 100) << 1 << 128 << -1.0;
    QTest::newRow("x3 real at -100: -1 at x = 1") << Only(4, -100) << 3 << 0 << -1.0;
    // Sample 320 is one period and a quarter, where the seventh sine is sin(7 pi / 2) = -1, so
    // half of it gives -0.5.
    QTest::newRow("x7 imaginary, sample beyond one period")
        << Only(16, 50) << 7 << 256 + 64 << 0.5 * std::sin(7 * Pi / 2);
    // A quarter period back, the second cosine is cos(-pi) = -1. A negative sample must give a
    // true phase, not an index.
    QTest::newRow("x2 real, negative sample") << Only(3, 100) << 2 << -64 << -1.0;
    QTest::newRow("another harmonic's slider adds nothing") << Only(3, 100) << 1 << 0 << 0.0;
}

void TstHarmonics::termAtKnownPoints()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(int, Harmonic);
    QFETCH(int, Sample);
    QFETCH(double, Expected);
    const double Actual = Harmonics::Term(Positions, Harmonic, Sample);
    QVERIFY2(Near(Actual, Expected, 1e-15), qPrintable(QString::number(Actual, 'g', 17)));
}

void TstHarmonics::zeroHarmonics_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<int>("Harmonic");
    QTest::addColumn<bool>("Zero");
    QTest::newRow("all zero") << TSliderPositions {} << 3 << true;
    // The sine of harmonic 0 is 0 everywhere, so its slider cannot make the harmonic count as
    // drawn.
    QTest::newRow("x0 imaginary alone draws nothing") << Only(9, 80) << 0 << true;
    QTest::newRow("x0 real") << Only(1, 1) << 0 << false;
    // One step on either part is enough, and a negative one counts as much as a positive one.
    QTest::newRow("x5 imaginary alone") << Only(14, -1) << 5 << false;
    QTest::newRow("x5 real alone") << Only(6, 1) << 5 << false;
    QTest::newRow("x4 with x5 set") << Only(6, 1) << 4 << true;
}

void TstHarmonics::zeroHarmonics()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(int, Harmonic);
    QFETCH(bool, Zero);
    QCOMPARE(Harmonics::IsZero(Positions, Harmonic), Zero);
}

void TstHarmonics::idealIsLimitOfItsSeries_data()
{
    QTest::addColumn<TIdealWaveform>("Waveform");
    QTest::addColumn<double>("Tolerance");
    // The jumping waveforms converge as 1 / (terms x distance to the jump).
    QTest::newRow("square") << iwSquare << 1e-3;
    QTest::newRow("saw") << iwSaw << 1e-3;
    QTest::newRow("half sine") << iwHalfSine << 1e-5;
    QTest::newRow("triangle") << iwTriangle << 1e-5;
}

void TstHarmonics::idealIsLimitOfItsSeries()
{
    QFETCH(TIdealWaveform, Waveform);
    QFETCH(double, Tolerance);
    const TSeries Series = SeriesOf(Waveform);
    const QList<double> Skipped = Jumps(Waveform);
    // With 20000 terms and phases at least 0.1 from a jump, the error is about 1 / (20000 x 0.1) =
    // 5e-4, inside the 1e-3 allowed. Fewer terms or a narrower gap would use up that margin.
    constexpr int Terms = 20000;
    // Two periods from -pi, so negative phases and phases past 2 pi are covered as well. The step
    // has to keep off the corners: right at the triangle's peak the terms beyond 20000 still add
    // up to about 2.5e-5, more than its 1e-5.
    for (double t = -Pi; t <= 3 * Pi; t += 0.0973) {
        // fmod keeps the sign of its argument. Adding 2 pi first makes it at least pi, so the
        // result lies in 0 to 2 pi, as the jumps do.
        const double InPeriod = std::fmod(t + 2 * Pi, 2 * Pi);
        bool NearJump = false;
        for (double Jump : Skipped)
            NearJump = NearJump || std::abs(InPeriod - Jump) < 0.1;
        if (NearJump)
            continue;
        const double Sum = PartialSum(Series, Terms, t);
        const double Ideal = IdealValue(Waveform, t);
        QVERIFY2(Near(Ideal, Sum, Tolerance),
            qPrintable(QStringLiteral("t = %1: closed form %2, %3 terms %4")
                           .arg(t)
                           .arg(Ideal, 0, 'g', 10)
                           .arg(Terms)
                           .arg(Sum, 0, 'g', 10)));
    }
}

void TstHarmonics::seriesStartsAsThePresetDoes_data()
{
    QTest::addColumn<TIdealWaveform>("Waveform");
    QTest::addColumn<int>("Preset");
    QTest::newRow("square") << iwSquare << int(prSquare);
    QTest::newRow("saw") << iwSaw << int(prSaw);
    QTest::newRow("half sine") << iwHalfSine << int(prHalfSine);
    QTest::newRow("triangle") << iwTriangle << int(prTriangle);
}

// The stored positions are the series' first coefficients, rounded (the square's seventh, -16
// for -14.3, furthest off): a series of the wrong sign or phase would differ by far more.
void TstHarmonics::seriesStartsAsThePresetDoes()
{
    QFETCH(TIdealWaveform, Waveform);
    QFETCH(int, Preset);
    const TSeries Series = SeriesOf(Waveform);
    const TSliderPositions &P = Presets[std::size_t(Preset)];
    // Positions are whole hundredths: the half sine's constant is stored as 63 for 63.7, which 1.0
    // lets through.
    QVERIFY(Near(P[0], 100 * Series.Constant, 1.0));
    // Starts at 1 because x0 has been compared above and the series functions have no value at k =
    // 0. The x0 imaginary position is therefore not compared.
    for (int k = 1; k < Harmonics::Count; ++k) {
        QVERIFY2(Near(P[std::size_t(k)], 100 * Series.Cos(k), 2.0), qPrintable(QString::number(k)));
        QVERIFY2(
            Near(P[std::size_t(k + 8)], 100 * Series.Sin(k), 2.0), qPrintable(QString::number(k)));
    }
}

void TstHarmonics::idealAtKnownPoints_data()
{
    QTest::addColumn<TIdealWaveform>("Waveform");
    // X is the plot's x, turned into the phase 2 pi (X - 1) / 256: x = 65 is pi / 2 and x = 193 is
    // 3 pi / 2.
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Expected");
    QTest::newRow("square high at x = 1") << iwSquare << 1.0 << Pi / 4;
    // At a jump a Fourier series converges to the mean of the two sides, here (pi/4 - pi/4) / 2 =
    // 0, and the closed form must agree.
    QTest::newRow("square at its jump: the middle") << iwSquare << 65.0 << 0.0;
    QTest::newRow("square low at x = 129") << iwSquare << 129.0 << -Pi / 4;
    QTest::newRow("square second jump") << iwSquare << 193.0 << 0.0;
    QTest::newRow("square high again before x = 257") << iwSquare << 250.0 << Pi / 4;
    QTest::newRow("saw at its jump: the middle") << iwSaw << 1.0 << 0.0;
    // Between jumps the saw is (pi - t) / 2, and x = 2 is t = 2 pi / 256.
    QTest::newRow("saw just after the jump") << iwSaw << 2.0 << (Pi - 2 * Pi / 256) / 2;
    QTest::newRow("saw in the middle") << iwSaw << 129.0 << 0.0;
    QTest::newRow("saw falls to -pi/2") << iwSaw << 256.0 << (Pi - 2 * Pi * 255 / 256) / 2;
    QTest::newRow("saw second period") << iwSaw << 257.0 + 64 << Pi / 4;
    QTest::newRow("half sine peak") << iwHalfSine << 1.0 << 2.0;
    QTest::newRow("half sine off half") << iwHalfSine << 129.0 << 0.0;
    QTest::newRow("half sine at its corner") << iwHalfSine << 65.0 << 0.0;
    QTest::newRow("triangle peak at x = 65") << iwTriangle << 65.0 << Pi * Pi / 8;
    QTest::newRow("triangle trough at x = 193") << iwTriangle << 193.0 << -Pi * Pi / 8;
    QTest::newRow("triangle through zero at x = 129") << iwTriangle << 129.0 << 0.0;
    // x = 225 is 7 pi / 4, halfway between the trough at 3 pi / 2 and the zero at 2 pi, hence half
    // the trough's depth.
    QTest::newRow("triangle rising before x = 257") << iwTriangle << 225.0 << -Pi * Pi / 16;
    // X = -191 is the phase -3 pi / 2, a whole period before the peak at pi / 2.
    QTest::newRow("phase before the first period") << iwTriangle << 1.0 - 256 + 64 << Pi * Pi / 8;
    QTest::newRow("no waveform") << iwNone << 10.0 << 0.0;
}

void TstHarmonics::idealAtKnownPoints()
{
    QFETCH(TIdealWaveform, Waveform);
    QFETCH(double, X);
    QFETCH(double, Expected);
    const double Actual = IdealValue(Waveform, SamplePhase(X));
    QVERIFY2(Near(Actual, Expected, 1e-14), qPrintable(QString::number(Actual, 'g', 17)));
}

void TstHarmonics::storedWaveform_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TIdealWaveform>("Expected");
    QTest::newRow("square") << Presets[prSquare] << iwSquare;
    QTest::newRow("saw") << Presets[prSaw] << iwSaw;
    QTest::newRow("half sine") << Presets[prHalfSine] << iwHalfSine;
    QTest::newRow("triangle") << Presets[prTriangle] << iwTriangle;
    QTest::newRow("reset starts no series") << Presets[prReset] << iwNone;
    TSliderPositions Off = Presets[prSquare];
    // -14 is nearer to the true coefficient of -14.3 than the stored -16, yet it gives no match:
    // the positions are compared as stored, not by likeness to the series.
    Off[7] = -14;
    QTest::newRow("square with x7 at -14") << Off << iwNone;
    Off = Presets[prSaw];
    Off[8] = 1; // x0 imaginary: draws nothing, yet no longer the stored pattern
    QTest::newRow("saw with x0 imaginary set") << Off << iwNone;
}

void TstHarmonics::storedWaveform()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TIdealWaveform, Expected);
    QCOMPARE(StoredWaveform(Positions), Expected);
}

void TstHarmonics::presetNearestItsOwnIdeal_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TIdealWaveform>("Expected");
    QTest::newRow("square") << Presets[prSquare] << iwSquare;
    QTest::newRow("saw") << Presets[prSaw] << iwSaw;
    QTest::newRow("half sine") << Presets[prHalfSine] << iwHalfSine;
    QTest::newRow("triangle") << Presets[prTriangle] << iwTriangle;
}

void TstHarmonics::presetNearestItsOwnIdeal()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TIdealWaveform, Expected);
    const std::vector<double> Curve = DrawnCurve(Positions);
    // The first 256 values are exactly one period, so no phase weighs more than another.
    const double Own = RmsDifference(Curve.data(), 256, Expected);
    // Seven harmonics leave the saw's tail, sqrt(sum over k > 7 of 1 / 2k^2) = 0.26, the most.
    QVERIFY2(Own < 0.3, qPrintable(QString::number(Own)));
    // The limit on Own alone could not tell two similar waveforms apart, so it must also be
    // strictly smaller than the difference from each of the others.
    for (TIdealWaveform Other : { iwSquare, iwSaw, iwHalfSine, iwTriangle })
        if (Other != Expected) {
            const double Difference = RmsDifference(Curve.data(), 256, Other);
            QVERIFY2(Own < Difference,
                qPrintable(
                    QStringLiteral("own %1, waveform %2: %3").arg(Own).arg(Other).arg(Difference)));
        }
}

void TstHarmonics::statistics_data()
{
    QTest::addColumn<QVector<double>>("Samples");
    QTest::addColumn<double>("Max");
    QTest::addColumn<double>("Min");
    QTest::addColumn<double>("Mean");
    QTest::addColumn<double>("Rms");
    // Without samples all four figures are 0, with no division by the count and no leftover
    // starting value.
    QTest::newRow("empty") << QVector<double>() << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("one sample") << QVector<double> { -2.5 } << -2.5 << -2.5 << -2.5 << 2.5;
    QTest::newRow("flat") << QVector<double>(256, 1.5) << 1.5 << 1.5 << 1.5 << 1.5;
    // With all samples below 0, a maximum that started from 0 would stay there. The RMS is sqrt((1
    // + 9) / 2) = sqrt(5).
    QTest::newRow("all negative") << QVector<double> { -1.0, -3.0 } << -1.0 << -3.0 << -2.0
                                  << std::sqrt(5.0);
    QVector<double> Sine(256);
    for (int s = 0; s < 256; ++s)
        Sine[s] = std::sin(2 * Pi * s / 256);
    QTest::newRow("sine") << Sine << 1.0 << -1.0 << 0.0 << 1 / std::sqrt(2.0);
    const std::vector<double> Square = DrawnCurve(Presets[prSquare]);
    // Over a whole period a cosine of amplitude a adds a² / 2 to the mean square and nothing to
    // the mean. The amplitudes are the preset's positions over 100: 1, 0.33, 0.2 and 0.16.
    QTest::newRow("square preset")
        << QVector<double>(Square.begin(), Square.begin() + 256) << 0.9336 << -0.9336 << 0.0
        << std::sqrt((1 + 0.33 * 0.33 + 0.2 * 0.2 + 0.16 * 0.16) / 2);
    const std::vector<double> HalfSine = DrawnCurve(Presets[prHalfSine]);
    // The constant 0.63 is the mean and enters the mean square in full, the cosines by half. The
    // peak is at t = 0: 0.63 + 1 + 0.42 - 0.08 + 0.04 = 2.01.
    QTest::newRow("half sine preset")
        << QVector<double>(HalfSine.begin(), HalfSine.begin() + 256) << 2.01 << -0.0327 << 0.63
        << std::sqrt(0.63 * 0.63 + (1 + 0.42 * 0.42 + 0.08 * 0.08 + 0.04 * 0.04) / 2);
}

void TstHarmonics::statistics()
{
    QFETCH(QVector<double>, Samples);
    QFETCH(double, Max);
    QFETCH(double, Min);
    QFETCH(double, Mean);
    QFETCH(double, Rms);
    const TCurveStatistics S = CurveStatistics(Samples.data(), std::size_t(Samples.size()));
    const QString Got = QStringLiteral("max %1 min %2 mean %3 rms %4")
                            .arg(S.Max, 0, 'g', 12)
                            .arg(S.Min, 0, 'g', 12)
                            .arg(S.Mean, 0, 'g', 12)
                            .arg(S.Rms, 0, 'g', 12);
    // The presets' extremes are written to four decimals at most, so they get a wider tolerance
    // than the mean and the RMS, which the table gives as exact expressions.
    QVERIFY2(Near(S.Max, Max, 1e-4) && Near(S.Min, Min, 1e-4), qPrintable(Got));
    QVERIFY2(Near(S.Mean, Mean, 1e-12) && Near(S.Rms, Rms, 1e-12), qPrintable(Got));
}

void TstHarmonics::fitRange_data()
{
    QTest::addColumn<double>("Min");
    QTest::addColumn<double>("Max");
    QTest::addColumn<double>("Lo");
    QTest::addColumn<double>("Hi");
    // The margin is 5 % of the span on each side: a span of 2 adds 0.1 below and 0.1 above.
    QTest::newRow("symmetric") << -1.0 << 1.0 << -1.1 << 1.1;
    QTest::newRow("offset") << 0.0 << 2.0 << -0.1 << 2.1;
    // A flat curve has no span to take 5 % of, and equal ends would leave an empty range, so 0.5
    // is added on each side instead.
    QTest::newRow("flat curve: span 1 around it") << 0.7 << 0.7 << 0.2 << 1.2;
    QTest::newRow("flat at zero") << 0.0 << 0.0 << -0.5 << 0.5;
    // Bounds given in the wrong order must come out as the same range as the symmetric row, with
    // Lo below Hi.
    QTest::newRow("swapped bounds") << 1.0 << -1.0 << -1.1 << 1.1;
}

void TstHarmonics::fitRange()
{
    QFETCH(double, Min);
    QFETCH(double, Max);
    QFETCH(double, Lo);
    QFETCH(double, Hi);
    double L = 0.0;
    double H = 0.0;
    FitRange(Min, Max, L, H);
    QVERIFY2(Near(L, Lo, 1e-12) && Near(H, Hi, 1e-12),
        qPrintable(QStringLiteral("%1 .. %2").arg(L).arg(H)));
}

void TstHarmonics::readoutText_data()
{
    QTest::addColumn<double>("Value");
    QTest::addColumn<QString>("Text");
    QTest::newRow("negative") << -0.853 << QStringLiteral("-0.853");
    QTest::newRow("rounds") << 0.92906 << QStringLiteral("0.929");
    // Rounding to three decimals leaves zero, and the minus sign must go with the lost digits.
    QTest::newRow("tiny negative is no -0.000") << -0.0004 << QStringLiteral("0.000");
    QTest::newRow("minus one") << -1.0 << QStringLiteral("-1.000");
}

void TstHarmonics::readoutText()
{
    QFETCH(double, Value);
    QFETCH(QString, Text);
    QCOMPARE(ReadoutNumber(Value), Text);
    // All four fields hold the same value, so one text serves for both places of %1 in the
    // expected line.
    TCurveStatistics S { Value, Value, Value, Value };
    QCOMPARE(StatisticsLine1(S), QStringLiteral("max %1   min %1").arg(Text));
}

// Nothing here opens a window, so a core application without a GUI is enough. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstHarmonics)
#include "tst_harmonics.moc"
