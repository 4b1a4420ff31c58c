#include "HarmonicsLayer.h"

#include "ClippedRuns.h"
#include "HarmonicPalette.h"
#include "LayerRaster.h"
#include "PlotChart.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double FadedShare = 0.3; // of the harmonic's colour, the rest white

static_assert(HarmonicPalette::Colors.size() == std::size_t(Harmonics::Count));

// Nearest integer of a value well inside the int range (a pixel inside the plot area), halves
// upwards; std::lround is a library call, and this runs for every point of every harmonic.
int RoundInside(double Value)
{
    const double Up = Value + 0.5;
    const int Truncated = int(Up);
    return Truncated - (Up < Truncated ? 1 : 0);
}

// The place of a harmonic in the drawing order: the wide one last, so the faded ones never
// cross it.
int DrawOrder(int Harmonic, int Highlight)
{
    return Harmonic == Highlight ? Harmonics::Count : Harmonic;
}

std::array<double, 8> MapsOf(const TScaleMap &X, const TScaleMap &Y)
{
    return { X.S1(), X.S2(), X.P1(), X.P2(), Y.S1(), Y.S2(), Y.P1(), Y.P2() };
}

// The two sliders of a harmonic (x0: its real one only).
bool SameTerm(const TSliderPositions &A, const TSliderPositions &B, int Harmonic)
{
    const auto K = std::size_t(Harmonic);
    return A[K] == B[K] && (Harmonic == 0 || A[K + Harmonics::Count] == B[K + Harmonics::Count]);
}

} // namespace

THarmonicsLayer::THarmonicsLayer(TSynthesisModel &Model, TPlotChart &Chart,
    const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QObject *Parent)
    : TAidLayer(Chart, -2, Parent)
    , FSliders(Sliders)
{
    setObjectName(QStringLiteral("HarmonicsLayer"));
    FPoints.reserve(1024);
    FRun.reserve(1024);
    FPixels.reserve(1024);
    connect(&Model, &TSynthesisModel::Synthesised, this,
        [this](const TSliderPositions &Positions, const TPeriod &) { Synthesised(Positions); });
    for (std::size_t Index = 0; Index < FSliders.size(); ++Index) {
        FSliders[Index]->installEventFilter(this);
        if (FSliders[Index]->hasFocus())
            FFocusedSlider = int(Index);
    }
}

QColor THarmonicsLayer::HarmonicColor(int Harmonic)
{
    return QColor(QRgb(HarmonicPalette::Colors[std::size_t(Harmonic)]));
}

QColor THarmonicsLayer::FadedColor(int Harmonic)
{
    // Opaque, as if over white: blending each pixel would cost more than the line itself.
    const QColor C = HarmonicColor(Harmonic);
    const auto Mix = [](int Channel) {
        return int(std::lround(FadedShare * Channel + (1.0 - FadedShare) * 255));
    };
    return QColor(Mix(C.red()), Mix(C.green()), Mix(C.blue()));
}

int THarmonicsLayer::HighlightedHarmonic() const
{
    const int Slider = FHoveredSlider >= 0 ? FHoveredSlider : FFocusedSlider;
    if (Slider < 0)
        return -1;
    const int Harmonic = Harmonics::OfSlider(Slider);
    return Harmonics::IsZero(FPositions, Harmonic) ? -1 : Harmonic;
}

void THarmonicsLayer::OnShownChanged()
{
    FPainted.Valid = false;
    // Joining the chart composes its background anew.
    const int Highlight = HighlightedHarmonic();
    FLive = Shown() ? Highlight : -1;
    FCachedHighlight = Highlight;
}

void THarmonicsLayer::Recache(int Live)
{
    FLive = Live;
    FCachedHighlight = HighlightedHarmonic();
    if (Chart())
        Chart()->CachedLayersChanged();
}

void THarmonicsLayer::Synthesised(const TSliderPositions &Positions)
{
    const TSliderPositions Old = FPositions;
    const bool HadCurve = FHaveCurve;
    FPositions = Positions;
    FHaveCurve = true;
    if (!Shown() || !Chart())
        return;
    int Changed = -1;
    int ChangedCount = 0;
    for (int k = 0; k < Harmonics::Count; ++k)
        if (!SameTerm(Old, Positions, k)) {
            Changed = k;
            ++ChangedCount;
        }
    if (HadCurve && ChangedCount == 0)
        return;
    if (HadCurve && ChangedCount == 1 && Changed == FLive
        && HighlightedHarmonic() == FCachedHighlight) {
        // The cached background still holds every other harmonic: repaint where this one was
        // and is now.
        TPlotChart *Plot = Chart();
        const QRect Area = Plot->PlotArea();
        const QRect Now = LiveRect(Plot->MapY(), Area);
        if (!FPainted.Valid || FPainted.Area != Area
            || FPainted.Maps != MapsOf(Plot->MapX(), Plot->MapY()))
            Plot->LayersChanged();
        else
            Plot->LayersChanged(FPainted.Live | Now);
        return;
    }
    // Another harmonic moves, or several did: the one that moves is likely to go on moving.
    Recache(HadCurve && ChangedCount == 1 ? Changed : HighlightedHarmonic());
}

bool THarmonicsLayer::IsLive(int Harmonic, int Highlight) const
{
    return FLive < 0 || DrawOrder(Harmonic, Highlight) >= DrawOrder(FLive, Highlight);
}

QRect THarmonicsLayer::LiveRect(const TScaleMap &Y, const QRect &PlotArea) const
{
    const int Highlight = HighlightedHarmonic();
    double Reach = -1.0;
    for (int k = 0; k < Harmonics::Count; ++k)
        if (!Harmonics::IsZero(FPositions, k) && IsLive(k, Highlight))
            Reach = std::max(Reach,
                std::hypot(FPositions[std::size_t(k)] / 100.0,
                    k == 0 ? 0.0 : FPositions[std::size_t(k + Harmonics::Count)] / 100.0));
    if (Reach < 0.0)
        return QRect();
    Reach *= 1.0 + 1e-9;
    // Two pixels more for the rounding to pixels and a wide line, and in the smooth look the
    // wide line's width and its anti-aliased fringe; clamped first, as a deep zoom maps far
    // beyond what an integer holds.
    const int Margin = !Chart() || Chart()->PlainOnScreen()
        ? 2
        : 2 + int(std::ceil(2.0 * Chart()->LineWidthFor(1.0, 2.0)));
    const auto Row = [&](double Value) {
        return std::clamp(
            Y.Transform(Value), double(PlotArea.top() - 8), double(PlotArea.bottom() + 8));
    };
    const double A = Row(Reach);
    const double B = Row(-Reach);
    const int Top = int(std::floor(std::min(A, B))) - Margin;
    const int Bottom = int(std::ceil(std::max(A, B))) + Margin;
    return QRect(PlotArea.left(), Top, PlotArea.width(), Bottom - Top + 1) & PlotArea;
}

bool THarmonicsLayer::ExtentY(double &Min, double &Max) const
{
    if (!FHaveCurve)
        return false;
    bool Found = false;
    double Terms[Harmonics::Period];
    for (int k = 0; k < Harmonics::Count; ++k) {
        if (Harmonics::IsZero(FPositions, k))
            continue;
        Harmonics::PeriodOf(FPositions, k, Terms);
        const auto [Lo, Hi] = std::minmax_element(std::begin(Terms), std::end(Terms));
        Min = Found ? std::min(Min, *Lo) : *Lo;
        Max = Found ? std::max(Max, *Hi) : *Hi;
        Found = true;
    }
    return Found;
}

// --- events ---------------------------------------------------------------------------------

bool THarmonicsLayer::eventFilter(QObject *Watched, QEvent *Event)
{
    const auto Found = std::find(FSliders.begin(), FSliders.end(), Watched);
    if (Found == FSliders.end())
        return false;
    const int Index = int(Found - FSliders.begin());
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

void THarmonicsLayer::SetHoveredSlider(int Index)
{
    const int Before = HighlightedHarmonic();
    FHoveredSlider = Index;
    HighlightChanged(Before);
}

void THarmonicsLayer::SetFocusedSlider(int Index)
{
    const int Before = HighlightedHarmonic();
    FFocusedSlider = Index;
    HighlightChanged(Before);
}

void THarmonicsLayer::HighlightChanged(int Before)
{
    const int Highlight = HighlightedHarmonic();
    if (!Shown() || Highlight == Before)
        return;
    // The highlighted slider is the one likely to move next; drawn last, it leaves every other
    // harmonic to the cache.
    Recache(Highlight);
}

// --- painting -------------------------------------------------------------------------------

void THarmonicsLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    Paint(Painter, X, Y, PlotArea, false);
    // The chart paints only what changed, so whatever it paints shows the present state.
    FPainted.Valid = true;
    FPainted.Area = PlotArea;
    FPainted.Maps = MapsOf(X, Y);
    FPainted.Live = LiveRect(Y, PlotArea);
}

void THarmonicsLayer::PaintCached(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    Paint(Painter, X, Y, PlotArea, true);
}

void THarmonicsLayer::DrawClipped(
    const QRectF &Box, const TLayerRaster *Raster, QPainter &Painter, QRgb Rgb, bool Wide)
{
    ForEachClippedRun(FPoints, Box, FRun, [&](const std::vector<QPointF> &Run) {
        if (!Raster) {
            Painter.drawPolyline(Run.data(), int(Run.size()));
            return;
        }
        FPixels.clear();
        for (const QPointF &Point : Run)
            FPixels.emplace_back(RoundInside(Point.x()), RoundInside(Point.y()));
        Raster->Polyline(FPixels.data(), FPixels.size(), Rgb, Wide);
    });
}

void THarmonicsLayer::Paint(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
    const QRect &PlotArea, bool CachedPart)
{
    if (!FHaveCurve)
        return;
    if (Chart() && Chart()->DrawsSmooth(Painter)) {
        PaintSmooth(Painter, X, Y, PlotArea, CachedPart);
        return;
    }
    // A margin keeps the cut ends outside the frame, where the clip hides them.
    const QRectF Box = QRectF(PlotArea).adjusted(-3, -3, 3, 3);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    const TLayerRaster Raster(Painter);
    const TLayerRaster *Direct = Raster.Found() ? &Raster : nullptr;
    const std::array<double, 8> Maps = MapsOf(X, Y);
    if (Maps != FPixelMaps) {
        FPixelMaps = Maps;
        for (THarmonicPixels &Cache : FHarmonicPixels)
            Cache.Valid = false;
        for (int x = 1; x <= Synthesis::DrawnSamples; ++x) {
            FColumns[std::size_t(x - 1)] = X.Transform(x);
            // Used only while every column lies in the plot area; a deep zoom maps beyond an
            // int, so clamped first.
            FPixelColumns[std::size_t(x - 1)]
                = RoundInside(std::clamp(FColumns[std::size_t(x - 1)], -1e9, 1e9));
        }
    }
    const bool ColumnsInside = Box.left() <= std::min(FColumns.front(), FColumns.back())
        && std::max(FColumns.front(), FColumns.back()) <= Box.right();
    const int Highlight = HighlightedHarmonic();
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int k = 0; k < Harmonics::Count; ++k) {
            if ((k == Highlight) != (Pass == 1) || Harmonics::IsZero(FPositions, k)
                || IsLive(k, Highlight) == CachedPart)
                continue;
            const bool Faded = Highlight >= 0 && k != Highlight;
            const QColor Color = Faded ? FadedColor(k) : HarmonicColor(k);
            Painter.setPen(QPen(Color, 1));
            // |a cos + b sin| <= |a| + |b|: inside the box, no segment needs cutting.
            const double Bound = std::abs(FPositions[std::size_t(k)] / 100.0)
                + (k == 0 ? 0.0 : std::abs(FPositions[std::size_t(k + Harmonics::Count)] / 100.0));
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
                const std::int16_t B = k == 0 ? 0 : FPositions[std::size_t(k + Harmonics::Count)];
                if (!Cache.Valid || Cache.A != A || Cache.B != B) {
                    Harmonics::PeriodOf(FPositions, k, FTerms);
                    // Both drawn periods share their rows; each is rounded once.
                    std::array<int, Harmonics::Period> Rows;
                    for (std::size_t i = 0; i < Rows.size(); ++i)
                        Rows[i] = RoundInside(Y.Transform(FTerms[i]));
                    Cache.Pixels.resize(FColumns.size());
                    QPoint *Out = Cache.Pixels.data();
                    std::size_t Count = 0;
                    for (std::size_t i = 0; i < FColumns.size(); ++i) {
                        const QPoint Pixel(FPixelColumns[i], Rows[i % Harmonics::Period]);
                        // Samples closer than a pixel: the repeat would only set it again.
                        if (Count == 0 || Out[Count - 1] != Pixel)
                            Out[Count++] = Pixel;
                    }
                    Cache.Pixels.resize(Count);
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
            DrawClipped(Box, Direct, Painter, Color.rgb(), Wide);
        }
}

// Through QPainter, anti-aliased, through the pixel centres: the same harmonics in the same
// order as the plain look, with lines as wide as the chart's scale and style make them.
void THarmonicsLayer::PaintSmooth(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
    const QRect &PlotArea, bool CachedPart)
{
    const double Width = Chart()->LineWidthFor(1.0, 2.0);
    const QRectF Box
        = QRectF(PlotArea).adjusted(-3 - 2 * Width, -3 - 2 * Width, 3 + 2 * Width, 3 + 2 * Width);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    const int Highlight = HighlightedHarmonic();
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int k = 0; k < Harmonics::Count; ++k) {
            if ((k == Highlight) != (Pass == 1) || Harmonics::IsZero(FPositions, k)
                || IsLive(k, Highlight) == CachedPart)
                continue;
            const bool Faded = Highlight >= 0 && k != Highlight;
            const bool Wide = k == Highlight;
            Painter.setPen(QPen(Faded ? FadedColor(k) : HarmonicColor(k), Wide ? 2 * Width : Width,
                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            Harmonics::PeriodOf(FPositions, k, FTerms);
            FPoints.clear();
            for (int x = 1; x <= Synthesis::DrawnSamples; ++x)
                FPoints.emplace_back(X.Transform(x) + 0.5,
                    Y.Transform(FTerms[std::size_t(x - 1) % Harmonics::Period]) + 0.5);
            DrawClipped(Box, nullptr, Painter, 0, false);
        }
}
