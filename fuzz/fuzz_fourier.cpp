// libFuzzer target: random sequences of TFastFourier operations, each checked against
// FourierModel after every step (state, buffer bits, exception type and message). The
// allocator can be told to refuse the next block of a given size, so the out-of-memory paths
// of the constructor and of a size change run too.
//
// Environment:
//   FS_FUZZ_TRACE=1     print every decoded operation (for reading a reproducer)
//   FS_FUZZ_TOLERANT=1  accept transform results within a rounding bound of the recurrence,
//                       not only those equal to it in every bit

#include "Fourier.h"
#include "FourierModel.h"
#include "TransformPasses.h"

#include <QObject>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace FourierModel;

// ---- an allocator that fails on demand -------------------------------------------------

namespace {

// The next allocation of exactly this many bytes throws std::bad_alloc; 0 for none.
std::size_t RefusedSize = 0;

// The refusal disarms itself before throwing, so it hits one allocation and the handling of the
// exception can allocate again. Only an exact size match triggers it. A request for zero bytes
// takes one from malloc, because operator new must not return null.
void *Allocate(std::size_t Size)
{
    if (RefusedSize != 0 && Size == RefusedSize) {
        RefusedSize = 0;
        throw std::bad_alloc();
    }
    if (void *Block = std::malloc(Size != 0 ? Size : 1))
        return Block;
    throw std::bad_alloc();
}

// The nothrow forms report failure as null, and an exception leaving a noexcept function would end
// the process. A refused size therefore reaches their callers as a null pointer.
void *AllocateOrNull(std::size_t Size) noexcept
{
    try {
        return Allocate(Size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// Refuses Size bytes for the length of one call, then lets every allocation through again.
class TRefusal
{
public:
    // A Size of 0 arms nothing. The destructor matters when the guarded call never asks for that
    // size, for example because it rejects its argument first: a refusal left armed would hit some
    // unrelated allocation later.
    explicit TRefusal(std::size_t Size) { RefusedSize = Size; }
    ~TRefusal() { RefusedSize = 0; }
    TRefusal(const TRefusal &) = delete;
    TRefusal &operator=(const TRefusal &) = delete;
};

} // namespace

// Every plain form is replaced together, so a block always goes back to the allocator that gave
// it (malloc, which the address sanitizer still watches); the aligned forms stay as they are.
void *operator new(std::size_t Size)
{
    return Allocate(Size);
}
void *operator new[](std::size_t Size)
{
    return Allocate(Size);
}
void *operator new(std::size_t Size, const std::nothrow_t &) noexcept
{
    return AllocateOrNull(Size);
}
void *operator new[](std::size_t Size, const std::nothrow_t &) noexcept
{
    return AllocateOrNull(Size);
}
void operator delete(void *Block) noexcept
{
    std::free(Block);
}
void operator delete[](void *Block) noexcept
{
    std::free(Block);
}
void operator delete(void *Block, std::size_t) noexcept
{
    std::free(Block);
}
void operator delete[](void *Block, std::size_t) noexcept
{
    std::free(Block);
}
void operator delete(void *Block, const std::nothrow_t &) noexcept
{
    std::free(Block);
}
void operator delete[](void *Block, const std::nothrow_t &) noexcept
{
    std::free(Block);
}

namespace {

// Bounds the time one input can take, however many bytes it has.
constexpr int MaxOperations = 256;
// Must equal the size the component's constructor starts with: the refused construction in Step
// derives the byte count to refuse from it, and another value would let the allocation through.
constexpr std::int16_t InitialSpectrumSize = 256;
constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// Both switches are set once from the environment, before the first input runs.
bool TraceEnabled = false;
bool Tolerant = false;

double FromBits(std::uint64_t Bits)
{
    double Value;
    std::memcpy(&Value, &Bits, sizeof Value);
    return Value;
}

// Comparing bits tells 0.0 from -0.0 and one NaN from another, and finds a NaN equal to itself.
// The == operator does none of these.
std::uint64_t ToBits(double Value)
{
    std::uint64_t Bits;
    std::memcpy(&Bits, &Value, sizeof Bits);
    return Bits;
}

// Seventeen significant digits identify every finite double. The bit pattern is added for NaNs,
// whose sign and payload the decimal text does not reliably show.
std::string Describe(double Value)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.17g [0x%016" PRIx64 "]", Value, ToBits(Value));
    return Text;
}

// ---- what a call did ------------------------------------------------------------------

enum TOutcomeKind : std::uint8_t {
    // The values index the Names table in Describe, so a new kind needs its text at the same
    // position there.
    okReturned,
    okFourierError,
    okOtherException,
    okBadAlloc,
    okStdException,
    okUnknown,
};

struct TOutcome
{
    TOutcomeKind Kind = okReturned;
    std::string Message;
};

// Runs Call and turns whatever leaves it into a value. Derived types must be caught before their
// bases: EFourierError before Exception, std::bad_alloc before std::exception. A TRefusal declared
// inside Call is already destroyed when a handler runs, so copying the message cannot be refused.
template <typename F> TOutcome Capture(F &&Call)
{
    try {
        Call();
        return {};
    } catch (const EFourierError &E) {
        return { okFourierError, E.what() };
    } catch (const Exception &E) {
        return { okOtherException, E.what() };
    } catch (const std::bad_alloc &E) {
        return { okBadAlloc, E.what() };
    } catch (const std::exception &E) {
        return { okStdException, E.what() };
    } catch (...) {
        return { okUnknown, "" };
    }
}

TOutcome Expected(TModelError Error)
{
    switch (Error) {
    case mePowerOfTwo:
        return { okFourierError, PowerOfTwoMessage };
    case meNoMemory:
        return { okFourierError, NoMemoryMessage };
    case meOutOfMemory:
        // The text of std::bad_alloc is up to the standard library, so it is asked for rather than
        // written out.
        return { okBadAlloc, std::bad_alloc().what() };
    case meNone:
        break;
    }
    return {};
}

std::string Describe(const TOutcome &Outcome)
{
    static const char *const Names[] = { "returned", "EFourierError", "other Exception",
        "std::bad_alloc", "std::exception", "unknown exception" };
    std::string Text = Names[Outcome.Kind];
    if (Outcome.Kind != okReturned)
        Text += " \"" + Outcome.Message + "\"";
    return Text;
}

// ---- the run of one input -------------------------------------------------------------

class TRun
{
public:
    TRun() { Create(false); }
    ~TRun() { Destroy(); }
    TRun(const TRun &) = delete;
    TRun &operator=(const TRun &) = delete;

    void Step(FuzzedDataProvider &In);

private:
    void Create(bool WithOwner);
    void Destroy();

    std::int16_t PickSize(FuzzedDataProvider &In);
    std::int16_t PickIndex(FuzzedDataProvider &In);
    double PickValue(FuzzedDataProvider &In);
    std::int16_t PickSign(FuzzedDataProvider &In);

    // In the format attribute the hidden this pointer counts as argument 1, so the format string
    // is 2 and the first value 3.
    void Note(const char *Format, ...) __attribute__((format(printf, 2, 3)));
    [[noreturn]] void Fail(const std::string &What);

    void CheckOutcome(const TOutcome &Got, const TOutcome &Want);
    void CheckState();
    void CheckTransform(std::int16_t Sign, bool Inverse);

    void Fill(FuzzedDataProvider &In);

    // Set only while the component has an owner. Destroy relies on this to decide who deletes the
    // component.
    std::unique_ptr<QObject> FOwner;
    // Deleted by FOwner when there is one, otherwise by Destroy. It is null between Destroy and
    // the next Create.
    TFastFourier *FComponent = nullptr;
    // Receives the same operations as the component, and after each step both must agree.
    TFourierModel FModel;
    std::vector<std::string> FTrace;
};

// Call Destroy first. Otherwise the old component leaks, and a leftover FOwner would make the next
// Destroy delete the owner but not an unowned component. The model is replaced too, so both sides
// start again from 256 zeroed points.
void TRun::Create(bool WithOwner)
{
    if (WithOwner) {
        FOwner = std::make_unique<QObject>();
        FComponent = new TFastFourier(FOwner.get());
    } else {
        FComponent = new TFastFourier();
    }
    FModel = TFourierModel();
}

void TRun::Destroy()
{
    // An owned component goes with its owner, as on the window.
    if (FOwner)
        FOwner.reset();
    else
        delete FComponent;
    FComponent = nullptr;
}

// Called before the operation runs, so the last entry is the one that failed, and with tracing on
// its line is printed even if the operation crashes. Text beyond 255 characters is cut off.
void TRun::Note(const char *Format, ...)
{
    char Text[256];
    va_list Args;
    va_start(Args, Format);
    std::vsnprintf(Text, sizeof Text, Format, Args);
    va_end(Args);
    FTrace.emplace_back(Text);
    if (TraceEnabled)
        std::fprintf(stderr, "  %3zu %s\n", FTrace.size(), Text);
}

// Prints the whole history, numbered as in the live trace, then aborts, which libFuzzer treats as
// a crash and answers by saving the input.
void TRun::Fail(const std::string &What)
{
    std::fprintf(stderr, "\nfuzz_fourier: component and model differ\n");
    std::fprintf(stderr, "operations (the last one failed):\n");
    for (std::size_t I = 0; I < FTrace.size(); ++I)
        std::fprintf(stderr, "  %3zu %s\n", I + 1, FTrace[I].c_str());
    std::fprintf(stderr, "%s\n", What.c_str());
    std::abort();
}

std::int16_t TRun::PickSize(FuzzedDataProvider &In)
{
    // In 0x3000 two bits are set and its byte count wraps to 0 as well (0x3000 * 16 = 0x30000).
    // The power-of-two error is still expected, so this value, like 0, pins down which check comes
    // first.
    static constexpr std::array<std::int16_t, 16> NotPowers
        = { 0, 3, 5, 6, 7, 100, 255, 257, 1000, 2047, 32767, -1, -2, -256, -32767, 0x3000 };
    switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0: // sizes that get a buffer, 1 .. 2048
        // The largest, 2048, needs 32768 bytes, which still fits in 16 bits.
        return static_cast<std::int16_t>(1 << In.ConsumeIntegralInRange(0, 11));
    case 1: // one-bit patterns whose byte count wraps to 0: 4096 .. 16384, -32768
        // The shift by 15 gives 32768, which becomes -32768 through the two casts.
        return static_cast<std::int16_t>(
            static_cast<std::uint16_t>(1u << In.ConsumeIntegralInRange(12, 15)));
    case 2:
        return NotPowers[In.ConsumeIntegralInRange<std::size_t>(0, NotPowers.size() - 1)];
    default:
        return In.ConsumeIntegral<std::int16_t>();
    }
}

std::int16_t TRun::PickIndex(FuzzedDataProvider &In)
{
    // After a failed size change this is the value that failed, so it can be 16384 or -32768 with
    // no buffer behind it.
    const int N = FModel.SpectrumSize();
    switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1: // inside, when there is an inside
        // A size of -32768 leaves no range 1..N to draw from, since the lower limit must not
        // exceed the upper one. Index 1 stands in, and the component has to ignore it.
        return N >= 1 ? static_cast<std::int16_t>(In.ConsumeIntegralInRange(1, N))
                      : std::int16_t(1);
    case 2: {
        // Held as int so that N + 1 and 2 * N cannot overflow. The cast afterwards wraps them to
        // 16 bits: for N = 16384, 2 * N becomes -32768. N / 2 + 1 is the element of the highest
        // frequency, 129 for N = 256.
        const std::array<int, 9> Edges = { 0, 1, N, N + 1, -1, 2 * N, N / 2 + 1, -32768, 32767 };
        return static_cast<std::int16_t>(
            Edges[In.ConsumeIntegralInRange<std::size_t>(0, Edges.size() - 1)]);
    }
    default:
        return In.ConsumeIntegral<std::int16_t>();
    }
}

double TRun::PickValue(FuzzedDataProvider &In)
{
    static const std::array<double, 22> Specials = {
        0.0, -0.0, 1.0, -1.0, 0.5, 256.0, -256.0, 3.0, 1e-20, 1e300, -1e300,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), -1e-310,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
        FromBits(0x7FF8000000000123u), // quiet NaN with a payload
        FromBits(0x7FF0000000000001u), // signalling NaN
    };
    switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return Specials[In.ConsumeIntegralInRange<std::size_t>(0, Specials.size() - 1)];
    case 1: // what the window writes: slider position / 100 * 256
        return In.ConsumeIntegralInRange(-100, 100) / 100.0 * 256;
    case 2:
        return In.ConsumeFloatingPointInRange(-1.0, 1.0);
    default:
        // Any 64 bits form a double, so this reaches subnormals, infinities and NaNs of every
        // payload.
        return FromBits(In.ConsumeIntegral<std::uint64_t>());
    }
}

std::int16_t TRun::PickSign(FuzzedDataProvider &In)
{
    // The component does not refuse these signs. Zero makes every angle 0 and keeps the twiddle
    // factor at 1. For signs other than 1 and -1 the double and extended values of 2*pi can give
    // different angles, which is where mfDoubleAngle comes in.
    static constexpr std::array<std::int16_t, 8> Others = { 0, 2, -2, 3, -3, 7, 32767, -32768 };
    switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return 1;
    case 1:
        return -1;
    case 2:
        return Others[In.ConsumeIntegralInRange<std::size_t>(0, Others.size() - 1)];
    default:
        return In.ConsumeIntegral<std::int16_t>();
    }
}

// A normal return carries an empty message, so comparing kind and text covers it as well as the
// exceptions.
void TRun::CheckOutcome(const TOutcome &Got, const TOutcome &Want)
{
    if (Got.Kind != Want.Kind || Got.Message != Want.Message)
        Fail("outcome: expected " + Describe(Want) + ", got " + Describe(Got));
}

// The order matters: once the sizes agree and both sides have a buffer, the model's element count
// is also a valid bound for reading the component's buffer.
void TRun::CheckState()
{
    if (FComponent->SpectrumSize() != FModel.SpectrumSize())
        Fail("SpectrumSize: expected " + std::to_string(FModel.SpectrumSize()) + ", got "
            + std::to_string(FComponent->SpectrumSize()));
    if (static_cast<std::uint8_t>(FComponent->WeightingWindow()) != FModel.WeightingWindow())
        Fail("WeightingWindow: expected " + std::to_string(FModel.WeightingWindow()) + ", got "
            + std::to_string(static_cast<int>(FComponent->WeightingWindow())));
    const ComplexPoint *Buffer = FComponent->BufferView();
    if ((Buffer != nullptr) != FModel.HasBuffer())
        Fail(std::string("buffer: expected ") + (FModel.HasBuffer() ? "one" : "none") + ", got "
            + (Buffer ? "one" : "none"));
    if (!Buffer)
        return;
    const std::vector<double> &Want = FModel.Data();
    for (std::size_t K = 0; K < Want.size() / 2; ++K) {
        const double Got[2] = { Buffer[K].Re, Buffer[K].Im };
        for (int Part = 0; Part < 2; ++Part) {
            // Even a zero's sign or a NaN's payload must agree here. That can hold after a
            // transform because CheckTransform has already copied the component's accepted values
            // into the model.
            if (ToBits(Got[Part]) != ToBits(Want[2 * K + Part]))
                Fail(std::string(Part ? "imaginary" : "real") + " part of element "
                    + std::to_string(K + 1) + ": expected " + Describe(Want[2 * K + Part])
                    + ", got " + Describe(Got[Part]));
        }
    }
}

// Which sign and payload a NaN result gets depends on the operands and instructions used, so any
// two NaNs match. Zeros of different sign still count as different.
bool SameOrBothNaN(double A, double B)
{
    return ToBits(A) == ToBits(B) || (std::isnan(A) && std::isnan(B));
}

// The transform fixes the order of every operation but not the working format, so the result
// must equal one of the model's recurrences, NaN matching any NaN. With FS_FUZZ_TOLERANT a
// result within a rounding bound of the double one passes too.
void TRun::CheckTransform(std::int16_t Sign, bool Inverse)
{
    // On entry the component has been transformed but FModel still holds the input. Each candidate
    // result is computed on a copy of it.
    const ComplexPoint *Buffer = FComponent->BufferView();
    if (!Buffer || !FModel.HasBuffer())
        return; // CheckState reports the disagreement
    const std::size_t Count = FModel.Data().size();
    std::vector<double> Got(Count);
    for (std::size_t I = 0; I < Count; ++I)
        Got[I] = I % 2 ? Buffer[I / 2].Im : Buffer[I / 2].Re;

    // The other formats are worked out only when the first one does not match.
    std::array<TFourierModel, 3> Results;
    bool Matches = false;
    // F doubles as the TModelFormat value, so the array order is that of the enum and
    // Results[mfDouble] is tried first.
    for (std::size_t F = 0; F < Results.size() && !Matches; ++F) {
        Results[F] = FModel;
        if (Inverse)
            Results[F].InverseTransform(static_cast<TModelFormat>(F));
        else
            Results[F].ComplexFFT(Sign, static_cast<TModelFormat>(F));
        std::size_t I = 0;
        while (I < Count && SameOrBothNaN(Got[I], Results[F].Data()[I]))
            ++I;
        // One format has to explain the whole buffer. Elements that match different formats do not
        // add up to a match here.
        Matches = I == Count;
    }
    auto MatchesAt = [&](std::size_t I) {
        for (const TFourierModel &Result : Results)
            if (SameOrBothNaN(Got[I], Result.Data()[I]))
                return true;
        return false;
    };
    if (!Matches) {
        const std::vector<double> &Plain = Results[mfDouble].Data();
        // Bound: the recurrence's twiddles drift by about one rounding per step, at most N/2
        // steps a pass, and a sign other than +-1 scales the angle's own rounding error.
        long double Sum = 0;
        // Every output is a sum of all inputs times factors of size about 1, so the sum of
        // magnitudes limits how far rounding can move it.
        for (double Value : FModel.Data())
            Sum += std::fabs(static_cast<long double>(Value));
        const double N = FModel.SpectrumSize();
        // For N = 256, Sign = 1 and a single input of 1.0 this is 8 * 2^-52 * 256 * 2 = 2^-40,
        // about 9.1e-13. The inverse divides it by 256, giving 2^-48. The smallest subnormal keeps
        // the bound above zero when the product is zero or underflows.
        const double Bound
            = static_cast<double>(8 * Epsilon * N * (1.0 + std::abs(static_cast<int>(Sign))) * Sum
                  / (Inverse ? N : 1.0))
            + std::numeric_limits<double>::denorm_min();
        for (std::size_t I = 0; I < Count; ++I) {
            // The bound applies only where the component and all three recurrences are finite. An
            // infinity or NaN has to match one of the recurrences instead.
            bool Finite = std::isfinite(Got[I]);
            for (const TFourierModel &Result : Results)
                Finite = Finite && std::isfinite(Result.Data()[I]);
            // In strict mode the loop is sure to reach Fail, because the double recurrence is
            // known to differ somewhere. It reports the first such element.
            const bool Passes = Tolerant
                ? MatchesAt(I) || (Finite && std::fabs(Got[I] - Plain[I]) <= Bound)
                : SameOrBothNaN(Got[I], Plain[I]);
            if (Passes)
                continue;
            Fail(std::string(I % 2 ? "imaginary" : "real") + " part of element "
                + std::to_string(I / 2 + 1) + " after the transform: expected " + Describe(Plain[I])
                + " (double angle " + Describe(Results[mfDoubleAngle].Data()[I])
                + ", extended format " + Describe(Results[mfExtended].Data()[I]) + "), got "
                + Describe(Got[I])
                + (Tolerant ? ", bound " + Describe(Bound)
                            : std::string(", no recurrence matches every element")));
        }
    }
    // From here the model holds the component's own bits, so CheckState can compare exactly and
    // accepted rounding differences do not build up over later steps.
    FModel.AdoptData(Got.data());
}

// Writes every element through the setters: an impulse, or noise in [-1, 1].
void TRun::Fill(FuzzedDataProvider &In)
{
    const int N = FModel.SpectrumSize();
    if (In.ConsumeBool()) {
        const std::int16_t Index = PickIndex(In);
        const double Value = PickValue(In);
        const bool Imag = In.ConsumeBool();
        Note("fill: impulse %s part [%d] = %s", Imag ? "imaginary" : "real", Index,
            Describe(Value).c_str());
        // The index may lie outside 1..N. Both sides then ignore the write and the buffer is left
        // all zero.
        FModel.ClearSpectrum();
        if (Imag)
            FModel.SetImagPart(Index, Value);
        else
            FModel.SetRealPart(Index, Value);
        CheckOutcome(Capture([&] {
            FComponent->ClearSpectrum();
            if (Imag)
                FComponent->SetImagPart(Index, Value);
            else
                FComponent->SetRealPart(Index, Value);
        }),
            {});
        return;
    }
    // The low bit is forced on because xorshift maps a zero state to zero for ever.
    std::uint64_t Seed = In.ConsumeIntegral<std::uint64_t>() | 1u;
    // A failed size can be -32768, which would turn the vector's length below into a huge unsigned
    // number.
    const int Count = FModel.HasBuffer() ? N : 0; // without a buffer one write shows as much as N
    Note("fill: noise, seed 0x%016" PRIx64 ", elements 1..%d", Seed, Count);
    std::vector<double> Values(2 * static_cast<std::size_t>(Count));
    for (double &Part : Values) {
        // xorshift64: cheap, and the seed in the trace is enough to replay it
        Seed ^= Seed << 13;
        Seed ^= Seed >> 7;
        Seed ^= Seed << 17;
        // The top 53 bits convert to double exactly. Scaled by 2^-52 they lie in [0, 2), so the
        // part lies in [-1, 1): 2^52 gives 0.0, and the largest value gives 1 - 2^-52.
        Part = static_cast<double>(Seed >> 11) * 0x1p-52 - 1.0;
    }
    for (int K = 1; K <= Count; ++K) {
        const auto Index = static_cast<std::int16_t>(K);
        FModel.SetRealPart(Index, Values[2 * K - 2]);
        FModel.SetImagPart(Index, Values[2 * K - 1]);
    }
    CheckOutcome(Capture([&] {
        for (int K = 1; K <= Count; ++K) {
            const auto Index = static_cast<std::int16_t>(K);
            FComponent->SetRealPart(Index, Values[2 * K - 2]);
            FComponent->SetImagPart(Index, Values[2 * K - 1]);
        }
    }),
        {});
}

// Decodes one operation, applies it to model and component, and compares first the outcome, then
// the full state. Arguments are drawn in separate statements because the evaluation order inside
// one call is unspecified. Changing the number or order of draws gives every saved input another
// meaning. Operations with two case labels come up twice as often.
void TRun::Step(FuzzedDataProvider &In)
{
    switch (In.ConsumeIntegralInRange(0, 10)) {
    case 0: {
        const std::int16_t Value = PickSize(In);
        // About one size change in eight meets a refusing heap.
        const bool Exhausted = In.ConsumeIntegralInRange(0, 7) == 0;
        Note("SetSpectrumSize(%d)%s", Value, Exhausted ? ", the heap refusing the block" : "");
        const TOutcome Want = Expected(FModel.SetSpectrumSize(Value, Exhausted));
        CheckOutcome(Capture([&] {
            // Lives inside the captured call, so it is armed for the component's allocation only.
            // For 512 points it refuses 8192 bytes. A size whose count wraps to 0 arms nothing,
            // and the component is expected to report that case itself.
            const TRefusal Refusal(Exhausted ? BufferBytes(Value) : 0);
            FComponent->SetSpectrumSize(Value);
        }),
            Want);
        break;
    }
    case 1: {
        // All 256 byte values are tried, not only the named windows. The enum's underlying type
        // holds each of them.
        const auto Value = In.ConsumeIntegral<std::uint8_t>();
        Note("SetWeightingWindow(%u)", Value);
        FModel.SetWeightingWindow(Value);
        CheckOutcome(Capture([&] {
            FComponent->SetWeightingWindow(static_cast<TFastFourierWgtWin>(Value));
        }),
            {});
        break;
    }
    case 2: {
        const std::int16_t Index = PickIndex(In);
        Note("GetRealPart(%d)", Index);
        double Got = 0.0;
        CheckOutcome(Capture([&] { Got = FComponent->GetRealPart(Index); }), {});
        const double Want = FModel.GetRealPart(Index);
        if (ToBits(Got) != ToBits(Want))
            Fail("GetRealPart: expected " + Describe(Want) + ", got " + Describe(Got));
        break;
    }
    case 3:
    case 4: {
        const bool Imag = In.ConsumeBool();
        const std::int16_t Index = PickIndex(In);
        const double Value = PickValue(In);
        Note("Set%sPart(%d, %s)", Imag ? "Imag" : "Real", Index, Describe(Value).c_str());
        if (Imag) {
            FModel.SetImagPart(Index, Value);
            CheckOutcome(Capture([&] { FComponent->SetImagPart(Index, Value); }), {});
        } else {
            FModel.SetRealPart(Index, Value);
            CheckOutcome(Capture([&] { FComponent->SetRealPart(Index, Value); }), {});
        }
        break;
    }
    case 5:
        Note("ClearSpectrum()");
        FModel.ClearSpectrum();
        CheckOutcome(Capture([&] { FComponent->ClearSpectrum(); }), {});
        break;
    case 6:
    case 7: {
        const bool Inverse = In.ConsumeBool();
        // The inverse has no sign to choose, so none is drawn. The -1 only feeds the bound in
        // CheckTransform.
        const std::int16_t Sign = Inverse ? std::int16_t(-1) : PickSign(In);
        // Both builds of the passes, where the processor runs both.
        const TTransformPath Path = In.ConsumeBool() ? TTransformPath::Plain : TTransformPath::Avx;
        // The choice is global and outlives this input, so it is set before every transform. AVX
        // is ignored on a processor without it, which is why the name is read back from the
        // current path.
        SetTransformPath(Path);
        const char *PathName = CurrentTransformPath() == TTransformPath::Avx ? "AVX" : "plain";
        if (Inverse)
            Note("InverseTransform()   [N = %d, %s]", FModel.SpectrumSize(), PathName);
        else
            Note("ComplexFFT(%d)   [N = %d, %s]", Sign, FModel.SpectrumSize(), PathName);
        CheckOutcome(Capture([&] {
            if (Inverse)
                FComponent->InverseTransform();
            else
                FComponent->ComplexFFT(Sign);
        }),
            {});
        // The model must not be transformed before this call, unlike in the other cases:
        // CheckTransform starts from the model's old contents and brings it up to date itself.
        CheckTransform(Sign, Inverse);
        break;
    }
    case 8:
        Fill(In);
        break;
    case 9: {
        const bool WithOwner = In.ConsumeBool();
        Note("recreate%s", WithOwner ? " with an owner" : "");
        Destroy();
        Create(WithOwner);
        break;
    }
    default: {
        // The constructor's block refused: the exception reaches the creator, nothing leaks,
        // and the owner is left with no child (the leak check and the owner's destructor
        // would show either).
        const bool WithOwner = In.ConsumeBool();
        Note("create%s, the heap refusing the block", WithOwner ? " with an owner" : "");
        Destroy();
        auto Owner = std::make_unique<QObject>();
        const TOutcome Got = Capture([&] {
            // Refuses 256 * 16 = 4096 bytes, the size of the point buffer. The component object
            // itself is a separate allocation and is let through.
            const TRefusal Refusal(BufferBytes(InitialSpectrumSize));
            // When the constructor throws as expected, the delete below is skipped and the
            // language releases the object's memory. If construction succeeds after all, an
            // unowned component is deleted here and an owned one shows up among the owner's
            // children.
            TFastFourier *Component
                = WithOwner ? new TFastFourier(Owner.get()) : new TFastFourier();
            if (!WithOwner)
                delete Component;
        });
        if (!Owner->children().isEmpty())
            Fail("the failed construction left a child with its owner");
        Owner.reset();
        // Gives CheckState a live component again, as Destroy left the pointer null.
        Create(WithOwner);
        CheckOutcome(Got, Expected(meOutOfMemory));
        break;
    }
    }
    // Runs after every operation, so a difference is reported at the step that caused it.
    CheckState();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *Trace = std::getenv("FS_FUZZ_TRACE");
    // Unset, empty or beginning with 0 means off. Anything else turns the switch on.
    TraceEnabled = Trace && *Trace && *Trace != '0';
    const char *Loose = std::getenv("FS_FUZZ_TOLERANT");
    Tolerant = Loose && *Loose && *Loose != '0';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    FuzzedDataProvider In(Data, Size);
    // A new component and model for each input, destroyed on return, so a failure can be replayed
    // from that input's bytes alone.
    TRun Run;
    // Stops when the bytes run out. If they run out in the middle of an operation, the provider
    // supplies default values for the remaining draws, and the step still completes with its
    // checks.
    for (int Count = 0; Count < MaxOperations && In.remaining_bytes() > 0; ++Count)
        Run.Step(In);
    return 0;
}
