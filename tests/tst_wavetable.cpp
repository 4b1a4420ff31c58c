// The oscillator and the .wav writer on their own: pitch, harmonics against the sliders, the
// crossfade's steps, the gain, and the file's bytes. Periods come from the real synthesis cycle.

#include "Fourier.h"
#include "RecordingPlotSink.h"
#include "SynthesisCycle.h"
#include "WaveFile.h"
#include "Wavetable.h"

#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Rate = WavetableAudio::SampleRate;
// One curve unit in 16-bit steps.
constexpr double PcmPerCurve = 32767.0 / WavetableAudio::FullScaleCurve;

// clang-format off
constexpr TSliderPositions Silence   {};
constexpr TSliderPositions Square    { 0, 100, 0, -33, 0, 20, 0, -16,  0,   0,  0,  0,  0,  0,  0,  0 };
constexpr TSliderPositions Saw       { 0,   0, 0,   0, 0,  0, 0,   0,  0, 100, 50, 33, 25, 20, 16, 14 };
constexpr TSliderPositions HalfSine  {63, 100, 42,  0, -8, 0, 4,   0,  0,   0,  0,  0,  0,  0,  0,  0 };
constexpr TSliderPositions Triangle  { 0,   0, 0,   0, 0,  0, 0,   0,  0, 100,  0,-11,  0,  4,  0, -2 };
constexpr TSliderPositions AllRealUp {100,100,100,100,100,100,100,100, 0,   0,  0,  0,  0,  0,  0,  0 };
constexpr TSliderPositions AllRealDown{-100,-100,-100,-100,-100,-100,-100,-100, 0,0,0,0,0,0,0,0 };
// clang-format on

// The period the window computes for Positions: the cycle's own transform.
TWavetable Period(const TSliderPositions &Positions)
{
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(256);
    TRecordingPlotSink Sink;
    RunSynthesisCycle(Positions, Fourier, true, Sink);
    TWavetable Table;
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
        Table[Index] = Fourier.GetRealPart(static_cast<std::int16_t>(Index + 1));
    return Table;
}

std::vector<double> Run(TWavetableOscillator &Oscillator, std::size_t Count)
{
    std::vector<double> Samples(Count);
    for (double &Sample : Samples)
        Sample = Oscillator.NextSample();
    return Samples;
}

// A steady tone of Positions at Hz (no fade), Count samples in curve units.
std::vector<double> Tone(const TSliderPositions &Positions, double Hz, std::size_t Count)
{
    TWavetableOscillator Oscillator;
    Oscillator.SetFrequency(Hz);
    Oscillator.ResetTable(Period(Positions));
    return Run(Oscillator, Count);
}

// The complex amplitude at Hz of Samples, which must span a whole number of its periods: a
// direct DFT in long double, scaled so that a cosine of amplitude A gives |A|.
std::complex<long double> Amplitude(const std::vector<double> &Samples, double Hz)
{
    std::complex<long double> Sum = 0;
    for (std::size_t Index = 0; Index < Samples.size(); ++Index) {
        const long double Angle = -2.0L * Pi * Hz * static_cast<long double>(Index) / Rate;
        Sum += static_cast<long double>(Samples[Index]) * std::polar(1.0L, Angle);
    }
    return Sum * (Hz == 0.0 ? 1.0L : 2.0L) / static_cast<long double>(Samples.size());
}

double LargestStep(const std::vector<double> &Samples)
{
    double Largest = 0.0;
    for (std::size_t Index = 1; Index < Samples.size(); ++Index)
        Largest = std::max(Largest, std::abs(Samples[Index] - Samples[Index - 1]));
    return Largest;
}

// The frequency from the first and last upward zero crossing, each placed between its two
// samples by linear interpolation.
double ZeroCrossingFrequency(const std::vector<double> &Samples)
{
    double First = -1.0, Last = -1.0;
    int Crossings = 0;
    for (std::size_t Index = 1; Index < Samples.size(); ++Index) {
        if (Samples[Index - 1] < 0.0 && Samples[Index] >= 0.0) {
            const double At = static_cast<double>(Index - 1)
                + Samples[Index - 1] / (Samples[Index - 1] - Samples[Index]);
            if (Crossings == 0)
                First = At;
            Last = At;
            ++Crossings;
        }
    }
    return Crossings < 2 ? 0.0 : (Crossings - 1) * Rate / (Last - First);
}

} // namespace

Q_DECLARE_METATYPE(TSliderPositions)

class TstWavetable : public QObject
{
    Q_OBJECT

private slots:
    // A wrong phase step (table size, rate) puts the tone off its pitch.
    void pitchOfTheTone_data();
    void pitchOfTheTone();
    // A wrong read of the table (interpolation, index wrap, sign) changes the harmonics'
    // levels or adds partials the sliders do not ask for.
    void harmonicsFollowTheSliders_data();
    void harmonicsFollowTheSliders();
    // A switch without a fade jumps by the difference of the two curves: a click.
    void crossfadeStepsStayWithinTheWaveforms_data();
    void crossfadeStepsStayWithinTheWaveforms();
    // Loudness follows the curve, and the loudest curve the sliders can make does not clip.
    void gainKeepsHeadroom_data();
    void gainKeepsHeadroom();
    // Even loudness: a curve that plays louder or quieter than the others, or a peak past
    // full scale, shows here.
    void evenLoudnessBringsEveryCurveToOneRms_data();
    void evenLoudnessBringsEveryCurveToOneRms();
    // A change between a quiet and a loud curve: clipping while the gain catches up, or a gain
    // that jumps instead of gliding.
    void evenLoudnessGlidesAndNeverClips_data();
    void evenLoudnessGlidesAndNeverClips();
    // The file: header fields, the tone's samples, silence at both ends.
    void waveFileHoldsTwoSecondsOfTheTone();
};

void TstWavetable::pitchOfTheTone_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<double>("Hz");
    for (const double Hz : WavetableAudio::Pitches) {
        QTest::addRow("sine x1 at %g Hz", Hz)
            << TSliderPositions { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100 } << Hz;
        QTest::addRow("Square at %g Hz", Hz) << Square << Hz;
    }
}

void TstWavetable::pitchOfTheTone()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(double, Hz);
    const double Measured = ZeroCrossingFrequency(Tone(Positions, Hz, Rate));
    QVERIFY2(std::abs(Measured - Hz) < 0.01,
        qPrintable(QStringLiteral("%1 Hz instead of %2").arg(Measured, 0, 'f', 4).arg(Hz)));
}

void TstWavetable::harmonicsFollowTheSliders_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<double>("Hz");
    const std::pair<const char *, TSliderPositions> Presets[]
        = { { "Square", Square }, { "Saw Tooth", Saw }, { "Half Sine", HalfSine },
              { "Triangle", Triangle }, { "all real +100", AllRealUp } };
    for (const auto &[Name, Positions] : Presets)
        for (const double Hz : { 110.0, 880.0 })
            QTest::addRow("%s at %g Hz", Name, Hz) << Positions << Hz;
}

void TstWavetable::harmonicsFollowTheSliders()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(double, Hz);
    // One second holds a whole number of periods of every pitch offered.
    const std::vector<double> Samples = Tone(Positions, Hz, Rate);
    for (int Harmonic = 0; Harmonic < 8; ++Harmonic) {
        const double Real = Positions[Harmonic] / 100.0;
        const double Imaginary = Positions[Harmonic + 8] / 100.0;
        // x0's imaginary part does not reach the real curve.
        const double Expected = Harmonic == 0 ? Real : std::hypot(Real, Imaginary);
        const double Measured = static_cast<double>(std::abs(Amplitude(Samples, Harmonic * Hz)));
        QVERIFY2(std::abs(Measured - Expected) < 1e-3,
            qPrintable(QStringLiteral("x%1: amplitude %2, sliders give %3")
                           .arg(Harmonic)
                           .arg(Measured, 0, 'f', 5)
                           .arg(Expected, 0, 'f', 5)));
    }
    // What the sliders do not ask for: harmonics 8 and 9, and the images of the table read
    // (harmonic k of the table's own rate, 256 f, folded back into the band), 60 dB down.
    std::vector<double> Partials { 8 * Hz, 9 * Hz };
    for (int Harmonic = 1; Harmonic < 8; ++Harmonic)
        for (const int Sign : { -1, 1 }) {
            const double Image = std::fmod((256 + Sign * Harmonic) * Hz, Rate);
            Partials.push_back(Image > Rate / 2.0 ? Rate - Image : Image);
        }
    for (const double Partial : Partials) {
        const double Level = static_cast<double>(std::abs(Amplitude(Samples, Partial)));
        QVERIFY2(Level < 1e-3,
            qPrintable(QStringLiteral("%1 Hz at amplitude %2").arg(Partial).arg(Level)));
    }
}

void TstWavetable::crossfadeStepsStayWithinTheWaveforms_data()
{
    QTest::addColumn<TSliderPositions>("From");
    QTest::addColumn<TSliderPositions>("To");
    QTest::addColumn<double>("Hz");
    QTest::addColumn<bool>("WithinOwnSteps"); // no allowance for the fade's own slope
    QTest::newRow("Square to Saw Tooth at 220 Hz") << Square << Saw << 220.0 << true;
    QTest::newRow("Saw Tooth to Triangle at 880 Hz") << Saw << Triangle << 880.0 << true;
    // Curves of opposite sign: the fade adds a hair (0.3 %) to the steepest step.
    QTest::newRow("all real +100 to -100 at 220 Hz") << AllRealUp << AllRealDown << 220.0 << false;
    QTest::newRow("all real +100 to -100 at 110 Hz") << AllRealUp << AllRealDown << 110.0 << false;
    QTest::newRow("silence to Square at 110 Hz") << Silence << Square << 110.0 << false;
    QTest::newRow("Half Sine to silence at 220 Hz") << HalfSine << Silence << 220.0 << false;
    // x0 alone is a constant: its own step is 0, the fade is its only slope.
    QTest::newRow("silence to x0 at 220 Hz")
        << Silence << TSliderPositions { 100 } << 220.0 << false;
}

void TstWavetable::crossfadeStepsStayWithinTheWaveforms()
{
    QFETCH(TSliderPositions, From);
    QFETCH(TSliderPositions, To);
    QFETCH(double, Hz);
    QFETCH(bool, WithinOwnSteps);
    const TWavetable FromTable = Period(From), ToTable = Period(To);
    const double OwnSteps
        = std::max(LargestStep(Tone(From, Hz, Rate / 10)), LargestStep(Tone(To, Hz, Rate / 10)));
    double Difference = 0.0;
    for (std::size_t Index = 0; Index < WavetableSize; ++Index)
        Difference = std::max(Difference, std::abs(ToTable[Index] - FromTable[Index]));
    // The raised cosine's steepest weight change per sample.
    const double FadeShare = Difference * Pi / (2.0 * WavetableAudio::CrossfadeSamples);
    const double Bound = OwnSteps + (WithinOwnSteps ? 0.0 : FadeShare) + 1e-12;

    // Switch at every phase of the period: the worst moment is somewhere.
    for (int Offset = 0; Offset < 256; Offset += 16) {
        TWavetableOscillator Oscillator;
        Oscillator.SetFrequency(Hz);
        Oscillator.ResetTable(FromTable);
        std::vector<double> Samples = Run(Oscillator, 100 + Offset);
        Oscillator.SetTable(ToTable);
        const std::vector<double> After = Run(Oscillator, 2 * WavetableAudio::CrossfadeSamples);
        Samples.insert(Samples.end(), After.begin(), After.end());
        const double Largest = LargestStep(Samples);
        QVERIFY2(Largest <= Bound,
            qPrintable(QStringLiteral("switch after %1 samples: step %2 > %3 (own %4)")
                           .arg(100 + Offset)
                           .arg(Largest)
                           .arg(Bound)
                           .arg(OwnSteps)));
    }
}

void TstWavetable::gainKeepsHeadroom_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<double>("Peak"); // of the curve
    QTest::newRow("all real +100, peak 8") << AllRealUp << 8.0;
    QTest::newRow("all real -100, peak -8") << AllRealDown << -8.0;
    QTest::newRow("Square, peak 0.93") << Square << 0.93;
    // The loudest of all: at the angle where |cos| + |sin| of the seven harmonics add up most,
    // each slider at +-100 with the sign that puts its harmonic's peak there.
    double BestSum = 0.0, BestAngle = 0.0;
    for (int Step = 0; Step < 100000; ++Step) {
        const double Angle = 2.0 * Pi * Step / 100000;
        double Sum = 1.0;
        for (int K = 1; K < 8; ++K)
            Sum += std::abs(std::cos(K * Angle)) + std::abs(std::sin(K * Angle));
        if (Sum > BestSum) {
            BestSum = Sum;
            BestAngle = Angle;
        }
    }
    TSliderPositions Loudest {};
    Loudest[0] = 100;
    for (int K = 1; K < 8; ++K) {
        Loudest[K] = std::cos(K * BestAngle) >= 0 ? 100 : -100;
        Loudest[K + 8] = std::sin(K * BestAngle) >= 0 ? 100 : -100;
    }
    QTest::addRow("loudest of all sliders, peak %.2f", BestSum) << Loudest << BestSum;
}

void TstWavetable::gainKeepsHeadroom()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(double, Peak);
    for (const double Hz : WavetableAudio::Pitches) {
        TWavetableOscillator Oscillator;
        Oscillator.SetFrequency(Hz);
        Oscillator.SetTable(Period(Positions));
        std::vector<std::int16_t> Samples(Rate / 2);
        Oscillator.Generate(Samples.data(), Samples.size());
        const auto [Low, High] = std::minmax_element(Samples.begin(), Samples.end());
        const double Loudest = Peak > 0 ? *High : *Low;
        // Between the table's samples the peak may fall a little short; never beyond.
        QVERIFY2(std::abs(Loudest - Peak * PcmPerCurve) <= 0.01 * std::abs(Peak) * PcmPerCurve,
            qPrintable(QStringLiteral("%1 Hz: peak %2, the curve's %3 gives %4")
                           .arg(Hz)
                           .arg(Loudest)
                           .arg(Peak)
                           .arg(Peak * PcmPerCurve)));
        QVERIFY2(*High < 32767 && *Low > -32767,
            qPrintable(QStringLiteral("%1 Hz clips: %2..%3").arg(Hz).arg(*Low).arg(*High)));
    }
}

namespace {

// The slider positions of the loudest curve of all, and its peak: at the angle where
// |cos| + |sin| of the seven harmonics add up most, each slider at +-100 with the sign that
// puts its harmonic's peak there.
TSliderPositions LoudestPositions(double *PeakOut = nullptr)
{
    double BestSum = 0.0, BestAngle = 0.0;
    for (int Step = 0; Step < 100000; ++Step) {
        const double Angle = 2.0 * Pi * Step / 100000;
        double Sum = 1.0;
        for (int K = 1; K < 8; ++K)
            Sum += std::abs(std::cos(K * Angle)) + std::abs(std::sin(K * Angle));
        if (Sum > BestSum) {
            BestSum = Sum;
            BestAngle = Angle;
        }
    }
    TSliderPositions Loudest {};
    Loudest[0] = 100;
    for (int K = 1; K < 8; ++K) {
        Loudest[K] = std::cos(K * BestAngle) >= 0 ? 100 : -100;
        Loudest[K + 8] = std::sin(K * BestAngle) >= 0 ? 100 : -100;
    }
    if (PeakOut)
        *PeakOut = BestSum;
    return Loudest;
}

double PcmRms(const std::vector<std::int16_t> &Samples, std::size_t From, std::size_t Count)
{
    double Sum = 0.0;
    for (std::size_t Index = From; Index < From + Count; ++Index)
        Sum += double(Samples[Index]) * Samples[Index];
    return std::sqrt(Sum / double(Count));
}

// x1 alone at Position: the quietest curves have one small term.
TSliderPositions Fundamental(std::int16_t Position)
{
    TSliderPositions Positions {};
    Positions[1] = Position;
    return Positions;
}

} // namespace

void TstWavetable::evenLoudnessBringsEveryCurveToOneRms_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::newRow("Square") << Square;
    QTest::newRow("Saw Tooth") << Saw;
    QTest::newRow("Half Sine") << HalfSine;
    QTest::newRow("Triangle") << Triangle;
    QTest::newRow("all real +100") << AllRealUp;
    QTest::newRow("x1 at 1") << Fundamental(1);
    QTest::newRow("x0 alone") << TSliderPositions { 40 };
    QTest::newRow("loudest of all sliders") << LoudestPositions();
}

void TstWavetable::evenLoudnessBringsEveryCurveToOneRms()
{
    QFETCH(TSliderPositions, Positions);
    const double Target = WavetableAudio::EvenRmsCurve * PcmPerCurve;
    for (const double Hz : { 110.0, 880.0 }) {
        TWavetableOscillator Oscillator;
        Oscillator.SetLoudness(ldEven);
        Oscillator.SetFrequency(Hz);
        Oscillator.SetTable(Period(Positions));
        // Half a second, of which the last 0.4 s: whole periods at both pitches.
        std::vector<std::int16_t> Samples(Rate / 2);
        Oscillator.Generate(Samples.data(), Samples.size());
        const double Rms = PcmRms(Samples, Rate / 10, Rate * 4 / 10);
        QVERIFY2(std::abs(Rms - Target) <= 0.01 * Target,
            qPrintable(QStringLiteral("%1 Hz: RMS %2, the even level is %3")
                           .arg(Hz)
                           .arg(Rms)
                           .arg(Target)));
        const auto [Low, High] = std::minmax_element(Samples.begin(), Samples.end());
        QVERIFY2(std::max(-double(*Low), double(*High)) <= 0.96 * 32767,
            qPrintable(QStringLiteral("%1 Hz: peaks %2..%3").arg(Hz).arg(*Low).arg(*High)));
    }
}

void TstWavetable::evenLoudnessGlidesAndNeverClips_data()
{
    QTest::addColumn<TSliderPositions>("From");
    QTest::addColumn<TSliderPositions>("To");
    QTest::addColumn<bool>("GainFalls");
    QTest::newRow("x1 at 1 to the loudest") << Fundamental(1) << LoudestPositions() << true;
    QTest::newRow("the loudest to x1 at 1") << LoudestPositions() << Fundamental(1) << false;
    QTest::newRow("x1 at 5 to all real +100") << Fundamental(5) << AllRealUp << true;
    QTest::newRow("Square to x1 at 10") << Square << Fundamental(10) << false;
}

void TstWavetable::evenLoudnessGlidesAndNeverClips()
{
    QFETCH(TSliderPositions, From);
    QFETCH(TSliderPositions, To);
    QFETCH(bool, GainFalls);
    const TWavetable FromTable = Period(From), ToTable = Period(To);
    // The new curve alone, steady at the even level: what the glide ends at.
    TWavetableOscillator Steady;
    Steady.SetLoudness(ldEven);
    Steady.SetFrequency(220.0);
    Steady.ResetTable(ToTable);
    std::vector<std::int16_t> Expected(Rate / 5);
    Steady.Generate(Expected.data(), Expected.size());

    for (int Offset = 0; Offset < 256; Offset += 64) {
        TWavetableOscillator Oscillator;
        Oscillator.SetLoudness(ldEven);
        Oscillator.SetFrequency(220.0);
        Oscillator.ResetTable(FromTable);
        std::vector<std::int16_t> Before(std::size_t(Rate / 10 + Offset));
        Oscillator.Generate(Before.data(), Before.size());
        Oscillator.SetTable(ToTable);
        std::vector<std::int16_t> After(Rate / 5);
        Oscillator.Generate(After.data(), After.size());
        const auto [Low, High] = std::minmax_element(After.begin(), After.end());
        QVERIFY2(std::max(-double(*Low), double(*High)) <= 0.96 * 32767,
            qPrintable(QStringLiteral("switch after %1: peaks %2..%3")
                           .arg(Before.size())
                           .arg(*Low)
                           .arg(*High)));
        // From 60 ms on the glide is over: the even level, as the new curve alone plays it.
        const std::size_t Late = Rate * 60 / 1000, Span = Rate / 10;
        const double LateRms = PcmRms(After, Late, Span);
        const double SteadyRms = PcmRms(Expected, Late, Span);
        QVERIFY2(std::abs(LateRms - SteadyRms) <= 0.01 * SteadyRms,
            qPrintable(
                QStringLiteral("after the glide RMS %1, steady %2").arg(LateRms).arg(SteadyRms)));
        // A rising gain is heard rising: 10 ms after the fade, the level is still on its way.
        if (!GainFalls) {
            const double Early = PcmRms(After, Rate * 10 / 1000, Rate * 5 / 1000);
            QVERIFY2(Early < 0.8 * SteadyRms,
                qPrintable(
                    QStringLiteral("at 10 ms RMS %1, already near %2").arg(Early).arg(SteadyRms)));
        }
    }
}

void TstWavetable::waveFileHoldsTwoSecondsOfTheTone()
{
    const TWavetable Table = Period(Square);
    const QByteArray Bytes = ToneWaveBytes(Table, 440.0);
    constexpr int Count = 2 * Rate;
    QCOMPARE(Bytes.size(), 44 + 2 * Count);
    const auto U32 = [&](int At) { return qFromLittleEndian<quint32>(Bytes.constData() + At); };
    const auto U16 = [&](int At) { return qFromLittleEndian<quint16>(Bytes.constData() + At); };
    QCOMPARE(Bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(U32(4), quint32(36 + 2 * Count));
    QCOMPARE(Bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(U32(16), quint32(16));
    QCOMPARE(U16(20), quint16(1)); // PCM
    QCOMPARE(U16(22), quint16(1)); // mono
    QCOMPARE(U32(24), quint32(Rate));
    QCOMPARE(U32(28), quint32(2 * Rate)); // bytes per second
    QCOMPARE(U16(32), quint16(2)); // bytes per frame
    QCOMPARE(U16(34), quint16(16)); // bits
    QCOMPARE(Bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(U32(40), quint32(2 * Count));

    std::vector<double> Samples(Count);
    for (int Index = 0; Index < Count; ++Index)
        Samples[Index]
            = qFromLittleEndian<qint16>(Bytes.constData() + 44 + 2 * Index) / PcmPerCurve;
    // Faded in and out: no click at either end of the file.
    QVERIFY2(std::abs(Samples.front()) < 0.01 && std::abs(Samples.back()) < 0.01,
        qPrintable(QStringLiteral("ends at %1 and %2").arg(Samples.front()).arg(Samples.back())));
    // The middle second is the steady tone: the fundamental and the third at the sliders' levels.
    const std::vector<double> Middle(Samples.begin() + Rate / 2, Samples.begin() + 3 * Rate / 2);
    QVERIFY(std::abs(static_cast<double>(std::abs(Amplitude(Middle, 440.0))) - 1.0) < 2e-3);
    QVERIFY(std::abs(static_cast<double>(std::abs(Amplitude(Middle, 1320.0))) - 0.33) < 2e-3);
}

QTEST_GUILESS_MAIN(TstWavetable)
#include "tst_wavetable.moc"
