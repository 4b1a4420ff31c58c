#pragma once

// Which build of the butterfly passes TFastFourier's transforms run: the one for every x86-64
// processor, or the AVX one. Both give the same results to the bit. The AVX build is chosen
// where the processor has it; tests and benchmarks switch between the two to check and time
// each.
enum class TTransformPath {
    Plain,
    Avx,
};

bool TransformPathAvailable(TTransformPath Path);
TTransformPath CurrentTransformPath();
// Ignored for a path the processor cannot run.
void SetTransformPath(TTransformPath Path);
