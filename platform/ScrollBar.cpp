#include "ScrollBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

constexpr int FocusFrameWidth = 2;
// Styles draw a thumb's outline or shadow a pixel or so beyond its rectangle.
constexpr int ThumbMargin = 2;
// Sign and digits of any int.
constexpr int MaxNumberLength = 11;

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
    for (QString &Hint : FHints)
        Hint.reserve(Prefix.size() + MaxNumberLength);
    UpdatePositionHint();
}

void TScrollBar::UpdatePositionHint()
{
    if (FHintPrefix.isEmpty())
        return;
    FHintSlot ^= 1;
    QString &Hint = FHints[FHintSlot];
    // Digits from the right, as QString::number would allocate a temporary.
    QChar Digits[MaxNumberLength];
    int Count = 0;
    const int Position = value();
    unsigned Magnitude = Position < 0 ? 0u - unsigned(Position) : unsigned(Position);
    do {
        Digits[MaxNumberLength - ++Count] = QChar(u'0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude != 0);
    if (Position < 0)
        Digits[MaxNumberLength - ++Count] = QChar(u'-');
    // Unshared and large enough: neither call allocates.
    Hint.resize(FHintPrefix.size() + Count);
    QChar *Out = Hint.data();
    std::copy(FHintPrefix.cbegin(), FHintPrefix.cend(), Out);
    std::copy(Digits + MaxNumberLength - Count, Digits + MaxNumberLength, Out + FHintPrefix.size());
    setToolTip(Hint);
    setAccessibleName(Hint);
}

void TScrollBar::sliderChange(SliderChange Change)
{
    if (Change == SliderValueChange)
        UpdatePositionHint();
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
