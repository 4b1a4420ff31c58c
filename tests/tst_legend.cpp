#include "HarmonicLabel.h"
#include "HarmonicPalette.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QTest>

#include <cmath>

namespace {

// How far the pixel of Image in the column strip around Centre nearest to Color is from it,
// as the largest difference of a component.
int NearestInk(const QImage &Image, qreal Centre, qreal HalfWidth, QColor Color)
{
    int Best = 255;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = int(std::ceil(Centre - HalfWidth)); X < int(Centre + HalfWidth); ++X) {
            if (X < 0 || X >= Image.width())
                continue;
            const QColor Pixel = Image.pixelColor(X, Y);
            Best = std::min(Best,
                std::max(
                    { std::abs(Pixel.red() - Color.red()), std::abs(Pixel.green() - Color.green()),
                        std::abs(Pixel.blue() - Color.blue()) }));
        }
    return Best;
}

} // namespace

class TstLegend : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup() { DestroyWindow(); }

    // With Show Harmonics on, each name under a slider is drawn in its harmonic's colour, x0's
    // grey too; off, every name is back in the label's own colour.
    void namesTakeTheHarmonicsColours_data();
    void namesTakeTheHarmonicsColours();
};

void TstLegend::namesTakeTheHarmonicsColours_data()
{
    QTest::addColumn<int>("Harmonic");
    for (int Harmonic = 0; Harmonic < int(HarmonicPalette::Colors.size()); ++Harmonic)
        QTest::addRow("x%d", Harmonic) << Harmonic;
}

void TstLegend::namesTakeTheHarmonicsColours()
{
    QFETCH(int, Harmonic);
    QVERIFY(ShowExposed());
    auto *Label = FForm->findChild<THarmonicLabel *>(QStringLiteral("Label1"));
    QVERIFY(Label);
    const QColor Color(QRgb(HarmonicPalette::Colors[std::size_t(Harmonic)]));
    const qreal Centre = Label->ColumnCentres().value(Harmonic);
    // Half a column: the strip holds this name's ink and none of its neighbours'.
    const qreal HalfWidth = (Label->ColumnCentres()[1] - Label->ColumnCentres()[0]) / 2;
    // Font smoothing may lighten the edges; the ink's core keeps the colour.
    constexpr int Tolerance = 24;
    const int Before = NearestInk(Label->grab().toImage(), Centre, HalfWidth, Color);
    QVERIFY2(Before > Tolerance, qPrintable(QString::number(Before)));

    FForm->findChild<QAction *>(QStringLiteral("ShowHarmonicsCommand"))->trigger();
    const int On = NearestInk(Label->grab().toImage(), Centre, HalfWidth, Color);
    QVERIFY2(On <= Tolerance, qPrintable(QString::number(On)));
    QCOMPARE(Label->text(), QStringLiteral("x0    x1    x2   x3   x4    x5   x6    x7"));

    FForm->findChild<QAction *>(QStringLiteral("ShowHarmonicsCommand"))->trigger();
    QCOMPARE(NearestInk(Label->grab().toImage(), Centre, HalfWidth, Color), Before);
}

QTEST_MAIN(TstLegend)
#include "tst_legend.moc"
