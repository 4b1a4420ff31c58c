#include "Fourier.h"
#include "TransformPasses.h"

#include <algorithm>
#include <bitset>

namespace {

constexpr const char *NotPowerOfTwoMessage = "FFT data length must be power of 2";
constexpr const char *NoMemoryMessage = "not enough memory on heap";

// The buffer's byte count is held in 16 bits: N * 16 wraps, so N >= 4096 and -32768 give 0.
std::uint16_t BufferByteCount(std::int16_t N)
{
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(N) * sizeof(ComplexPoint));
}

bool IsSingleBit(std::int16_t Value)
{
    return std::bitset<16>(static_cast<std::uint16_t>(Value)).count() == 1;
}

// The block for N points, for the constructor and a size change: a byte count that wrapped to
// zero gets no block. A failing non-zero allocation throws std::bad_alloc unchanged.
std::unique_ptr<ComplexPoint[]> ObtainZeroedBlock(std::int16_t N)
{
    const std::uint16_t ByteCount = BufferByteCount(N);
    if (ByteCount == 0)
        throw EFourierError(NoMemoryMessage);
    // Value-initialised: every point 0.0 + 0.0i.
    return std::make_unique<ComplexPoint[]>(ByteCount / sizeof(ComplexPoint));
}

} // namespace

TFastFourier::TFastFourier(QObject *AOwner)
    : QObject(AOwner)
    , FSpectrumSize(256)
    , FWeightingWindow(fwRectangle)
{
    // If this throws, the QObject base leaves the owner again and the exception reaches the
    // creator.
    FData = ObtainZeroedBlock(FSpectrumSize);
}

TFastFourier::~TFastFourier() = default;

void TFastFourier::SetSpectrumSize(std::int16_t Value)
{
    // Without a buffer nothing leads back to a usable state.
    if (!FData)
        return;
    // All 16 bits are examined, so -32768 (0x8000) passes.
    if (!IsSingleBit(Value))
        throw EFourierError(NotPowerOfTwoMessage);
    // The old block goes first, even for the same size.
    FData.reset();
    FSpectrumSize = Value;
    // On failure the component stays without a buffer, N holding Value.
    FData = ObtainZeroedBlock(Value);
}

void TFastFourier::SetWeightingWindow(TFastFourierWgtWin Value)
{
    if (FData)
        FWeightingWindow = Value;
}

double TFastFourier::GetRealPart(std::int16_t Index) const
{
    if (!FData || Index < 1 || Index > FSpectrumSize)
        return 0.0;
    return FData[Index - 1].Re;
}

void TFastFourier::SetRealPart(std::int16_t Index, double Value)
{
    if (FData && Index >= 1 && Index <= FSpectrumSize)
        FData[Index - 1].Re = Value;
}

void TFastFourier::SetImagPart(std::int16_t Index, double Value)
{
    if (FData && Index >= 1 && Index <= FSpectrumSize)
        FData[Index - 1].Im = Value;
}

// ClearSpectrum and both transforms need the buffer; without one they do nothing rather than
// touch memory the component does not own.
void TFastFourier::ClearSpectrum()
{
    if (FData)
        std::fill_n(FData.get(), FSpectrumSize, ComplexPoint { 0.0, 0.0 });
}

void TFastFourier::ComplexFFT(std::int16_t Sign)
{
    if (FData)
        RunPasses(FData.get(), FSpectrumSize, Sign);
}

void TFastFourier::InverseTransform()
{
    if (!FData)
        return;
    ComplexFFT(-1);
    DivideAll(FData.get(), FSpectrumSize);
}
