// The harmonics' colours: contrast against the white plot, and how far apart they stay for
// normal vision and the three dichromacies.

#include "HarmonicPalette.h"
#include "VerifyNear.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(TLab)
Q_DECLARE_METATYPE(TColorVision)

namespace {

const char *const VisionNames[] = { "normal", "protanopia", "deuteranopia", "tritanopia" };

} // namespace

class TstHarmonicPalette : public QObject
{
    Q_OBJECT

private slots:
    // The published test pairs of Sharma, Wu and Dalal (2005) catch every slip in the hue
    // averaging, the rotation term and the chroma correction, in either order of the pair.
    void ciede2000_data();
    void ciede2000();
    // A luminance without linearisation or with other weights gives other ratios than the ones
    // measured on the program's former colours.
    void contrast_data();
    void contrast();
    // A simulation that leaves out the linearisation or the clamp moves greys and white, which no
    // dichromat sees changed; a swapped matrix changes pure red.
    void simulation_data();
    void simulation();
    // Every harmonic's colour stands out from the white plot area by 3:1.
    void paletteContrast();
    // Any two harmonics, and each against the navy sum, stay 15 or more apart in every vision.
    void paletteDistinct_data();
    void paletteDistinct();
};

void TstHarmonicPalette::ciede2000_data()
{
    QTest::addColumn<TLab>("First");
    QTest::addColumn<TLab>("Second");
    QTest::addColumn<double>("Expected");
    // clang-format off
    const double Pairs[][7] = {
        { 50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425 },
        { 50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615 },
        { 50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412 },
        { 50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000 },
        { 50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669 },
        { 50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195 },
        { 50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045 },
        { 50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065 },
        { 50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492 },
        { 50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977 },
        { 50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030 },
        { 50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000 },
        { 50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000 },
        { 60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644 },
        { 63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630 },
        { 61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731 },
        { 35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645 },
        { 22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373 },
        { 36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146 },
        { 90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441 },
        { 90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381 },
        { 6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377 },
        { 2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082 },
    };
    // clang-format on
    int Number = 0;
    for (const auto &P : Pairs) {
        ++Number;
        const TLab First { P[0], P[1], P[2] };
        const TLab Second { P[3], P[4], P[5] };
        QTest::addRow("pair %d", Number) << First << Second << P[6];
        QTest::addRow("pair %d reversed", Number) << Second << First << P[6];
    }
    QTest::newRow("same colour") << TLab { 40.0, 10.0, -20.0 } << TLab { 40.0, 10.0, -20.0 } << 0.0;
}

void TstHarmonicPalette::ciede2000()
{
    QFETCH(TLab, First);
    QFETCH(TLab, Second);
    QFETCH(double, Expected);
    VERIFY_NEAR(Ciede2000(First, Second), Expected, 5e-5);
}

void TstHarmonicPalette::contrast_data()
{
    QTest::addColumn<uint>("Color");
    QTest::addColumn<double>("Expected");
    QTest::addColumn<double>("Tolerance");
    QTest::newRow("black") << 0x000000u << 21.0 << 1e-12;
    QTest::newRow("white") << 0xFFFFFFu << 1.0 << 1e-12;
    // The measured figures of the colours the program used before.
    QTest::newRow("old x0 grey") << 0x999999u << 2.85 << 0.005;
    QTest::newRow("old x1 orange") << 0xE69F00u << 2.25 << 0.005;
    QTest::newRow("old x2 sky blue") << 0x56B4E9u << 2.31 << 0.005;
    QTest::newRow("old x4 dark yellow") << 0xB8A000u << 2.60 << 0.005;
    QTest::newRow("navy") << 0x000080u << 16.0 << 0.5;
}

void TstHarmonicPalette::contrast()
{
    QFETCH(uint, Color);
    QFETCH(double, Expected);
    QFETCH(double, Tolerance);
    VERIFY_NEAR(ContrastRatio(Color, HarmonicPalette::White), Expected, Tolerance);
    VERIFY_NEAR(ContrastRatio(HarmonicPalette::White, Color), Expected, Tolerance);
}

void TstHarmonicPalette::simulation_data()
{
    QTest::addColumn<TColorVision>("Vision");
    for (int V = 0; V < 4; ++V)
        QTest::newRow(VisionNames[V]) << TColorVision(V);
}

void TstHarmonicPalette::simulation()
{
    QFETCH(TColorVision, Vision);
    const TLab White = SimulatedLab(0xFFFFFF, Vision);
    VERIFY_NEAR(White.L, 100.0, 0.01);
    VERIFY_NEAR(std::hypot(White.A, White.B), 0.0, 0.5);
    for (std::uint32_t Grey : { 0x202020u, 0x808080u, 0xC0C0C0u }) {
        const TLab Seen = SimulatedLab(Grey, Vision);
        const TLab Normal = SimulatedLab(Grey, cvNormal);
        QVERIFY2(Ciede2000(Seen, Normal) < 0.5, qPrintable(QString::number(Grey, 16)));
    }
    // Pure red: linear (1, 0, 0) becomes the matrix's first column, clamped.
    const double Column[4][3] = { { 1.0, 0.0, 0.0 }, { 0.152286, 0.114503, 0.0 },
        { 0.367322, 0.280085, 0.0 }, { 1.0, 0.0, 0.004733 } };
    const double *C = Column[Vision];
    // Y of that linear colour gives L*.
    const double Y = 0.2126 * C[0] + 0.7152 * C[1] + 0.0722 * C[2];
    const double Expected = Y > 216.0 / 24389.0 ? 116.0 * std::cbrt(Y) - 16.0 : Y * 24389.0 / 27.0;
    VERIFY_NEAR(SimulatedLab(0xFF0000, Vision).L, Expected, 1e-9);
}

void TstHarmonicPalette::paletteContrast()
{
    for (int K = 0; K < 8; ++K) {
        const double Ratio = ContrastRatio(HarmonicPalette::Colors[std::size_t(K)], 0xFFFFFF);
        QVERIFY2(Ratio >= 3.0, qPrintable(QStringLiteral("x%1: %2").arg(K).arg(Ratio)));
    }
}

void TstHarmonicPalette::paletteDistinct_data()
{
    simulation_data();
}

void TstHarmonicPalette::paletteDistinct()
{
    QFETCH(TColorVision, Vision);
    const auto &Colors = HarmonicPalette::Colors;
    const double Harmonics = SmallestDifference(Colors.data(), int(Colors.size()), Vision);
    std::array<std::uint32_t, 9> WithSum {};
    std::copy(Colors.begin(), Colors.end(), WithSum.begin());
    WithSum[8] = HarmonicPalette::Sum;
    const double All = SmallestDifference(WithSum.data(), int(WithSum.size()), Vision);
    qInfo("%s: smallest CIEDE2000 between harmonics %.2f, with the sum %.2f", VisionNames[Vision],
        Harmonics, All);
    QVERIFY2(Harmonics >= 15.0, qPrintable(QString::number(Harmonics)));
    QVERIFY2(All >= 15.0, qPrintable(QString::number(All)));
}

QTEST_GUILESS_MAIN(TstHarmonicPalette)
#include "tst_harmonicpalette.moc"
