#include "TeachingAids.h"

#include "Fourier.h"
#include "Harmonics.h"
#include "KeyboardHelp.h"
#include "LayerRaster.h"
#include "PlotChart.h"
#include "ScrollBar.h"
#include "CommandList.h"
#include "umainfrm.h"

#include <QAction>
#include <QEvent>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DrawnSamples = 512;
constexpr double FadedShare = 0.3; // of the harmonic's colour, the rest white
constexpr int BoxInset = 4; // pixels between the plot area's frame and the readout box
constexpr int BoxPadding = 4;
constexpr int DescriptionDelayMs = 150;

// clang-format off
constexpr std::array<QRgb, Harmonics::Count> HarmonicRgb {
    0x999999, // x0: grey
    0xE69F00, 0x56B4E9, 0x009E73,
    0xB8A000, // Okabe-Ito's F0E442, darkened: the light yellow vanishes on white
    0x0072B2, 0xD55E00, 0xCC79A7,
};
// clang-format on

// Nearest integer of a value well inside the int range (a pixel inside the plot area), halves
// upwards; std::lround is a library call, and this runs for every point of every harmonic.
int RoundInside(double Value)
{
    const double Up = Value + 0.5;
    const int Truncated = int(Up);
    return Truncated - (Up < Truncated ? 1 : 0);
}

} // namespace

// Text without shaping: the readout's lines change on every slider step, and laying them out
// anew each time costs more than all the harmonics. Printable ASCII only (everything the readout
// writes), each character's glyph and advance looked up once per font; any other character, or a
// font without a raw font, goes through QPainter's text layout.
class TTeachingAids::TGlyphText
{
public:
    void Prepare(const QFont &Font)
    {
        if (FPrepared && Font == FFont)
            return;
        FPrepared = true;
        FFont = Font;
        const QFontMetrics Metrics(Font);
        FAscent = Metrics.ascent();
        FLineSpacing = Metrics.lineSpacing();
        FRaw = QRawFont::fromFont(Font);
        FUsable = FRaw.isValid();
        if (!FUsable)
            return;
        QString All;
        for (char16_t C = First; C <= Last; ++C)
            All += QChar(C);
        const QList<quint32> Indexes = FRaw.glyphIndexesForString(All);
        const QList<QPointF> Advances = FRaw.advancesForGlyphIndexes(Indexes);
        FUsable = Indexes.size() == Count && Advances.size() == Count;
        for (int I = 0; FUsable && I < Count; ++I) {
            FGlyphs[std::size_t(I)] = Indexes[I];
            FAdvances[std::size_t(I)] = Advances[I].x();
        }
        FIndexes.reserve(256);
        FPositions.reserve(256);
    }

    int Ascent() const { return FAscent; }
    int LineSpacing() const { return FLineSpacing; }

    double Width(const QString &Text) const
    {
        if (!Covered(Text))
            return QFontMetricsF(FFont).horizontalAdvance(Text);
        double Sum = 0.0;
        for (const QChar C : Text)
            Sum += FAdvances[std::size_t(C.unicode() - First)];
        return Sum;
    }

    void Draw(QPainter &Painter, const QPointF &Baseline, const QString &Text)
    {
        if (!Covered(Text)) {
            Painter.drawText(Baseline, Text);
            return;
        }
        FIndexes.clear();
        FPositions.clear();
        double X = 0.0;
        for (const QChar C : Text) {
            const auto I = std::size_t(C.unicode() - First);
            FIndexes.append(FGlyphs[I]);
            FPositions.append(QPointF(X, 0.0));
            X += FAdvances[I];
        }
        QGlyphRun Run;
        Run.setRawFont(FRaw);
        Run.setGlyphIndexes(FIndexes);
        Run.setPositions(FPositions);
        Painter.drawGlyphRun(Baseline, Run);
    }

    // Lines one LineSpacing apart, the first on Baseline: in one glyph run when all are covered,
    // as each run costs the painter a setup of its own. The glyphs land where Draw puts them.
    void DrawLines(QPainter &Painter, const QPointF &Baseline, const QStringList &Lines)
    {
        bool AllCovered = true;
        for (const QString &Line : Lines)
            AllCovered = AllCovered && Covered(Line);
        if (!AllCovered) {
            QPointF At = Baseline;
            for (const QString &Line : Lines) {
                Draw(Painter, At, Line);
                At.ry() += FLineSpacing;
            }
            return;
        }
        FIndexes.clear();
        FPositions.clear();
        double Y = 0.0;
        for (const QString &Line : Lines) {
            double X = 0.0;
            for (const QChar C : Line) {
                const auto I = std::size_t(C.unicode() - First);
                FIndexes.append(FGlyphs[I]);
                FPositions.append(QPointF(X, Y));
                X += FAdvances[I];
            }
            Y += FLineSpacing;
        }
        QGlyphRun Run;
        Run.setRawFont(FRaw);
        Run.setGlyphIndexes(FIndexes);
        Run.setPositions(FPositions);
        Painter.drawGlyphRun(Baseline, Run);
    }

private:
    static constexpr char16_t First = 32;
    static constexpr char16_t Last = 126;
    static constexpr int Count = Last - First + 1;

    bool Covered(const QString &Text) const
    {
        if (!FUsable)
            return false;
        for (const QChar C : Text)
            if (C.unicode() < First || C.unicode() > Last)
                return false;
        return true;
    }

    bool FPrepared = false;
    int FAscent = 0;
    int FLineSpacing = 0;
    bool FUsable = false;
    QFont FFont;
    QRawFont FRaw;
    std::array<quint32, Count> FGlyphs {};
    std::array<double, Count> FAdvances {};
    QList<quint32> FIndexes;
    QList<QPointF> FPositions;
};

namespace {

const QString IdealDisabledTip = QStringLiteral(
    "Works when the sliders hold one of the four stored waveforms: Square, Saw Tooth, Half Sine "
    "or Triangle");

} // namespace

TTeachingAids::TTeachingAids(TForm1 *Form, const std::array<TScrollBar *, 16> &ScrollBars)
    : QObject(Form)
    , FForm(Form)
    , FChart(Form->PlotChart1)
    , FScrollBars(ScrollBars)
    , FUnderlay(*this, true)
    , FOverlay(*this, false)
    , FText(std::make_unique<TGlyphText>())
{
    setObjectName(QStringLiteral("TeachingAids"));
    FDescriptionTimer.setSingleShot(true);
    FDescriptionTimer.setInterval(DescriptionDelayMs);
    connect(&FDescriptionTimer, &QTimer::timeout, this, &TTeachingAids::UpdateDescription);
    FPoints.reserve(1024);
    FRun.reserve(1024);
    FPixels.reserve(1024);
    connect(Form, &TForm1::Synthesised, this, &TTeachingAids::FormSynthesised);
    // The chart already tracks the pointer; the filter only watches and never takes an event,
    // so drag and double-click keep zooming.
    FChart->installEventFilter(this);
    for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index) {
        FScrollBars[Index]->installEventFilter(this);
        if (FScrollBars[Index]->hasFocus())
            FFocusedSlider = int(Index);
    }
}

TTeachingAids::~TTeachingAids()
{
    if (!FChart)
        return;
    FChart->SetUnderlay(nullptr);
    FChart->SetOverlay(nullptr);
}

QColor TTeachingAids::HarmonicColor(int Harmonic)
{
    return QColor(HarmonicRgb[std::size_t(Harmonic)]);
}

QColor TTeachingAids::FadedColor(int Harmonic)
{
    // Opaque, as if over white: blending each pixel would cost more than the line itself.
    const QColor C = HarmonicColor(Harmonic);
    const auto Mix = [](int Channel) {
        return int(std::lround(FadedShare * Channel + (1.0 - FadedShare) * 255));
    };
    return QColor(Mix(C.red()), Mix(C.green()), Mix(C.blue()));
}

QColor TTeachingAids::IdealColor()
{
    return QColor(0x40, 0x40, 0x40);
}

void TTeachingAids::SetHarmonicsShown(bool Value)
{
    FHarmonicsShown = Value;
    UpdateLayers();
}

void TTeachingAids::SetIdealShown(bool Value)
{
    FIdealShown = Value;
    UpdateDifference();
    RefreshReadout();
    UpdateLayers();
}

void TTeachingAids::SetReadoutShown(bool Value)
{
    FReadoutShown = Value;
    if (Value) {
        const QPoint Pos = FChart->mapFromGlobal(QCursor::pos());
        FPointerInside = FChart->underMouse() && FChart->PlotArea().contains(Pos);
        FPointer = Pos;
    }
    RefreshReadout();
    UpdateLayers();
    UpdateDescription();
}

void TTeachingAids::SetToggles(QAction *Harmonics, QAction *Ideal, QAction *Readout)
{
    FHarmonicsCommand = Harmonics;
    FIdealCommand = Ideal;
    FReadoutCommand = Readout;
    for (QAction *Command : { Harmonics, Ideal, Readout })
        Command->setCheckable(true);
    UpdateIdealCommand();
}

void TTeachingAids::TogglesChanged()
{
    if (FHarmonicsCommand->isChecked() != FHarmonicsShown)
        SetHarmonicsShown(FHarmonicsCommand->isChecked());
    if (FIdealCommand->isChecked() != FIdealShown)
        SetIdealShown(FIdealCommand->isChecked());
    if (FReadoutCommand->isChecked() != FReadoutShown)
        SetReadoutShown(FReadoutCommand->isChecked());
}

void TTeachingAids::UpdateLayers()
{
    TPlotChart *Chart = FChart;
    // Setting a layer that is already set repaints nothing, so repaint for the change itself.
    Chart->SetUnderlay(FHarmonicsShown || FIdealShown ? &FUnderlay : nullptr);
    Chart->SetOverlay(FReadoutShown ? &FOverlay : nullptr);
    Chart->LayersChanged();
}

void TTeachingAids::UpdateIdealCommand()
{
    const bool Available = FWaveform != iwNone;
    // Most cycles keep the availability: the action and its tooltip stay as they are.
    if (!FIdealCommand || (FIdealCommandSet && Available == FIdealCommand->isEnabled()))
        return;
    FIdealCommandSet = true;
    FIdealCommand->setEnabled(Available);
    FIdealCommand->setToolTip(
        Available ? FIdealCommand->text().remove(QLatin1Char('&')) : IdealDisabledTip);
}

// Shown only beside the ideal waveform, so worked out only while that is shown.
void TTeachingAids::UpdateDifference()
{
    FDifference = FHaveCurve && FIdealShown && FWaveform != iwNone
        ? RmsDifference(FSamples.data(), FSamples.size(), FWaveform)
        : 0.0;
}

void TTeachingAids::UpdateDescription()
{
    const QString Detail
        = FReadoutShown && FHaveCurve ? StatisticsDescription(FStatistics) : QString();
    FChart->SetDescriptionDetail(Detail);
}

void TTeachingAids::FormSynthesised()
{
    for (std::size_t i = 0; i < FSamples.size(); ++i)
        FSamples[i] = FForm->FastFourier1->GetRealPart(std::int16_t(i + 1));
    FPositions = FForm->Positions();
    FHaveCurve = true;
    FStatistics = CurveStatistics(FSamples.data(), FSamples.size());
    FWaveform = StoredWaveform(FPositions);
    UpdateDifference();
    UpdateIdealCommand();
    if (FReadoutShown) {
        RefreshReadout();
        // A screen reader needs the figures a moment later, not at every step: a burst of steps
        // updates the description once every DescriptionDelayMs and once after the last.
        if (!FDescriptionTimer.isActive())
            FDescriptionTimer.start();
    }
    if (FHarmonicsShown || FIdealShown || FReadoutShown)
        RepaintChanges();
}

QRect TTeachingAids::HarmonicsRect(const TScaleMap &Y, const QRect &PlotArea) const
{
    if (!FHarmonicsShown || !FHaveCurve)
        return QRect();
    // a cos + b sin never exceeds hypot(a, b); the factor covers the terms' rounding.
    double Reach = -1.0;
    for (int k = 0; k < Harmonics::Count; ++k)
        if (!Harmonics::IsZero(FPositions, k))
            Reach = std::max(Reach,
                std::hypot(FPositions[std::size_t(k)] / 100.0,
                    k == 0 ? 0.0 : FPositions[std::size_t(k + 8)] / 100.0));
    if (Reach < 0.0)
        return QRect();
    Reach *= 1.0 + 1e-9;
    // Two pixels more for the rounding to pixels and a wide line; clamped first, as a deep
    // zoom maps far beyond what an integer holds.
    const auto Row = [&](double Value) {
        return std::clamp(Y.Transform(Value), double(PlotArea.top() - 8),
            double(PlotArea.bottom() + 8));
    };
    const double A = Row(Reach);
    const double B = Row(-Reach);
    const int Top = int(std::floor(std::min(A, B))) - 2;
    const int Bottom = int(std::ceil(std::max(A, B))) + 2;
    return QRect(PlotArea.left(), Top, PlotArea.width(), Bottom - Top + 1) & PlotArea;
}

TTeachingAids::TPictureBounds TTeachingAids::PictureBounds() const
{
    const TScaleMap &X = FChart->MapX();
    const TScaleMap &Y = FChart->MapY();
    TPictureBounds Bounds;
    Bounds.Valid = true;
    Bounds.Area = FChart->PlotArea();
    Bounds.Maps = { X.S1(), X.S2(), X.P1(), X.P2(), Y.S1(), Y.S2(), Y.P1(), Y.P2() };
    Bounds.Harmonics = HarmonicsRect(Y, Bounds.Area);
    Bounds.Ideal = FIdealShown && FHaveCurve ? FWaveform : iwNone;
    if (FReadoutShown) {
        Bounds.Box = BoxRect(FLines, Bounds.Area);
        Bounds.Line = PointerLineRect();
    }
    return Bounds;
}

void TTeachingAids::RepaintChanges()
{
    const TPictureBounds Now = PictureBounds();
    const TPictureBounds &Was = FPainted;
    // The ideal waveform does not follow the sliders' steps: it changes only when it comes or
    // goes, and then it may lie anywhere in the plot area, as may everything after a zoom.
    if (!Was.Valid || Was.Area != Now.Area || Was.Maps != Now.Maps || Was.Ideal != Now.Ideal) {
        FChart->LayersChanged();
        return;
    }
    QRect Changed = Was.Harmonics | Now.Harmonics | Was.Box | Now.Box;
    if (Was.Line != Now.Line)
        Changed |= Was.Line | Now.Line;
    FChart->LayersChanged(Changed);
}

void TTeachingAids::FitCurve()
{
    if (!FHaveCurve)
        return;
    TPlotChart *Chart = FChart;
    const TPlotRanges Now = Chart->Ranges();
    double Lo = 0.0;
    double Hi = 0.0;
    FitRange(FStatistics.Min, FStatistics.Max, Lo, Hi);
    if (Now.LoY > Now.HiY)
        std::swap(Lo, Hi);
    Chart->Zoom(TPlotRanges { Now.LoX, Now.HiX, Lo, Hi });
}

void TTeachingAids::ResetZoom()
{
    FChart->RestoreZoom();
}

void TTeachingAids::ZeroFocusedSlider()
{
    for (TScrollBar *ScrollBar : FScrollBars)
        if (ScrollBar->hasFocus()) {
            ScrollBar->setValue(0);
            return;
        }
}

void TTeachingAids::ShowHelp()
{
    if (!FHelp)
        FHelp = new TKeyboardHelp(FForm);
    FHelp->SetCommands(FForm->CommandList()->All());
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}

int TTeachingAids::HighlightedHarmonic() const
{
    const int Slider = FHoveredSlider >= 0 ? FHoveredSlider : FFocusedSlider;
    if (Slider < 0)
        return -1;
    const int Harmonic = Harmonics::OfSlider(Slider);
    return Harmonics::IsZero(FPositions, Harmonic) ? -1 : Harmonic;
}

QStringList TTeachingAids::ReadoutLines() const
{
    return FLines;
}

void TTeachingAids::RefreshReadout()
{
    FLines.clear();
    if (!FReadoutShown)
        return;
    if (FPointerInside) {
        const double X = FChart->MapX().InvTransform(FPointer.x());
        // Clamped first: a deep zoom's edge may lie far beyond what an integer holds.
        const int Sample = int(std::lround(std::clamp(X, 1.0, double(DrawnSamples))));
        QString Line = QStringLiteral("x = %1").arg(Sample);
        if (FHaveCurve)
            Line += QStringLiteral("   y = %1")
                        .arg(ReadoutNumber(FSamples[std::size_t((Sample - 1) % 256)]));
        FLines << Line;
    }
    if (FHaveCurve)
        FLines << StatisticsLine1(FStatistics) << StatisticsLine2(FStatistics);
    if (FHaveCurve && FIdealShown && FWaveform != iwNone)
        FLines << DifferenceLine(FDifference);
}

// --- events ---------------------------------------------------------------------------------

bool TTeachingAids::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FChart) {
        if (Event->type() == QEvent::MouseMove) {
            const QPoint Pos = static_cast<QMouseEvent *>(Event)->position().toPoint();
            SetPointer(Pos, FChart->PlotArea().contains(Pos));
        } else if (Event->type() == QEvent::Leave) {
            SetPointer(FPointer, false);
        }
        return false;
    }
    const auto Found = std::find(FScrollBars.begin(), FScrollBars.end(), Watched);
    if (Found == FScrollBars.end())
        return false;
    const int Index = int(Found - FScrollBars.begin());
    switch (Event->type()) {
    case QEvent::FocusIn:
        SetFocusedSlider(Index);
        break;
    case QEvent::FocusOut:
        if (FFocusedSlider == Index)
            SetFocusedSlider(-1);
        break;
    case QEvent::Enter:
        SetHoveredSlider(Index);
        break;
    case QEvent::Leave:
        if (FHoveredSlider == Index)
            SetHoveredSlider(-1);
        break;
    default:
        break;
    }
    return false;
}

void TTeachingAids::SetPointer(const QPoint &Pos, bool Inside)
{
    if (!FReadoutShown) {
        FPointer = Pos;
        FPointerInside = Inside;
        return;
    }
    TPlotChart *Chart = FChart;
    const QRect Area = Chart->PlotArea();
    const QRect Before = BoxRect(FLines, Area) | PointerLineRect();
    FPointer = Pos;
    FPointerInside = Inside;
    RefreshReadout();
    // Only the old and new line and box: a full plot-area repaint per pointer move is wasted.
    Chart->update(Before);
    Chart->update(BoxRect(FLines, Area) | PointerLineRect());
}

QRect TTeachingAids::PointerLineRect() const
{
    if (!FPointerInside)
        return QRect();
    const QRect Area = FChart->PlotArea();
    return QRect(FPointer.x() - 1, Area.top(), 3, Area.height());
}

void TTeachingAids::SetHoveredSlider(int Index)
{
    const int Before = HighlightedHarmonic();
    FHoveredSlider = Index;
    HighlightChanged(Before);
}

void TTeachingAids::SetFocusedSlider(int Index)
{
    const int Before = HighlightedHarmonic();
    FFocusedSlider = Index;
    HighlightChanged(Before);
}

void TTeachingAids::HighlightChanged(int Before)
{
    if (FChart && FHarmonicsShown && HighlightedHarmonic() != Before)
        FChart->LayersChanged();
}

// --- painting -------------------------------------------------------------------------------

void TTeachingAids::TLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    if (FUnder)
        FAids.PaintUnderlay(Painter, X, Y, PlotArea);
    else
        FAids.PaintOverlay(Painter, PlotArea);
    // The chart paints only what changed, so whatever it paints shows the present state.
    FAids.FPainted = FAids.PictureBounds();
}

void TTeachingAids::DrawClipped(
    QPainter &Painter, const QRectF &Box, const TLayerRaster *Raster, QRgb Rgb, bool Wide)
{
    const auto Flush = [&] {
        if (FRun.size() < 2)
            return;
        if (!Raster) {
            Painter.drawPolyline(FRun.data(), int(FRun.size()));
            return;
        }
        FPixels.clear();
        for (const QPointF &Point : FRun)
            FPixels.emplace_back(RoundInside(Point.x()), RoundInside(Point.y()));
        Raster->Polyline(FPixels.data(), FPixels.size(), Rgb, Wide);
    };
    FRun.clear();
    for (std::size_t i = 1; i < FPoints.size(); ++i) {
        double X1 = FPoints[i - 1].x();
        double Y1 = FPoints[i - 1].y();
        double X2 = FPoints[i].x();
        double Y2 = FPoints[i].y();
        const bool Kept
            = ClipSegment(Box.left(), Box.right(), Box.top(), Box.bottom(), X1, Y1, X2, Y2);
        const bool Joins = Kept && !FRun.empty() && FRun.back() == QPointF(X1, Y1);
        if (!Joins) {
            Flush();
            FRun.clear();
        }
        if (!Kept)
            continue;
        if (FRun.empty())
            FRun.emplace_back(X1, Y1);
        FRun.emplace_back(X2, Y2);
    }
    Flush();
}

void TTeachingAids::PaintUnderlay(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    if (!FHaveCurve)
        return;
    // A margin keeps the cut ends outside the frame, where the clip hides them.
    const QRectF Box = QRectF(PlotArea).adjusted(-3, -3, 3, 3);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    if (FHarmonicsShown)
        PaintHarmonics(Painter, X, Y, Box);
    if (FIdealShown && FWaveform != iwNone) {
        // One point per pixel column between x = 1 and 512, so that jumps stand upright.
        const double P1 = X.Transform(1.0);
        const double P2 = X.Transform(double(DrawnSamples));
        const double From = std::max(std::min(P1, P2), Box.left());
        const double To = std::min(std::max(P1, P2), Box.right());
        FPoints.clear();
        for (double P = std::ceil(From); P <= To; P += 1.0)
            FPoints.emplace_back(
                P, Y.Transform(IdealValue(FWaveform, SamplePhase(X.InvTransform(P)))));
        Painter.setPen(QPen(IdealColor(), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        DrawClipped(Painter, Box, nullptr, 0, false);
    }
}

void TTeachingAids::PaintHarmonics(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRectF &Box)
{
    const TLayerRaster Raster(Painter);
    const TLayerRaster *Direct = Raster.Found() ? &Raster : nullptr;
    const std::array<double, 8> Maps { X.S1(), X.S2(), X.P1(), X.P2(), Y.S1(), Y.S2(), Y.P1(),
        Y.P2() };
    if (Maps != FPixelMaps) {
        FPixelMaps = Maps;
        for (THarmonicPixels &Cache : FHarmonicPixels)
            Cache.Valid = false;
    }
    for (int x = 1; x <= DrawnSamples; ++x)
        FColumns[std::size_t(x - 1)] = X.Transform(x);
    const bool ColumnsInside = Box.left() <= std::min(FColumns.front(), FColumns.back())
        && std::max(FColumns.front(), FColumns.back()) <= Box.right();
    const int Highlight = HighlightedHarmonic();
    // The wide one last, so that the faded ones never cross it.
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int k = 0; k < Harmonics::Count; ++k) {
            if ((k == Highlight) != (Pass == 1) || Harmonics::IsZero(FPositions, k))
                continue;
            const bool Faded = Highlight >= 0 && k != Highlight;
            const QColor Color = Faded ? FadedColor(k) : HarmonicColor(k);
            Painter.setPen(QPen(Color, 1));
            // |a cos + b sin| <= |a| + |b|: inside the box, no segment needs cutting.
            const double Bound = std::abs(FPositions[std::size_t(k)] / 100.0)
                + (k == 0 ? 0.0 : std::abs(FPositions[std::size_t(k + 8)] / 100.0));
            const double YA = Y.Transform(Bound);
            const double YB = Y.Transform(-Bound);
            const bool Inside = ColumnsInside && Box.top() <= std::min(YA, YB)
                && std::max(YA, YB) <= Box.bottom();
            const bool Wide = k == Highlight;
            if (Wide && !Direct)
                Painter.setPen(QPen(Color, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            if (Inside) {
                // A harmonic whose sliders and maps have not changed keeps its pixels.
                THarmonicPixels &Cache = FHarmonicPixels[std::size_t(k)];
                const std::int16_t A = FPositions[std::size_t(k)];
                const std::int16_t B = k == 0 ? 0 : FPositions[std::size_t(k + 8)];
                if (!Cache.Valid || Cache.A != A || Cache.B != B) {
                    Harmonics::PeriodOf(FPositions, k, FTerms);
                    Cache.Pixels.clear();
                    for (std::size_t i = 0; i < FColumns.size(); ++i) {
                        const QPoint Pixel(RoundInside(FColumns[i]),
                            RoundInside(Y.Transform(FTerms[i % Harmonics::Period])));
                        // Samples closer than a pixel: the repeat would only set it again.
                        if (Cache.Pixels.empty() || Cache.Pixels.back() != Pixel)
                            Cache.Pixels.push_back(Pixel);
                    }
                    Cache.Valid = true;
                    Cache.A = A;
                    Cache.B = B;
                }
                // Elsewhere (a pixmap on another platform, a printer) QPainter draws the same
                // points; its line may step a pixel apart from the raster writer's.
                if (Direct)
                    Direct->Polyline(Cache.Pixels.data(), Cache.Pixels.size(), Color.rgb(), Wide);
                else
                    Painter.drawPolyline(Cache.Pixels.data(), int(Cache.Pixels.size()));
                continue;
            }
            Harmonics::PeriodOf(FPositions, k, FTerms);
            FPoints.clear();
            for (std::size_t i = 0; i < FColumns.size(); ++i)
                FPoints.emplace_back(FColumns[i], Y.Transform(FTerms[i % Harmonics::Period]));
            DrawClipped(Painter, Box, Direct, Color.rgb(), Wide);
        }
}

QRect TTeachingAids::BoxRect(const QStringList &Lines, const QRect &PlotArea) const
{
    if (Lines.isEmpty())
        return QRect();
    FText->Prepare(FChart->font());
    int Width = 0;
    for (const QString &Line : Lines)
        Width = std::max(Width, int(std::ceil(FText->Width(Line))));
    const int Height = int(Lines.size()) * FText->LineSpacing();
    const QSize Size(Width + 2 * BoxPadding, Height + 2 * BoxPadding);
    return QRect(
        QPoint(PlotArea.right() - BoxInset - Size.width() + 1, PlotArea.top() + BoxInset), Size);
}

void TTeachingAids::PaintOverlay(QPainter &Painter, const QRect &PlotArea)
{
    if (FPointerInside) {
        Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        Painter.drawLine(FPointer.x(), PlotArea.top() + 1, FPointer.x(), PlotArea.bottom() - 1);
    }
    const QStringList &Lines = FLines;
    const QRect Box = BoxRect(Lines, PlotArea);
    if (Box.isEmpty())
        return;
    Painter.fillRect(Box, QColor(255, 255, 255, 225));
    // The frame as four one-pixel strips: the pixels of a one-pixel pen's outline, without the
    // cost of stroking it.
    const QColor Frame(0xA0, 0xA0, 0xA0);
    Painter.fillRect(QRect(Box.left(), Box.top(), Box.width(), 1), Frame);
    Painter.fillRect(QRect(Box.left(), Box.bottom(), Box.width(), 1), Frame);
    Painter.fillRect(QRect(Box.left(), Box.top() + 1, 1, Box.height() - 2), Frame);
    Painter.fillRect(QRect(Box.right(), Box.top() + 1, 1, Box.height() - 2), Frame);
    Painter.setPen(Qt::black);
    Painter.setFont(FChart->font());
    FText->DrawLines(Painter,
        QPointF(Box.left() + BoxPadding, Box.top() + BoxPadding + FText->Ascent()), Lines);
}
