#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One period of the tone: the 256 time samples the synthesis cycle computes, in curve units
// (a slider at +100 contributes an amplitude of 1.0).
constexpr std::size_t WavetableSize = 256;
using TWavetable = std::array<double, WavetableSize>;

namespace WavetableAudio {
// The rate of every sample the oscillator makes: the sound server's and the .wav file's.
constexpr int SampleRate = 48000;
// The curve value that reaches digital full scale. No curve of the sliders gets there: a peak
// needs every harmonic in phase, and x0 + seven harmonics of amplitude at most sqrt(2) each
// (real and imaginary part at 100) stay below 1 + 7 sqrt(2) = 10.9. So a fixed gain with 0.8 dB
// of headroom at that bound keeps loudness proportional to the curve and never clips; the
// all-real +100 curve (peak 8) plays at -3.5 dBFS, a preset's unit fundamental at -21.6 dBFS.
constexpr double FullScaleCurve = 12.0;
// A new period fades in over this many samples (5 ms), so a change never clicks.
constexpr int CrossfadeSamples = 240;
// "Even" loudness: every curve is brought to this RMS (curve units). No curve of x0 and seven
// harmonics has a peak above sqrt(15) times its RMS (Cauchy-Schwarz on |x0| + the harmonics'
// amplitudes), so at EvenPeakCurve / sqrt(15) even the peakiest curve stays at 95 % of full
// scale; a square plays at about -12 dBFS RMS, 12 dB above its level when it follows the curve.
constexpr double EvenPeakCurve = 0.95 * FullScaleCurve;
constexpr double EvenRmsCurve = EvenPeakCurve / 3.8729833462074170; // sqrt(15)
// Even loudness: the gain glides to a new curve's level over this many samples (50 ms).
constexpr int GainGlideSamples = 2400;
// The pitches offered, in hertz; the tone starts at the second.
constexpr std::array<double, 4> Pitches { 110.0, 220.0, 440.0, 880.0 };
constexpr double DefaultPitch = 220.0;
} // namespace WavetableAudio

// How loud a curve plays: in proportion to the curve (a fixed gain, louder curves louder), or
// every curve at the same RMS.
enum TLoudness { ldFollowsCurve, ldEven };

// Plays a period over and over at a chosen fundamental: the period is read at a phase that
// advances by Frequency * 256 / SampleRate table samples per output sample, between table
// samples by a four-point cubic (Catmull-Rom) through the periodic table. A new period does not
// replace the old one at once: the two are mixed, the new one's weight rising along a raised
// cosine over CrossfadeSamples, so the largest step between output samples stays within the
// waveforms' own plus a share of their difference that shrinks with the fade's length.
//
// With Even loudness each curve is multiplied by the gain that brings it to EvenRmsCurve; a
// new gain is reached along a raised cosine over GainGlideSamples, and the gain never exceeds
// the one at which the loudest sample of what plays (the fade's two periods mixed) reaches
// EvenPeakCurve, so a louder curve is taken down as it fades in and nothing clips. A silent
// period keeps the gain it finds.
//
// No GUI, no Qt: the player and the .wav writer run the same generator.
class TWavetableOscillator
{
public:
    // Starts silent (an all-zero period) at DefaultPitch, phase 0.
    explicit TWavetableOscillator(int SampleRate = WavetableAudio::SampleRate);

    // Fades from what plays now to Table over CrossfadeSamples. A period that arrives during a
    // fade fades from the mix heard at that moment, so a slider drag never jumps.
    void SetTable(const TWavetable &Table);
    // Plays Table from the next sample on, without a fade (the start of a file).
    void ResetTable(const TWavetable &Table);
    // Keeps the phase, so a pitch change has no step of its own. Hz must be in 0..SampleRate/2.
    void SetFrequency(double Hz);
    double Frequency() const { return FFrequency; }
    // Glides from the gain in use to the new mode's; ldFollowsCurve at start.
    void SetLoudness(TLoudness Loudness);
    TLoudness Loudness() const { return FLoudness; }
    bool Fading() const { return FFadePosition < WavetableAudio::CrossfadeSamples; }

    // The next output sample in curve units.
    double NextSample();
    // Count samples as signed 16-bit values: curve / FullScaleCurve of full scale, rounded.
    void Generate(std::int16_t *Out, std::size_t Count);

    // A curve value as a 16-bit sample; beyond full scale it is held at the limit.
    static std::int16_t ToPcm(double Curve);

private:
    double Interpolate(const TWavetable &Table) const;
    // The gain the mode asks for with FTo playing.
    double TargetGain() const;
    void GlideTo(double Gain);
    // The gain for the sample about to be made, Weight the fade's share of FTo.
    double NextGain(double Weight);

    int FSampleRate;
    double FFrequency;
    double FPhase = 0.0; // in table samples, 0 <= FPhase < 256
    double FStep;
    TWavetable FFrom {};
    TWavetable FTo {};
    int FFadePosition = WavetableAudio::CrossfadeSamples;
    // Largest |sample| of FFrom (a bound for a mix) and of FTo, and FTo's RMS.
    double FPeakFrom = 0.0;
    double FPeakTo = 0.0;
    double FRmsTo = 0.0;
    TLoudness FLoudness = ldFollowsCurve;
    double FGain = 1.0; // the last sample's
    double FGainFrom = 1.0;
    double FGainTo = 1.0;
    int FGlidePosition = WavetableAudio::GainGlideSamples;
};
