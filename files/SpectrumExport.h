#pragma once

#include <QString>

#include <vector>

class TSpectrumWindow;
class TSynthesisModel;

// The Spectrum window's export: its stems as a picture (PNG, SVG) or the spectrum of the terms
// in the sum as a table (CSV), by the file name's suffix; and its stems on the clipboard.
struct TSpectrumExportFormat
{
    const char *Suffix; // lower case, without the dot
    const char *Description; // for the file dialog
    void (*Write)(const TSynthesisModel &Model, const TSpectrumWindow &Window, const QString &Path);
};

// In the order the export dialog offers them.
const std::vector<TSpectrumExportFormat> &SpectrumExportFormats();
// The type named by Path's suffix (any case), or nullptr.
const TSpectrumExportFormat *FindSpectrumExportFormat(const QString &Path);
// ".png, .svg or .csv": for messages.
QString SpectrumSuffixList();
// Writes Window's spectrum to Path through WriteFileSafely. Throws EExportError (also for an
// unknown suffix); an old file at Path is then left as it was.
void ExportSpectrum(
    const TSynthesisModel &Model, const TSpectrumWindow &Window, const QString &Path);
// The stems as the window shows them, as an image on the clipboard.
void CopySpectrumImage(const TSpectrumWindow &Window);
