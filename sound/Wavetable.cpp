#include "Wavetable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The new period's share after Position of the fade's samples: 0 at the start, 1 at the end,
// with no corner at either end.
double FadeWeight(int Position)
{
    return 0.5 - 0.5 * std::cos(Pi * Position / WavetableAudio::CrossfadeSamples);
}

// The same for the gain's glide.
double GlideWeight(int Position)
{
    return 0.5 - 0.5 * std::cos(Pi * Position / WavetableAudio::GainGlideSamples);
}

double Peak(const TWavetable &Table)
{
    double Largest = 0.0;
    for (const double Sample : Table)
        Largest = std::max(Largest, std::abs(Sample));
    return Largest;
}

// Over the period's 256 samples, which is the curve's own: its terms are orthogonal on them.
double Rms(const TWavetable &Table)
{
    double Sum = 0.0;
    for (const double Sample : Table)
        Sum += Sample * Sample;
    return std::sqrt(Sum / static_cast<double>(WavetableSize));
}

} // namespace

TWavetableOscillator::TWavetableOscillator(int SampleRate)
    : FSampleRate(SampleRate)
{
    SetFrequency(WavetableAudio::DefaultPitch);
}

void TWavetableOscillator::SetTable(const TWavetable &Table)
{
    if (Fading()) {
        const double Weight = FadeWeight(FFadePosition);
        for (std::size_t Index = 0; Index < WavetableSize; ++Index)
            FFrom[Index] += Weight * (FTo[Index] - FFrom[Index]);
        FPeakFrom += Weight * (FPeakTo - FPeakFrom);
    } else {
        FFrom = FTo;
        FPeakFrom = FPeakTo;
    }
    FTo = Table;
    FFadePosition = 0;
    FPeakTo = Peak(Table);
    FRmsTo = Rms(Table);
    if (FLoudness == ldFollowsCurve)
        return;
    if (FPeakFrom == 0.0) {
        // From silence: nothing is heard at the old gain, so the new one is taken at once.
        FGain = FGainFrom = FGainTo = TargetGain();
        FGlidePosition = WavetableAudio::GainGlideSamples;
    } else {
        GlideTo(TargetGain());
    }
}

void TWavetableOscillator::ResetTable(const TWavetable &Table)
{
    FFrom = Table;
    FTo = Table;
    FFadePosition = WavetableAudio::CrossfadeSamples;
    FPeakFrom = FPeakTo = Peak(Table);
    FRmsTo = Rms(Table);
    FGain = FGainFrom = FGainTo = TargetGain();
    FGlidePosition = WavetableAudio::GainGlideSamples;
}

void TWavetableOscillator::SetLoudness(TLoudness Loudness)
{
    FLoudness = Loudness;
    GlideTo(TargetGain());
}

double TWavetableOscillator::TargetGain() const
{
    if (FLoudness == ldFollowsCurve)
        return 1.0;
    return FRmsTo > 0.0 ? WavetableAudio::EvenRmsCurve / FRmsTo : FGainTo;
}

void TWavetableOscillator::GlideTo(double Gain)
{
    FGainFrom = FGain;
    FGainTo = Gain;
    FGlidePosition = Gain == FGain ? WavetableAudio::GainGlideSamples : 0;
}

double TWavetableOscillator::NextGain(double Weight)
{
    double Gain = FGainTo;
    if (FGlidePosition < WavetableAudio::GainGlideSamples) {
        ++FGlidePosition;
        Gain = FGainFrom + GlideWeight(FGlidePosition) * (FGainTo - FGainFrom);
    }
    // The mix of two periods peaks at most at the mix of their peaks.
    const double Loudest = FPeakFrom + Weight * (FPeakTo - FPeakFrom);
    if (Loudest * Gain > WavetableAudio::EvenPeakCurve)
        Gain = WavetableAudio::EvenPeakCurve / Loudest;
    FGain = Gain;
    return Gain;
}

void TWavetableOscillator::SetFrequency(double Hz)
{
    FFrequency = Hz;
    FStep = Hz * static_cast<double>(WavetableSize) / FSampleRate;
}

double TWavetableOscillator::Interpolate(const TWavetable &Table) const
{
    constexpr std::size_t Mask = WavetableSize - 1;
    static_assert((WavetableSize & Mask) == 0, "the index wrap needs a power of two");
    const auto Index = static_cast<std::size_t>(FPhase);
    const double T = FPhase - static_cast<double>(Index);
    const double P0 = Table[(Index + Mask) & Mask];
    const double P1 = Table[Index];
    const double P2 = Table[(Index + 1) & Mask];
    const double P3 = Table[(Index + 2) & Mask];
    // Catmull-Rom: passes through every table sample with the slope of its neighbours.
    return P1
        + 0.5 * T
        * (P2 - P0 + T * (2.0 * P0 - 5.0 * P1 + 4.0 * P2 - P3 + T * (3.0 * (P1 - P2) + P3 - P0)));
}

double TWavetableOscillator::NextSample()
{
    double Value;
    double Weight = 1.0;
    if (Fading()) {
        ++FFadePosition;
        Weight = FadeWeight(FFadePosition);
        const double From = Interpolate(FFrom);
        Value = From + Weight * (Interpolate(FTo) - From);
    } else {
        Value = Interpolate(FTo);
    }
    // Following the curve, the samples are the curve's own, to the bit.
    if (FLoudness != ldFollowsCurve || FGlidePosition < WavetableAudio::GainGlideSamples)
        Value *= NextGain(Weight);
    FPhase += FStep;
    if (FPhase >= static_cast<double>(WavetableSize))
        FPhase -= static_cast<double>(WavetableSize);
    return Value;
}

void TWavetableOscillator::Generate(std::int16_t *Out, std::size_t Count)
{
    for (std::size_t Index = 0; Index < Count; ++Index)
        Out[Index] = ToPcm(NextSample());
}

std::int16_t TWavetableOscillator::ToPcm(double Curve)
{
    constexpr double Limit = std::numeric_limits<std::int16_t>::max();
    const double Scaled = std::round(Curve / WavetableAudio::FullScaleCurve * Limit);
    if (std::isnan(Scaled))
        return 0;
    if (Scaled > Limit)
        return std::numeric_limits<std::int16_t>::max();
    if (Scaled < -Limit)
        return -std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(Scaled);
}
