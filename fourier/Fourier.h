#pragma once

#include "Exception.h"

#include <QObject>

#include <cstdint>
#include <memory>

// One element of the buffer: real part first, then imaginary part.
struct ComplexPoint
{
    double Re;
    double Im;
};
static_assert(sizeof(ComplexPoint) == 16, "ComplexPoint must be two packed doubles");

// Held and stored only; no transform reads it.
enum TFastFourierWgtWin : std::uint8_t {
    fwRectangle,
    fwTriangle,
    fwCos2,
    fwGauss,
    fwHamming,
    fwBlackman,
};

// Raised with "FFT data length must be power of 2" or "not enough memory on heap".
class EFourierError : public Exception
{
public:
    using Exception::Exception;
};

// A non-visual component that owns N complex points and transforms them in place.
//
// Elements are numbered 1..N. An index outside 1..N is no error: writes are ignored,
// reads give 0.0. The owner (Qt parent) deletes the component.
//
// After a failed size change the component has no buffer ("dead"): reads give 0.0,
// every writer, ClearSpectrum, the transforms, SetSpectrumSize and SetWeightingWindow
// do nothing, and SpectrumSize() keeps the value that failed.
class TFastFourier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 SpectrumSize READ SpectrumSize WRITE SetSpectrumSize)
    Q_PROPERTY(TFastFourierWgtWin WeightingWindow READ WeightingWindow WRITE SetWeightingWindow)

public:
    // Starts with N = 256 zeroed points and fwRectangle. If the block cannot be had,
    // std::bad_alloc reaches the caller and no component is left behind.
    explicit TFastFourier(QObject *AOwner = nullptr);
    ~TFastFourier() override;

    std::int16_t SpectrumSize() const { return FSpectrumSize; }
    // Value must be a single one-bit in 16 bits, else EFourierError and nothing changes.
    // Discards the contents, even for the current size. The byte count N * 16 wraps in
    // 16 bits, so N >= 4096 (and -32768) gets no block: EFourierError, and the component
    // is dead with N holding Value. std::bad_alloc passes through with the same state.
    void SetSpectrumSize(std::int16_t Value);

    TFastFourierWgtWin WeightingWindow() const { return FWeightingWindow; }
    // Stored only while a buffer exists.
    void SetWeightingWindow(TFastFourierWgtWin Value);

    double GetRealPart(std::int16_t Index) const;
    void SetRealPart(std::int16_t Index, double Value);
    void SetImagPart(std::int16_t Index, double Value);
    void ClearSpectrum();

    // Unnormalised in-place DFT with kernel exp(Sign * 2*pi*i * q*m / N), q and m counted from 0:
    // element m + 1 becomes the sum over q of element q + 1 times the kernel. Callers pass +1 or
    // -1; other values are not refused and run the same steps. ComplexFFT(1), then
    // InverseTransform() gives back the input up to rounding. The results are those of
    // StepByStepFFT.h to the bit; the fast arithmetic is in TransformPasses.h.
    void ComplexFFT(std::int16_t Sign);
    // ComplexFFT(-1), then both parts of every element divided by N.
    void InverseTransform();

    // Buffer view, for tests and benchmarks only: SpectrumSize() points, or nullptr when dead.
    const ComplexPoint *BufferView() const { return FData.get(); }

private:
    std::int16_t FSpectrumSize;
    std::unique_ptr<ComplexPoint[]> FData;
    TFastFourierWgtWin FWeightingWindow;
};
