#pragma once

#include "CurveStatistics.h"
#include "Harmonics.h"
#include "IdealWaveform.h"
#include "PlotLayer.h"
#include "SliderPositions.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class QAction;
class TForm1;
class TKeyboardHelp;
class TLayerRaster;
class TPlotChart;
class TScrollBar;

// The chart's teaching aids: each harmonic under the curve, the ideal waveform of a stored
// preset, a readout that follows the pointer, fitting the y range to the curve, and the keyboard
// and mouse help. Every aid starts off; while all are off the chart has no layer and looks and
// repaints exactly as without them. Owned by the window (Qt parent), which deletes it before its
// controls; the layers leave the chart in the destructor, if the chart is still there.
class TTeachingAids : public QObject
{
    Q_OBJECT

public:
    TTeachingAids(TForm1 *Form, const std::array<TScrollBar *, 16> &ScrollBars);
    ~TTeachingAids() override;

    void SetHarmonicsShown(bool Value);
    void SetIdealShown(bool Value);
    void SetReadoutShown(bool Value);
    bool HarmonicsShown() const { return FHarmonicsShown; }
    bool IdealShown() const { return FIdealShown; }
    bool ReadoutShown() const { return FReadoutShown; }

    // The three checkable commands: each sets its aid on toggling (TogglesChanged). The ideal
    // waveform's is enabled only while the sliders hold a stored waveform; its tooltip says why.
    void SetToggles(QAction *Harmonics, QAction *Ideal, QAction *Readout);
    void TogglesChanged();

    // The y range to the curve's extremes with 5 % margin, as a zoom; nothing before a curve.
    void FitCurve();
    // As a double-click on the plot area.
    void ResetZoom();
    // Sets the focused slider to 0; nothing when no slider has the focus.
    void ZeroFocusedSlider();
    // Opens (or raises) the non-modal "Keyboard and Mouse" window, listed afresh from the
    // window's commands.
    void ShowHelp();
    TKeyboardHelp *Help() const { return FHelp; }

    // The stored waveform of the last drawn curve, iwNone before the first.
    TIdealWaveform Waveform() const { return FWaveform; }
    // The harmonic drawn wide (0..7), or -1: the focused or hovered slider's, if it is not zero.
    int HighlightedHarmonic() const;
    // The readout box's lines as painted (empty while the readout is off).
    QStringList ReadoutLines() const;

    // Okabe-Ito colours for x1..x7 (yellow darkened to show on white), grey for x0.
    static QColor HarmonicColor(int Harmonic);
    // A harmonic's colour while another one is highlighted.
    static QColor FadedColor(int Harmonic);
    static QColor IdealColor();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Forwards a chart layer's paint to one of the aids' painters.
    class TLayer : public TPlotLayer
    {
    public:
        TLayer(TTeachingAids &Aids, bool Under)
            : FAids(Aids)
            , FUnder(Under)
        { }
        void PaintLayer(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
            const QRect &PlotArea) override;
        // A new curve repaints where the aids' old and new pictures lie (RepaintChanges).
        bool ReportsChanges() const override { return true; }

    private:
        TTeachingAids &FAids;
        bool FUnder;
    };

    void FormSynthesised();
    void UpdateLayers();
    void UpdateIdealCommand();
    void UpdateDifference();
    void UpdateDescription();
    // The readout box's lines from the pointer and the last curve.
    void RefreshReadout();
    void SetPointer(const QPoint &Pos, bool Inside);
    void SetHoveredSlider(int Index);
    void SetFocusedSlider(int Index);
    void HighlightChanged(int Before);
    QRect BoxRect(const QStringList &Lines, const QRect &PlotArea) const;
    QRect PointerLineRect() const;

    // Where the aids paint with the present state, as far as a new curve may change it.
    struct TPictureBounds
    {
        bool Valid = false; // false: unknown, a change repaints the whole plot area
        QRect Area;
        std::array<double, 8> Maps {};
        QRect Harmonics; // rows that any harmonic reaches, with a margin
        TIdealWaveform Ideal = iwNone; // iwNone while no ideal waveform is drawn
        QRect Box;
        QRect Line;
    };
    TPictureBounds PictureBounds() const;
    QRect HarmonicsRect(const TScaleMap &Y, const QRect &PlotArea) const;
    // After a new curve: repaints where the last painted picture or the present one lies.
    void RepaintChanges();

    void PaintUnderlay(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea);
    void PaintOverlay(QPainter &Painter, const QRect &PlotArea);
    void PaintHarmonics(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRectF &Box);
    // Draws FPoints (pixels) cut to Box, lifting the pen where a segment leaves it: with Raster
    // straight into the image in Rgb (two pixels wide if Wide); otherwise with the painter's pen.
    void DrawClipped(
        QPainter &Painter, const QRectF &Box, const TLayerRaster *Raster, QRgb Rgb, bool Wide);

    class TGlyphText;

    TForm1 *FForm;
    // The window may delete its chart before this object: then no layer needs removing.
    QPointer<TPlotChart> FChart;
    std::array<TScrollBar *, 16> FScrollBars;
    TLayer FUnderlay;
    TLayer FOverlay;
    std::unique_ptr<TGlyphText> FText; // mutable through the pointer: BoxRect prepares it
    QAction *FHarmonicsCommand = nullptr;
    QAction *FIdealCommand = nullptr;
    QAction *FReadoutCommand = nullptr;
    TKeyboardHelp *FHelp = nullptr;

    bool FHarmonicsShown = false;
    bool FIdealShown = false;
    bool FReadoutShown = false;

    // The last drawn curve: its positions, one period of samples and what follows from them.
    bool FHaveCurve = false;
    TSliderPositions FPositions {};
    std::array<double, 256> FSamples {};
    TCurveStatistics FStatistics;
    TIdealWaveform FWaveform = iwNone;
    double FDifference = 0.0;
    bool FIdealCommandSet = false; // the ideal command's state has been set once

    int FFocusedSlider = -1;
    int FHoveredSlider = -1;
    bool FPointerInside = false;
    QPoint FPointer;

    QStringList FLines;
    QTimer FDescriptionTimer;
    TPictureBounds FPainted; // as of the last paint of a layer

    // Reused by every paint, so that painting does not allocate.
    std::vector<QPointF> FPoints;
    std::vector<QPointF> FRun;
    std::vector<QPoint> FPixels;
    std::array<double, 512> FColumns {}; // pixel column of each drawn x
    double FTerms[256] {};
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
