// The terms mask: which positions enter the sum "up to xN".

#include "Presets.h"
#include "TermsMask.h"

#include <QTest>

Q_DECLARE_METATYPE(TSliderPositions)

namespace {

// Every slider at a different non-zero position, so a wrongly kept or dropped one shows.
TSliderPositions AllDifferent()
{
    TSliderPositions P {};
    for (int S = 0; S < Synthesis::SliderCount; ++S)
        P[std::size_t(S)] = std::int16_t(S % 2 == 0 ? 10 + S : -10 - S);
    return P;
}

} // namespace

class TstTermsMask : public QObject
{
    Q_OBJECT

private slots:
    // A mask that drops x0, keeps one harmonic too many or too few, or masks only the cosine row
    // leaves the wrong positions in the sum.
    void masked_data();
    void masked();
    // Out-of-range masks and indices must neither crash nor mask something unexpected.
    void outOfRange_data();
    void outOfRange();
};

void TstTermsMask::masked_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<int>("UpTo");
    QTest::addColumn<TSliderPositions>("Expected");
    const TSliderPositions P = AllDifferent();
    // clang-format off
    QTest::newRow("x0 alone") << P << 0 << TSliderPositions{
        10, 0, 0, 0, 0, 0, 0, 0,   18, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("up to x1") << P << 1 << TSliderPositions{
        10, -11, 0, 0, 0, 0, 0, 0,   18, -19, 0, 0, 0, 0, 0, 0};
    QTest::newRow("up to x2") << P << 2 << TSliderPositions{
        10, -11, 12, 0, 0, 0, 0, 0,   18, -19, 20, 0, 0, 0, 0, 0};
    QTest::newRow("up to x3") << P << 3 << TSliderPositions{
        10, -11, 12, -13, 0, 0, 0, 0,   18, -19, 20, -21, 0, 0, 0, 0};
    QTest::newRow("up to x4") << P << 4 << TSliderPositions{
        10, -11, 12, -13, 14, 0, 0, 0,   18, -19, 20, -21, 22, 0, 0, 0};
    QTest::newRow("up to x5") << P << 5 << TSliderPositions{
        10, -11, 12, -13, 14, -15, 0, 0,   18, -19, 20, -21, 22, -23, 0, 0};
    QTest::newRow("up to x6") << P << 6 << TSliderPositions{
        10, -11, 12, -13, 14, -15, 16, 0,   18, -19, 20, -21, 22, -23, 24, 0};
    QTest::newRow("all terms") << P << 7 << P;
    QTest::newRow("square up to x3") << Presets[prSquare] << 3 << TSliderPositions{
        0, 100, 0, -33, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("saw up to x2") << Presets[prSaw] << 2 << TSliderPositions{
        0, 0, 0, 0, 0, 0, 0, 0,   0, 100, 50, 0, 0, 0, 0, 0};
    // clang-format on
}

void TstTermsMask::masked()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(int, UpTo);
    QFETCH(TSliderPositions, Expected);
    QCOMPARE(TermsMask::Masked(Positions, UpTo), Expected);
    for (int S = 0; S < Synthesis::SliderCount; ++S)
        QCOMPARE(TermsMask::SliderInSum(S, UpTo), S % Synthesis::TermCount <= UpTo);
}

void TstTermsMask::outOfRange_data()
{
    QTest::addColumn<int>("UpTo");
    QTest::addColumn<int>("ActsAs");
    QTest::newRow("below 0 is x0 alone") << -1 << 0;
    QTest::newRow("far below") << -32768 << 0;
    QTest::newRow("above 7 is all") << 8 << 7;
    QTest::newRow("far above") << 1000000 << 7;
}

void TstTermsMask::outOfRange()
{
    QFETCH(int, UpTo);
    QFETCH(int, ActsAs);
    const TSliderPositions P = AllDifferent();
    QCOMPARE(TermsMask::Clamped(UpTo), ActsAs);
    QCOMPARE(TermsMask::Masked(P, UpTo), TermsMask::Masked(P, ActsAs));
    // Harmonics and sliders that do not exist are in no sum.
    QVERIFY(!TermsMask::InSum(-1, UpTo));
    QVERIFY(!TermsMask::InSum(8, UpTo));
    QVERIFY(!TermsMask::SliderInSum(-1, UpTo));
    QVERIFY(!TermsMask::SliderInSum(16, UpTo));
}

QTEST_GUILESS_MAIN(TstTermsMask)
#include "tst_termsmask.moc"
