#pragma once

#include "SetupFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QFileDialog;
class QMimeData;
class QPrinter;
class QWidget;
class TPlotChart;
class TSpectrumWindow;
class TSynthesisModel;

// Setups, export and printing. They read what the features share (the model: the positions and
// the period of the last drawn cycle) and the chart, never the window. The free functions that
// take a path are what the command line and the tests call; TFileCommands adds the dialogs, the
// commands and the drops.

// The model's positions, terms, target and setup text, and the chart's zoom if it is zoomed.
TSetup CurrentSetup(const TSynthesisModel &Model, const TPlotChart &Chart);
// Reads Path and applies it through Model.RequestSetup: the positions, then the zoom (none: the
// chart's own ranges), one undo step "Open name.fsetup" that restores both; then the terms, a
// step of their own when they change. The target and the setup's title and notes are set too
// (no undo step: a preset's target has none either). A setup that cannot be read, or whose zoom
// the chart cannot show, throws ESetupError before anything has changed.
// WhileWaiting: see ReadSetupFile.
void OpenSetup(TSynthesisModel &Model, TPlotChart &Chart, const QString &Path,
    const std::function<void()> &WhileWaiting = {});
// Throws ESetupError; an old file at Path is then left as it was.
void SaveSetup(const TSynthesisModel &Model, const TPlotChart &Chart, const QString &Path);

// The y values the chart was given in the last cycle, x = 1..512: two periods of the model's.
std::vector<double> DrawnCurve(const TSynthesisModel &Model);

// One type of file the chart can be exported to, chosen by the file name's suffix.
struct TExportFormat
{
    const char *Suffix; // lower case, without the dot
    const char *Description; // for the file dialog: "PNG image"
    void (*Write)(const TSynthesisModel &Model, TPlotChart &Chart, const QString &Path);
};

// Every export type, in the order the export dialog offers them. A new type is one more row.
const std::vector<TExportFormat> &ExportFormats();
// The type named by Path's suffix (any case), or nullptr.
const TExportFormat *FindExportFormat(const QString &Path);
// ".png, .svg, .pdf, .csv or .wav": for messages.
QString ExportSuffixList();
// Writes the chart to Path in the type its suffix names, through WriteFileSafely. Throws
// EExportError (also for an unknown suffix); an old file at Path is then left as it was.
void ExportChart(const TSynthesisModel &Model, TPlotChart &Chart, const QString &Path);

// The chart as on screen on the clipboard, as an image. Throws EExportError when the image
// would be too large (see ChartImage).
void CopyChartImage(TPlotChart &Chart);
// One page: Title, the chart as vectors across the page, the sixteen positions under it.
void PrintChart(
    const TSynthesisModel &Model, TPlotChart &Chart, QPrinter &Printer, const QString &Title);

// Whether a drag carries exactly one local .fsetup file; its path into Path.
bool DraggedSetup(const QMimeData *Data, QString &Path);

// What the window's file commands do (Open Setup, Save Setup, Copy Image, Export, Print), and
// setups dropped on the window. Owned by the window (its Qt parent), which lists the commands.
class TFileCommands : public QObject
{
    Q_OBJECT

public:
    // Names positions that are a stored waveform ("Square"), else returns an empty string: the
    // title of a printed page.
    using TPresetNamer = std::function<QString(const TSliderPositions &Positions)>;

    // Accepts drops on Window, which also parents the dialogs.
    TFileCommands(
        TSynthesisModel &Model, TPlotChart &Chart, QWidget &Window, TPresetNamer PresetName);

    // The commands: each asks for what it needs in a dialog, then does it. Copy Image and Export
    // act on the Spectrum window instead of the chart while that window is the active one.
    void OpenSetupDialog();
    void SaveSetupDialog();
    void CopyImage();
    void ExportDialog();
    void PrintDialog();

    // As the commands do once the user has picked Path; each throws as the free function does.
    void Open(const QString &Path);
    void Save(const QString &Path);
    void Export(const QString &Path);

    // Where the file dialogs start: the folder of the last file opened, saved or exported
    // (empty at first: the working directory). The window keeps it between runs.
    const QString &LastFolder() const { return FLastFolder; }
    void SetLastFolder(const QString &Folder) { FLastFolder = Folder; }
    // The printed page's title: the setup's file name while the positions are the ones it
    // opened or saved, else the preset they are, else the program's title.
    QString PrintTitle() const;

signals:
    // A file was opened, saved or exported in another folder than LastFolder.
    void LastFolderChanged(const QString &Folder);

protected:
    // Drops of a .fsetup on the window; other drops are refused while dragging.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // One dialog per command, made on first use and kept (the window owns it): each file dialog
    // built and destroyed leaves about 15 kB behind that Qt never gives back.
    QFileDialog &Dialog(QFileDialog *&Slot, const QString &Caption);
    void Remember(const QString &Path);
    // The Spectrum window of this window when it is the active window, else nullptr.
    const TSpectrumWindow *ActiveSpectrum() const;
    void ExportSpectrumDialog(const TSpectrumWindow &Spectrum);
    void RememberSetup(const QString &Path);

    TSynthesisModel &FModel;
    TPlotChart &FChart;
    QWidget &FWindow;
    TPresetNamer FPresetName;
    QString FLastFolder;
    QString FSetupName;
    TSliderPositions FSetupPositions {};
    QFileDialog *FOpenDialog = nullptr;
    QFileDialog *FSaveDialog = nullptr;
    QFileDialog *FExportDialog = nullptr;
    QFileDialog *FSpectrumDialog = nullptr;
};
