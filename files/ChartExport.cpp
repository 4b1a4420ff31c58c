#include "ChartExport.h"

#include "AtomicFile.h"

#include <QBuffer>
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
#include <QPrinter>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// The resolution at which one chart pixel is one device unit of a vector file: CSS's 96 dpi,
// which SVG viewers and PDF readers at 100 % show at the size of the screen.
constexpr int VectorDpi = 96;

// Paints into memory first: the file is then written in one piece, or not at all.
void Write(const QString &Path, const std::function<bool(QIODevice &Device)> &Writer)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    const QString Error = Writer(Buffer) ? WriteFileAtomically(Path, Bytes)
                                         : QStringLiteral("the chart could not be painted");
    if (!Error.isEmpty())
        throw EExportError(
            QStringLiteral("%1: cannot be written (%2); a file already there is left as it was")
                .arg(QDir::toNativeSeparators(Path), Error)
                .toStdString());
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
        const QFontInfo Info(FFont);
        if (QFontDatabase::isSmoothlyScalable(Info.family(), Info.styleName()))
            return;
        QFont Outline(FFont);
        Outline.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") });
        Outline.setPixelSize(Info.pixelSize());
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

} // namespace

QImage ChartImage(QWidget &Chart)
{
    return Chart.grab().toImage();
}

void WriteChartPng(QWidget &Chart, const QString &Path)
{
    const QImage Image = ChartImage(Chart);
    Write(Path, [&Image](QIODevice &Device) { return QImageWriter(&Device, "png").write(Image); });
}

void WriteChartSvg(
    QWidget &Chart, const QString &Path, const QString &Title, const QString &Description)
{
    Write(Path, [&](QIODevice &Device) {
        QSvgGenerator Generator;
        Generator.setOutputDevice(&Device);
        Generator.setSize(Chart.size());
        Generator.setViewBox(QRect(QPoint(0, 0), Chart.size()));
        Generator.setResolution(VectorDpi);
        Generator.setTitle(Title);
        Generator.setDescription(Description);
        return RenderVectors(Generator, Chart, QRectF(QPointF(0, 0), Chart.size()));
    });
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

void PrintChartPage(QWidget &Chart, QPrinter &Printer)
{
    const TVectorFont Font(Chart);
    QPainter Painter;
    if (!Painter.begin(&Printer))
        throw EExportError("The printer cannot be opened.");
    // The painter's origin is the top left of the printable area.
    const QRect Printable = Printer.pageLayout().paintRectPixels(Printer.resolution());
    PaintChartInto(Painter, Chart, QRectF(QPointF(0, 0), Printable.size()));
    if (!Painter.end())
        throw EExportError("The chart could not be printed.");
}
