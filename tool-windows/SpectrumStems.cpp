/*
 * Converts slider positions into one stem per term, with parts and amplitude divided by 100 and
 * the phase in degrees, and writes the stems as CSV. LargestAmplitude supplies a reference for
 * RelativeDecibels, and is 0 when every amplitude is 0.
 */
#include "SpectrumStems.h"

#include "PolarCoefficient.h"
#include "ProgramInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

TSpectrumStems SpectrumStems(const TSliderPositions &Positions)
{
    TSpectrumStems Stems;
    for (std::size_t K = 0; K < Stems.size(); ++K) {
        const std::int16_t Real = Positions[K];
        // The real parts of all terms come first, then the imaginary parts in the same order.
        const std::int16_t Imag = Positions[K + Stems.size()];
        // x0's imaginary part is not drawn: its term is the real part alone.
        const TCoefficientPair Term { Real, K == 0 ? std::int16_t(0) : Imag };
        TSpectrumStem &Stem = Stems[K];
        Stem.Real = Real / 100.0;
        // Keeps x0's stored value: positions 50 and 30 give Imag 0.3, though amplitude and phase
        // use the pair 50, 0.
        Stem.Imag = Imag / 100.0;
        Stem.Amplitude = CoefficientAmplitude(Term) / 100.0;
        Stem.HasPhase = Term != TCoefficientPair {};
        // Positions are whole numbers, so an imaginary 0 is +0 and atan2 gives 180, never -180.
        Stem.PhaseDegrees = Stem.HasPhase ? CoefficientPhase(Term) : 0.0;
    }
    return Stems;
}

double LargestAmplitude(const TSpectrumStems &Stems)
{
    double Largest = 0.0;
    for (const TSpectrumStem &Stem : Stems)
        Largest = std::max(Largest, Stem.Amplitude);
    return Largest;
}

double RelativeDecibels(double Amplitude, double Largest)
{
    // The negated comparisons also catch NaN, so the logarithm only sees positive values.
    if (!(Amplitude > 0.0) || !(Largest > 0.0))
        return -std::numeric_limits<double>::infinity();
    // Half the largest amplitude gives about -6.02, the largest itself 0.
    return 20.0 * std::log10(Amplitude / Largest);
}

QByteArray WriteSpectrumCsv(const TSliderPositions &Positions)
{
    // QByteArray::number ignores the locale: always a point, never a comma.
    const auto Number = [](double Value) { return QByteArray::number(Value, 'g', 17); };
    QByteArray Text;
    Text += "# " + QByteArray(ProgramInfo::Title) + " (" + ProgramInfo::ExecutableName + ' '
        + ProgramInfo::Version + ")\n";
    Text += "k,real,imaginary,amplitude,phase\n";
    const TSpectrumStems Stems = SpectrumStems(Positions);
    for (std::size_t K = 0; K < Stems.size(); ++K) {
        const TSpectrumStem &Stem = Stems[K];
        // A zero term leaves its phase field empty, as in "3,0,0,0,"; 17 significant digits let
        // each double be read back exactly.
        Text += QByteArray::number(qulonglong(K)) + ',' + Number(Stem.Real) + ','
            + Number(Stem.Imag) + ',' + Number(Stem.Amplitude) + ','
            + (Stem.HasPhase ? Number(Stem.PhaseDegrees) : QByteArray()) + '\n';
    }
    return Text;
}
