#include "ScrollBar.h"

#include <QPainter>
#include <QPen>

TScrollBar::TScrollBar(QWidget *AOwner)
    : QScrollBar(Qt::Vertical, AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TScrollBar::paintEvent(QPaintEvent *Event)
{
    QScrollBar::paintEvent(Event);
    if (!hasFocus())
        return;
    // The styles draw no focus indication on scroll bars; a thin scroll bar needs a strong one.
    QPainter Painter(this);
    QPen Pen(palette().color(QPalette::Highlight), 2);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
