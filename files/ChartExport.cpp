#include "ChartExport.h"

#include "Colors.h"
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
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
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

bool PaintSvg(QIODevice &Device, QWidget &Chart, const QString &Title, const QString &Description)
{
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Device);
    Generator.setSize(Chart.size());
    Generator.setViewBox(QRect(QPoint(0, 0), Chart.size()));
    Generator.setResolution(VectorDpi);
    Generator.setTitle(Title);
    Generator.setDescription(Description);
    return RenderVectors(Generator, Chart, QRectF(QPointF(0, 0), Chart.size()));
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

// Under the chart in Area: a header row x0..x7, then the real and the imaginary parts.
void PaintPositionsTable(QPainter &Painter, const QRectF &Area, const TSliderPositions &Positions)
{
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const QStringList RowNames
        = { QString(), TExportText::tr("real"), TExportText::tr("imaginary") };
    qreal NameWidth = 0;
    for (const QString &Name : RowNames)
        NameWidth = std::max(NameWidth, Metrics.horizontalAdvance(Name));
    NameWidth += Metrics.averageCharWidth() * 2;
    const qreal RowHeight = Area.height() / RowNames.size();
    const qreal CellWidth = (Area.width() - NameWidth) / Synthesis::TermCount;
    Painter.save();
    Painter.setPen(QPen(Qt::black, 0));
    for (int Row = 0; Row < RowNames.size(); ++Row) {
        const qreal Top = Area.top() + Row * RowHeight;
        Painter.drawText(QRectF(Area.left(), Top, NameWidth, RowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, RowNames.at(Row));
        for (int Term = 0; Term < Synthesis::TermCount; ++Term) {
            const QString Text = Row == 0
                ? QStringLiteral("x%1").arg(Term)
                : QString::number(Positions[std::size_t((Row - 1) * Synthesis::TermCount + Term)]);
            Painter.drawText(
                QRectF(Area.left() + NameWidth + Term * CellWidth, Top, CellWidth, RowHeight),
                Qt::AlignRight | Qt::AlignVCenter, Text);
        }
        if (Row > 0)
            Painter.drawLine(QLineF(Area.left(), Top, Area.right(), Top));
    }
    Painter.restore();
}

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
    Write(Path, [&](QIODevice &Device) { return PaintSvg(Device, Chart, Title, Description); });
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
    // QWidget::render turns into one large bitmap on a printer; painted through an SVG in memory,
    // as the SVG export paints it, the chart reaches the page as lines and outlines.
    QByteArray Svg;
    {
        const TPrintLook Look(Chart);
        QBuffer Buffer(&Svg);
        Buffer.open(QIODevice::WriteOnly);
        if (!PaintSvg(Buffer, Chart, Title, QString()))
            throw EExportError(TExportText::tr("The chart could not be printed.").toStdString());
    }
    QSvgRenderer Renderer(Svg);
    QPainter Painter;
    if (!Painter.begin(&Printer))
        throw EExportError(TExportText::tr("The printer cannot be opened.").toStdString());
    // The painter's origin is the top left of the printable area; fonts in points come out at
    // their size on paper.
    const QRectF Page(
        QPointF(0, 0), QSizeF(Printer.pageLayout().paintRectPixels(Printer.resolution()).size()));
    QFont TitleFont(QStringLiteral("DejaVu Sans"));
    TitleFont.setPointSizeF(14);
    TitleFont.setBold(true);
    QFont BodyFont(QStringLiteral("DejaVu Sans"));
    BodyFont.setPointSizeF(10);
    const qreal TitleHeight = QFontMetricsF(TitleFont, &Printer).height();
    const qreal RowHeight = 1.6 * QFontMetricsF(BodyFont, &Printer).height();
    const qreal TableHeight = 3 * RowHeight;

    Painter.setFont(TitleFont);
    Painter.drawText(QRectF(Page.left(), Page.top(), Page.width(), TitleHeight),
        Qt::AlignLeft | Qt::AlignVCenter, Title);
    const qreal ChartTop = Page.top() + 1.5 * TitleHeight;
    const QRectF Room(Page.left(), ChartTop, Page.width(),
        std::max<qreal>(0, Page.bottom() - ChartTop - 1.5 * TableHeight));
    const qreal Scale = Chart.width() > 0 && Chart.height() > 0
        ? std::min(Room.width() / Chart.width(), Room.height() / Chart.height())
        : 0.0;
    const QRectF ChartArea(Room.left() + (Room.width() - Scale * Chart.width()) / 2, Room.top(),
        Scale * Chart.width(), Scale * Chart.height());
    Renderer.render(&Painter, ChartArea);
    Painter.setFont(BodyFont);
    PaintPositionsTable(Painter,
        QRectF(ChartArea.left(), ChartArea.bottom() + 0.5 * TableHeight, ChartArea.width(),
            TableHeight),
        Positions);
    if (!Painter.end())
        throw EExportError(TExportText::tr("The chart could not be printed.").toStdString());
}
