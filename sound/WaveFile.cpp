/*
 * Renders a tone to 16-bit samples with the same oscillator the player uses, then wraps them in a
 * RIFF/WAVE image held in memory. ToneWaveBytes chains the two steps for a fixed length. Each
 * rendering makes its own oscillator, so no state passes from one call to the next.
 */
#include "WaveFile.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>

namespace {

void AppendLittleEndian32(QByteArray &Out, std::uint32_t Value)
{
    char Bytes[4];
    qToLittleEndian(Value, Bytes);
    Out.append(Bytes, 4);
}

void AppendLittleEndian16(QByteArray &Out, std::uint16_t Value)
{
    char Bytes[2];
    qToLittleEndian(Value, Bytes);
    Out.append(Bytes, 2);
}

} // namespace

std::vector<std::int16_t> RenderTone(const TWavetable &Table, double Frequency, double Seconds)
{
    const auto Count = static_cast<std::size_t>(std::lround(Seconds * WavetableAudio::SampleRate));
    std::vector<std::int16_t> Samples(Count);
    TWavetableOscillator Oscillator;
    Oscillator.SetFrequency(Frequency);
    Oscillator.SetTable(Table);
    // The last 240 samples carry the fade out: of 96000 samples (two seconds) it begins at index
    // 95760, and the final sample is fully silent. With 240 samples or fewer it begins at index 0,
    // before the fade in has advanced, so the whole result is silence.
    const std::size_t FadeOutAt
        = Count > WavetableAudio::CrossfadeSamples ? Count - WavetableAudio::CrossfadeSamples : 0;
    for (std::size_t Index = 0; Index < Count; ++Index) {
        if (Index == FadeOutAt)
            Oscillator.SetTable(TWavetable {});
        Samples[Index] = TWavetableOscillator::ToPcm(Oscillator.NextSample());
    }
    return Samples;
}

QByteArray WaveFileBytes(const std::vector<std::int16_t> &Samples)
{
    constexpr std::uint16_t Channels = 1;
    constexpr std::uint16_t BytesPerSample = 2;
    constexpr std::uint32_t HeaderBytes = 44;
    // RIFF sizes are 32-bit: a longer tone cannot be written as one file.
    if (Samples.size() > (0xFFFFFFFFu - HeaderBytes) / BytesPerSample)
        return QByteArray();
    // The check above leaves room for the header too, so neither this product nor the sums with
    // HeaderBytes can wrap.
    const auto DataBytes = static_cast<std::uint32_t>(Samples.size() * BytesPerSample);

    QByteArray Out;
    Out.reserve(static_cast<qsizetype>(HeaderBytes + DataBytes));
    Out.append("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, 8 bytes: 192000 data bytes give 192036.
    AppendLittleEndian32(Out, HeaderBytes - 8 + DataBytes);
    Out.append("WAVEfmt ", 8);
    AppendLittleEndian32(Out, 16); // size of the format chunk
    AppendLittleEndian16(Out, 1); // PCM
    AppendLittleEndian16(Out, Channels);
    AppendLittleEndian32(Out, WavetableAudio::SampleRate);
    AppendLittleEndian32(Out, WavetableAudio::SampleRate * Channels * BytesPerSample);
    AppendLittleEndian16(Out, Channels * BytesPerSample);
    AppendLittleEndian16(Out, 8 * BytesPerSample);
    Out.append("data", 4);
    AppendLittleEndian32(Out, DataBytes);
    for (const std::int16_t Sample : Samples)
        AppendLittleEndian16(Out, static_cast<std::uint16_t>(Sample));
    return Out;
}

QByteArray ToneWaveBytes(const TWavetable &Table, double Frequency)
{
    return WaveFileBytes(RenderTone(Table, Frequency, WaveFile::ToneSeconds));
}
