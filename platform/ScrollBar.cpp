#include "ScrollBar.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int FocusFrameWidth = 2;
// Styles draw a thumb's outline or shadow a pixel or so beyond its rectangle.
constexpr int ThumbMargin = 2;

} // namespace

TScrollBar::TScrollBar(QWidget *AOwner)
    : QScrollBar(Qt::Vertical, AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
}

QRect TScrollBar::ThumbRect() const
{
    QStyleOptionSlider Option;
    initStyleOption(&Option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, this);
}

void TScrollBar::SetPositionHint(const QString &Prefix)
{
    FHintPrefix = Prefix;
    QString Name = Prefix.trimmed();
    if (Name.endsWith(QLatin1Char(':')))
        Name.chop(1);
    setAccessibleName(Name);
}

QString TScrollBar::PositionHint() const
{
    return FHintPrefix.isEmpty() ? QString() : FHintPrefix + QString::number(value());
}

bool TScrollBar::event(QEvent *Event)
{
    // Built only when asked for, so that a step does no text work.
    if (Event->type() == QEvent::ToolTip && !FHintPrefix.isEmpty()) {
        const auto *Help = static_cast<QHelpEvent *>(Event);
        QToolTip::showText(Help->globalPos(), PositionHint(), this);
        return true;
    }
    return QScrollBar::event(Event);
}

void TScrollBar::sliderChange(SliderChange Change)
{
    // A style may grey out an arrow at either end, and a range change moves everything.
    if (Change != SliderValueChange || value() == minimum() || value() == maximum()
        || FThumb.isEmpty()) {
        FThumb = QRect();
        QScrollBar::sliderChange(Change);
        return;
    }
    const QRect Thumb = ThumbRect();
    if (Thumb == FThumb)
        return;
    // Only the rows change: the thumb spans the groove's width.
    const QRect Rows = (Thumb | FThumb).adjusted(0, -ThumbMargin, 0, ThumbMargin);
    update(QRect(0, Rows.top(), width(), Rows.height()));
    FThumb = Thumb;
}

void TScrollBar::resizeEvent(QResizeEvent *Event)
{
    FThumb = QRect();
    QScrollBar::resizeEvent(Event);
}

void TScrollBar::changeEvent(QEvent *Event)
{
    // Another look may place the thumb elsewhere.
    if (Event->type() == QEvent::StyleChange || Event->type() == QEvent::FontChange)
        FThumb = QRect();
    QScrollBar::changeEvent(Event);
}

void TScrollBar::paintEvent(QPaintEvent *Event)
{
    // At a tiny scale factor the slider covers no device pixel, and a painter on it would fail.
    if ((size() * devicePixelRatioF()).isEmpty())
        return;
    QScrollBar::paintEvent(Event);
    FThumb = ThumbRect();
    if (!hasFocus())
        return;
    // The styles draw no focus indication on scroll bars; a thin scroll bar needs a strong one:
    // a frame FocusFrameWidth pixels wide along the edges. Plain fills, no stroked outline.
    QPainter Painter(this);
    const QColor Color = palette().color(QPalette::Highlight);
    const QRect All = rect();
    const int W = std::min(FocusFrameWidth, All.width());
    const int H = std::min(FocusFrameWidth, All.height());
    Painter.fillRect(QRect(All.left(), All.top(), All.width(), H), Color);
    Painter.fillRect(QRect(All.left(), All.bottom() - H + 1, All.width(), H), Color);
    Painter.fillRect(QRect(All.left(), All.top(), W, All.height()), Color);
    Painter.fillRect(QRect(All.right() - W + 1, All.top(), W, All.height()), Color);
}
