#pragma once

#include "Exception.h"
#include "SliderPositions.h"

#include <QString>

#include <functional>

class QFont;
class QImage;
class QPainter;
class QSize;
class QPrinter;
class QRectF;
class QWidget;
class TPlotChart;

// An export that could not be written. what() names the file and says why.
class EExportError : public Exception
{
public:
    using Exception::Exception;
};

namespace ChartExport {
// The largest image the chart is grabbed into: a huge QT_SCALE_FACTOR would otherwise take
// gigabytes (100 gives 44,100 x 42,100 pixels).
constexpr int MaxImageSide = 16384;
constexpr qint64 MaxImagePixels = 100'000'000;
} // namespace ChartExport

// Why the chart cannot be grabbed as an image at its device pixel ratio (too large for the
// limits above), or an empty string.
QString ChartImageTooLarge(const QWidget &Chart);
// The chart's pixels as on screen, layers included, at its screen's device pixel ratio. Throws
// EExportError when the image would exceed the limits above.
QImage ChartImage(QWidget &Chart);

// SVG and printing need the export module (ExportModule.h), loaded on their first use: without
// it they throw EExportError saying so. PNG and PDF are written by the program itself.

// Writers of the chart in one file format each. Every one writes through WriteFileSafely, so on
// failure (EExportError) a file already at Path is left as it was. Title and Description go
// into the document's metadata where the format has it.
void WriteChartPng(QWidget &Chart, const QString &Path);
// Vectors: frame, grid and curve as paths, labels as text.
void WriteChartSvg(
    QWidget &Chart, const QString &Path, const QString &Title, const QString &Description);
// Any picture as an SVG of Size pixels, painted by Paint on a painter begun on the document;
// Paint returns false when it could not paint. Throws EExportError as the chart's writers do.
void WritePaintedSvg(const QString &Path, const QSize &Size, const QString &Title,
    const QString &Description, const std::function<bool(QPainter &Painter)> &Paint);
// Font itself where it is an outline font, else an outline font of its pixel size: a vector
// file cannot hold the program's bitmap font.
QFont OutlineFont(const QFont &Font);
// One page of the chart's size (at 96 dpi), painted as the SVG is.
void WriteChartPdf(QWidget &Chart, const QString &Path, const QString &Title);

// Paints the chart as vectors, as large as fits into Area (painter coordinates), keeping its
// proportions, centred across the top of Area.
void PaintChartInto(QPainter &Painter, QWidget &Chart, const QRectF &Area);
// One page of Printer: Title on the first line, the chart as vectors across the printable width
// on a white surround, and a table of the sixteen Positions under it. Throws EExportError when
// the printer cannot be opened.
void PrintChartPage(
    TPlotChart &Chart, QPrinter &Printer, const QString &Title, const TSliderPositions &Positions);
// The print dialog on Parent; Print is called with the printer chosen, not at all on Cancel.
void ChoosePrinter(
    QWidget &Parent, const QString &Caption, const std::function<void(QPrinter &Printer)> &Print);
