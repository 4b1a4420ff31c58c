// The overshoot at the target's jumps, over the 256 samples of one period.

#include "GibbsOvershoot.h"
#include "Presets.h"
#include "TargetSeries.h"
#include "TermsMask.h"

#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TIdealWaveform)
Q_DECLARE_METATYPE(TPeriod)

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// The curve at sample S in long double, straight from the positions.
long double Curve(const TSliderPositions &P, int S)
{
    const long double T = 2.0L * Pi * S / 256.0L;
    long double F = P[0] / 100.0L;
    for (int K = 1; K < 8; ++K)
        F += P[std::size_t(K)] / 100.0L * std::cos(K * T)
            + P[std::size_t(K + 8)] / 100.0L * std::sin(K * T);
    return F;
}

// The overshoot written out for the two targets with jumps. Square: high at pi/4 on samples
// 0..63 and 193..255, low at -pi/4 on 65..191, jumps of pi/2 at samples 64 and 192. Saw tooth:
// one jump of pi at sample 0, high side pi/2 on samples 1..128, low side -pi/2 on 128..255.
long double Reference(const TSliderPositions &P, TIdealWaveform Target)
{
    long double Largest = 0.0L;
    for (int S = 0; S < 256; ++S) {
        const long double Y = Curve(P, S);
        if (Target == iwSquare) {
            if (S < 64 || S > 192)
                Largest = std::max(Largest, (Y - Pi / 4.0L) / (Pi / 2.0L));
            else if (S > 64 && S < 192)
                Largest = std::max(Largest, (-Pi / 4.0L - Y) / (Pi / 2.0L));
        } else {
            if (S >= 1 && S <= 128)
                Largest = std::max(Largest, (Y - Pi / 2.0L) / Pi);
            if (S >= 128)
                Largest = std::max(Largest, (-Pi / 2.0L - Y) / Pi);
        }
    }
    return 100.0L * Largest;
}

const char *const PresetNames[prCount] = { "reset", "square", "saw", "half sine", "triangle" };

} // namespace

class TstGibbsOvershoot : public QObject
{
    Q_OBJECT

private slots:
    // Each preset at every mask against the square and the saw tooth: a side taken the wrong way
    // round, a sample on the jump counted, or the wrong jump height gives another figure.
    void againstLongDouble_data();
    void againstLongDouble();
    // The figures a teacher sees: the stored presets' overshoot at all terms.
    void knownFigures_data();
    void knownFigures();
    // A target without jumps has no overshoot at all, not 0 %.
    void noJumpNoOvershoot_data();
    void noJumpNoOvershoot();
    // Only an excursion on the far side of the level counts: one sample past the low level
    // next to the square's falling jump is found, and a curve inside the levels gives 0.
    void singleExcursion();
};

void TstGibbsOvershoot::againstLongDouble_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TIdealWaveform>("Target");
    for (int P = 0; P < prCount; ++P)
        for (int UpTo = 0; UpTo <= TermsMask::All; ++UpTo) {
            const TSliderPositions Masked = TermsMask::Masked(Presets[std::size_t(P)], UpTo);
            QTest::addRow("%s up to x%d, square", PresetNames[P], UpTo) << Masked << iwSquare;
            QTest::addRow("%s up to x%d, saw", PresetNames[P], UpTo) << Masked << iwSaw;
        }
    TSliderPositions Loud {};
    Loud[1] = 100;
    Loud[3] = 100;
    Loud[9] = -100;
    QTest::newRow("large curve, square") << Loud << iwSquare;
    QTest::newRow("large curve, saw") << Loud << iwSaw;
}

void TstGibbsOvershoot::againstLongDouble()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TIdealWaveform, Target);
    const std::optional<double> Overshoot = GibbsOvershoot(SumPeriod(Positions), Target);
    QVERIFY(Overshoot.has_value());
    const double Expected = double(Reference(Positions, Target));
    QVERIFY2(std::abs(*Overshoot - Expected) <= 1e-9,
        qPrintable(
            QStringLiteral("%1 vs %2").arg(*Overshoot, 0, 'g', 17).arg(Expected, 0, 'g', 17)));
}

void TstGibbsOvershoot::knownFigures_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TIdealWaveform>("Target");
    QTest::addColumn<QString>("Percent");
    QTest::newRow("square preset") << Presets[prSquare] << iwSquare << QStringLiteral("9.43");
    QTest::newRow("saw preset") << Presets[prSaw] << iwSaw << QStringLiteral("2.29");
    QTest::newRow("square up to x1")
        << TermsMask::Masked(Presets[prSquare], 1) << iwSquare << QStringLiteral("13.66");
    QTest::newRow("nothing against square")
        << Presets[prReset] << iwSquare << QStringLiteral("0.00");
}

void TstGibbsOvershoot::knownFigures()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TIdealWaveform, Target);
    QFETCH(QString, Percent);
    QCOMPARE(
        QString::number(GibbsOvershoot(SumPeriod(Positions), Target).value(), 'f', 2), Percent);
}

void TstGibbsOvershoot::noJumpNoOvershoot_data()
{
    QTest::addColumn<TIdealWaveform>("Target");
    QTest::newRow("none") << iwNone;
    QTest::newRow("half sine") << iwHalfSine;
    QTest::newRow("triangle") << iwTriangle;
}

void TstGibbsOvershoot::noJumpNoOvershoot()
{
    QFETCH(TIdealWaveform, Target);
    QVERIFY(!GibbsOvershoot(SumPeriod(Presets[prSquare]), Target).has_value());
}

void TstGibbsOvershoot::singleExcursion()
{
    TPeriod Inside {};
    QCOMPARE(GibbsOvershoot(Inside, iwSquare).value(), 0.0);
    TPeriod Spike {};
    // Sample 70 is on the low side of the fall at 64: 0.1 below -pi/4 is 0.1 / (pi/2).
    Spike[70] = -M_PI / 4.0 - 0.1;
    // Sample 64 is on the jump and counts for neither side, however far out.
    Spike[64] = 100.0;
    const double Expected = 100.0 * 0.1 / (M_PI / 2.0);
    QVERIFY(std::abs(GibbsOvershoot(Spike, iwSquare).value() - Expected) < 1e-12);
}

QTEST_GUILESS_MAIN(TstGibbsOvershoot)
#include "tst_gibbsovershoot.moc"
