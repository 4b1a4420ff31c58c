#pragma once

#include "Exception.h"

#include <QString>

class QImage;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

// An export that could not be written. what() names the file and says why.
class EExportError : public Exception
{
public:
    using Exception::Exception;
};

// The chart's pixels as on screen, layers included, at its screen's device pixel ratio.
QImage ChartImage(QWidget &Chart);

// Writers of the chart in one file format each. Every one writes through a temporary file, so
// on failure (EExportError) a file already at Path is left as it was. Title and Description go
// into the document's metadata where the format has it.
void WriteChartPng(QWidget &Chart, const QString &Path);
// Vectors: frame, grid and curve as paths, labels as text.
void WriteChartSvg(
    QWidget &Chart, const QString &Path, const QString &Title, const QString &Description);
// One page of the chart's size (at 96 dpi), painted as the SVG is.
void WriteChartPdf(QWidget &Chart, const QString &Path, const QString &Title);

// Paints the chart as vectors, as large as fits into Area (painter coordinates), keeping its
// proportions, centred across the top of Area.
void PaintChartInto(QPainter &Painter, QWidget &Chart, const QRectF &Area);
// The chart on one page of Printer, across its printable width. Throws EExportError when the
// printer cannot be opened.
void PrintChartPage(QWidget &Chart, QPrinter &Printer);
