/*
 * Keeps the expected state of the component as a plain vector of doubles, two for each point,
 * beside the size, the window and a flag for the buffer. A size change reports its failure as a
 * return value instead of throwing, so a caller can work out the wanted outcome before running the
 * real call. Once a size change has failed, the flag stays false and later calls leave the state
 * alone. The transforms run the step-by-step recurrence on the vector in the rounding format the
 * caller names.
 */
#include "FourierModel.h"

#include "StepByStepFFT.h"

#include <cmath>
#include <utility>

namespace FourierModel {

namespace {

constexpr std::int16_t InitialSize = 256;

} // namespace

std::uint16_t BufferBytes(std::int16_t N)
{
    // 16 bytes a point, counted modulo 2^16.
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(N) * 16u);
}

TFourierModel::TFourierModel()
    : FSpectrumSize(InitialSize)
    , FHasBuffer(true)
    , FWeightingWindow(0)
    , FData(2 * InitialSize, 0.0)
{ }

bool TFourierModel::InRange(std::int16_t Index) const
{
    return FHasBuffer && Index >= 1 && Index <= FSpectrumSize;
}

TModelError TFourierModel::SetSpectrumSize(std::int16_t Value, bool HeapExhausted)
{
    if (!FHasBuffer)
        return meNone;
    // Zero needs its own test because 0 & 0xFFFFFFFF is also 0. As 16 bits, -32768 is 0x8000, and
    // 0x8000 & 0x7FFF is 0, so it passes.
    const auto Bits = static_cast<std::uint16_t>(Value);
    if (Bits == 0 || (Bits & (Bits - 1u)) != 0)
        return mePowerOfTwo;
    FSpectrumSize = Value;
    FData.clear();
    // A wrapped count wins over an exhausted heap: 4096 * 16 is 65536, which wraps to 0 and gives
    // meNoMemory whatever HeapExhausted says.
    if (BufferBytes(Value) == 0 || HeapExhausted) {
        FHasBuffer = false;
        return BufferBytes(Value) == 0 ? meNoMemory : meOutOfMemory;
    }
    FData.assign(2 * static_cast<std::size_t>(Value), 0.0);
    return meNone;
}

void TFourierModel::SetWeightingWindow(std::uint8_t Value)
{
    if (FHasBuffer)
        FWeightingWindow = Value;
}

double TFourierModel::GetRealPart(std::int16_t Index) const
{
    return InRange(Index) ? FData[2 * static_cast<std::size_t>(Index) - 2] : 0.0;
}

void TFourierModel::SetRealPart(std::int16_t Index, double Value)
{
    if (InRange(Index))
        FData[2 * static_cast<std::size_t>(Index) - 2] = Value;
}

void TFourierModel::SetImagPart(std::int16_t Index, double Value)
{
    if (InRange(Index))
        FData[2 * static_cast<std::size_t>(Index) - 1] = Value;
}

void TFourierModel::ClearSpectrum()
{
    // Without a buffer FData is empty, so this needs no test of the flag.
    for (double &Value : FData)
        Value = 0.0;
}

void TFourierModel::ComplexFFT(std::int16_t Sign, TModelFormat Format)
{
    if (!FHasBuffer)
        return;
    switch (Format) {
    case mfDouble:
        StepByStep::ComplexFFT(FData.data(), FSpectrumSize, Sign);
        break;
    case mfDoubleAngle:
        StepByStep::Recurrence<double, double>(FData.data(), FSpectrumSize, Sign);
        break;
    case mfExtended:
        StepByStep::Recurrence<long double, long double>(FData.data(), FSpectrumSize, Sign);
        break;
    }
}

void TFourierModel::InverseTransform(TModelFormat Format)
{
    if (!FHasBuffer)
        return;
    ComplexFFT(-1, Format);
    StepByStep::DivideAll(FData.data(), FSpectrumSize);
}

void TFourierModel::AdoptData(const double *Values)
{
    for (std::size_t I = 0; I < FData.size(); ++I)
        FData[I] = Values[I];
}

} // namespace FourierModel
