#pragma once

#include <QRect>
#include <QScrollBar>
#include <QString>

// A vertical scroll bar that takes the keyboard focus by Tab and by click and shows that it has
// it. Keys act as on any focused scroll bar: arrows and Page keys step, Home and End go to the
// minimum (top) and maximum (bottom).
//
// A change of position repaints only the rows where the thumb was and is; a step too small to
// move the thumb by a pixel repaints nothing. It looks as the application's style draws a scroll
// bar, pixel for pixel, but is drawn in bands short enough that Qt starts no painting threads.
class TScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *AOwner = nullptr);

    // Prefix names the slider, with a closing colon and space ("x1 real part: "). The accessible
    // name is Prefix without them ("x1 real part"), and Qt reports the position as the value
    // beside it; the tooltip reads Prefix followed by the position ("x1 real part: -33").
    void SetPositionHint(const QString &Prefix);
    // The tooltip's text at the current position; empty until a prefix is set.
    QString PositionHint() const;
    // The thumb in a strong colour inside a dark outline, to be seen from the back of a room;
    // off by default, the style's own thumb.
    void SetStrongThumb(bool Value);
    bool StrongThumb() const { return FStrongThumb; }

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void sliderChange(SliderChange Change) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    QRect ThumbRect() const;

    // The thumb as last scheduled for painting; empty: unknown, repaint everything.
    QRect FThumb;
    QString FHintPrefix;
    bool FStrongThumb = false;
};
