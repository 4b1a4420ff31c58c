#pragma once

#include "AidLayer.h"
#include "CurveStatistics.h"
#include "GlyphText.h"

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <optional>

class TIdealLayer;
class TSynthesisModel;

// A thin vertical line under the pointer over the plot area and, in its upper right corner, a
// box with the sample under the pointer, the curve's figures over one period and, beside the
// target, the continuous RMS difference to it and, for a target with jumps, the overshoot. The
// chart's accessible description carries the same. The box's text is in the chart's text font
// (TPlotChart::TextFont), which grows with its scale and presentation style.
//
// The box follows the pointer at once. The sliders change the figures faster than anyone reads
// them, so a new curve refreshes them at once only after a quiet spell of RefreshMs; during a
// burst of steps they are refreshed every RefreshMs and once when it ends, and the steps in
// between leave the box out of what the chart repaints.
class TReadoutLayer : public TAidLayer
{
    Q_OBJECT

public:
    static constexpr int RefreshMs = 150;

    TReadoutLayer(
        TSynthesisModel &Model, TPlotChart &Chart, const TIdealLayer &Ideal, QObject *Parent);

    QString CommandName() const override { return QStringLiteral("ShowReadoutCommand"); }
    QString CommandText() const override { return tr("Show &Readout"); }
    QList<QKeySequence> CommandKeys() const override { return { QKeySequence(Qt::Key_R) }; }

    // While set, the box and the description leave the RMS difference out (a challenge keeps
    // it back until the first Check).
    void SetDifferenceHidden(bool Hidden);

    // The box's lines as painted (empty while the readout is off).
    QStringList Lines() const { return FLines; }

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void OnShownChanged() override;
    void OnToggleSet() override;

private:
    void Synthesised();
    void RefreshTimeout();
    // New lines and description from the last curve, repainting the old and the new box.
    void Refresh();
    void UpdateLines();
    void UpdateDescription();
    void SetPointer(const QPoint &Pos, bool Inside);
    QRect BoxRect(const QStringList &Lines, const QRect &PlotArea);
    QRect PointerLineRect() const;
    void PaintSmooth(QPainter &Painter, const QRect &PlotArea, const QRect &Clip);
    bool DifferenceShown() const;

    TSynthesisModel &FModel;
    const TIdealLayer &FIdeal;
    TGlyphText FText;
    QTimer FRefreshTimer;
    bool FStale = false; // a curve came while the timer ran

    bool FPointerInside = false;
    QPoint FPointer;
    QStringList FLines;
    TCurveStatistics FStatistics;
    double FDifference = 0.0;
    bool FDifferenceHidden = false;
    std::optional<double> FOvershoot;
    int FSample = 0; // under the pointer, 1..512, while it is inside
};
