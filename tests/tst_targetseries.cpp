// The targets' series and the continuous RMS difference to them, checked against numerical
// integration of the targets themselves and the sum against the curve the program draws.

#include "CurveStatistics.h"
#include "Fourier.h"
#include "Presets.h"
#include "RecordingPlotSink.h"
#include "SynthesisCycle.h"
#include "TargetSeries.h"
#include "TermsMask.h"
#include "VerifyNear.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TIdealWaveform)

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// The integral of F over [0, 2 pi] by five-point Gauss-Legendre on 64 panels in each quarter:
// every target is smooth between multiples of pi/2, so no panel straddles a jump or a corner.
long double Integral(const std::function<long double(long double)> &F)
{
    static const long double Nodes[5] = { -0.9061798459386639927976L, -0.5384693101056830910363L,
        0.0L, 0.5384693101056830910363L, 0.9061798459386639927976L };
    static const long double Weights[5] = { 0.2369268850561890875143L, 0.4786286704993664680413L,
        0.5688888888888888888889L, 0.4786286704993664680413L, 0.2369268850561890875143L };
    constexpr int Panels = 4 * 64;
    const long double Width = 2.0L * Pi / Panels;
    long double Sum = 0.0L;
    for (int P = 0; P < Panels; ++P) {
        const long double Middle = (P + 0.5L) * Width;
        for (int N = 0; N < 5; ++N)
            Sum += Weights[N] * F(Middle + Nodes[N] * Width / 2.0L);
    }
    return Sum * Width / 2.0L;
}

// The target inside a panel (never on a jump, so the value is the side's own).
long double Target(TIdealWaveform Waveform, long double T)
{
    return IdealValue(Waveform, double(T));
}

// f(t) = a0 + sum (a_k cos kt + b_k sin kt), a_k and b_k the positions / 100, in long double.
long double Sum(const TSliderPositions &P, long double T)
{
    long double F = P[0] / 100.0L;
    for (int K = 1; K < 8; ++K)
        F += P[std::size_t(K)] / 100.0L * std::cos(K * T)
            + P[std::size_t(K + 8)] / 100.0L * std::sin(K * T);
    return F;
}

TSliderPositions RandomPositions(quint32 Seed)
{
    QRandomGenerator Random(Seed);
    TSliderPositions P {};
    for (auto &Position : P)
        Position = std::int16_t(Random.bounded(-100, 101));
    return P;
}

const char *const PresetNames[prCount] = { "reset", "square", "saw", "half sine", "triangle" };
const char *const TargetNames[] = { "none", "square", "saw", "half sine", "triangle" };
constexpr TIdealWaveform Targets[] = { iwNone, iwSquare, iwSaw, iwHalfSine, iwTriangle };

} // namespace

class TstTargetSeries : public QObject
{
    Q_OBJECT

private slots:
    // A closed form with a wrong sign, a missing factor or a term at the wrong harmonic is not
    // the series of the waveform the target draws.
    void termsAreTheTargetsSeries_data();
    void termsAreTheTargetsSeries();
    // A wrong mean square leaves a wrong tail above x7 in the RMS difference.
    void meanSquare_data();
    void meanSquare();
    // The Parseval sum must equal the integral of the squared difference over one continuous
    // period, for every preset against every target and with masks.
    void continuousRms_data();
    void continuousRms();
    // The stored Square preset: 0.177 continuous where the samples with the jumps at 0 say 0.163.
    void squarePresetFigures();
    // The convention f(t) = a0 + sum (a_k cos kt + b_k sin kt) at t = 2 pi (x - 1) / 256 must
    // be the curve the program's own cycle draws; a flipped sine sign or a shifted phase is not.
    void sumIsTheDrawnCurve_data();
    void sumIsTheDrawnCurve();
    // A jump listed where the target has none, or a side's level wrong, misleads the overshoot.
    void jumpsAreWhereTheTargetJumps_data();
    void jumpsAreWhereTheTargetJumps();
};

void TstTargetSeries::termsAreTheTargetsSeries_data()
{
    QTest::addColumn<TIdealWaveform>("Waveform");
    for (int W = 0; W < 5; ++W)
        QTest::newRow(TargetNames[W]) << Targets[W];
}

void TstTargetSeries::termsAreTheTargetsSeries()
{
    QFETCH(TIdealWaveform, Waveform);
    for (int K = 0; K <= 15; ++K) {
        const long double Weight = K == 0 ? 1.0L / (2.0L * Pi) : 1.0L / Pi;
        const long double Cos = Weight
            * Integral([&](long double T) { return Target(Waveform, T) * std::cos(K * T); });
        const long double Sin = Weight
            * Integral([&](long double T) { return Target(Waveform, T) * std::sin(K * T); });
        const TSeriesTerm Term = TargetTerm(Waveform, K);
        VERIFY_NEAR(Term.Cos, Cos, 1e-12);
        VERIFY_NEAR(Term.Sin, Sin, 1e-12);
    }
    QCOMPARE(TargetTerm(Waveform, -1).Cos, 0.0);
    QCOMPARE(TargetTerm(Waveform, -1).Sin, 0.0);
}

void TstTargetSeries::meanSquare_data()
{
    termsAreTheTargetsSeries_data();
}

void TstTargetSeries::meanSquare()
{
    QFETCH(TIdealWaveform, Waveform);
    const long double Mean = Integral([&](long double T) {
        const long double G = Target(Waveform, T);
        return G * G;
    }) / (2.0L * Pi);
    VERIFY_NEAR(TargetMeanSquare(Waveform), Mean, 1e-13);
}

void TstTargetSeries::continuousRms_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TIdealWaveform>("Waveform");
    for (int P = 0; P < prCount; ++P)
        for (int W = 0; W < 5; ++W)
            QTest::addRow("%s against %s", PresetNames[P], TargetNames[W])
                << Presets[std::size_t(P)] << Targets[W];
    for (int UpTo = 0; UpTo <= TermsMask::All; ++UpTo) {
        QTest::addRow("square up to x%d", UpTo)
            << TermsMask::Masked(Presets[prSquare], UpTo) << iwSquare;
        QTest::addRow("saw up to x%d", UpTo) << TermsMask::Masked(Presets[prSaw], UpTo) << iwSaw;
    }
    for (quint32 Seed = 1; Seed <= 4; ++Seed)
        QTest::addRow("random %u against half sine", Seed) << RandomPositions(Seed) << iwHalfSine;
    // The x0 imaginary slider is not drawn and must not count.
    TSliderPositions Imaginary0 {};
    Imaginary0[8] = 100;
    QTest::newRow("x0 imaginary alone") << Imaginary0 << iwNone;
}

void TstTargetSeries::continuousRms()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TIdealWaveform, Waveform);
    const long double MeanSquare = Integral([&](long double T) {
        const long double D = Sum(Positions, T) - Target(Waveform, T);
        return D * D;
    }) / (2.0L * Pi);
    VERIFY_NEAR(ContinuousRmsDifference(Positions, Waveform), std::sqrt(MeanSquare), 1e-9);
}

void TstTargetSeries::squarePresetFigures()
{
    const double Continuous = ContinuousRmsDifference(Presets[prSquare], iwSquare);
    QCOMPARE(QString::number(Continuous, 'f', 3), QStringLiteral("0.177"));
    const TPeriod Curve = SumPeriod(Presets[prSquare]);
    const double Sampled = RmsDifference(Curve.data(), Curve.size(), iwSquare);
    QCOMPARE(QString::number(Sampled, 'f', 3), QStringLiteral("0.163"));
}

void TstTargetSeries::sumIsTheDrawnCurve_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    for (int P = 0; P < prCount; ++P)
        QTest::newRow(PresetNames[P]) << Presets[std::size_t(P)];
    TSliderPositions Sine {};
    Sine[9] = 100; // x1 imaginary: 0 at x = 1, 1.0 at x = 65
    QTest::newRow("x1 sine") << Sine;
    for (quint32 Seed = 1; Seed <= 4; ++Seed)
        QTest::addRow("random %u", Seed) << RandomPositions(Seed);
}

void TstTargetSeries::sumIsTheDrawnCurve()
{
    QFETCH(TSliderPositions, Positions);
    TFastFourier Fourier;
    TRecordingPlotSink Sink;
    RunSynthesisCycle(Positions, Fourier, true, Sink);
    const std::vector<double> Drawn = Sink.Curve();
    QCOMPARE(Drawn.size(), std::size_t(512));
    const TPeriod Period = SumPeriod(Positions);
    for (int X = 1; X <= 512; ++X) {
        const long double T = 2.0L * Pi * (X - 1) / 256.0L;
        VERIFY_NEAR(Drawn[std::size_t(X - 1)], Sum(Positions, T), 1e-12);
        VERIFY_NEAR(Period[std::size_t((X - 1) % 256)], Drawn[std::size_t(X - 1)], 1e-12);
    }
}

void TstTargetSeries::jumpsAreWhereTheTargetJumps_data()
{
    termsAreTheTargetsSeries_data();
}

void TstTargetSeries::jumpsAreWhereTheTargetJumps()
{
    QFETCH(TIdealWaveform, Waveform);
    const std::vector<TTargetJump> Jumps = TargetJumps(Waveform);
    for (const TTargetJump &Jump : Jumps) {
        VERIFY_NEAR(IdealValue(Waveform, Jump.Phase - 1e-9), Jump.Before, 1e-8);
        VERIFY_NEAR(IdealValue(Waveform, Jump.Phase + 1e-9), Jump.After, 1e-8);
    }
    // Nowhere else does the target move by more than its slope allows between close phases.
    constexpr int Steps = 1 << 16;
    for (int S = 0; S < Steps; ++S) {
        const double T0 = 2.0 * M_PI * S / Steps;
        const double T1 = 2.0 * M_PI * (S + 1) / Steps;
        const double Step = std::abs(IdealValue(Waveform, T1) - IdealValue(Waveform, T0));
        bool NearJump = false;
        for (const TTargetJump &Jump : Jumps)
            NearJump = NearJump || std::abs(std::remainder(Jump.Phase - T0, 2.0 * M_PI)) < 2e-4
                || std::abs(std::remainder(Jump.Phase - T1, 2.0 * M_PI)) < 2e-4;
        QVERIFY2(NearJump || Step < 1e-3, qPrintable(QStringLiteral("jump at %1").arg(T0)));
    }
}

QTEST_GUILESS_MAIN(TstTargetSeries)
#include "tst_targetseries.moc"
