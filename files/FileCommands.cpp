/*
 * Moves setups, chart exports, images and printed pages between the synthesis model, the chart and
 * files, the clipboard or a printer. The free functions do the work on a given path and report
 * failure by throwing. TFileCommands puts dialogs and window drops in front of them, and notes the
 * folder and setup name only once the call has returned. Exports run through one table of formats:
 * the dialog filters, the suffix lookup and the messages are all built from it, and the file's
 * suffix picks the writer. Opening a setup reads and checks the whole file before the model is
 * touched.
 */
#include "FileCommands.h"

#include "Application.h"
#include "ChartExport.h"
#include "CurveCsv.h"
#include "Formula.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "SafeFile.h"
#include "SpectrumExport.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"
#include "WaveFile.h"
#include "Wavetable.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Positions holds the real parts first and the imaginary parts after them, so the term at Index
// has its imaginary part at Index + TermCount.
QString PositionsText(const TSliderPositions &Positions)
{
    QStringList Real;
    QStringList Imaginary;
    for (std::size_t Index = 0; Index < Synthesis::TermCount; ++Index) {
        Real.append(QString::number(Positions[Index]));
        Imaginary.append(QString::number(Positions[Index + Synthesis::TermCount]));
    }
    return QStringLiteral("real: %1; imaginary: %2").arg(Real.join(' '), Imaginary.join(' '));
}

QString DocumentTitle()
{
    return QLatin1String(ProgramInfo::Title);
}

// WriteFileSafely reports failure as a returned message, with an empty one for success. This turns
// a message into EExportError, so the writers that use it fail the way callers of ExportChart
// expect.
void Throw(const QString &Message)
{
    if (!Message.isEmpty())
        throw EExportError(Message.toStdString());
}

// The model is unused here, but the parameter has to stay: the writers share the signature of
// TExportFormat::Write so that the format table can point to them.
void WritePng(const TSynthesisModel &, TPlotChart &Chart, const QString &Path)
{
    WriteChartPng(Chart, Path);
}

void WriteSvg(const TSynthesisModel &Model, TPlotChart &Chart, const QString &Path)
{
    WriteChartSvg(Chart, Path, DocumentTitle(), PositionsText(Model.Positions()));
}

void WritePdf(const TSynthesisModel &, TPlotChart &Chart, const QString &Path)
{
    WriteChartPdf(Chart, Path, DocumentTitle());
}

void WriteCsv(const TSynthesisModel &Model, TPlotChart &, const QString &Path)
{
    // Hand-drawn target samples cover one period, so they are repeated with the same modulo as
    // DrawnCurve, which keeps both columns in step. With a period of 256, index 256 takes sample 0
    // again. Without samples Target stays empty and CurveCsv gets nullptr.
    std::vector<double> Target;
    if (const std::optional<TPeriod> &Samples = Model.TargetSamples())
        for (std::size_t Index = 0; Index < Synthesis::DrawnSamples; ++Index)
            Target.push_back((*Samples)[Index % Samples->size()]);
    Throw(WriteFileSafely(
        Path, CurveCsv(Model.Positions(), DrawnCurve(Model), Target.empty() ? nullptr : &Target)));
}

// Two seconds of the tone at the default pitch, from the period the chart was given: the same
// generator as Play Sound.
void WriteWav(const TSynthesisModel &Model, TPlotChart &, const QString &Path)
{
    TWavetable Period;
    // The count comes from the wavetable, not from the model, so the model's period must hold at
    // least that many samples.
    std::copy_n(Model.Period().begin(), Period.size(), Period.begin());
    Throw(WriteFileSafely(Path, ToneWaveBytes(Period, WavetableAudio::DefaultPitch)));
}

// The sum of the terms in the sum as a formula in cosines and sines, in one markup; numbers in
// the C locale whatever the language.
void WriteFormula(const TSynthesisModel &Model, const QString &Path, TFormulaMarkup Markup)
{
    // MaskedPositions, unlike the Positions given to the CSV and SVG writers, leaves out the terms
    // that are not in the sum.
    const QString Formula = SumFormula(Model.MaskedPositions(), fsCosSin, Markup);
    Throw(WriteFileSafely(Path, Formula.toUtf8() + '\n'));
}

void WriteText(const TSynthesisModel &Model, TPlotChart &, const QString &Path)
{
    WriteFormula(Model, Path, fmText);
}

void WriteLatex(const TSynthesisModel &Model, TPlotChart &, const QString &Path)
{
    WriteFormula(Model, Path, fmLatex);
}

void WriteMathMl(const TSynthesisModel &Model, TPlotChart &, const QString &Path)
{
    WriteFormula(Model, Path, fmMathMl);
}

// Path with Suffix appended when it has none, as the dialogs on some desktops leave it.
QString WithSuffix(const QString &Path, const QString &Suffix)
{
    // Whatever follows the last dot counts as a suffix: "wave" becomes "wave.png", but "wave.v2"
    // stays as it is, and Export then refuses it as an unknown type.
    return QFileInfo(Path).suffix().isEmpty() ? Path + '.' + Suffix : Path;
}

// Runs Chooser as a save dialog over Filters (the first chosen at its first showing) and returns
// the path chosen, given the suffix of the type chosen when it has none (Suffixes in the order
// of Filters); empty when cancelled.
QString ChooseSavePath(
    QFileDialog &Chooser, const QStringList &Filters, const QStringList &Suffixes)
{
    Chooser.setAcceptMode(QFileDialog::AcceptSave);
    Chooser.setFileMode(QFileDialog::AnyFile);
    // The dialog is kept between uses. Setting the filters only when they differ leaves the type
    // the user picked last time selected.
    if (Chooser.nameFilters() != Filters) {
        Chooser.setNameFilters(Filters);
        Chooser.selectNameFilter(Filters.constFirst());
    }
    if (Chooser.exec() != QDialog::Accepted || Chooser.selectedFiles().isEmpty())
        return QString();
    const QString Path = Chooser.selectedFiles().constFirst();
    // A folder is no file to write, nor a name to add a suffix to.
    if (Path.isEmpty() || QFileInfo(Path).isDir())
        return QString();
    // The filter's index finds the suffix, so both lists must run in the same order. With the
    // second export filter chosen, "wave" becomes "wave.svg", while a typed "wave.png" is kept and
    // exported as PNG. An unknown filter gives -1 and leaves the path alone.
    const qsizetype Chosen = Filters.indexOf(Chooser.selectedNameFilter());
    return Chosen >= 0 && Chosen < Suffixes.size() ? WithSuffix(Path, Suffixes[Chosen]) : Path;
}

QString SetupFilter()
{
    return TFileCommands::tr("Fourier synthesis setups (*.%1)")
        .arg(QLatin1String(SetupFile::Suffix));
}

// Keeps the order of ExportFormats, which ChooseSavePath relies on to match a filter to its
// suffix. The table holds untranslated descriptions, so they are translated here, in the same
// "TFileCommands" context they were marked with.
QStringList ExportFilters()
{
    QStringList Filters;
    for (const TExportFormat &Format : ExportFormats())
        Filters.append(QStringLiteral("%1 (*.%2)")
                           .arg(QCoreApplication::translate("TFileCommands", Format.Description),
                               QLatin1String(Format.Suffix)));
    return Filters;
}

// The chart's range on one axis must leave it a grid to label: a range so wide that its grid
// would have more lines than the chart draws shows an empty frame.
void CheckZoomFits(const TSetup &Setup, const TPlotChart &Chart, const QString &Path)
{
    // Without a stored zoom there is no range to check.
    if (!Setup.Zoom)
        return;
    const auto Check = [&](const char *Axis, double Lo, double Hi, double Spacing, int Decimals) {
        // A spacing that is infinite, NaN, zero or negative gives no grid to measure against, so
        // the axis passes unchecked. Writing the test as !(Spacing > 0.0) makes NaN fail it too.
        if (!std::isfinite(Spacing) || !(Spacing > 0.0))
            return;
        // Fewer than two grid positions means the range cannot be labelled. The throw reaches the
        // caller of OpenSetup before the model has changed.
        if (AxisTicks(Lo, Hi, Spacing, Decimals).Positions.size() < 2)
            throw ESetupError(
                TFileCommands::tr("%1: \"zoom.%2\" from %3 to %4 is too wide for the chart to show")
                    .arg(QDir::toNativeSeparators(Path), QLatin1String(Axis),
                        QString::number(Lo, 'g', QLocale::FloatingPointShortest),
                        QString::number(Hi, 'g', QLocale::FloatingPointShortest))
                    .toStdString());
    };
    // The limits come from the file, but the grid spacing and decimals are those the chart has
    // now.
    Check("x", Setup.Zoom->LoX, Setup.Zoom->HiX, Chart.GridDx(), Chart.DecPlaceX());
    Check("y", Setup.Zoom->LoY, Setup.Zoom->HiY, Chart.GridDy(), Chart.DecPlaceY());
}

} // namespace

TSetup CurrentSetup(const TSynthesisModel &Model, const TPlotChart &Chart)
{
    TSetup Setup;
    // The positions are stored unmasked, because the choice of terms in the sum goes into the
    // setup separately as Terms.
    Setup.Positions = Model.Positions();
    // An unzoomed chart leaves Zoom empty, so opening the setup later gives the chart's own ranges
    // instead of freezing today's.
    if (Chart.IsZoomed())
        Setup.Zoom = Chart.Ranges();
    Setup.Terms = Model.Terms();
    Setup.Target = Model.Target();
    Setup.TargetSamples = Model.TargetSamples();
    Setup.Title = Model.SetupTitle();
    Setup.Notes = Model.SetupNotes();
    return Setup;
}

// Everything that can reject the file comes first, then the model is changed. If the setup carries
// hand-drawn samples, they are used and its Target is not.
void OpenSetup(TSynthesisModel &Model, TPlotChart &Chart, const QString &Path,
    const std::function<void()> &WhileWaiting)
{
    const TSetup Setup = ReadSetupFile(Path, SetupFile::WaitMs, WhileWaiting);
    CheckZoomFits(Setup, Chart, Path);
    std::optional<TZoomRanges> Zoom;
    if (Setup.Zoom)
        Zoom = TZoomRanges { Setup.Zoom->LoX, Setup.Zoom->HiX, Setup.Zoom->LoY, Setup.Zoom->HiY };
    // The model changes from here on, so a new check that may refuse a setup belongs above this
    // line.
    Model.SetSetupText(Setup.Title, Setup.Notes);
    if (Setup.TargetSamples)
        //: The name of a target drawn by hand, as the readout gives it
        Model.SetTargetSamples(*Setup.TargetSamples, TFileCommands::tr("drawn"));
    else
        Model.SetTarget(Setup.Target);
    Model.RequestSetup(
        Setup.Positions, Zoom, TFileCommands::tr("Open %1").arg(QFileInfo(Path).fileName()));
    // The terms are a step of their own, right after the positions': a step restores either.
    Model.RequestTerms(Setup.Terms);
}

void SaveSetup(const TSynthesisModel &Model, const TPlotChart &Chart, const QString &Path)
{
    WriteSetupFile(Path, CurrentSetup(Model, Chart));
}

std::vector<double> DrawnCurve(const TSynthesisModel &Model)
{
    // The cycle hands the chart sample (x - 1) mod 256 at x: the very doubles of the period.
    const TPeriod &Period = Model.Period();
    // Index stands for x - 1. At x = 257 the index is 256, and 256 % 256 starts the second period
    // at sample 0.
    std::vector<double> Curve(Synthesis::DrawnSamples);
    for (std::size_t Index = 0; Index < Curve.size(); ++Index)
        Curve[Index] = Period[Index % Period.size()];
    return Curve;
}

const std::vector<TExportFormat> &ExportFormats()
{
    // Built once and kept until the program ends, so the pointers FindExportFormat returns into it
    // stay valid. Suffixes must be lower case, because the lookup lowers the path's suffix and
    // then compares exactly.
    static const std::vector<TExportFormat> Formats = {
        { "png", QT_TRANSLATE_NOOP("TFileCommands", "PNG image"), &WritePng },
        { "svg", QT_TRANSLATE_NOOP("TFileCommands", "SVG drawing"), &WriteSvg },
        { "pdf", QT_TRANSLATE_NOOP("TFileCommands", "PDF document"), &WritePdf },
        { "csv", QT_TRANSLATE_NOOP("TFileCommands", "CSV table of the curve"), &WriteCsv },
        { "wav", QT_TRANSLATE_NOOP("TFileCommands", "WAV sound of the period"), &WriteWav },
        { "txt", QT_TRANSLATE_NOOP("TFileCommands", "Text of the formula"), &WriteText },
        { "tex", QT_TRANSLATE_NOOP("TFileCommands", "LaTeX formula"), &WriteLatex },
        { "mml", QT_TRANSLATE_NOOP("TFileCommands", "MathML formula"), &WriteMathMl },
    };
    return Formats;
}

const TExportFormat *FindExportFormat(const QString &Path)
{
    // Only the part after the last dot counts: "wave.old.PNG" gives "png". A path without a suffix
    // gives an empty string, which matches no row.
    const QString Suffix = QFileInfo(Path).suffix().toLower();
    for (const TExportFormat &Format : ExportFormats())
        if (Suffix == QLatin1String(Format.Suffix))
            return &Format;
    return nullptr;
}

QString ExportSuffixList()
{
    QStringList Suffixes;
    for (const TExportFormat &Format : ExportFormats())
        Suffixes.append('.' + QLatin1String(Format.Suffix));
    // The last suffix is split off to be joined with "or": the present table gives ".png, .svg,
    // .pdf, .csv, .wav, .txt, .tex or .mml". takeLast needs at least one row in the table.
    const QString Last = Suffixes.takeLast();
    return Suffixes.isEmpty()
        ? Last
        : TFileCommands::tr("%1 or %2").arg(Suffixes.join(QStringLiteral(", ")), Last);
}

void ExportChart(const TSynthesisModel &Model, TPlotChart &Chart, const QString &Path)
{
    // The type is settled before any writer runs, so an unknown suffix throws without touching the
    // disk.
    const TExportFormat *Format = FindExportFormat(Path);
    if (!Format)
        throw EExportError(TFileCommands::tr("%1: unknown type of export file; use %2")
                               .arg(QDir::toNativeSeparators(Path), ExportSuffixList())
                               .toStdString());
    Format->Write(Model, Chart, Path);
}

void CopyChartImage(TPlotChart &Chart)
{
    QGuiApplication::clipboard()->setImage(ChartImage(Chart));
}

void PrintChart(
    const TSynthesisModel &Model, TPlotChart &Chart, QPrinter &Printer, const QString &Title)
{
    PrintChartPage(Chart, Printer, Title, Model.Positions());
}

// Judges the drag by its URL and file name alone; the contents are first read when Open runs on
// the drop. Path is written only when the result is true.
bool DraggedSetup(const QMimeData *Data, QString &Path)
{
    if (!Data || !Data->hasUrls() || Data->urls().size() != 1)
        return false;
    const QUrl Url = Data->urls().constFirst();
    if (!Url.isLocalFile())
        return false;
    const QString Local = Url.toLocalFile();
    // compare returns 0 for equal strings, so a nonzero result means another suffix.
    if (QFileInfo(Local).suffix().compare(QLatin1String(SetupFile::Suffix), Qt::CaseInsensitive))
        return false;
    Path = Local;
    return true;
}

// Model and Chart are held by reference and must outlive this object. The window is both its
// parent and the object whose events it filters.
TFileCommands::TFileCommands(
    TSynthesisModel &Model, TPlotChart &Chart, QWidget &Window, TPresetNamer PresetName)
    : QObject(&Window)
    , FModel(Model)
    , FChart(Chart)
    , FWindow(Window)
    , FPresetName(std::move(PresetName))
{
    // Qt sends drag and drop events only to widgets that accept drops, so without this the filter
    // would see none of them.
    Window.setAcceptDrops(true);
    Window.installEventFilter(this);
}

void TFileCommands::Open(const QString &Path)
{
    // The window keeps painting while a FIFO is waited for; input waits until the read is over.
    OpenSetup(FModel, FChart, Path,
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // Reached only if OpenSetup has not thrown, so a failed open changes neither the folder nor
    // the title. RememberSetup has to come after it, because it copies the positions the model
    // holds at that moment.
    Remember(Path);
    RememberSetup(Path);
}

void TFileCommands::Save(const QString &Path)
{
    SaveSetup(FModel, FChart, Path);
    Remember(Path);
    // The saved file's name becomes the print title, as after opening it.
    RememberSetup(Path);
}

void TFileCommands::Export(const QString &Path)
{
    ExportChart(FModel, FChart, Path);
    // An export updates the folder but not the setup name, so a printed page is never titled after
    // an exported picture.
    Remember(Path);
}

QString TFileCommands::PrintTitle() const
{
    // The name is tied to the positions rather than to a changed flag: moving a slider drops it,
    // and moving the slider back brings it back. Changes to zoom, terms or target do not affect
    // it.
    if (!FSetupName.isEmpty() && FSetupPositions == FModel.Positions())
        return FSetupName;
    // The namer may be an empty std::function, and calling that would throw.
    const QString Preset = FPresetName ? FPresetName(FModel.Positions()) : QString();
    return Preset.isEmpty() ? DocumentTitle() : Preset;
}

// The folder is made absolute, so a relative path from the command line still names the same place
// later. The field is set before the signal goes out, so a slot that reads LastFolder gets the new
// value.
void TFileCommands::Remember(const QString &Path)
{
    const QString Folder = QFileInfo(Path).absolutePath();
    if (Folder == FLastFolder)
        return;
    FLastFolder = Folder;
    emit LastFolderChanged(Folder);
}

void TFileCommands::RememberSetup(const QString &Path)
{
    FSetupName = QFileInfo(Path).fileName();
    FSetupPositions = FModel.Positions();
}

// Slot is a reference to the member pointer, so the dialog made on the first call is found again
// on the next. Caption matters only on that first call. The folder is set on each call, which lets
// a folder used by one command carry over to the others.
QFileDialog &TFileCommands::Dialog(QFileDialog *&Slot, const QString &Caption)
{
    if (!Slot)
        Slot = new QFileDialog(&FWindow, Caption);
    if (!FLastFolder.isEmpty())
        Slot->setDirectory(FLastFolder);
    return *Slot;
}

// Cancelling changes nothing. An ESetupError thrown by Open passes through to the caller.
void TFileCommands::OpenSetupDialog()
{
    QFileDialog &Chooser = Dialog(FOpenDialog, tr("Open Setup"));
    Chooser.setAcceptMode(QFileDialog::AcceptOpen);
    Chooser.setFileMode(QFileDialog::ExistingFile);
    Chooser.setNameFilter(SetupFilter());
    if (Chooser.exec() != QDialog::Accepted || Chooser.selectedFiles().isEmpty())
        return;
    Open(Chooser.selectedFiles().constFirst());
}

void TFileCommands::SaveSetupDialog()
{
    QFileDialog &Chooser = Dialog(FSaveDialog, tr("Save Setup"));
    Chooser.setAcceptMode(QFileDialog::AcceptSave);
    Chooser.setFileMode(QFileDialog::AnyFile);
    Chooser.setNameFilter(SetupFilter());
    if (Chooser.exec() != QDialog::Accepted || Chooser.selectedFiles().isEmpty())
        return;
    // The name may come back without a suffix; "wave" is then saved as "wave.fsetup", which a
    // later drop on the window will recognise.
    Save(WithSuffix(Chooser.selectedFiles().constFirst(), QLatin1String(SetupFile::Suffix)));
}

// The cast gives nullptr when no window is active or the active one is of another type. The parent
// check leaves out a spectrum window that belongs to a different main window.
const TSpectrumWindow *TFileCommands::ActiveSpectrum() const
{
    const auto *Spectrum = qobject_cast<const TSpectrumWindow *>(QApplication::activeWindow());
    return Spectrum && Spectrum->parentWidget() == &FWindow ? Spectrum : nullptr;
}

void TFileCommands::ExportSpectrumDialog(const TSpectrumWindow &Spectrum)
{
    QStringList Filters;
    for (const TSpectrumExportFormat &Format : SpectrumExportFormats())
        Filters.append(QStringLiteral("%1 (*.%2)")
                           .arg(QCoreApplication::translate("TFileCommands", Format.Description),
                               QLatin1String(Format.Suffix)));
    QStringList Suffixes;
    for (const TSpectrumExportFormat &Format : SpectrumExportFormats())
        Suffixes.append(QLatin1String(Format.Suffix));
    // A separate dialog from the chart's export keeps each one's filters and last chosen type
    // apart.
    const QString Path
        = ChooseSavePath(Dialog(FSpectrumDialog, tr("Export Spectrum")), Filters, Suffixes);
    if (Path.isEmpty())
        return;
    ExportSpectrum(FModel, Spectrum, Path);
    Remember(Path);
}

void TFileCommands::ExportDialog()
{
    // Asked before a file dialog is shown, because the dialog would itself become the active
    // window.
    if (const TSpectrumWindow *Spectrum = ActiveSpectrum()) {
        ExportSpectrumDialog(*Spectrum);
        return;
    }
    const QStringList Filters = ExportFilters();
    QStringList Suffixes;
    for (const TExportFormat &Format : ExportFormats())
        Suffixes.append(QLatin1String(Format.Suffix));
    const QString Path = ChooseSavePath(Dialog(FExportDialog, tr("Export")), Filters, Suffixes);
    if (!Path.isEmpty())
        Export(Path);
}

void TFileCommands::CopyImage()
{
    if (const TSpectrumWindow *Spectrum = ActiveSpectrum()) {
        CopySpectrumImage(*Spectrum);
        return;
    }
    CopyChartImage(FChart);
}

void TFileCommands::PrintDialog()
{
    // The title is worked out inside the lambda, so it follows the positions at the time of
    // printing.
    ChoosePrinter(FWindow, tr("Print Chart"),
        [this](QPrinter &Printer) { PrintChart(FModel, FChart, Printer, PrintTitle()); });
}

// Returning true keeps a drag or drop event from reaching the window's own handlers, whether it
// was accepted or refused.
bool TFileCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *Drag = static_cast<QDragMoveEvent *>(Event);
        QString Path;
        if (DraggedSetup(Drag->mimeData(), Path))
            Drag->acceptProposedAction();
        else
            Drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *Drop = static_cast<QDropEvent *>(Event);
        QString Path;
        if (!DraggedSetup(Drop->mimeData(), Path)) {
            Drop->ignore();
            return true;
        }
        // The drop is accepted before the file is read, so a setup that then fails to open still
        // counts as an accepted drop.
        Drop->acceptProposedAction();
        // Open can throw ESetupError, and Qt does not support exceptions leaving an event handler,
        // hence the call through Guarded.
        Guarded([&] { Open(Path); });
        return true;
    }
    default:
        // The base class returns false, so other events go on to the window as usual.
        return QObject::eventFilter(Watched, Event);
    }
}
