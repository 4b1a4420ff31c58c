// The plain look puts the ideal waveform's dashes back from pixels kept after QPainter drew them
// once: a dash shifted, a pixel lost or one set outside the clip shows as a difference from
// QPainter's own line, drawn here into an image the kept pixels cannot be written into.

#include "CommandList.h"
#include "IdealLayer.h"
#include "PlotChart.h"
#include "umainfrm.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// The pixels that are not white, as "x,y".
QStringList Inked(const QImage &Image, const QRect &Within)
{
    QStringList Result;
    for (int y = Within.top(); y <= Within.bottom(); ++y)
        for (int x = Within.left(); x <= Within.right(); ++x)
            if ((Image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                Result << QStringLiteral("%1,%2").arg(x).arg(y);
    return Result;
}

} // namespace

class TstIdealPixels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptDashesMatchQPainter_data();
    void keptDashesMatchQPainter();

private:
    // The layer painted on a white image of Format over the chart's size, clipped to Clip.
    QImage Painted(QImage::Format Format, const QRect &Clip) const;

    TForm1 *FForm = nullptr;
    TIdealLayer *FIdeal = nullptr;
};

void TstIdealPixels::init()
{
    FForm = new TForm1;
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    FIdeal = FForm->findChild<TIdealLayer *>();
    QVERIFY(FIdeal);
}

void TstIdealPixels::cleanup()
{
    delete FForm;
    FForm = nullptr;
    FIdeal = nullptr;
}

QImage TstIdealPixels::Painted(QImage::Format Format, const QRect &Clip) const
{
    const TPlotChart *Chart = FForm->PlotChart1;
    QImage Image(Chart->size(), Format);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setClipRect(Clip);
    FIdeal->PaintLayer(Painter, Chart->MapX(), Chart->MapY(), Chart->PlotArea());
    return Image;
}

void TstIdealPixels::keptDashesMatchQPainter_data()
{
    QTest::addColumn<QString>("Preset");
    for (const char *Preset : { "BButSquare", "BButTriangle", "BButSaw", "BButHalfSine" })
        QTest::newRow(Preset) << QString::fromLatin1(Preset);
}

void TstIdealPixels::keptDashesMatchQPainter()
{
    QFETCH(QString, Preset);
    auto *Button = FForm->findChild<QPushButton *>(Preset);
    QVERIFY(Button);
    Button->click();
    QVERIFY(FIdeal->HasTarget());
    // Enabled only once there is a target.
    QAction *Show = FForm->CommandList()->Find(QStringLiteral("ShowIdealCommand"));
    QVERIFY(Show);
    Show->trigger();
    QVERIFY(Show->isChecked());
    const QRect Area = FForm->PlotChart1->PlotArea();
    // 16 bits a pixel: the raster writer cannot reach it, QPainter draws the dashes itself.
    const QImage Drawn = Painted(QImage::Format_RGB16, Area);
    const QStringList Expected = Inked(Drawn, Area);
    QVERIFY(Expected.size() > Area.width() / 3);
    const QImage Kept = Painted(QImage::Format_RGB32, Area);
    QCOMPARE(Inked(Kept, Area), Expected);
    for (const QString &At : Expected) {
        const QStringList XY = At.split(QLatin1Char(','));
        QCOMPARE(QColor(Kept.pixel(XY[0].toInt(), XY[1].toInt())), TIdealLayer::Color());
    }
    // A repaint of a band only: the same dashes there, nothing outside it.
    const QRect Band(Area.left() + Area.width() / 3, Area.top(), Area.width() / 4, Area.height());
    const QImage Part = Painted(QImage::Format_RGB32, Band);
    QCOMPARE(Inked(Part, Band), Inked(Drawn, Band));
    QCOMPARE(Inked(Part, QRect(QPoint(0, 0), Part.size())).size(), Inked(Drawn, Band).size());
}

QTEST_MAIN(TstIdealPixels)
#include "tst_idealpixels.moc"
