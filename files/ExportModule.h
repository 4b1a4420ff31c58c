#pragma once

#include "SliderPositions.h"

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPaintDevice;
class QPrinter;
class QWidget;

// The SVG writer and printing. They need Qt Svg and Qt Print Support, which the program would
// otherwise load, with their own dependencies, at every start; so they live in a module of their
// own, loaded by LoadExportModule on the first SVG export or print. The module knows no chart:
// the program hands it a painter that draws the chart on whatever device the module makes.
class TExportModule
{
public:
    // Paints the chart as vectors on Device, filling the rectangle (0, 0, chart's size) in
    // device units; false when the painter cannot begin or end.
    using TChartPainter = std::function<bool(QPaintDevice &Device)>;
    // Called with the printer the user chose and set up in the print dialog.
    using TPrintHandler = std::function<void(QPrinter &Printer)>;

    virtual ~TExportModule() = default;

    // An SVG document of ChartSize pixels at Dpi on Device, with Title and Description in its
    // metadata, painted by Paint. False when the chart could not be painted.
    virtual bool WriteSvg(QIODevice &Device, const QSize &ChartSize, int Dpi, const QString &Title,
        const QString &Description, const TChartPainter &Paint)
        = 0;
    // One page on Printer: Title on the first line, the chart (ChartSize pixels, painted by
    // Paint at Dpi) as vectors across the printable width, and a table of the sixteen Positions
    // under it. Returns an empty string, or why the page could not be printed.
    virtual QString PrintPage(QPrinter &Printer, const QString &Title, const QSize &ChartSize,
        int Dpi, const TSliderPositions &Positions, const TChartPainter &Paint)
        = 0;
    // The print dialog on Parent, captioned Caption, for a printer at high resolution; Print is
    // called with it when the user accepts, not at all when he cancels. What Print throws
    // reaches the caller.
    virtual void ChoosePrinter(QWidget *Parent, const QString &Caption, const TPrintHandler &Print)
        = 0;
};

namespace ExportModule {
// The module's file name, without the platform's suffix.
constexpr const char *ModuleName = "fourier-synthesis-export";
} // namespace ExportModule

// The export module, loaded on the first call and kept to the end of the process. It is looked
// for in ModuleFile when given, else beside the executable, else in the installed library
// folder. Returns nullptr and sets Error (why, for a message) when it is missing or broken.
TExportModule *LoadExportModule(QString *Error, const QString &ModuleFile = QString());

// The module's one entry point, resolved by name: the module's own instance, never deleted.
extern "C" {
using TExportModuleEntry = TExportModule *(*)();
}
