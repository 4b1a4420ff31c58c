#pragma once

#include "Wavetable.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace WaveFile {
constexpr double ToneSeconds = 2.0;
}

// The samples of a tone of Seconds: Table at Frequency through TWavetableOscillator, faded in
// from silence and out to silence as the player does, so the file starts and ends without a
// click. 16-bit, WavetableAudio::SampleRate.
std::vector<std::int16_t> RenderTone(const TWavetable &Table, double Frequency, double Seconds);

// Writes Samples as a RIFF/WAVE file: PCM, mono, 16-bit little-endian, WavetableAudio::SampleRate.
// Returns an empty string, or why the file could not be written ("Cannot write
// <file>: <reason>"); a file that already exists is replaced only by a complete new one.
QString WriteWaveFile(const QString &FileName, const std::vector<std::int16_t> &Samples);

// Two seconds of the tone of Table at Frequency, as --export FILE.wav writes it.
QString ExportToneWave(const QString &FileName, const TWavetable &Table, double Frequency);
