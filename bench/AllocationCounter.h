#pragma once

// Counts every heap block the process obtains, from any library and any thread: malloc, calloc
// and realloc are replaced for the whole process (the executable's definitions come first in
// the dynamic linker's search), and so are the global operator new variants. Link
// AllocationCounter.cpp into a benchmark program to use it.

#include <cstdio>

namespace AllocationCounter {

// Blocks obtained since the start: malloc, calloc, realloc and operator new calls.
long long Count();
// The share of Count() that came through operator new.
long long NewCount();

// While recording, the call stack of every block the calling thread obtains is kept (up to a
// fixed number of blocks).
void StartRecording();
void StopRecording();
// Prints the recorded call sites, most frequent first, each as the chain of functions that led
// to the allocation (innermost first), with the count divided by Cycles.
void PrintSites(std::FILE *Out, int Cycles);

} // namespace AllocationCounter
