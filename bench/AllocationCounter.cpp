/*
 * Puts counters in front of glibc's allocator by replacing the C allocation functions and the
 * global operator new and delete. Calls that obtain a block pass through Note, which raises a
 * shared count and, on the recording thread, saves a backtrace in a fixed table; calls that
 * release one raise a second count. The report turns the saved addresses into names and adds up
 * equal chains. The order of use is start recording, run the cycles, stop, then print.
 */
#include "AllocationCounter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

extern "C" {
// The hooks forward to these glibc entry points; calling malloc by its own name would re-enter the
// hook without end.
void *__libc_malloc(std::size_t Size);
void *__libc_calloc(std::size_t Count, std::size_t Size);
void *__libc_realloc(void *Block, std::size_t Size);
void __libc_free(void *Block);
void *__libc_memalign(std::size_t Alignment, std::size_t Size);
}

namespace {

constexpr int MaxFrames = 16;
constexpr int MaxRecords = 20000;

struct TRecord
{
    void *Frames[MaxFrames];
    int Depth;
    std::size_t Size;
};

std::atomic<long long> Blocks { 0 };
std::atomic<long long> NewBlocks { 0 };
std::atomic<long long> Released { 0 };

// Recording is for one thread at a time; the records live in static storage so that recording
// allocates nothing itself.
std::atomic<bool> Recording { false };
thread_local bool InsideHook = false;
thread_local bool RecordingThread = false;
// With 8-byte pointers a record takes 144 bytes, so the table takes 2,880,000 bytes.
TRecord Records[MaxRecords];
int RecordCount = 0;

void Note(std::size_t Size)
{
    Blocks.fetch_add(1, std::memory_order_relaxed);
    if (!Recording.load(std::memory_order_relaxed) || !RecordingThread || InsideHook)
        return;
    // If backtrace allocates, it comes back into Note; the flag lets that inner call count its
    // block but not record it, which ends the recursion.
    InsideHook = true;
    // Once the table is full, further blocks are still counted but leave no record.
    if (RecordCount < MaxRecords) {
        TRecord &Record = Records[RecordCount++];
        Record.Depth = backtrace(Record.Frames, MaxFrames);
        Record.Size = Size;
    }
    InsideHook = false;
}

void *NewBlock(std::size_t Size)
{
    NewBlocks.fetch_add(1, std::memory_order_relaxed);
    Note(Size);
    // Going straight to glibc keeps the malloc hook from counting this block twice. A size of 0
    // becomes 1, so null means failure.
    return __libc_malloc(Size ? Size : 1);
}

std::string FrameName(void *Address)
{
    Dl_info Info {};
    if (!dladdr(Address, &Info) || !Info.dli_fname)
        return "?";
    // Without a symbol the name is the file and the offset from its load base: 0x1a2b into
    // /usr/lib/libx.so gives [libx.so+0x1a2b].
    if (!Info.dli_sname) {
        const char *Slash = std::strrchr(Info.dli_fname, '/');
        char Offset[32];
        std::snprintf(Offset, sizeof Offset, "+0x%lx",
            static_cast<unsigned long>(static_cast<char *>(Address)
                - static_cast<char *>(Info.dli_fbase)));
        return std::string("[") + (Slash ? Slash + 1 : Info.dli_fname) + Offset + "]";
    }
    int Status = 0;
    char *Demangled = abi::__cxa_demangle(Info.dli_sname, nullptr, nullptr, &Status);
    // A plain C name does not demangle, so the raw symbol is used.
    std::string Name = Status == 0 && Demangled ? Demangled : Info.dli_sname;
    std::free(Demangled);
    // The argument lists make the chains unreadable; the names say enough.
    const std::size_t Paren = Name.find('(');
    // A name starting with "(anonymous namespace)::" has its parenthesis at 0 and stays whole, as
    // IsHookFrame needs for its prefix test.
    if (Paren != std::string::npos && Paren > 0)
        Name.erase(Paren);
    return Name;
}

bool IsHookFrame(const std::string &Name)
{
    return Name == "malloc" || Name == "calloc" || Name == "realloc" || Name == "operator new"
        || Name == "operator new[]" || Name.rfind("(anonymous namespace)::", 0) == 0;
}

} // namespace

extern "C" {

void *malloc(std::size_t Size)
{
    Note(Size);
    return __libc_malloc(Size);
}

void *calloc(std::size_t Count, std::size_t Size)
{
    Note(Count * Size);
    return __libc_calloc(Count, Size);
}

// Growing or moving a block counts as obtaining one; realloc(nullptr, n) is a malloc.
void *realloc(void *Block, std::size_t Size)
{
    Note(Size);
    // The old block counts as released, so growing or moving one leaves Live() unchanged.
    if (Block)
        Released.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(Block, Size);
}

void *memalign(std::size_t Alignment, std::size_t Size)
{
    Note(Size);
    return __libc_memalign(Alignment, Size);
}

void *aligned_alloc(std::size_t Alignment, std::size_t Size)
{
    Note(Size);
    return __libc_memalign(Alignment, Size);
}

int posix_memalign(void **Result, std::size_t Alignment, std::size_t Size)
{
    // The alignment must be a multiple of the pointer size and a power of two: 24 passes the first
    // test, but 24 & 23 is 16, so it is refused before anything is counted.
    if (Alignment % sizeof(void *) != 0 || (Alignment & (Alignment - 1)) != 0)
        return EINVAL;
    Note(Size);
    void *Block = __libc_memalign(Alignment, Size);
    if (!Block)
        return ENOMEM;
    *Result = Block;
    return 0;
}

void free(void *Block)
{
    if (Block)
        Released.fetch_add(1, std::memory_order_relaxed);
    __libc_free(Block);
}

} // extern "C"

void *operator new(std::size_t Size)
{
    if (void *Block = NewBlock(Size))
        return Block;
    throw std::bad_alloc();
}
void *operator new[](std::size_t Size)
{
    // Forwards to the single form, so an array is counted once.
    return operator new(Size);
}
void *operator new(std::size_t Size, const std::nothrow_t &) noexcept
{
    return NewBlock(Size);
}
void *operator new[](std::size_t Size, const std::nothrow_t &) noexcept
{
    return NewBlock(Size);
}
void operator delete(void *Block) noexcept
{
    // The free hook counts the release, so the delete forms must not count it themselves.
    free(Block);
}
void operator delete[](void *Block) noexcept
{
    free(Block);
}
void operator delete(void *Block, std::size_t) noexcept
{
    free(Block);
}
void operator delete[](void *Block, std::size_t) noexcept
{
    free(Block);
}

namespace AllocationCounter {

long long Count()
{
    return Blocks.load();
}

long long NewCount()
{
    return NewBlocks.load();
}

long long Live()
{
    // The two loads are separate, so the difference can be slightly off while other threads
    // allocate.
    return Blocks.load() - Released.load();
}

void StartRecording()
{
    // backtrace() loads its unwinder on first use, which allocates: do that now.
    void *Warm[2];
    backtrace(Warm, 2);
    RecordCount = 0;
    RecordingThread = true;
    Recording = true;
}

void StopRecording()
{
    Recording = false;
    RecordingThread = false;
}

// Call this after StopRecording: the strings and the map built here allocate, and would otherwise
// add records to the table being read.
void PrintSites(std::FILE *Out, int Cycles)
{
    std::map<std::string, int> Sites;
    for (int I = 0; I < RecordCount; ++I) {
        const TRecord &Record = Records[I];
        std::string Chain;
        int Shown = 0;
        // Frame 0 lies in the recording code itself, so the walk starts at 1 and keeps at most six
        // names.
        for (int F = 1; F < Record.Depth && Shown < 6; ++F) {
            const std::string Name = FrameName(Record.Frames[F]);
            // Hook frames are dropped only before the first name shown; further out they stay in
            // the chain.
            if (Shown == 0 && IsHookFrame(Name))
                continue;
            Chain += (Shown++ ? " < " : "") + Name;
        }
        ++Sites[Chain];
    }
    std::vector<std::pair<int, std::string>> Sorted;
    for (const auto &[Chain, Count] : Sites)
        Sorted.emplace_back(Count, Chain);
    std::sort(Sorted.begin(), Sorted.end(), [](const auto &A, const auto &B) {
        // Equal counts are ordered by chain, which keeps the listing stable between runs.
        return A.first != B.first ? A.first > B.first : A.second < B.second;
    });
    std::fprintf(Out, "%8s  %s\n", "/cycle", "allocation site, innermost first");
    // A chain seen 30 times over 10 cycles prints as 3.00.
    for (const auto &[Count, Chain] : Sorted)
        std::fprintf(Out, "%8.2f  %s\n", double(Count) / Cycles, Chain.c_str());
    if (RecordCount == MaxRecords)
        std::fprintf(Out, "(recording stopped after %d blocks)\n", MaxRecords);
}

} // namespace AllocationCounter
