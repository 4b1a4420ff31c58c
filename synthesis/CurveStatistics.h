#pragma once

#include "IdealWaveform.h"

#include <QString>

#include <cstddef>

// Figures of one period of the drawn curve.
struct TCurveStatistics
{
    double Max = 0.0;
    double Min = 0.0;
    double Mean = 0.0;
    double Rms = 0.0; // root of the mean square, the constant part included
};

// Over Samples[0 .. Count); Count 0 gives all zeros.
TCurveStatistics CurveStatistics(const double *Samples, std::size_t Count);

// Root of the mean squared difference between Samples (one period, sample s at phase
// 2 pi s / Count) and Waveform at the same phases.
double RmsDifference(const double *Samples, std::size_t Count, TIdealWaveform Waveform);

// The y range that shows Min..Max with a margin of 5 % of the span on either side; a span of
// 1 around a flat curve (Min == Max). Lo < Hi.
void FitRange(double Min, double Max, double &Lo, double &Hi);

// The readout's figures as lines of text, three decimals: "max 0.930   min -0.930" and
// "mean 0.000   RMS 0.707". The screen reader's text joins them.
QString StatisticsLine1(const TCurveStatistics &Statistics);
QString StatisticsLine2(const TCurveStatistics &Statistics);
// "Curve over one period: maximum 0.930, minimum -0.930, mean 0.000, RMS 0.707."
QString StatisticsDescription(const TCurveStatistics &Statistics);
// "RMS difference to the ideal waveform 0.123"
QString DifferenceLine(double RmsDifference);
// A value with three decimals, never "-0.000".
QString ReadoutNumber(double Value);
