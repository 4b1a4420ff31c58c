#include "FileCommands.h"

#include "Application.h"
#include "AtomicFile.h"
#include "ChartExport.h"
#include "CurveCsv.h"
#include "Fourier.h"
#include "PlotChart.h"
#include "PlotSink.h"
#include "ProgramInfo.h"
#include "WaveFile.h"
#include "Wavetable.h"
#include "umainfrm.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Collects the y values of a cycle's segments, index 0 at x = 1.
class TCurveCollector : public TPlotSink
{
public:
    void ClearDrawing() override { Curve.clear(); }
    void SetDataColor(TColor) override { }
    void MoveTo(double, double) override { }
    void DrawTo(double, double Y) override { Curve.push_back(Y); }
    void ShowDrawing() override { }

    std::vector<double> Curve;
};

QString PositionsText(const TSliderPositions &Positions)
{
    QStringList Real;
    QStringList Imaginary;
    for (std::size_t Index = 0; Index < 8; ++Index) {
        Real.append(QString::number(Positions[Index]));
        Imaginary.append(QString::number(Positions[Index + 8]));
    }
    return QStringLiteral("real: %1; imaginary: %2").arg(Real.join(' '), Imaginary.join(' '));
}

QString DocumentTitle()
{
    return QLatin1String(ProgramInfo::Title);
}

void WritePng(TForm1 &Form, const QString &Path)
{
    WriteChartPng(*Form.PlotChart1, Path);
}

void WriteSvg(TForm1 &Form, const QString &Path)
{
    WriteChartSvg(*Form.PlotChart1, Path, DocumentTitle(), PositionsText(Form.Positions()));
}

void WritePdf(TForm1 &Form, const QString &Path)
{
    WriteChartPdf(*Form.PlotChart1, Path, DocumentTitle());
}

void WriteCsv(TForm1 &Form, const QString &Path)
{
    const QByteArray Text = CurveCsv(Form.Positions(), DrawnCurve(Form));
    const QString Error = WriteFileAtomically(Path, Text);
    if (!Error.isEmpty())
        throw EExportError(
            QStringLiteral("%1: cannot be written (%2); a file already there is left as it was")
                .arg(QDir::toNativeSeparators(Path), Error)
                .toStdString());
}

// Two seconds of the tone at the default pitch, from the period the chart is given: the same
// generator as Play Sound.
void WriteWav(TForm1 &Form, const QString &Path)
{
    const std::vector<double> Curve = DrawnCurve(Form);
    TWavetable Period;
    std::copy_n(Curve.begin(), Period.size(), Period.begin());
    const QString Error = ExportToneWave(Path, Period, WavetableAudio::DefaultPitch);
    if (!Error.isEmpty())
        throw EExportError(Error.toStdString());
}

// Where the file dialogs start: the folder of the last file opened, saved or exported in this
// run. Nothing is kept between runs.
QString LastFolder;

void Remember(const QString &Path)
{
    LastFolder = QFileInfo(Path).absolutePath();
}

// Path with Suffix appended when it has none, as the dialogs on some desktops leave it.
QString WithSuffix(const QString &Path, const QString &Suffix)
{
    return QFileInfo(Path).suffix().isEmpty() ? Path + '.' + Suffix : Path;
}

QString SetupFilter()
{
    return QStringLiteral("Fourier synthesis setups (*.%1)").arg(QLatin1String(SetupFile::Suffix));
}

// Opens a setup dropped on the window; other drops are refused while dragging.
class TSetupDropFilter : public QObject
{
public:
    explicit TSetupDropFilter(TForm1 &Form)
        : QObject(&Form)
        , FForm(Form)
    { }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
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
            Drop->acceptProposedAction();
            Guarded([&] { OpenSetup(FForm, Path); });
            return true;
        }
        default:
            return QObject::eventFilter(Watched, Event);
        }
    }

private:
    TForm1 &FForm;
};

} // namespace

TSetup CurrentSetup(const TForm1 &Form)
{
    TSetup Setup;
    Setup.Positions = Form.Positions();
    if (Form.PlotChart1->IsZoomed())
        Setup.Zoom = Form.PlotChart1->Ranges();
    return Setup;
}

void OpenSetup(TForm1 &Form, const QString &Path)
{
    const TSetup Setup = ReadSetupFile(Path);
    Remember(Path);
    Form.SetPositionsAndZoom(
        Setup.Positions, Setup.Zoom, QStringLiteral("Open %1").arg(QFileInfo(Path).fileName()));
}

void SaveSetup(const TForm1 &Form, const QString &Path)
{
    WriteSetupFile(Path, CurrentSetup(Form));
    Remember(Path);
}

std::vector<double> DrawnCurve(const TForm1 &Form)
{
    // A transform of its own, set up as the window's: the window's component and chart stay
    // as they are, and the values are the very ones a cycle hands the chart.
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(Form.FastFourier1->SpectrumSize());
    Fourier.SetWeightingWindow(Form.FastFourier1->WeightingWindow());
    TCurveCollector Collector;
    RunSynthesisCycle(Form.Positions(), Fourier, true, Collector);
    return Collector.Curve;
}

const std::vector<TExportFormat> &ExportFormats()
{
    static const std::vector<TExportFormat> Formats = {
        { "png", "PNG image", &WritePng },
        { "svg", "SVG drawing", &WriteSvg },
        { "pdf", "PDF document", &WritePdf },
        { "csv", "CSV table of the curve", &WriteCsv },
        { "wav", "WAV sound of the period", &WriteWav },
    };
    return Formats;
}

const TExportFormat *FindExportFormat(const QString &Path)
{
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
    const QString Last = Suffixes.takeLast();
    return Suffixes.isEmpty() ? Last : Suffixes.join(QStringLiteral(", ")) + " or " + Last;
}

void ExportChart(TForm1 &Form, const QString &Path)
{
    const TExportFormat *Format = FindExportFormat(Path);
    if (!Format)
        throw EExportError(QStringLiteral("%1: unknown type of export file; use %2")
                               .arg(QDir::toNativeSeparators(Path), ExportSuffixList())
                               .toStdString());
    Format->Write(Form, Path);
    Remember(Path);
}

void CopyChartImage(TForm1 &Form)
{
    QGuiApplication::clipboard()->setImage(ChartImage(*Form.PlotChart1));
}

void PrintChart(TForm1 &Form, QPrinter &Printer)
{
    Printer.setDocName(DocumentTitle());
    PrintChartPage(*Form.PlotChart1, Printer);
}

void OpenSetupDialog(TForm1 &Form)
{
    const QString Path = QFileDialog::getOpenFileName(
        &Form, QStringLiteral("Open Setup"), LastFolder, SetupFilter());
    if (!Path.isEmpty())
        OpenSetup(Form, Path);
}

void SaveSetupDialog(TForm1 &Form)
{
    const QString Path = QFileDialog::getSaveFileName(
        &Form, QStringLiteral("Save Setup"), LastFolder, SetupFilter());
    if (!Path.isEmpty())
        SaveSetup(Form, WithSuffix(Path, QLatin1String(SetupFile::Suffix)));
}

void ExportDialog(TForm1 &Form)
{
    QStringList Filters;
    for (const TExportFormat &Format : ExportFormats())
        Filters.append(QStringLiteral("%1 (*.%2)")
                           .arg(QLatin1String(Format.Description), QLatin1String(Format.Suffix)));
    QString Filter = Filters.constFirst();
    QString Path = QFileDialog::getSaveFileName(
        &Form, QStringLiteral("Export"), LastFolder, Filters.join(QStringLiteral(";;")), &Filter);
    if (Path.isEmpty())
        return;
    // No suffix: the one of the type chosen in the dialog.
    const qsizetype Chosen = Filters.indexOf(Filter);
    if (Chosen >= 0)
        Path = WithSuffix(Path, QLatin1String(ExportFormats()[std::size_t(Chosen)].Suffix));
    ExportChart(Form, Path);
}

void PrintDialog(TForm1 &Form)
{
    QPrinter Printer(QPrinter::HighResolution);
    QPrintDialog Dialog(&Printer, &Form);
    Dialog.setWindowTitle(QStringLiteral("Print Chart"));
    if (Dialog.exec() == QDialog::Accepted)
        PrintChart(Form, Printer);
}

void AcceptSetupDrops(TForm1 &Form)
{
    Form.setAcceptDrops(true);
    Form.installEventFilter(new TSetupDropFilter(Form));
}

bool DraggedSetup(const QMimeData *Data, QString &Path)
{
    if (!Data || !Data->hasUrls() || Data->urls().size() != 1)
        return false;
    const QUrl Url = Data->urls().constFirst();
    if (!Url.isLocalFile())
        return false;
    const QString Local = Url.toLocalFile();
    if (QFileInfo(Local).suffix().compare(QLatin1String(SetupFile::Suffix), Qt::CaseInsensitive))
        return false;
    Path = Local;
    return true;
}
