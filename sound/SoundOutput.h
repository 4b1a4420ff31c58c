#pragma once

#include "Wavetable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A tone on the desktop's sound server. The implementation lives in a module of its own that
// links the server's client library (libpulse), loaded by CreateSoundOutput on the first
// request for sound, so a start without sound loads none of it. Every call and callback runs
// on the GUI thread.
class TSoundOutput
{
public:
    // Told once when the tone stops by itself (the server went away, the device failed). The
    // output is released by then; Start may be tried again, and connects afresh, so a server
    // that has come back plays again.
    using TFailureHandler = std::function<void(const QString &Message)>;

    virtual ~TSoundOutput() = default; // stops at once, without the fade

    // Opens the default output device and plays Table at Frequency, fading in from silence.
    // While it plays (or fades out) it only takes the new period and pitch. Returns an empty
    // string, or why there is no sound (no server, no device, a format the device refuses).
    virtual QString Start(const TWavetable &Table, double Frequency) = 0;
    // Fades to silence, then releases the device a moment later.
    virtual void Stop() = 0;
    // The period to play from now on, crossfaded from the one heard; no effect when stopped.
    virtual void SetTable(const TWavetable &Table) = 0;
    virtual void SetFrequency(double Hz) = 0;
    // Kept across Start and Stop; ldFollowsCurve until set.
    virtual void SetLoudness(TLoudness Loudness) = 0;
};

namespace SoundOutput {
// The module's file name, without the platform's suffix.
constexpr const char *ModuleName = "fourier-synthesis-sound";
// The stream's target length, what the server holds ahead of the ear (the sink's own latency
// included): 1440 bytes, 15 ms of 16-bit mono at 48 kHz, asked for in pieces of 240 bytes
// (2.5 ms). Measured on a private server's null sink (bench_sound, 60 changes each), slider
// change to the ear, median: 30 ms 26.7 ms, 20 ms 22.7 ms, 15 ms 17.8 ms, 10 ms 13.9 ms, none
// with a gap. The samples are made on the client library's own thread, so a busy GUI thread
// cannot empty the buffer; 15 ms keeps a margin for a loaded machine and stays well inside the
// 50 ms from a slider change to the ear.
constexpr int BufferBytes = 1440;
constexpr int RequestBytes = 240;
} // namespace SoundOutput

// Loads the output module and makes an output. The module is looked for in ModuleFile when
// given, else beside the executable, else in the installed library folder. Returns nullptr
// and sets Error when the module is missing or broken.
std::unique_ptr<TSoundOutput> CreateSoundOutput(
    TSoundOutput::TFailureHandler OnFailure, QString *Error, const QString &ModuleFile = QString());

// The module's one entry point, resolved by name.
extern "C" {
using TCreateSoundOutputEntry = TSoundOutput *(*)(TSoundOutput::TFailureHandler *OnFailure);
}
