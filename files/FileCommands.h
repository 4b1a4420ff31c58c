#pragma once

#include "SetupFile.h"

#include <QString>

#include <vector>

class QMimeData;
class QPrinter;
class TForm1;

// Setups, export and printing of the main window. The functions that take a path are what the
// commands, the command line and the tests call; the ...Dialog ones ask the user for it first.

// The window's positions, and its zoom if the chart is zoomed.
TSetup CurrentSetup(const TForm1 &Form);
// Reads Path and applies it: positions as a preset sets them, then the zoom (none: the chart's
// own ranges). A setup that cannot be read throws ESetupError before anything has changed.
void OpenSetup(TForm1 &Form, const QString &Path);
// Throws ESetupError; an old file at Path is then left as it was.
void SaveSetup(const TForm1 &Form, const QString &Path);

// The y values the chart is given for the window's positions, x = 1..512.
std::vector<double> DrawnCurve(const TForm1 &Form);

// One type of file the chart can be exported to, chosen by the file name's suffix.
struct TExportFormat
{
    const char *Suffix; // lower case, without the dot
    const char *Description; // for the file dialog: "PNG image"
    void (*Write)(TForm1 &Form, const QString &Path);
};

// Every export type, in the order the export dialog offers them. A new type is one more row.
const std::vector<TExportFormat> &ExportFormats();
// The type named by Path's suffix (any case), or nullptr.
const TExportFormat *FindExportFormat(const QString &Path);
// ".png, .svg, .pdf, .csv or .wav": for messages.
QString ExportSuffixList();
// Writes the chart to Path in the type its suffix names. Throws EExportError (also for an
// unknown suffix); an old file at Path is then left as it was.
void ExportChart(TForm1 &Form, const QString &Path);

// The chart as on screen on the clipboard, as an image.
void CopyChartImage(TForm1 &Form);
void PrintChart(TForm1 &Form, QPrinter &Printer);

void OpenSetupDialog(TForm1 &Form);
void SaveSetupDialog(TForm1 &Form);
void ExportDialog(TForm1 &Form);
void PrintDialog(TForm1 &Form);

// Lets a .fsetup file dropped anywhere on the window open as OpenSetup does.
void AcceptSetupDrops(TForm1 &Form);
// Whether a drag carries exactly one local .fsetup file; its path into Path.
bool DraggedSetup(const QMimeData *Data, QString &Path);
