/*
 * Reduces the samples of one period to a few figures and turns such figures into text for display.
 * The two averaging functions make a single pass and return zeros for an empty period instead of
 * dividing by its length. The text functions all format through ReadoutNumber, so rounding, locale
 * and the treatment of zero are decided in one place.
 */
#include "CurveStatistics.h"
#include "ShownLocale.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

TCurveStatistics CurveStatistics(const double *Samples, std::size_t Count)
{
    TCurveStatistics S;
    if (Count == 0)
        return S;
    // Starting from a sample rather than from 0 keeps a curve that lies wholly below zero from
    // reporting a maximum of 0.
    S.Max = Samples[0];
    S.Min = Samples[0];
    double Sum = 0.0;
    double SumOfSquares = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
        S.Max = std::max(S.Max, Samples[i]);
        S.Min = std::min(S.Min, Samples[i]);
        Sum += Samples[i];
        SumOfSquares += Samples[i] * Samples[i];
    }
    S.Mean = Sum / double(Count);
    S.Rms = std::sqrt(SumOfSquares / double(Count));
    return S;
}

double RmsDifference(const double *Samples, std::size_t Count, TIdealWaveform Waveform)
{
    if (Count == 0)
        return 0.0;
    double SumOfSquares = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
        // The last sample stops one step short of 2 pi, because that phase is already the start of
        // the next period.
        const double Phase = 2.0 * M_PI * double(i) / double(Count);
        const double Difference = Samples[i] - IdealValue(Waveform, Phase);
        SumOfSquares += Difference * Difference;
    }
    return std::sqrt(SumOfSquares / double(Count));
}

void FitRange(double Min, double Max, double &Lo, double &Hi)
{
    if (Min > Max)
        std::swap(Min, Max);
    const double Span = Max - Min;
    // The negated test also sends a NaN span here. A flat curve at 2 gets 1.5 to 2.5, while 0 to
    // 10 goes on to get -0.5 to 10.5.
    if (!(Span > 0.0)) {
        Lo = Min - 0.5;
        Hi = Max + 0.5;
        return;
    }
    Lo = Min - 0.05 * Span;
    Hi = Max + 0.05 * Span;
}

QString ReadoutNumber(double Value)
{
    // Shown, so in the reader's locale; a value that rounds to zero shows no minus sign.
    const QLocale Locale = ShownLocale();
    QString Text = Locale.toString(Value, 'f', 3);
    // Comparing with the locale's own text for a tiny negative value avoids assuming its minus
    // sign or decimal point: -0.0004 is shown as zero, -0.0006 keeps its sign.
    if (Text == Locale.toString(-0.0001, 'f', 3))
        Text = Locale.toString(0.0, 'f', 3);
    return Text;
}

QString StatisticsLine1(const TCurveStatistics &Statistics)
{
    return //: The readout's first line: the curve's maximum and minimum.
        QCoreApplication::translate("CurveStatistics", "max %1   min %2")
            .arg(ReadoutNumber(Statistics.Max), ReadoutNumber(Statistics.Min));
}

QString StatisticsLine2(const TCurveStatistics &Statistics)
{
    return //: The readout's second line: the mean and the root mean square.
        QCoreApplication::translate("CurveStatistics", "mean %1   RMS %2")
            .arg(ReadoutNumber(Statistics.Mean), ReadoutNumber(Statistics.Rms));
}

QString StatisticsDescription(const TCurveStatistics &Statistics)
{
    return QCoreApplication::translate(
        "CurveStatistics", "Curve over one period: maximum %1, minimum %2, mean %3, RMS %4.")
        .arg(ReadoutNumber(Statistics.Max), ReadoutNumber(Statistics.Min),
            ReadoutNumber(Statistics.Mean), ReadoutNumber(Statistics.Rms));
}

// Inside this body the parameter hides the function of the same name.
QString DifferenceLine(double RmsDifference)
{
    return //: %1 is the root mean square difference between the sum and the ideal waveform.
        QCoreApplication::translate("CurveStatistics", "RMS difference to ideal %1")
            .arg(ReadoutNumber(RmsDifference));
}
