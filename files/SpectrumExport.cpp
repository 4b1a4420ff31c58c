/*
 * Saves the spectrum as PNG, SVG or CSV, choosing the writer by the file name's suffix. One static
 * table ties each suffix to its writer, and the lookup, the list for messages and the export all
 * go through it. The picture writers take what they draw from the window, the CSV writer takes
 * positions from the model.
 */
#include "SpectrumExport.h"

#include "ChartExport.h"
#include "ProgramInfo.h"
#include "SafeFile.h"
#include "SpectrumStems.h"
#include "SpectrumView.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>

namespace {

// An empty message means success and returns normally, so the result of WriteFileSafely can be
// passed straight in.
void Throw(const QString &Message)
{
    if (!Message.isEmpty())
        throw EExportError(Message.toStdString());
}

void WritePng(const TSynthesisModel &, const TSpectrumWindow &Window, const QString &Path)
{
    // The image is encoded in memory first, so a failure to encode it is reported before the file
    // at Path is touched.
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&Buffer, "png").write(Window.SpectrumImage()))
        Throw(
            QCoreApplication::translate(
                "ChartExport", "%1: cannot be written (%2); a file already there is left as it was")
                .arg(QDir::toNativeSeparators(Path),
                    QCoreApplication::translate("ChartExport", "the chart could not be painted")));
    Throw(WriteFileSafely(Path, Bytes));
}

// As on screen, with the labels in an outline font a viewer can show at any size.
void WriteSvg(const TSynthesisModel &, const TSpectrumWindow &Window, const QString &Path)
{
    const TSpectrumView &View = *Window.View();
    const QSize Size = View.PictureSize();
    WritePaintedSvg(Path, Size, QLatin1String(ProgramInfo::Title), View.Description(),
        [&View, &Size](QPainter &Painter) {
            Painter.setFont(OutlineFont(View.font()));
            View.PaintSpectrum(Painter, Size);
            return true;
        });
}

void WriteCsv(const TSynthesisModel &Model, const TSpectrumWindow &, const QString &Path)
{
    Throw(WriteFileSafely(Path, WriteSpectrumCsv(Model.MaskedPositions())));
}

} // namespace

const std::vector<TSpectrumExportFormat> &SpectrumExportFormats()
{
    // The writers share one signature, which is why each ignores a parameter. The table is static,
    // so pointers to its rows stay valid after the lookup returns.
    static const std::vector<TSpectrumExportFormat> Formats = {
        { "png", QT_TRANSLATE_NOOP("TFileCommands", "PNG image of the spectrum"), &WritePng },
        { "svg", QT_TRANSLATE_NOOP("TFileCommands", "SVG drawing of the spectrum"), &WriteSvg },
        { "csv", QT_TRANSLATE_NOOP("TFileCommands", "CSV table of the spectrum"), &WriteCsv },
    };
    return Formats;
}

const TSpectrumExportFormat *FindSpectrumExportFormat(const QString &Path)
{
    // suffix() is what follows the last dot: "a.b.PNG" gives "png". A name without a dot gives an
    // empty suffix and matches no row.
    const QString Suffix = QFileInfo(Path).suffix().toLower();
    for (const TSpectrumExportFormat &Format : SpectrumExportFormats())
        if (Suffix == QLatin1String(Format.Suffix))
            return &Format;
    return nullptr;
}

QString SpectrumSuffixList()
{
    QStringList Suffixes;
    for (const TSpectrumExportFormat &Format : SpectrumExportFormats())
        Suffixes.append('.' + QLatin1String(Format.Suffix));
    // Splitting off the last entry needs a table that is not empty.
    const QString Last = Suffixes.takeLast();
    return QCoreApplication::translate("TFileCommands", "%1 or %2")
        .arg(Suffixes.join(QStringLiteral(", ")), Last);
}

void ExportSpectrum(
    const TSynthesisModel &Model, const TSpectrumWindow &Window, const QString &Path)
{
    const TSpectrumExportFormat *Format = FindSpectrumExportFormat(Path);
    // The message is never empty, so Throw does not return here and Format is not null below.
    if (!Format)
        Throw(QCoreApplication::translate(
            "TFileCommands", "%1: unknown type of spectrum file; use %2")
                  .arg(QDir::toNativeSeparators(Path), SpectrumSuffixList()));
    Format->Write(Model, Window, Path);
}

void CopySpectrumImage(const TSpectrumWindow &Window)
{
    // The same image that WritePng encodes.
    QGuiApplication::clipboard()->setImage(Window.SpectrumImage());
}
