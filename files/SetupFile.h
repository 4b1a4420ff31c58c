#pragma once

#include "Exception.h"
#include "IdealWaveform.h"
#include "PlotScale.h"
#include "SliderPositions.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// A setup kept in a file: the sixteen slider positions, if the chart was zoomed its ranges, the
// terms in the sum, the target, and a title and notes that a worksheet's author wrote.
//
// The file is UTF-8 JSON, by convention named *.fsetup:
//   {"format": "fourier-synthesis-setup", "version": 1,
//    "real": [x0 .. x7], "imaginary": [x0 .. x7], "zoom": {"x": [lo, hi], "y": [lo, hi]}}
// "zoom" is optional; every other key must be there, once, and no other key may be. Positions
// are whole numbers -100..100; each zoom range has finite bounds with lo < hi, and is wide enough
// for the chart's zoom to show it (the floor a drag is held to).
// Version 2 adds the optional keys "terms" (0..7), "target" ("none", or a preset's name that
// has a waveform: "square", "saw", "halfsine", "triangle"), "title" (one line, at most 200
// characters) and "notes" (at most 2,000 characters). They are written only when they differ
// from the defaults, and a file is version 2 only when one of them is written, so that a plain
// setup stays what older programs read. Version 2 also has "target_samples": a target drawn by
// hand, its 256 samples (sample 0 at t = 0) as finite numbers, written shortest-exact so that
// they read back as the same doubles; it and a "target" other than "none" exclude each other.
struct TSetup
{
    TSliderPositions Positions {};
    std::optional<TPlotRanges> Zoom;
    // Terms up to x Terms; 7: every term.
    int Terms = 7;
    TIdealWaveform Target = iwNone;
    std::optional<TPeriod> TargetSamples;
    QString Title;
    QString Notes;
};

// A setup that cannot be read or written. what() names the file and says what is wrong.
class ESetupError : public Exception
{
public:
    using Exception::Exception;
};

namespace SetupFile {
constexpr char Suffix[] = "fsetup";
constexpr char FormatName[] = "fourier-synthesis-setup";
// The newest version this program writes and reads; a plain setup is still written as version 1.
constexpr int Version = 2;
constexpr int PlainVersion = 1;
// In characters (code points).
constexpr int MaxTitleLength = 200;
constexpr int MaxNotesLength = 2000;
// A larger file is refused unread: no setup comes near it.
constexpr qint64 MaxBytes = 64 * 1024;
// How long a FIFO or terminal may stay silent before the read gives up.
constexpr int WaitMs = 5000;
} // namespace SetupFile

// Parses the bytes of a setup file. FileName only goes into the messages. Throws ESetupError on
// any fault; nothing is returned in part.
TSetup ParseSetup(const QByteArray &Bytes, const QString &FileName);

// Reads at most SetupFile::MaxBytes of Path, then parses it. Throws ESetupError. A FIFO or
// terminal that sends nothing for WaitMs is refused ("no data arrived"); WhileWaiting runs
// meanwhile (see ReadFileBounded), so that a window can keep its event loop going.
TSetup ReadSetupFile(const QString &Path, int WaitMs = SetupFile::WaitMs,
    const std::function<void()> &WhileWaiting = {});

// The file's text for Setup (indented, ending in a newline). Zoom bounds are written so that
// they read back as the same doubles; a negative zero comes back as zero.
QByteArray SetupToJson(const TSetup &Setup);

// Writes Setup to Path as WriteFileSafely does: on any failure (directory not writable, disk
// full) an old file at Path is left as it was, and ESetupError says what went wrong.
void WriteSetupFile(const QString &Path, const TSetup &Setup);
