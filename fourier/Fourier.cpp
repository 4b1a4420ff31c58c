#include "Fourier.h"

// Placeholder: the component is being written.
TFastFourier::TFastFourier(QObject *AOwner)
    : QObject(AOwner), FSpectrumSize(256), FData(new ComplexPoint[256]()), FWeightingWindow(fwRectangle)
{
}
TFastFourier::~TFastFourier() = default;
void TFastFourier::SetSpectrumSize(std::int16_t) {}
void TFastFourier::SetWeightingWindow(TFastFourierWgtWin) {}
double TFastFourier::GetRealPart(std::int16_t) const { return 0.0; }
void TFastFourier::SetRealPart(std::int16_t, double) {}
void TFastFourier::SetImagPart(std::int16_t, double) {}
void TFastFourier::ClearSpectrum() {}
void TFastFourier::ComplexFFT(std::int16_t) {}
void TFastFourier::InverseTransform() {}
