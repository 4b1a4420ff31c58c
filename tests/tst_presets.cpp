#include "Fourier.h"
#include "IdealWaveform.h"
#include "Presets.h"
#include "RecordingPlotSink.h"
#include "ScrollBar.h"
#include "umainfrm.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using TCurvePoints = QList<QPointF>; // (x, y to two decimals)

// What the user reads off the chart: two decimals.
constexpr double TwoDecimals = 0.005;
// The transform's rounding; a one-unit change of a position moves the power by 1e-4 at least.
constexpr double FullPrecision = 1e-12;

// The Fourier series of the sixteen positions at sample t (0-based) of a 256-point period, in
// long double: what the inverse transform of the window's spectrum must give.
long double SeriesAt(const TSliderPositions &Positions, int t)
{
    const long double Pi = 3.141592653589793238462643383279502884L;
    long double Sum = 0.0L;
    for (int k = 0; k < 8; ++k) {
        const long double Angle = 2.0L * Pi * k * t / 256.0L;
        Sum += (Positions[std::size_t(k)] * std::cos(Angle)
                   + Positions[std::size_t(k + 8)] * std::sin(Angle))
            / 100.0L;
    }
    return Sum;
}

} // namespace

class TstPresets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A wrong pattern, a lost sign or a redraw per slider shows in the curve or the counts.
    void presetDrawsItsCurveOnce_data();
    void presetDrawsItsCurveOnce();
    // The second press changes nothing, so no OnChange, but the curve is still redrawn once.
    void secondPressRedrawsWithoutOnChange_data();
    void secondPressRedrawsWithoutOnChange();
    // A one-unit change in any of the presets' positions (Saw Tooth x6 16 -> 15) stays within the
    // two decimals above; the signal's power, real and imaginary samples both, moves by 1e-4.
    void presetSignalAtFullPrecision_data();
    void presetSignalAtFullPrecision();
    // PlotEnabled left false after a preset would freeze the chart.
    void sliderAfterPresetRedrawsAtOnce();
    // A table row that strays from its button (another caption, another handler) would make the
    // command line, the undo step and the ideal waveform name another preset than the button.
    void tableRowIsItsButton_data();
    void tableRowIsItsButton();
    // The sentences that name the stored waveforms (a tooltip, the help) read the table.
    void captionsOfTheStoredWaveforms();

private:
    QPushButton *Button(const QString &Name) const { return FForm->findChild<QPushButton *>(Name); }
    int OnChangeCount() const;

    TRecordingPlotSink *FSink = nullptr;
    TForm1 *FForm = nullptr;
    std::vector<std::unique_ptr<QSignalSpy>> FSpies;
};

void TstPresets::init()
{
    FSink = new TRecordingPlotSink;
    FForm = new TForm1(nullptr, FSink);
    for (auto *Slider : FForm->findChildren<TScrollBar *>())
        FSpies.push_back(std::make_unique<QSignalSpy>(Slider, &QScrollBar::valueChanged));
}

void TstPresets::cleanup()
{
    FSpies.clear();
    delete FForm;
    delete FSink;
}

int TstPresets::OnChangeCount() const
{
    int Count = 0;
    for (const auto &Spy : FSpies)
        Count += int(Spy->count());
    return Count;
}

void TstPresets::presetDrawsItsCurveOnce_data()
{
    QTest::addColumn<QString>("Before"); // a button pressed first, or empty
    QTest::addColumn<QString>("Preset");
    QTest::addColumn<double>("Max");
    QTest::addColumn<double>("Min");
    QTest::addColumn<TCurvePoints>("Points");
    QTest::addColumn<bool>("OddSymmetric"); // y(1 + t) = -y(1 + 256 - t)

    QTest::newRow("Reset: flat 0")
        << ""
        << "BButReset" << 0.0 << 0.0 << TCurvePoints { { 1, 0.0 } } << false;
    QTest::newRow("Reset after Saw Tooth: flat 0")
        << "BButSaw"
        << "BButReset" << 0.0 << 0.0 << TCurvePoints { { 1, 0.0 } } << false;
    QTest::newRow("Square") << ""
                            << "BButSquare" << 0.93 << -0.93
                            << TCurvePoints { { 1, 0.71 }, { 129, -0.71 }, { 257, 0.71 } } << false;
    QTest::newRow("Saw Tooth") << ""
                               << "BButSaw" << 1.64 << -1.64
                               << TCurvePoints { { 1, 0.0 }, { 129, 0.0 }, { 257, 0.0 } } << true;
    QTest::newRow("Half Sine") << ""
                               << "BButHalfSine" << 2.01 << -0.03
                               << TCurvePoints { { 1, 2.01 }, { 257, 2.01 } } << false;
    QTest::newRow("Triangle") << ""
                              << "BButTriangle" << 1.17 << -1.17
                              << TCurvePoints { { 65, 1.17 }, { 193, -1.17 }, { 321, 1.17 } }
                              << true;
    QTest::newRow("Triangle after Square")
        << "BButSquare"
        << "BButTriangle" << 1.17 << -1.17 << TCurvePoints { { 65, 1.17 } } << true;
}

void TstPresets::presetDrawsItsCurveOnce()
{
    QFETCH(QString, Before);
    QFETCH(QString, Preset);
    QFETCH(double, Max);
    QFETCH(double, Min);
    QFETCH(TCurvePoints, Points);
    QFETCH(bool, OddSymmetric);

    if (!Before.isEmpty())
        Button(Before)->click();
    FSink->Calls.clear();
    Button(Preset)->click();

    // One cycle for the whole batch of slider changes.
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);

    const std::vector<double> Curve = FSink->Curve();
    QCOMPARE(Curve.size(), std::size_t(512));
    const auto [Lowest, Highest] = std::minmax_element(Curve.begin(), Curve.end());
    QVERIFY2(std::abs(*Highest - Max) <= TwoDecimals,
        qPrintable(QStringLiteral("maximum %1, expected %2").arg(*Highest).arg(Max)));
    QVERIFY2(std::abs(*Lowest - Min) <= TwoDecimals,
        qPrintable(QStringLiteral("minimum %1, expected %2").arg(*Lowest).arg(Min)));
    for (const QPointF &Point : Points) {
        const double Y = Curve[std::size_t(Point.x()) - 1];
        QVERIFY2(std::abs(Y - Point.y()) <= TwoDecimals,
            qPrintable(
                QStringLiteral("y(%1) = %2, expected %3").arg(Point.x()).arg(Y).arg(Point.y())));
    }
    if (OddSymmetric)
        for (std::size_t t = 1; t < 256; ++t)
            QVERIFY2(std::abs(Curve[t] + Curve[256 - t]) <= 1e-12,
                qPrintable(QStringLiteral("y(%1) = %2, y(%3) = %4")
                               .arg(t + 1)
                               .arg(Curve[t])
                               .arg(257 - t)
                               .arg(Curve[256 - t])));
}

void TstPresets::presetSignalAtFullPrecision_data()
{
    QTest::addColumn<QString>("Preset");
    // Mean of |x(t)|^2 over a period: the sum of the squared coefficients, each position / 100.
    QTest::addColumn<double>("Power");

    QTest::newRow("Reset") << "BButReset" << 0.0;
    QTest::newRow("Square") << "BButSquare" << 1.1745;
    QTest::newRow("Saw Tooth") << "BButSaw" << 1.5066;
    QTest::newRow("Half Sine") << "BButHalfSine" << 1.5813;
    QTest::newRow("Triangle") << "BButTriangle" << 1.0141;
}

void TstPresets::presetSignalAtFullPrecision()
{
    QFETCH(QString, Preset);
    QFETCH(double, Power);

    Button(Preset)->click();

    // The drawn curve is the series of the positions the sliders now hold.
    const TSliderPositions Positions = FForm->Positions();
    const std::vector<double> Curve = FSink->Curve();
    QCOMPARE(Curve.size(), std::size_t(512));
    for (int i = 0; i < 512; ++i) {
        const long double Expected = SeriesAt(Positions, i % 256);
        QVERIFY2(std::abs(Curve[std::size_t(i)] - Expected) <= FullPrecision,
            qPrintable(QStringLiteral("y(%1) = %2, series %3")
                           .arg(i + 1)
                           .arg(Curve[std::size_t(i)], 0, 'g', 17)
                           .arg(double(Expected), 0, 'g', 17)));
    }

    // Both parts of every sample, so the x0 imaginary position counts too.
    const ComplexPoint *Samples = FForm->FastFourier1->BufferView();
    QVERIFY(Samples);
    double Sum = 0.0;
    for (int t = 0; t < 256; ++t)
        Sum += Samples[t].Re * Samples[t].Re + Samples[t].Im * Samples[t].Im;
    const double Measured = Sum / 256.0;
    QVERIFY2(std::abs(Measured - Power) <= FullPrecision,
        qPrintable(QStringLiteral("power %1, expected %2").arg(Measured, 0, 'g', 17).arg(Power)));
}

void TstPresets::secondPressRedrawsWithoutOnChange_data()
{
    QTest::addColumn<QString>("Preset");
    for (const char *Name :
        { "BButReset", "BButSquare", "BButSaw", "BButHalfSine", "BButTriangle" })
        QTest::newRow(Name) << QString::fromLatin1(Name);
}

void TstPresets::secondPressRedrawsWithoutOnChange()
{
    QFETCH(QString, Preset);

    Button(Preset)->click();
    const std::vector<double> First = FSink->Curve();
    FSink->Calls.clear();
    for (const auto &Spy : FSpies)
        Spy->clear();

    Button(Preset)->click();

    QCOMPARE(OnChangeCount(), 0);
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
    QCOMPARE(FSink->Curve(), First);
}

void TstPresets::sliderAfterPresetRedrawsAtOnce()
{
    FForm->BButSquare->click();
    QVERIFY(PlotEnabled());
    FSink->Calls.clear();

    FForm->ScrollBar1->setValue(50); // x0: lifts the whole curve by 0.5
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
    QVERIFY(std::abs(FSink->Curve().front() - (0.71 + 0.5)) <= TwoDecimals);
}

void TstPresets::tableRowIsItsButton_data()
{
    QTest::addColumn<int>("Preset");
    QTest::addColumn<QString>("ButtonName");
    QTest::addColumn<int>("Ideal");
    QTest::newRow("reset") << int(prReset) << "BButReset" << int(iwNone);
    QTest::newRow("square") << int(prSquare) << "BButSquare" << int(iwSquare);
    QTest::newRow("saw") << int(prSaw) << "BButSaw" << int(iwSaw);
    QTest::newRow("half sine") << int(prHalfSine) << "BButHalfSine" << int(iwHalfSine);
    QTest::newRow("triangle") << int(prTriangle) << "BButTriangle" << int(iwTriangle);
}

void TstPresets::tableRowIsItsButton()
{
    QFETCH(int, Preset);
    QFETCH(QString, ButtonName);
    QFETCH(int, Ideal);
    const TPresetRow &Row = PresetTable[std::size_t(Preset)];
    QCOMPARE(PresetCaption(Row.Id), Button(ButtonName)->text());
    QCOMPARE(FindPreset(Button(ButtonName)->text()), &Row);
    QCOMPARE(FindPreset(QLatin1String(Row.Name)), &Row);
    // Its handler, reached through the table, is the button's: one drawing, one step.
    FForm->BButHalfSine->click(); // from another pattern than each row's
    if (Row.Id == prHalfSine)
        FForm->BButSaw->click();
    FSink->Calls.clear();
    FForm->PresetClick(Row.Id, FForm);
    QCOMPARE(FForm->Positions(), Row.Positions);
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
    QCOMPARE(int(StoredWaveform(FForm->Positions())), Ideal);
}

void TstPresets::captionsOfTheStoredWaveforms()
{
    QCOMPARE(StoredWaveformCaptions(), QStringLiteral("Square, Saw Tooth, Half Sine or Triangle"));
    QCOMPARE(PresetNameList(), QStringLiteral("reset, square, saw, halfsine, triangle"));
}

QTEST_MAIN(TstPresets)

#include "tst_presets.moc"
