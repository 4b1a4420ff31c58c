#pragma once

#include "PolarCoefficient.h"
#include "SliderPositions.h"
#include "SpectrumStems.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class TSynthesisModel;

enum TSpectrumPlot { spAmplitude, spPhase };

// Where the two plots lie in a view of Size, text lines TextHeight pixels high: the amplitude
// plot above the phase plot, each with room for its title above, its x labels below and its
// scale on the left. Stem k stands at the middle of the k-th of eight equal columns.
struct TSpectrumLayout
{
    QRectF AmplitudePlot;
    QRectF PhasePlot;

    static TSpectrumLayout For(const QSize &Size, int TextHeight);
    double StemX(int K) const;
};

// The spectrum's scales, shared by the drawing, the hit test and the drag.
namespace SpectrumScale {
// Linear amplitude 0 .. 1.5, which holds the largest, 100 * sqrt(2) positions.
constexpr double MaxAmplitude = 1.5;
// Decibels relative to the largest amplitude, 0 at the top .. Floor at the bottom; the smallest
// amplitude next to the largest, 0.01 to 1.41, is -43 dB.
constexpr double FloorDecibels = -50.0;
constexpr double MaxPhase = 180.0;
} // namespace SpectrumScale

// Two stem plots of Model's positions: the amplitude of x0..x7 (linear or in dB relative to the
// largest) and the phase of x1..x7 in degrees, none where the amplitude is 0, in the harmonics'
// colours. Stems above the terms in the sum are drawn hollow; one may be highlighted.
//
// It edits the positions: a drag of a stem's head changes that amplitude (the phase kept) or
// phase (the amplitude kept), one request at the release; with the focus, Tab and Shift+Tab move
// between the stems, Up and Down change the amplitude by 0.01 and Left and Right the phase by 5
// degrees, one request each. The positions become the nearest whole ones, as in the Coefficients
// window, and go to Model.RequestPositions with the undo text "x<k> amplitude" or "x<k> phase".
// Screen readers see each stem as a child with its name and value.
class TSpectrumView : public QWidget
{
    Q_OBJECT

public:
    explicit TSpectrumView(TSynthesisModel &Model, QWidget *Parent = nullptr);

    // The stems as drawn: Model's positions, or during a drag those it would set.
    TSpectrumStems Stems() const;

    // Where stem K's head is drawn in Plot, in the view's coordinates; none for a phase where
    // the amplitude is 0, for x0's phase, for a zero amplitude in dB, and for K outside 0..7.
    std::optional<QPointF> StemHead(int K, TSpectrumPlot Plot) const;
    TSpectrumLayout Layout() const;

    // Decibels relative to the largest amplitude instead of a linear amplitude.
    bool Decibels() const { return FDecibels; }
    void SetDecibels(bool Value);
    // Harmonic K (0..7) drawn highlighted; -1 (or anything else) for none.
    int Highlighted() const { return FHighlighted; }
    void SetHighlighted(int K);
    // The terms in the sum, "up to x N", N = 0..7; the stems above x N are drawn hollow.
    int TermsInSum() const { return FTermsInSum; }
    void SetTermsInSum(int N);

    // The stem the keys act on, 0..7.
    int CurrentStem() const { return FCurrent; }
    void SetCurrentStem(int K);

    // "x3 amplitude 0.33, phase 180 degrees", for screen readers, in two parts: the name "x3"
    // and the value "amplitude 0.33, phase 180 degrees" (", not in the sum" for a masked term).
    QString StemName(int K) const;
    QString StemValue(int K) const;
    // The non-zero terms, each as its name and value, or that there are none.
    QString Description() const;

    // Paints the two plots into Size as the view shows them, without the focus mark: for the
    // view itself and for its image or vector export.
    void PaintSpectrum(QPainter &Painter, const QSize &Size, bool WithFocus = false) const;
    // The size a picture of the plots takes: the view's while it is shown, else its preferred.
    QSize PictureSize() const;
    // The plots as an image of PictureSize.
    QImage SpectrumImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    struct TDrag
    {
        int K = 0;
        TSpectrumPlot Plot = spAmplitude;
        // The largest amplitude at the press: the 0 dB of a drag in decibels.
        double Reference = 0.0;
        // The pair the drag would set now.
        TCoefficientPair Pair;
    };

    void ModelSynthesised();
    // A repaint for a change of the positions: at once, or at the end of the frame in which
    // the view was last painted.
    void UpdateAtFramePace();
    TCoefficientPair ShownPair(int K) const;
    // The positions of term K's pair after a change to New, x0 keeping its imaginary part.
    TSliderPositions WithPair(int K, const TCoefficientPair &New) const;
    double KeptPhase(int K, const TCoefficientPair &Pair) const;
    TCoefficientPair AmplitudeStepped(int K, int Direction) const;
    TCoefficientPair PhaseStepped(int K, int Direction) const;
    // The head within grabbing distance of At, the nearest first; none where there is none.
    std::optional<TDrag> HeadAt(const QPointF &At) const;
    TCoefficientPair DraggedTo(const TDrag &Drag, const QPointF &Position) const;
    void Request(int K, const TCoefficientPair &New, TSpectrumPlot What);
    void AnnounceCurrent();

    TSynthesisModel &FModel;
    bool FDecibels = false;
    int FHighlighted = -1;
    int FTermsInSum = Synthesis::TermCount - 1;
    int FCurrent = 0;
    std::optional<TDrag> FDrag;
    QElapsedTimer FLastPaint;
    QTimer FPaintLater;
    // The phase each zero term had before it became zero, for its next amplitude.
    std::array<double, Synthesis::TermCount> FRememberedPhase {};
};
