/*
 * Gives the ideal waveforms as Fourier series and measures how far the sliders' sum lies from
 * them. There are two routes: ContinuousRmsDifference compares harmonics, pairing SumTerm with
 * TargetTerm and taking the rest from TargetMeanSquare, while SampledRmsDifference compares two
 * periods point by point, such as those of SumPeriod and SampledTarget. The closed forms must
 * share one scale, or the first route's subtraction goes wrong.
 */
#include "TargetSeries.h"

#include "Harmonics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = M_PI;

// +1 for k = 1, 5, 9, ..., -1 for k = 3, 7, 11, ...
double OddSign(int K)
{
    // Meant for odd K: 5 gives 4 / 2 = 2, even, so +1; 7 gives 3, so -1.
    return ((K - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
}

} // namespace

TSeriesTerm TargetTerm(TIdealWaveform Target, int K)
{
    if (K < 0)
        return {};
    switch (Target) {
    case iwSquare:
        return { K % 2 == 1 ? OddSign(K) / K : 0.0, 0.0 };
    case iwSaw:
        return { 0.0, K == 0 ? 0.0 : 1.0 / K };
    case iwHalfSine: {
        if (K == 0)
            return { 2.0 / Pi, 0.0 };
        // The one odd harmonic that is not zero, so it is settled before the odd ones are dropped.
        if (K == 1)
            return { 1.0, 0.0 };
        if (K % 2 == 1)
            return {};
        // K = 2 gives N = 1 and 4 / (3 pi); K = 4 gives N = 2 and -4 / (15 pi).
        const int N = K / 2;
        return { (N % 2 == 1 ? 4.0 : -4.0) / (Pi * (4.0 * N * N - 1.0)), 0.0 };
    }
    case iwTriangle:
        // Multiplied as double, since K * K would overflow an int for large K.
        return { 0.0, K % 2 == 1 ? OddSign(K) / (double(K) * K) : 0.0 };
    case iwNone:
        break;
    }
    return {};
}

double TargetMeanSquare(TIdealWaveform Target)
{
    switch (Target) {
    case iwSquare:
        return Pi * Pi / 16.0;
    case iwSaw:
        return Pi * Pi / 12.0;
    case iwHalfSine:
        // The series is that of 2 cos t with its negative half set to 0: 4 cos^2 t averages 2 over
        // the half that remains, so 1 over the period.
        return 1.0;
    case iwTriangle:
        return Pi * Pi * Pi * Pi / 192.0;
    case iwNone:
        break;
    }
    return 0.0;
}

TSeriesTerm SumTerm(const TSliderPositions &Positions, int K)
{
    if (K < 0 || K >= Synthesis::TermCount)
        return {};
    const double Cos = Positions[std::size_t(K)] / 100.0;
    if (K == 0)
        return { Cos, 0.0 };
    return { Cos, Positions[std::size_t(K + Synthesis::TermCount)] / 100.0 };
}

double ContinuousRmsDifference(const TSliderPositions &Positions, TIdealWaveform Target)
{
    // The mean square of a0 + sum (a_k cos kt + b_k sin kt) is a0^2 + sum (a_k^2 + b_k^2) / 2.
    double Differences = 0.0;
    double TargetHead = 0.0;
    for (int K = 0; K < Synthesis::TermCount; ++K) {
        const TSeriesTerm F = SumTerm(Positions, K);
        const TSeriesTerm G = TargetTerm(Target, K);
        const double Weight = K == 0 ? 1.0 : 0.5;
        const double C = F.Cos - G.Cos;
        const double S = F.Sin - G.Sin;
        Differences += Weight * (C * C + S * S);
        // Weighted as the differences are, so that it can be taken from the closed-form mean
        // square.
        TargetHead += Weight * (G.Cos * G.Cos + G.Sin * G.Sin);
    }
    // What the target holds above x7; never below 0, whatever the rounding.
    const double Tail = std::max(TargetMeanSquare(Target) - TargetHead, 0.0);
    // With the Square preset the tail is about 0.617 - 0.586 = 0.031 and the differences add
    // little, so the result is about 0.18.
    return std::sqrt(Differences + Tail);
}

std::vector<TTargetJump> TargetJumps(TIdealWaveform Target)
{
    switch (Target) {
    case iwSquare:
        return { { 0.5 * Pi, Pi / 4.0, -Pi / 4.0 }, { 1.5 * Pi, -Pi / 4.0, Pi / 4.0 } };
    case iwSaw:
        return { { 0.0, -Pi / 2.0, Pi / 2.0 } };
    case iwHalfSine:
    case iwTriangle:
    case iwNone:
        break;
    }
    return {};
}

TPeriod SampledTarget(TIdealWaveform Target)
{
    TPeriod Samples {};
    for (int S = 0; S < Synthesis::TransformLength; ++S)
        Samples[std::size_t(S)] = IdealValue(Target, SamplePhase(S + 1.0));
    return Samples;
}

TPeriod SumPeriod(const TSliderPositions &Positions)
{
    TPeriod Sum {};
    for (int K = 0; K < Synthesis::TermCount; ++K)
        for (int S = 0; S < Synthesis::TransformLength; ++S)
            Sum[std::size_t(S)] += Harmonics::Term(Positions, K, S);
    return Sum;
}

double SampledRmsDifference(const TPeriod &Curve, const TPeriod &Target)
{
    double Sum = 0.0;
    for (std::size_t Sample = 0; Sample < Curve.size(); ++Sample) {
        const double D = Curve[Sample] - Target[Sample];
        Sum += D * D;
    }
    return std::sqrt(Sum / double(Curve.size()));
}
