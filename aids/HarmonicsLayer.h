#pragma once

#include "AidLayer.h"
#include "Harmonics.h"
#include "SliderPositions.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

class TLayerRaster;
class TScrollBar;
class TSynthesisModel;

// Each non-zero harmonic of the last drawn curve under it, in its own colour; the harmonic of
// the focused or hovered slider drawn two pixels wide and the others faded. In the chart's
// smooth look (TPlotChart::DrawsSmooth) the lines are anti-aliased and as wide as its scale and
// style say, two pixels per unit of scale in the presentation style, the highlight twice that.
//
// A slider step changes one harmonic. The others stay in the chart's cached background, and only
// the moving one (with those drawn after it) is painted per step: the cache is composed again
// when another harmonic moves, several move at once (a preset), the highlight changes, or the
// chart zooms or resizes.
class THarmonicsLayer : public TAidLayer
{
    Q_OBJECT

public:
    // Sliders: ScrollBar1..16, watched for focus and hover; they must outlive the layer.
    THarmonicsLayer(TSynthesisModel &Model, TPlotChart &Chart,
        const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QObject *Parent);

    QString CommandName() const override { return QStringLiteral("ShowHarmonicsCommand"); }
    QString CommandText() const override { return tr("Show &Harmonics"); }
    QList<QKeySequence> CommandKeys() const override { return { QKeySequence(Qt::Key_H) }; }

    // The harmonic drawn wide (0..7), or -1: the focused or hovered slider's, if it is not zero.
    int HighlightedHarmonic() const;

    // The harmonics' palette: each at least 3:1 against the white plot area and told apart
    // from the others with every common colour-vision deficiency; grey for x0.
    static QColor HarmonicColor(int Harmonic);
    // A harmonic's colour while another one is highlighted.
    static QColor FadedColor(int Harmonic);

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;
    bool CachesPart() const override { return FLive >= 0; }
    void PaintCached(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;
    bool ExtentY(double &Min, double &Max) const override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void OnShownChanged() override;

private:
    void Synthesised(const TSliderPositions &Positions);
    void SetHoveredSlider(int Index);
    void SetFocusedSlider(int Index);
    void HighlightChanged(int Before);
    // Caches every harmonic drawn before Live (-1: none cached, all painted per step).
    void Recache(int Live);
    // Painted per repaint rather than kept in the cached background.
    bool IsLive(int Harmonic, int Highlight) const;
    // The rows the harmonics painted per repaint reach, with a margin; empty if none.
    QRect LiveRect(const TScaleMap &Y, const QRect &PlotArea) const;
    void Paint(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea,
        bool CachedPart);
    void PaintSmooth(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &PlotArea, bool CachedPart);
    // Draws FPoints (pixels) cut to Box, lifting the pen where a segment leaves it: with Raster
    // straight into the image in Rgb (two pixels wide if Wide); otherwise with the painter's pen.
    void DrawClipped(
        const QRectF &Box, const TLayerRaster *Raster, QPainter &Painter, QRgb Rgb, bool Wide);

    std::array<TScrollBar *, Synthesis::SliderCount> FSliders;
    bool FHaveCurve = false;
    TSliderPositions FPositions {};
    int FFocusedSlider = -1;
    int FHoveredSlider = -1;

    // The harmonic whose step is painted per repaint (with those drawn after it), or -1, and the
    // highlight the cached background was composed with.
    int FLive = -1;
    int FCachedHighlight = -1;

    // Where the last repaint put the harmonics painted per repaint.
    struct TPainted
    {
        bool Valid = false; // false: unknown, a change repaints the whole plot area
        QRect Area;
        std::array<double, 8> Maps {};
        QRect Live;
    };
    TPainted FPainted;

    // Reused by every paint, so that painting does not allocate.
    std::vector<QPointF> FPoints;
    std::vector<QPointF> FRun;
    std::vector<QPoint> FPixels;
    // Pixel column of each drawn x under FPixelMaps.
    std::array<double, Synthesis::DrawnSamples> FColumns {};
    // The same columns rounded to pixels, as every harmonic's pixels take them.
    std::array<int, Synthesis::DrawnSamples> FPixelColumns {};
    double FTerms[Harmonics::Period] {};
    // Each harmonic's pixels under FPixelMaps, for the sliders they were computed from.
    struct THarmonicPixels
    {
        bool Valid = false;
        std::int16_t A = 0;
        std::int16_t B = 0;
        std::vector<QPoint> Pixels;
    };
    std::array<THarmonicPixels, Harmonics::Count> FHarmonicPixels;
    std::array<double, 8> FPixelMaps {};
};
