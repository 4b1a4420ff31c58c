#pragma once

#include "Wavetable.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace WaveFile {
constexpr double ToneSeconds = 2.0;
}

// The samples of a tone of Seconds: Table at Frequency through TWavetableOscillator, faded in
// from silence and out to silence as the player does, so the file starts and ends without a
// click. 16-bit, WavetableAudio::SampleRate.
std::vector<std::int16_t> RenderTone(const TWavetable &Table, double Frequency, double Seconds);

// The bytes of a RIFF/WAVE file of Samples: PCM, mono, 16-bit little-endian,
// WavetableAudio::SampleRate. Empty when there are too many samples for a .wav file's 32-bit
// sizes. Writing them to disk is the file layer's business.
QByteArray WaveFileBytes(const std::vector<std::int16_t> &Samples);

// Two seconds of the tone of Table at Frequency, as --export FILE.wav writes it.
QByteArray ToneWaveBytes(const TWavetable &Table, double Frequency);
