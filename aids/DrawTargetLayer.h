#pragma once

#include "AidLayer.h"
#include "DrawnTarget.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

class TSynthesisModel;

// Drawing a target by hand: while shown, the pointer draws over the plot area (the chart's drag
// and zoom wait), and the arrow keys move a drawing cursor that Space sets a point at. The drawn
// x range maps to the columns of one period under the chart's current zoom, the second period
// landing on the first. Every released stroke (or keyboard point) makes what is drawn so far,
// filled round the period, the model's target; End keeps it, Cancel brings back the target
// there was before.
class TDrawTargetLayer : public TAidLayer
{
    Q_OBJECT

public:
    TDrawTargetLayer(TSynthesisModel &Model, TPlotChart &Chart, QObject *Parent);
    ~TDrawTargetLayer() override;

    // Starts drawing afresh (nothing drawn) and shows the layer.
    void Begin();
    // Keeps what is drawn as the target and stops drawing.
    void End();
    // Restores the target from before Begin and stops drawing.
    void Cancel();
    bool Drawing() const { return Shown(); }

    const TDrawnTarget &Drawn() const { return FDrawn; }
    // The keyboard cursor, in data coordinates.
    QPointF Cursor() const { return FCursor; }

    // A pointer at Pos (chart coordinates) with the button down: Press starts a piece, Move
    // carries it on, Release ends it and sets the target.
    void Press(const QPoint &Pos);
    void Move(const QPoint &Pos);
    void Release(const QPoint &Pos);

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;

signals:
    // Drawing has stopped, kept or cancelled.
    void Finished();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool KeyPressed(int Key, Qt::KeyboardModifiers Modifiers);
    void SetPoint(double X, double Y);
    void CommitTarget();
    void Stop();
    // Repaints columns From..To (unwrapped) between values Low and High, in every period.
    void RepaintColumns(int From, int To, double Low, double High);
    void RepaintCursor(const QPointF &Before);

    TSynthesisModel &FModel;
    TDrawnTarget FDrawn;
    bool FPressed = false;
    int FLastColumn = 0; // unwrapped, as the pointer's x gives it
    double FLastValue = 0.0;
    bool FHaveKeyPoint = false;
    QPointF FCursor;
    // What the target was before Begin, for Cancel.
    std::optional<TPeriod> FSavedSamples;
    QString FSavedName;
    int FSavedWaveform = 0;
    std::vector<QPointF> FPoints; // reused by every paint
};
