// The export module itself: the only code of the program that links Qt Svg and Qt Print Support.

#include "ExportModule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QStringList>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Shares the translation context "ChartExport" with the program's own export messages, so both are
// looked up together.
class TExportText
{
    Q_DECLARE_TR_FUNCTIONS(ChartExport)
};

// Under the chart in Area: a header row x0..x7, then the real and the imaginary parts.
void PaintPositionsTable(QPainter &Painter, const QRectF &Area, const TSliderPositions &Positions)
{
    // Measured for the painter's own device, so the widths hold at a printer's resolution as well
    // as on a screen.
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const QStringList RowNames
        = { QString(), TExportText::tr("real"), TExportText::tr("imaginary") };
    qreal NameWidth = 0;
    for (const QString &Name : RowNames)
        NameWidth = std::max(NameWidth, Metrics.horizontalAdvance(Name));
    NameWidth += Metrics.averageCharWidth() * 2;
    const qreal RowHeight = Area.height() / RowNames.size();
    // The eight terms share what the row names leave: an Area 900 wide with names taking 100 gives
    // cells of 100.
    const qreal CellWidth = (Area.width() - NameWidth) / Synthesis::TermCount;
    Painter.save();
    // A pen of width 0 is cosmetic, one device pixel wide whatever the painter's scale.
    Painter.setPen(QPen(Qt::black, 0));
    for (int Row = 0; Row < RowNames.size(); ++Row) {
        const qreal Top = Area.top() + Row * RowHeight;
        Painter.drawText(QRectF(Area.left(), Top, NameWidth, RowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, RowNames.at(Row));
        for (int Term = 0; Term < Synthesis::TermCount; ++Term) {
            // Row 0 is the header, so the positions start at row 1: term 3 reads index 3 in the
            // real row and index 11 in the imaginary row.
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

// Holds no state between calls, so one instance serves every export. PrintPage goes through
// WriteSvg for its chart.
class TExportModuleImpl final : public TExportModule
{
public:
    bool WriteSvg(QIODevice &Device, const QSize &ChartSize, int Dpi, const QString &Title,
        const QString &Description, const TChartPainter &Paint) override
    {
        QSvgGenerator Generator;
        Generator.setOutputDevice(&Device);
        Generator.setSize(ChartSize);
        Generator.setViewBox(QRect(QPoint(0, 0), ChartSize));
        Generator.setResolution(Dpi);
        Generator.setTitle(Title);
        Generator.setDescription(Description);
        // The generator writes the document out when the painter ends, so Paint must begin and end
        // its painter before returning, while Generator and Device still exist.
        return Paint(Generator);
    }

    QString PrintPage(QPrinter &Printer, const QString &Title, const QSize &ChartSize, int Dpi,
        const TSliderPositions &Positions, const TChartPainter &Paint) override
    {
        Printer.setDocName(Title);
        // A chart painted on a printer directly turns into one large bitmap; painted through an
        // SVG in memory, as the SVG export paints it, it reaches the page as lines and outlines.
        QByteArray Svg;
        {
            // The inner block closes the buffer before Svg is read. A chart that cannot be painted
            // returns from here, before the printer is opened, so no print job is started for it.
            QBuffer Buffer(&Svg);
            Buffer.open(QIODevice::WriteOnly);
            if (!WriteSvg(Buffer, ChartSize, Dpi, Title, QString(), Paint))
                return TExportText::tr("The chart could not be printed.");
        }
        QSvgRenderer Renderer(Svg);
        QPainter Painter;
        if (!Painter.begin(&Printer))
            return TExportText::tr("The printer cannot be opened.");
        // The painter's origin is the top left of the printable area; fonts in points come out
        // at their size on paper.
        const QRectF Page(QPointF(0, 0),
            QSizeF(Printer.pageLayout().paintRectPixels(Printer.resolution()).size()));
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
        // Below the chart, 1.5 table heights stay free: half for the gap and one for the table.
        // With a page 1000 high, ChartTop at 60 and a table of 120, the room is 760 high. The
        // lower limit of 0 keeps a very small page from giving a negative height.
        const QRectF Room(Page.left(), ChartTop, Page.width(),
            std::max<qreal>(0, Page.bottom() - ChartTop - 1.5 * TableHeight));
        // The smaller ratio keeps the proportions: a 400 x 200 chart in a room of 800 x 760 is
        // scaled by 2, not 3.8. An empty chart gets 0 instead of a division by zero.
        const qreal Scale = ChartSize.width() > 0 && ChartSize.height() > 0
            ? std::min(Room.width() / ChartSize.width(), Room.height() / ChartSize.height())
            : 0.0;
        const QRectF ChartArea(Room.left() + (Room.width() - Scale * ChartSize.width()) / 2,
            Room.top(), Scale * ChartSize.width(), Scale * ChartSize.height());
        Renderer.render(&Painter, ChartArea);
        Painter.setFont(BodyFont);
        // The table takes the chart's width, not the page's, so its edges line up with the chart
        // when the height limits the scale.
        PaintPositionsTable(Painter,
            QRectF(ChartArea.left(), ChartArea.bottom() + 0.5 * TableHeight, ChartArea.width(),
                TableHeight),
            Positions);
        // Ending the painter finishes the print job, so a failure there is reported too.
        if (!Painter.end())
            return TExportText::tr("The chart could not be printed.");
        return QString();
    }

    void ChoosePrinter(QWidget *Parent, const QString &Caption, const TPrintHandler &Print) override
    {
        // The printer lives only until this method returns, so Print must finish with it and keep
        // no reference.
        QPrinter Printer(QPrinter::HighResolution);
        QPrintDialog Chooser(&Printer, Parent);
        Chooser.setWindowTitle(Caption);
        if (Chooser.exec() == QDialog::Accepted)
            Print(Printer);
    }
};

} // namespace

// C linkage keeps the exported name unmangled; it must stay the same as the string
// LoadExportModule resolves, and the signature must match TExportModuleEntry.
extern "C" Q_DECL_EXPORT TExportModule *FsExportModule()
{
    static TExportModuleImpl Module;
    return &Module;
}
