#pragma once

// The arithmetic of TFastFourier's transforms, apart from the component's rules: the
// bit-reversal reordering, the butterfly passes and the division by N, arranged for speed.
// Whatever the arrangement, every value goes through the same operations on the same operands in
// the same order as in StepByStepFFT.h, the plain statement of the algorithm beside this file, so
// the results are the same to the bit; the tests, the fuzzer and the benchmarks hold both builds
// of the passes to it. Nothing here checks its arguments: the component validates first.

#include <cstdint>

struct ComplexPoint;

// Unnormalised in-place DFT of the N points (N a power of two, 1 to 2048) with the kernel
// exp(Sign * 2*pi*i * q*m / N), radix-2 decimation in time.
void RunPasses(ComplexPoint *Points, int N, std::int16_t Sign);

// Both parts of every point divided by N, as the inverse transform is defined (a division, not
// a multiplication by the reciprocal).
void DivideAll(ComplexPoint *Points, int N);

// Which build of the passes and of the division runs: the one for every x86-64 processor, or the
// AVX one. Both give the same results to the bit. The AVX build is chosen at start where the
// processor has it; tests and benchmarks switch between the two to check and time each.
enum class TTransformPath {
    Plain,
    Avx,
};

bool TransformPathAvailable(TTransformPath Path);
TTransformPath CurrentTransformPath();
// Ignored for a path the processor cannot run.
void SetTransformPath(TTransformPath Path);
