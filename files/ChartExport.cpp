#include "ChartExport.h"

#include "Colors.h"
#include "ExportModule.h"
#include "PlotChart.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

class TExportText
{
    Q_DECLARE_TR_FUNCTIONS(ChartExport)
};

// The resolution at which one chart pixel is one device unit of a vector file: CSS's 96 dpi,
// which SVG viewers and PDF readers at 100 % show at the size of the screen.
constexpr int VectorDpi = 96;

QString CannotWrite(const QString &Path, const QString &Reason)
{
    return TExportText::tr("%1: cannot be written (%2); a file already there is left as it was")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

QSize ImagePixels(const QWidget &Chart)
{
    return (QSizeF(Chart.size()) * Chart.devicePixelRatioF()).toSize();
}

// Paints into memory first: the file is then written in one piece, or not at all.
void Write(const QString &Path, const std::function<bool(QIODevice &Device)> &Writer)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    const QString Message = Writer(Buffer)
        ? WriteFileSafely(Path, Bytes)
        : CannotWrite(Path, TExportText::tr("the chart could not be painted"));
    if (!Message.isEmpty())
        throw EExportError(Message.toStdString());
}

// The program's font has bitmaps only, which a PDF cannot embed and an SVG viewer may not have:
// while a vector file is painted, the chart takes an outline font of the same pixel size, so
// the labels are laid out in the font the file shows them in.
class TVectorFont
{
public:
    explicit TVectorFont(QWidget &Chart)
        : FChart(Chart)
        , FOwnFont(Chart.testAttribute(Qt::WA_SetFont))
        , FFont(Chart.font())
    {
        const QFont Outline = OutlineFont(FFont);
        if (Outline == FFont)
            return;
        FChart.setFont(Outline);
        FChanged = true;
    }
    ~TVectorFont()
    {
        if (!FChanged)
            return;
        // An inherited font is inherited again (an empty QFont clears Qt::WA_SetFont), so later
        // changes of the window's font reach it.
        FChart.setFont(FOwnFont ? FFont : QFont());
    }
    TVectorFont(const TVectorFont &) = delete;
    TVectorFont &operator=(const TVectorFont &) = delete;

private:
    QWidget &FChart;
    const bool FOwnFont;
    const QFont FFont;
    bool FChanged = false;
};

// Paints the chart on Device as QWidget::render does: through its own paint code, which draws
// shapes and text, not pixels, on a device that is not a raster image.
bool RenderVectors(QPaintDevice &Device, QWidget &Chart, const QRectF &Area)
{
    const TVectorFont Font(Chart);
    QPainter Painter;
    if (!Painter.begin(&Device))
        return false;
    PaintChartInto(Painter, Chart, Area);
    return Painter.end();
}

// The export module, or EExportError with Failure(why it is missing).
TExportModule &Module(const std::function<QString(const QString &Why)> &Failure)
{
    QString Why;
    TExportModule *Loaded = LoadExportModule(&Why);
    if (!Loaded)
        throw EExportError(Failure(Why).toStdString());
    return *Loaded;
}

TExportModule::TChartPainter VectorPainter(QWidget &Chart)
{
    return [&Chart](QPaintDevice &Device) {
        return RenderVectors(Device, Chart, QRectF(QPointF(0, 0), Chart.size()));
    };
}

// On paper the chart stands on white: the window's grey around the plot area, and the shadow's,
// are the screen's look. The chart's own colours come back at the end.
class TPrintLook
{
public:
    explicit TPrintLook(TPlotChart &Chart)
        : FChart(Chart)
        , FWind(Chart.WindColor())
        , FShadow(Chart.ShadowColor())
        , FShadowBak(Chart.ShadowBakColor())
    {
        FChart.SetWindColor(clWhite);
        FChart.SetShadowColor(clWhite);
        FChart.SetShadowBakColor(clWhite);
    }
    ~TPrintLook()
    {
        FChart.SetWindColor(FWind);
        FChart.SetShadowColor(FShadow);
        FChart.SetShadowBakColor(FShadowBak);
    }
    TPrintLook(const TPrintLook &) = delete;
    TPrintLook &operator=(const TPrintLook &) = delete;

private:
    TPlotChart &FChart;
    const TColor FWind;
    const TColor FShadow;
    const TColor FShadowBak;
};

} // namespace

QString ChartImageTooLarge(const QWidget &Chart)
{
    const QSize Pixels = ImagePixels(Chart);
    if (Pixels.width() <= ChartExport::MaxImageSide && Pixels.height() <= ChartExport::MaxImageSide
        && qint64(Pixels.width()) * Pixels.height() <= ChartExport::MaxImagePixels)
        return QString();
    return TExportText::tr("the image would be %1 x %2 pixels, more than %3 a side or %4 "
                           "megapixels; a smaller QT_SCALE_FACTOR gives a smaller image")
        .arg(Pixels.width())
        .arg(Pixels.height())
        .arg(ChartExport::MaxImageSide)
        .arg(ChartExport::MaxImagePixels / 1'000'000);
}

QImage ChartImage(QWidget &Chart)
{
    const QString TooLarge = ChartImageTooLarge(Chart);
    if (!TooLarge.isEmpty())
        throw EExportError(
            TExportText::tr("The chart cannot be copied: %1.").arg(TooLarge).toStdString());
    return Chart.grab().toImage();
}

void WriteChartPng(QWidget &Chart, const QString &Path)
{
    const QString TooLarge = ChartImageTooLarge(Chart);
    if (!TooLarge.isEmpty())
        throw EExportError(CannotWrite(Path, TooLarge).toStdString());
    const QImage Image = Chart.grab().toImage();
    Write(Path, [&Image](QIODevice &Device) { return QImageWriter(&Device, "png").write(Image); });
}

void WriteChartSvg(
    QWidget &Chart, const QString &Path, const QString &Title, const QString &Description)
{
    TExportModule &Svg = Module([&Path](const QString &Why) { return CannotWrite(Path, Why); });
    Write(Path, [&](QIODevice &Device) {
        return Svg.WriteSvg(
            Device, Chart.size(), VectorDpi, Title, Description, VectorPainter(Chart));
    });
}

void WritePaintedSvg(const QString &Path, const QSize &Size, const QString &Title,
    const QString &Description, const std::function<bool(QPainter &Painter)> &Paint)
{
    TExportModule &Svg = Module([&Path](const QString &Why) { return CannotWrite(Path, Why); });
    Write(Path, [&](QIODevice &Device) {
        return Svg.WriteSvg(
            Device, Size, VectorDpi, Title, Description, [&Paint](QPaintDevice &Document) {
                QPainter Painter;
                if (!Painter.begin(&Document))
                    return false;
                const bool Painted = Paint(Painter);
                return Painter.end() && Painted;
            });
    });
}

QFont OutlineFont(const QFont &Font)
{
    const QFontInfo Info(Font);
    if (QFontDatabase::isSmoothlyScalable(Info.family(), Info.styleName()))
        return Font;
    QFont Outline(Font);
    Outline.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") });
    Outline.setPixelSize(Info.pixelSize());
    return Outline;
}

void WriteChartPdf(QWidget &Chart, const QString &Path, const QString &Title)
{
    Write(Path, [&](QIODevice &Device) {
        QPdfWriter Writer(&Device);
        Writer.setResolution(VectorDpi);
        Writer.setTitle(Title);
        Writer.setCreator(Title);
        const QSizeF Points = QSizeF(Chart.size()) * (72.0 / VectorDpi);
        Writer.setPageLayout(
            QPageLayout(QPageSize(Points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF()));
        return RenderVectors(Writer, Chart, QRectF(QPointF(0, 0), Chart.size()));
    });
}

void PaintChartInto(QPainter &Painter, QWidget &Chart, const QRectF &Area)
{
    if (Chart.width() <= 0 || Chart.height() <= 0 || Area.isEmpty())
        return;
    const qreal Scale = std::min(Area.width() / Chart.width(), Area.height() / Chart.height());
    Painter.save();
    Painter.translate(Area.left() + (Area.width() - Scale * Chart.width()) / 2, Area.top());
    Painter.scale(Scale, Scale);
    Chart.render(&Painter, QPoint(), QRegion(), QWidget::DrawChildren);
    Painter.restore();
}

void PrintChartPage(
    TPlotChart &Chart, QPrinter &Printer, const QString &Title, const TSliderPositions &Positions)
{
    TExportModule &Print = Module([](const QString &Why) {
        return TExportText::tr("The chart cannot be printed: %1.").arg(Why);
    });
    const QString Message = Print.PrintPage(
        Printer, Title, Chart.size(), VectorDpi, Positions, [&Chart](QPaintDevice &Device) {
            const TPrintLook Look(Chart);
            return RenderVectors(Device, Chart, QRectF(QPointF(0, 0), Chart.size()));
        });
    if (!Message.isEmpty())
        throw EExportError(Message.toStdString());
}

void ChoosePrinter(
    QWidget &Parent, const QString &Caption, const std::function<void(QPrinter &Printer)> &Print)
{
    Module([](const QString &Why) {
        return TExportText::tr("The chart cannot be printed: %1.").arg(Why);
    }).ChoosePrinter(&Parent, Caption, Print);
}
