#include "SynthesisCycle.h"

#include "Fourier.h"
#include "PlotSink.h"

namespace {

constexpr std::int16_t HarmonicCount = Synthesis::TermCount;
// Fixed by the drawing, not derived from SpectrumSize: one period, and the two drawn.
constexpr std::int16_t Period = Synthesis::TransformLength;
constexpr std::int16_t DrawnSamples = Synthesis::DrawnSamples;

} // namespace

void RunSynthesisCycle(
    const TSliderPositions &Positions, TFastFourier &Fourier, bool PlotEnabled, TPlotSink &Chart)
{
    // Clear the spectrum, which also drops the last cycle's time signal.
    Fourier.ClearSpectrum();
    // Load the eight harmonics: divide first, then multiply, in double; that order fixes the
    // last bits.
    for (std::int16_t k = 1; k <= HarmonicCount; ++k)
        Fourier.SetRealPart(k, (Positions[k - 1] / 100.0) * Fourier.SpectrumSize());
    for (std::int16_t k = 1; k <= HarmonicCount; ++k)
        Fourier.SetImagPart(k, (Positions[k + HarmonicCount - 1] / 100.0) * Fourier.SpectrumSize());
    // Without plotting (during a preset's batch of changes) the spectrum is all.
    if (!PlotEnabled)
        return;
    // Synthesise the time signal: sample t now sits in element t + 1.
    Fourier.InverseTransform();
    // Draw two periods of its real part.
    Chart.ClearDrawing();
    Chart.SetDataColor(clNavy);
    Chart.MoveTo(1.0, Fourier.GetRealPart(1));
    for (std::int16_t i = 1; i <= DrawnSamples; ++i)
        Chart.DrawTo(double(i), Fourier.GetRealPart(std::int16_t((i - 1) % Period + 1)));
    Chart.ShowDrawing();
}
