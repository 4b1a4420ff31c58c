#pragma once

// A small model of TFastFourier's observable rules, written on its own so the fuzzer has
// something independent to hold the component against. Of fourier/ it uses only StepByStepFFT.h,
// the plain statement of the transform, none of the component's code.

#include <cstdint>
#include <vector>

namespace FourierModel {

constexpr const char *PowerOfTwoMessage = "FFT data length must be power of 2";
constexpr const char *NoMemoryMessage = "not enough memory on heap";

// What a size change raises, if anything: the component's own two errors, or the
// allocator's std::bad_alloc when the heap cannot supply a non-zero byte count.
enum TModelError : std::uint8_t {
    meNone,
    mePowerOfTwo,
    meNoMemory,
    meOutOfMemory,
};

// The ways the rules let the transform round. 2*pi is held at extended precision and the
// angle stored as a double; products and sums within a step are formed in double or in the
// x87 extended format (64-bit significand). For Sign = +1 or -1 the angle is the same as with
// a double 2*pi; for other signs mfDoubleAngle covers a component that keeps 2*pi as a double.
enum TModelFormat : std::uint8_t {
    mfDouble,
    mfDoubleAngle,
    mfExtended,
};

// Byte count of N points of 16 bytes, held in 16 bits: wraps to 0 from N = 4096 on.
std::uint16_t BufferBytes(std::int16_t N);

class TFourierModel
{
public:
    TFourierModel();

    std::int16_t SpectrumSize() const { return FSpectrumSize; }
    bool HasBuffer() const { return FHasBuffer; }
    std::uint8_t WeightingWindow() const { return FWeightingWindow; }
    // Re and Im of element k (1-based) at [2k - 2] and [2k - 1]; empty without a buffer.
    const std::vector<double> &Data() const { return FData; }

    // HeapExhausted: the allocation of the new block fails.
    TModelError SetSpectrumSize(std::int16_t Value, bool HeapExhausted = false);
    void SetWeightingWindow(std::uint8_t Value);
    double GetRealPart(std::int16_t Index) const;
    void SetRealPart(std::int16_t Index, double Value);
    void SetImagPart(std::int16_t Index, double Value);
    void ClearSpectrum();
    void ComplexFFT(std::int16_t Sign, TModelFormat Format = mfDouble);
    void InverseTransform(TModelFormat Format = mfDouble);

    // Takes over values the caller accepted as equivalent (NaN payloads, last bits).
    void AdoptData(const double *Values);

private:
    bool InRange(std::int16_t Index) const;

    std::int16_t FSpectrumSize;
    bool FHasBuffer;
    std::uint8_t FWeightingWindow;
    std::vector<double> FData;
};

} // namespace FourierModel
