#pragma once

#include <QRect>
#include <QScrollBar>
#include <QString>

// A vertical scroll bar that takes the keyboard focus by Tab and by click and shows that it has
// it. Keys act as on any focused scroll bar: arrows and Page keys step, Home and End go to the
// minimum (top) and maximum (bottom).
//
// A change of position repaints only the rows where the thumb was and is; a step too small to
// move the thumb by a pixel repaints nothing. Whole paints in a look another scroll bar was just
// painted in (a window's sliders at the start) copy that drawing instead of drawing again.
class TScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *AOwner = nullptr);

    // From now on the tooltip and the accessible name read Prefix followed by the position
    // ("x1 real part: -33"), kept current on every change without allocating.
    void SetPositionHint(const QString &Prefix);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void sliderChange(SliderChange Change) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    QRect ThumbRect() const;
    // A whole paint, copied from the drawing of the same look; false if it cannot be.
    bool PaintFromCache(const QRect &Dirty);
    void UpdatePositionHint();

    // The thumb as last scheduled for painting; empty: unknown, repaint everything.
    QRect FThumb;
    QString FHintPrefix;
    // The tooltip and the accessible name share one of the two; the other is written next, in
    // place, as nothing else holds it any more.
    QString FHints[2];
    int FHintSlot = 0;
};
