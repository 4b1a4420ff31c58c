/*
 * Tests the TFastFourier component: its buffer, its 1-based element access, its size changes and
 * its transforms. init() gives every test row a fresh component and cleanup() deletes it, so a row
 * may leave it without a buffer. Size changes go through one checker that compares the state
 * before and after. Transforms are held against a direct sum for accuracy, and against StepByStep
 * for identical bits. Two pieces of state outlive a component, the armed allocation failure and
 * the chosen transform path, and scope guards put both back.
 */
#include "Fourier.h"
#include "StepByStepFFT.h"
#include "TransformPasses.h"
#include "VerifyNear.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <cstring>
#include <new>
#include <random>
#include <utility>
#include <vector>

// Lets a test make one array allocation of a chosen byte count fail, the way an exhausted heap
// would. Every other array allocation goes to the ordinary operator new.
namespace {
// Zero means that no failure is armed. The replaced operator below reads it and TFailingArrayNew
// sets it.
std::size_t FailingArrayNewSize = 0;
}

// Replaces array allocation for the whole test program. The match is by exact byte count, so an
// unrelated array of the same size would fail too if it came first.
void *operator new[](std::size_t Size)
{
    if (Size != 0 && Size == FailingArrayNewSize) {
        // Disarmed before the throw, so one arming fails one allocation and later requests of the
        // same size succeed.
        FailingArrayNewSize = 0;
        throw std::bad_alloc();
    }
    // The block comes from the scalar operator new, which is why the array deletes below must
    // return it through the scalar operator delete.
    return ::operator new(Size);
}

void operator delete[](void *Block) noexcept
{
    ::operator delete(Block);
}

// The compiler may call either the sized or the unsized form, so both have to match the replaced
// operator new[].
void operator delete[](void *Block, std::size_t) noexcept
{
    ::operator delete(Block);
}

// Absolute tolerance: QCOMPARE on doubles is relative and fails against 0.0 on rounding noise.
namespace {

// Compared in full with the text of the exception, so a change of wording in the component fails
// the size tests.
const QString NotPowerOfTwo = QStringLiteral("FFT data length must be power of 2");
const QString NoMemory = QStringLiteral("not enough memory on heap");

// (element, real part) pairs that must come out exact.
using TExactPoints = QList<QPair<int, double>>;

// soAccepted leaves a new zeroed buffer, soNotPowerOfTwo leaves everything as it was, and
// soNoMemory leaves the new size recorded but no buffer.
enum TSizeOutcome { soAccepted, soNotPowerOfTwo, soNoMemory };

// Arms one allocation failure for its own scope. The destructor disarms it even if no matching
// request came, so it can't strike in a later test.
class TFailingArrayNew
{
public:
    explicit TFailingArrayNew(std::size_t Size) { FailingArrayNewSize = Size; }
    ~TFailingArrayNew() { FailingArrayNewSize = 0; }
};

// Returns a copy, which stays valid after the component replaces its buffer. A component without a
// buffer gives an empty vector, whatever size it reports.
std::vector<ComplexPoint> Contents(const TFastFourier &Fourier)
{
    const ComplexPoint *Points = Fourier.BufferView();
    if (!Points)
        return {};
    return std::vector<ComplexPoint>(Points, Points + Fourier.SpectrumSize());
}

// Compares bits, not values: -0.0 and 0.0 differ here, although == calls them equal. Vectors of
// different length are unequal without a look at their bytes.
bool SameBits(const std::vector<ComplexPoint> &A, const std::vector<ComplexPoint> &B)
{
    return A.size() == B.size() && std::memcmp(A.data(), B.data(), A.size() * sizeof(A[0])) == 0;
}

bool AllZeroBytes(const std::vector<ComplexPoint> &Points)
{
    return SameBits(Points, std::vector<ComplexPoint>(Points.size(), ComplexPoint { 0.0, 0.0 }));
}

// Gives every part of every element its own non-zero value, for instance 3.25 and -3.5 in element
// 3. A cleared, shifted or swapped buffer can't look unchanged afterwards.
void FillDistinct(TFastFourier &Fourier)
{
    for (int k = 1; k <= Fourier.SpectrumSize(); ++k) {
        Fourier.SetRealPart(qint16(k), k + 0.25);
        Fourier.SetImagPart(qint16(k), -k - 0.5);
    }
}

// The fixed seed repeats the same numbers on each run, so a failure can be reproduced. The
// distribution is up to the standard library, so another library may give other values.
std::vector<ComplexPoint> RandomPoints(int N, unsigned Seed)
{
    std::mt19937 Generator(Seed);
    std::uniform_real_distribution<double> Uniform(-1.0, 1.0);
    std::vector<ComplexPoint> Points(N);
    for (ComplexPoint &P : Points) {
        P.Re = Uniform(Generator);
        P.Im = Uniform(Generator);
    }
    return Points;
}

// Copies vector element k - 1 to component element k. It doesn't resize, so the size must be set
// first; the setters drop writes beyond the end.
void Load(TFastFourier &Fourier, const std::vector<ComplexPoint> &Points)
{
    for (int k = 1; k <= int(Points.size()); ++k) {
        Fourier.SetRealPart(qint16(k), Points[k - 1].Re);
        Fourier.SetImagPart(qint16(k), Points[k - 1].Im);
    }
}

// Applies the size change and checks the whole state it leaves against the expected outcome.
// Returns what differs, or an empty string.
QString CheckSizeChange(TFastFourier &Fourier, qint16 Size, TSizeOutcome Expected)
{
    // Taken before the call, since a size change may release the old block. The old pointer is
    // later only compared, never followed.
    const qint16 OldSize = Fourier.SpectrumSize();
    const ComplexPoint *OldBlock = Fourier.BufferView();
    const std::vector<ComplexPoint> OldContents = Contents(Fourier);
    const TFastFourierWgtWin OldWindow = Fourier.WeightingWindow();

    QString Message;
    bool Raised = false;
    try {
        Fourier.SetSpectrumSize(Size);
    } catch (const EFourierError &Error) {
        // Component errors are kept for the comparison below. Any other standard exception,
        // std::bad_alloc among them, ends the check as a difference.
        Raised = true;
        Message = QString::fromUtf8(Error.what());
    } catch (const std::exception &Error) {
        return QStringLiteral("unexpected exception: %1").arg(QString::fromUtf8(Error.what()));
    }

    // Checked ahead of the switch because it holds for all three outcomes.
    if (Fourier.WeightingWindow() != OldWindow)
        return QStringLiteral("weighting window changed");
    switch (Expected) {
    case soAccepted:
        if (Raised)
            return QStringLiteral("raised \"%1\"").arg(Message);
        if (Fourier.SpectrumSize() != Size || !Fourier.BufferView())
            return QStringLiteral("size %1, buffer %2")
                .arg(Fourier.SpectrumSize())
                .arg(Fourier.BufferView() ? "present" : "absent");
        // Bytes are checked, so even a -0.0 counts as not zeroed.
        if (!AllZeroBytes(Contents(Fourier)))
            return QStringLiteral("new buffer not zeroed");
        return {};
    case soNotPowerOfTwo:
        if (!Raised || Message != NotPowerOfTwo)
            return QStringLiteral("message \"%1\"").arg(Message);
        // The same address with the same contents shows that the old buffer was kept, not replaced
        // by an equal copy.
        if (Fourier.SpectrumSize() != OldSize || Fourier.BufferView() != OldBlock
            || !SameBits(Contents(Fourier), OldContents))
            return QStringLiteral("state changed");
        return {};
    case soNoMemory:
        if (!Raised || Message != NoMemory)
            return QStringLiteral("message \"%1\"").arg(Message);
        // The requested size is recorded although its buffer doesn't exist: after a failed 4096
        // the component reports 4096.
        if (Fourier.SpectrumSize() != Size || Fourier.BufferView())
            return QStringLiteral("size %1, buffer %2")
                .arg(Fourier.SpectrumSize())
                .arg(Fourier.BufferView() ? "present" : "absent");
        return {};
    }
    return QStringLiteral("unknown outcome");
}

// Direct DFT at long double precision: out[m] = sum in[q] * exp(Sign * 2*pi*i * q*m / N).
std::vector<ComplexPoint> ReferenceDft(const std::vector<ComplexPoint> &In, int Sign)
{
    const int N = int(In.size());
    const long double TwoPi = 2.0L * std::acos(-1.0L);
    // One table of N roots serves all N * N products.
    std::vector<long double> Cos(N), Sin(N);
    for (int k = 0; k < N; ++k) {
        Cos[k] = std::cos(TwoPi * k / N);
        // The direction of the transform lives only in this sign; the sums below are the same for
        // both.
        Sin[k] = Sign * std::sin(TwoPi * k / N);
    }
    std::vector<ComplexPoint> Out(N);
    for (int m = 0; m < N; ++m) {
        long double Re = 0.0L, Im = 0.0L;
        for (int q = 0; q < N; ++q) {
            // The exponential repeats every N steps, so the product is reduced in exact integers:
            // N = 8, q = 3, m = 5 gives 15 % 8 = 7. Scaling an angle that large in floating point
            // would add rounding.
            const int k = int((long long)q * m % N);
            // Complex product of the input element and its root; the sum is rounded to double only
            // once, when it is stored.
            Re += In[q].Re * Cos[k] - In[q].Im * Sin[k];
            Im += In[q].Re * Sin[k] + In[q].Im * Cos[k];
        }
        Out[m] = ComplexPoint { double(Re), double(Im) };
    }
    return Out;
}

} // namespace

// Lets the enumerations serve as columns in the data tables.
Q_DECLARE_METATYPE(TSizeOutcome)
Q_DECLARE_METATYPE(TTransformPath)

class TTestFourier : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not just once per test function.
    void init();
    void cleanup();

    void construction();
    void indexBounds_data();
    void indexBounds();
    void sizeChange_data();
    void sizeChange();
    void everySizeEndsInADocumentedOutcome();
    void deadState_data();
    void deadState();
    void allocationFailure();
    void weightingWindowIsStoredOnly();
    void propertiesWriteThroughAccessors();
    void ownerDeletesComponent();

    void transformMatchesDft_data();
    void transformMatchesDft();
    void transformFollowsTheStepsToTheBit_data();
    void transformFollowsTheStepsToTheBit();
    void roundTrip();
    void knownTransforms_data();
    void knownTransforms();

private:
    // Has no parent, so the test object owns it and cleanup() must delete it.
    TFastFourier *FFourier = nullptr;
};

void TTestFourier::init()
{
    FFourier = new TFastFourier;
}

void TTestFourier::cleanup()
{
    delete FFourier;
    // Keeps no dangling pointer between one row and the next.
    FFourier = nullptr;
}

// A new component must start zeroed, and reads outside 1..256 must not reach memory.
void TTestFourier::construction()
{
    QCOMPARE(FFourier->SpectrumSize(), qint16(256));
    QCOMPARE(FFourier->WeightingWindow(), fwRectangle);
    QVERIFY(FFourier->BufferView());
    QVERIFY(AllZeroBytes(Contents(*FFourier)));
    for (int k = 1; k <= 256; ++k)
        QCOMPARE(FFourier->GetRealPart(qint16(k)), 0.0);
    for (qint16 Outside : { qint16(0), qint16(257), qint16(-1) })
        QCOMPARE(FFourier->GetRealPart(Outside), 0.0);
}

void TTestFourier::indexBounds_data()
{
    QTest::addColumn<qint16>("size");
    QTest::addColumn<qint16>("index");
    QTest::addColumn<bool>("inRange");

    QTest::newRow("256: first") << qint16(256) << qint16(1) << true;
    QTest::newRow("256: last") << qint16(256) << qint16(256) << true;
    QTest::newRow("256: zero") << qint16(256) << qint16(0) << false;
    QTest::newRow("256: one past the end") << qint16(256) << qint16(257) << false;
    QTest::newRow("256: minus one") << qint16(256) << qint16(-1) << false;
    // Taking 1 from this index in 16 bits would wrap to 32767, so a range check made after the
    // subtraction would see a positive number.
    QTest::newRow("256: most negative") << qint16(256) << qint16(-32768) << false;
    QTest::newRow("256: largest") << qint16(256) << qint16(32767) << false;
    QTest::newRow("512: last") << qint16(512) << qint16(512) << true;
    QTest::newRow("512: one past the end") << qint16(512) << qint16(513) << false;
    QTest::newRow("1: only") << qint16(1) << qint16(1) << true;
    QTest::newRow("1: one past the end") << qint16(1) << qint16(2) << false;
}

// Writes land on exactly the element addressed, out-of-range ones nowhere, and the imaginary
// writer leaves the real part alone.
void TTestFourier::indexBounds()
{
    QFETCH(qint16, size);
    QFETCH(qint16, index);
    QFETCH(bool, inRange);

    // A size change zeroes the buffer, also for 256, the size it already has; the all-zero
    // expectation below rests on this.
    FFourier->SetSpectrumSize(size);
    FFourier->SetRealPart(index, 5.0);
    FFourier->SetImagPart(index, -3.0);

    std::vector<ComplexPoint> Expected(size, ComplexPoint { 0.0, 0.0 });
    if (inRange)
        Expected[index - 1] = ComplexPoint { 5.0, -3.0 };
    // Compares the whole buffer, so a write that lands on a neighbouring element fails as well as
    // a missing one.
    QVERIFY(SameBits(Contents(*FFourier), Expected));
    QCOMPARE(FFourier->GetRealPart(index), inRange ? 5.0 : 0.0);
}

void TTestFourier::sizeChange_data()
{
    QTest::addColumn<qint16>("size");
    QTest::addColumn<TSizeOutcome>("outcome");

    QTest::newRow("1") << qint16(1) << soAccepted;
    QTest::newRow("2") << qint16(2) << soAccepted;
    QTest::newRow("512") << qint16(512) << soAccepted;
    QTest::newRow("2048, the largest buffer") << qint16(2048) << soAccepted;
    // Setting the current size is still a full change: sizeChange() fills the buffer first, and
    // the checker demands zeros afterwards.
    QTest::newRow("256, the current size") << qint16(256) << soAccepted;
    QTest::newRow("0") << qint16(0) << soNotPowerOfTwo;
    QTest::newRow("3") << qint16(3) << soNotPowerOfTwo;
    QTest::newRow("100") << qint16(100) << soNotPowerOfTwo;
    QTest::newRow("-1") << qint16(-1) << soNotPowerOfTwo;
    QTest::newRow("-256") << qint16(-256) << soNotPowerOfTwo;
    QTest::newRow("32767") << qint16(32767) << soNotPowerOfTwo;
    // An element takes 16 bytes, so 6144 * 16 = 98304, which is 32768 in 16 bits and would pass as
    // a buffer size. The test for a single bit must refuse it first, as 6144 = 4096 + 2048.
    QTest::newRow("6144, byte count wraps to 32768") << qint16(6144) << soNotPowerOfTwo;
    // 4096 * 16 = 65536 wraps to 0 in 16 bits, and so do the larger powers of two below. These
    // sizes pass the one-bit test and then end with the memory message.
    QTest::newRow("4096") << qint16(4096) << soNoMemory;
    QTest::newRow("8192") << qint16(8192) << soNoMemory;
    QTest::newRow("16384") << qint16(16384) << soNoMemory;
    // As a 16-bit pattern this has one bit set, so it counts as a power of two in spite of its
    // sign.
    QTest::newRow("-32768, the pattern 0x8000") << qint16(-32768) << soNoMemory;
}

// Each size has one outcome: the exact message and the state that goes with it.
void TTestFourier::sizeChange()
{
    QFETCH(qint16, size);
    QFETCH(TSizeOutcome, outcome);

    FillDistinct(*FFourier);
    // Differs from the default fwRectangle, so a size change that reset the window would be
    // caught.
    FFourier->SetWeightingWindow(fwHamming);
    const QString Difference = CheckSizeChange(*FFourier, size, outcome);
    QVERIFY2(Difference.isEmpty(), qPrintable(Difference));

    // Tries the new limit from both sides: the last element takes a value, and the one after it
    // ignores the write and reads 0.
    if (outcome == soAccepted) {
        FFourier->SetRealPart(size, 7.0);
        QCOMPARE(FFourier->GetRealPart(size), 7.0);
        FFourier->SetRealPart(qint16(size + 1), 7.0);
        QCOMPARE(FFourier->GetRealPart(qint16(size + 1)), 0.0);
    }
}

// The one-bit test must see all 16 bits and the byte count must wrap; no size may end in
// between, with a message but a changed state or a buffer of the wrong size.
void TTestFourier::everySizeEndsInADocumentedOutcome()
{
    // The counter is an int because a qint16 can't go past 32767 to end the loop.
    for (int Value = -32768; Value <= 32767; ++Value) {
        // Clearing the lowest set bit leaves 0 only for a single bit: 64 & 63 = 0, but 6144 & 6143
        // = 4096. -32768 is listed apart because the formula is applied to positive values only.
        const bool SingleBit = Value == -32768 || (Value > 0 && (Value & (Value - 1)) == 0);
        // Splits the 65536 values into 12 accepted sizes, 4 that end without memory and 65520 that
        // are refused.
        const TSizeOutcome Expected = !SingleBit ? soNotPowerOfTwo
            : (Value > 0 && Value <= 2048)       ? soAccepted
                                                 : soNoMemory;
        // A new component for each value, since one that has lost its buffer stays that way.
        TFastFourier Fourier;
        const QString Difference = CheckSizeChange(Fourier, qint16(Value), Expected);
        QVERIFY2(
            Difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(Value).arg(Difference)));
    }
}

void TTestFourier::deadState_data()
{
    QTest::addColumn<qint16>("failedSize");
    QTest::newRow("4096") << qint16(4096);
    QTest::newRow("-32768") << qint16(-32768);
}

// Without a buffer nothing may touch memory, and nothing brings the component back.
void TTestFourier::deadState()
{
    QFETCH(qint16, failedSize);

    FFourier->SetWeightingWindow(fwTriangle);
    FFourier->SetRealPart(1, 2.0);
    QVERIFY_THROWS_EXCEPTION(EFourierError, FFourier->SetSpectrumSize(failedSize));
    QVERIFY(!FFourier->BufferView());

    // From here on each call must do nothing and raise nothing. Even size 3 brings no error, so
    // the missing buffer has to be noticed before the size is judged.
    FFourier->SetRealPart(1, 5.0);
    FFourier->SetImagPart(1, 5.0);
    FFourier->ClearSpectrum();
    FFourier->ComplexFFT(1);
    FFourier->ComplexFFT(-1);
    FFourier->InverseTransform();
    FFourier->SetWeightingWindow(fwHamming);
    FFourier->SetSpectrumSize(256);
    FFourier->SetSpectrumSize(3);

    QCOMPARE(FFourier->SpectrumSize(), failedSize);
    QVERIFY(!FFourier->BufferView());
    // Still the window set before the failure; the fwHamming set after it was ignored.
    QCOMPARE(FFourier->WeightingWindow(), fwTriangle);
    // Includes indexes inside the recorded size: with 4096 on record, elements 1, 256 and 4096
    // look valid and must still read 0.
    for (qint16 Index : { qint16(-32768), qint16(-1), qint16(0), qint16(1), qint16(256),
             qint16(4096), qint16(32767) })
        QCOMPARE(FFourier->GetRealPart(Index), 0.0);
}

// An exhausted heap reaches the caller as std::bad_alloc, not as a component error, and leaves
// the same state as a zero byte count.
void TTestFourier::allocationFailure()
{
    FFourier->SetWeightingWindow(fwCos2);
    {
        // The byte count must equal the request exactly, 512 * 16 = 8192 here. The inner block
        // disarms the guard before the checks go on.
        TFailingArrayNew Failing(512 * sizeof(ComplexPoint));
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, FFourier->SetSpectrumSize(512));
    }
    QCOMPARE(FFourier->SpectrumSize(), qint16(512));
    QVERIFY(!FFourier->BufferView());
    QCOMPARE(FFourier->WeightingWindow(), fwCos2);
    // No exception is expected although 256 is a valid size, because the component no longer
    // accepts size changes.
    FFourier->SetSpectrumSize(256);
    QVERIFY(!FFourier->BufferView());

    QObject Owner;
    {
        TFailingArrayNew Failing(256 * sizeof(ComplexPoint));
        // When a constructor throws, the finished QObject base is destroyed and detaches itself
        // from its parent. Otherwise the owner would later delete an object that doesn't exist.
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, new TFastFourier(&Owner));
    }
    QVERIFY(Owner.children().isEmpty());
}

// A transform that read the setting would give different bits for different windows.
void TTestFourier::weightingWindowIsStoredOnly()
{
    FFourier->SetWeightingWindow(fwHamming);
    QCOMPARE(FFourier->WeightingWindow(), fwHamming);

    // Keeps its default window, fwRectangle, as the counterpart to fwHamming.
    TFastFourier Rectangle;
    const std::vector<ComplexPoint> Input = RandomPoints(256, 7);
    Load(*FFourier, Input);
    Load(Rectangle, Input);
    FFourier->ComplexFFT(1);
    Rectangle.ComplexFFT(1);
    QVERIFY(SameBits(Contents(*FFourier), Contents(Rectangle)));
    // Both buffers were just shown to be identical, so the inverse also starts from equal input.
    FFourier->InverseTransform();
    Rectangle.InverseTransform();
    QVERIFY(SameBits(Contents(*FFourier), Contents(Rectangle)));
}

// The stored layout applies both settings by property name; they must reach the accessors.
void TTestFourier::propertiesWriteThroughAccessors()
{
    // setProperty() returns true only for a declared property that took the value; a mistyped name
    // would create a dynamic property and return false.
    QVERIFY(FFourier->setProperty("WeightingWindow", QVariant::fromValue(fwTriangle)));
    QCOMPARE(FFourier->WeightingWindow(), fwTriangle);
    QCOMPARE(FFourier->property("WeightingWindow").value<TFastFourierWgtWin>(), fwTriangle);

    FFourier->SetRealPart(1, 1.0);
    QVERIFY(FFourier->setProperty("SpectrumSize", 512));
    QCOMPARE(FFourier->SpectrumSize(), qint16(512));
    QCOMPARE(FFourier->property("SpectrumSize").toInt(), 512);
    // The 1.0 written before the change is gone, which shows that the property went through the
    // resizing setter instead of just storing a number.
    QCOMPARE(FFourier->GetRealPart(1), 0.0);
    FFourier->SetRealPart(512, 1.0);
    QCOMPARE(FFourier->GetRealPart(512), 1.0);
}

// A component that outlived its owner would keep its buffer for good.
void TTestFourier::ownerDeletesComponent()
{
    auto *Owner = new QObject;
    // QPointer turns null when its object is destroyed, so it can be tested after the delete
    // without touching freed memory.
    QPointer<TFastFourier> Component = new TFastFourier(Owner);
    QCOMPARE(Component->parent(), Owner);
    delete Owner;
    QVERIFY(Component.isNull());
}

void TTestFourier::transformMatchesDft_data()
{
    QTest::addColumn<qint16>("size");
    QTest::addColumn<qint16>("sign");
    // Twelve sizes from 1 to the largest buffer, each in both directions.
    for (int N = 1; N <= 2048; N *= 2) {
        for (int Sign : { 1, -1 })
            QTest::addRow("N=%d, sign %+d", N, Sign) << qint16(N) << qint16(Sign);
    }
}

// Relative RMS error against the direct sum. A radix-2 transform with recurrence twiddles loses
// about one rounding per pass, so the bound is 8 * eps * max(1, log2 N); the worst seen is under a
// tenth of it.
void TTestFourier::transformMatchesDft()
{
    QFETCH(qint16, size);
    QFETCH(qint16, sign);

    // The seed depends on the size, so both signs of one size transform the same input.
    const std::vector<ComplexPoint> Input = RandomPoints(size, 1000u + unsigned(size));
    const std::vector<ComplexPoint> Expected = ReferenceDft(Input, sign);
    FFourier->SetSpectrumSize(size);
    Load(*FFourier, Input);
    FFourier->ComplexFFT(sign);
    const std::vector<ComplexPoint> Actual = Contents(*FFourier);

    long double ErrorSquares = 0.0L, NormSquares = 0.0L;
    for (int k = 0; k < size; ++k) {
        // Widened before the subtraction, so the difference of two close values isn't rounded to
        // double.
        const long double DRe = (long double)Actual[k].Re - Expected[k].Re;
        const long double DIm = (long double)Actual[k].Im - Expected[k].Im;
        ErrorSquares += DRe * DRe + DIm * DIm;
        NormSquares += (long double)Expected[k].Re * Expected[k].Re
            + (long double)Expected[k].Im * Expected[k].Im;
    }
    const double Error = double(std::sqrt(ErrorSquares / NormSquares));
    // For N = 256 the bound is 8 * 2.2e-16 * 8, about 1.4e-14. The maximum matters for N = 1,
    // where log2 is 0 and the bound would vanish.
    const double Bound
        = 8.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::log2(double(size)));
    QVERIFY2(Error <= Bound,
        qPrintable(QStringLiteral("relative error %1 > bound %2").arg(Error).arg(Bound)));
}

void TTestFourier::transformFollowsTheStepsToTheBit_data()
{
    QTest::addColumn<TTransformPath>("path");
    QTest::addColumn<qint16>("size");
    QTest::addColumn<qint16>("sign");
    QTest::addColumn<bool>("inverse");
    for (const auto &[Path, Name] :
        { std::pair(TTransformPath::Plain, "plain"), std::pair(TTransformPath::Avx, "AVX") }) {
        for (int N = 1; N <= 2048; N *= 2) {
            QTest::addRow("%s, N=%d, sign +1", Name, N) << Path << qint16(N) << qint16(1) << false;
            QTest::addRow("%s, N=%d, sign -1", Name, N) << Path << qint16(N) << qint16(-1) << false;
            // The sign in the inverse rows is only a filler, since the inverse takes none.
            QTest::addRow("%s, N=%d, inverse", Name, N) << Path << qint16(N) << qint16(-1) << true;
        }
        // Other signs are not tested for; the steps run unchanged.
        for (qint16 Sign : { 0, 3, -32768 })
            QTest::addRow("%s, N=256, sign %d", Name, Sign) << Path << qint16(256) << Sign << false;
    }
}

// Last-bit differences (a reordered sum, a fused multiply-add, a twiddle factor from a table)
// pass every tolerance test; only the bits show them. Signed zeros are in the input because
// shortcuts such as skipping the multiplication by w = 1 change their signs.
void TTestFourier::transformFollowsTheStepsToTheBit()
{
    QFETCH(TTransformPath, path);
    QFETCH(qint16, size);
    QFETCH(qint16, sign);
    QFETCH(bool, inverse);

    // Holds the input at first; the step-by-step transform later overwrites it in place with the
    // expected result.
    std::vector<ComplexPoint> Expected = RandomPoints(size, 2000u + unsigned(size));
    // Zeros alternate in sign: elements 0, 3 and 6 get -0.0, 0.0 and -0.0. Together with the next
    // loop, element 6 is negative zero in both parts.
    for (int k = 0; k < size; k += 3)
        Expected[k].Re = k % 2 ? 0.0 : -0.0;
    for (int k = 1; k < size; k += 5)
        Expected[k].Im = k % 2 ? 0.0 : -0.0;
    // Skipped before anything global is changed, so there is no path to restore yet.
    if (!TransformPathAvailable(path))
        QSKIP("this processor has no AVX");
    const TTransformPath Chosen = CurrentTransformPath();
    SetTransformPath(path);
    // Restores the path on every way out, including the early return of a failing QVERIFY2;
    // otherwise later tests would run on the wrong path.
    auto RestorePath = qScopeGuard([Chosen] { SetTransformPath(Chosen); });
    FFourier->SetSpectrumSize(size);
    Load(*FFourier, Expected);

    if (inverse) {
        // The reference works on a flat run of doubles, so it relies on ComplexPoint being Re
        // followed by Im with no gap.
        StepByStep::InverseTransform(&Expected[0].Re, size);
        FFourier->InverseTransform();
    } else {
        StepByStep::ComplexFFT(&Expected[0].Re, size, sign);
        FFourier->ComplexFFT(sign);
    }
    const std::vector<ComplexPoint> Actual = Contents(*FFourier);
    for (int k = 0; k < size; ++k) {
        // Goes element by element so that the message names the first one that differs. Seventeen
        // significant digits are enough to tell any two doubles apart.
        QVERIFY2(std::memcmp(&Actual[k], &Expected[k], sizeof(ComplexPoint)) == 0,
            qPrintable(QStringLiteral("element %1: %2 %3i, expected %4 %5i")
                           .arg(k + 1)
                           .arg(Actual[k].Re, 0, 'g', 17)
                           .arg(Actual[k].Im, 0, 'g', 17)
                           .arg(Expected[k].Re, 0, 'g', 17)
                           .arg(Expected[k].Im, 0, 'g', 17)));
    }
}

// Forward then inverse must give back the input: a scaling or sign slip shows at once.
void TTestFourier::roundTrip()
{
    const std::vector<ComplexPoint> Input = RandomPoints(256, 42);
    Load(*FFourier, Input);
    FFourier->ComplexFFT(1);
    // The forward transform doesn't scale, so the inverse has to divide by 256 for the input to
    // return.
    FFourier->InverseTransform();
    const std::vector<ComplexPoint> Output = Contents(*FFourier);
    for (int k = 0; k < 256; ++k) {
        VERIFY_NEAR(Output[k].Re, Input[k].Re, 1e-14);
        VERIFY_NEAR(Output[k].Im, Input[k].Im, 1e-14);
    }
}

void TTestFourier::knownTransforms_data()
{
    // One non-zero element in; every element out must follow the exponential within the
    // tolerance, and the listed real parts must come out exact.
    QTest::addColumn<qint16>("size");
    QTest::addColumn<qint16>("element");
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<TExactPoints>("exactRe");

    QTest::newRow("N=1 inverse: unchanged")
        << qint16(1) << qint16(1) << 3.0 << -2.0 << true << 0.0 << TExactPoints {};
    // 256 / 256 is exactly 1.0 and every angle is 0, so no tolerance is allowed.
    QTest::newRow("N=256 inverse of 256 at line 0: all 1.0 + 0i")
        << qint16(256) << qint16(1) << 256.0 << 0.0 << true << 0.0 << TExactPoints {};
    // Element 129 has the angle -2 pi * 128 / 256 = -pi, so its real part must be exactly -1.0;
    // element 1 has the angle 0 and must be exactly 1.0.
    QTest::newRow("N=256 inverse of 256 at line 1: cos - i sin")
        << qint16(256) << qint16(2) << 256.0 << 0.0 << true << 1e-15
        << TExactPoints { { 1, 1.0 }, { 129, -1.0 } };
    // Multiplying cos - i sin by i gives sin + i cos, which checks that the imaginary input
    // reaches both output parts.
    QTest::newRow("N=256 inverse of 256i at line 1: sin + i cos")
        << qint16(256) << qint16(2) << 0.0 << 256.0 << true << 1e-15 << TExactPoints {};
    // Forward is unscaled, so 1 goes in and not N. Element 3 has the angle 2 pi * 2 / 8, a quarter
    // turn, and comes out as i.
    QTest::newRow("N=8 forward of 1 at line 1: cos + i sin")
        << qint16(8) << qint16(2) << 1.0 << 0.0 << false << 1e-15 << TExactPoints {};
}

void TTestFourier::knownTransforms()
{
    QFETCH(qint16, size);
    QFETCH(qint16, element);
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(bool, inverse);
    QFETCH(double, tolerance);
    QFETCH(TExactPoints, exactRe);

    // Zeroes the buffer, which leaves the element set next as the only non-zero one.
    FFourier->SetSpectrumSize(size);
    FFourier->SetRealPart(element, re);
    FFourier->SetImagPart(element, im);
    if (inverse)
        FFourier->InverseTransform();
    else
        FFourier->ComplexFFT(1);

    const std::vector<ComplexPoint> Out = Contents(*FFourier);
    const long double TwoPi = 2.0L * std::acos(-1.0L);
    const int Sign = inverse ? -1 : 1;
    const long double Scale = inverse ? size : 1;
    for (int k = 1; k <= size; ++k) {
        // The product of the zero-based positions is reduced by whole turns in integers before it
        // becomes an angle.
        const long double Angle = Sign * TwoPi * ((element - 1) * (k - 1) % size) / size;
        const long double C = std::cos(Angle), S = std::sin(Angle);
        // Real part of (re + i im)(C + i S) over the scale; the next line is the imaginary part.
        VERIFY_NEAR(Out[k - 1].Re, double((re * C - im * S) / Scale), tolerance);
        VERIFY_NEAR(Out[k - 1].Im, double((re * S + im * C) / Scale), tolerance);
    }
    // A second pass without tolerance: the loop above would accept 0.9999999999999999 for 1.0, and
    // this one doesn't.
    for (const auto &[Index, Value] : exactRe)
        VERIFY_NEAR(FFourier->GetRealPart(qint16(Index)), Value, 0.0);
}

QTEST_GUILESS_MAIN(TTestFourier)
#include "tst_fourier.moc"
