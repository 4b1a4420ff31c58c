#pragma once

// Counts every heap block the process obtains and releases, from any library and any thread:
// malloc, calloc, realloc, the aligned variants and free are replaced for the whole process (the
// executable's definitions come first in the dynamic linker's search), and so are the global
// operator new and delete variants. Link
// AllocationCounter.cpp into a benchmark program to use it.

#include <cstdio>

namespace AllocationCounter {

// Blocks obtained since the start: malloc, calloc, realloc and operator new calls.
long long Count();
// The share of Count() that came through operator new.
long long NewCount();
// Blocks obtained minus blocks released: what the process holds now (from the start).
long long Live();

// While recording, the call stack of every block the calling thread obtains is kept (up to a
// fixed number of blocks).
void StartRecording();
void StopRecording();
// Prints the recorded call sites, most frequent first, each as the chain of functions that led
// to the allocation (innermost first), with the count divided by Cycles.
void PrintSites(std::FILE *Out, int Cycles);

} // namespace AllocationCounter
