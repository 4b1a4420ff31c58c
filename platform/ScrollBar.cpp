#include "ScrollBar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>

namespace {

constexpr int FocusFrameWidth = 2;
// Styles draw a thumb's outline or shadow a pixel or so beyond its rectangle.
constexpr int ThumbMargin = 2;
// Sign and digits of any int.
constexpr int MaxNumberLength = 11;

// Everything a whole paint by the style depends on while the pointer neither hovers over nor
// presses the scroll bar.
struct TLook
{
    QSize Size;
    qreal Ratio;
    const QStyle *Style;
    QPalette Palette; // compared by content: every widget holds its own copy
    int State;
    Qt::Orientation Orientation;
    Qt::LayoutDirection Direction;
    bool UpsideDown;
    int Minimum;
    int Maximum;
    int Position;
    int PageStep;

    bool operator==(const TLook &Other) const
    {
        return Size == Other.Size && Ratio == Other.Ratio && Style == Other.Style
            && Palette == Other.Palette && State == Other.State
            && Orientation == Other.Orientation && Direction == Other.Direction
            && UpsideDown == Other.UpsideDown && Minimum == Other.Minimum
            && Maximum == Other.Maximum && Position == Other.Position
            && PageStep == Other.PageStep;
    }
};

// Whole paints shared by all scroll bars: a window's sliders start alike, so one drawing by the
// style serves them all. A few looks, the oldest replaced first; emptied with the application,
// as pixmaps must not outlive it.
struct TPaintCache
{
    struct TEntry
    {
        TLook Look {};
        QPixmap Pixmap;
    };
    std::array<TEntry, 4> Entries;
    std::size_t Next = 0;

    static TPaintCache &Instance()
    {
        static TPaintCache Cache;
        static const bool Registered = [] {
            qAddPostRoutine([] { Cache = TPaintCache(); });
            return true;
        }();
        Q_UNUSED(Registered);
        return Cache;
    }
};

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

bool TScrollBar::PaintFromCache(const QRect &Dirty)
{
    // Hover and press states are the base class's own; a transient scroll bar fades.
    if (Dirty != rect() || underMouse() || isSliderDown()
        || QGuiApplication::mouseButtons() != Qt::NoButton
        || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return false;
    QStyleOptionSlider Option;
    initStyleOption(&Option);
    // As the base class paints while the pointer is elsewhere.
    Option.subControls = QStyle::SC_All;
    Option.activeSubControls = QStyle::SC_None;
    const qreal Ratio = devicePixelRatioF();
    const TLook Look { size(), Ratio, style(), Option.palette, int(Option.state),
        Option.orientation, Option.direction, Option.upsideDown, Option.minimum, Option.maximum,
        Option.sliderPosition, Option.pageStep };
    TPaintCache &Cache = TPaintCache::Instance();
    auto Entry = std::find_if(Cache.Entries.begin(), Cache.Entries.end(),
        [&](const TPaintCache::TEntry &E) { return !E.Pixmap.isNull() && E.Look == Look; });
    if (Entry == Cache.Entries.end()) {
        Entry = Cache.Entries.begin() + Cache.Next;
        Cache.Next = (Cache.Next + 1) % Cache.Entries.size();
        Entry->Look = Look;
        Entry->Pixmap = QPixmap(size() * Ratio);
        Entry->Pixmap.setDevicePixelRatio(Ratio);
        Entry->Pixmap.fill(Qt::transparent);
        QPainter Painter(&Entry->Pixmap);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &Option, &Painter, this);
    }
    QPainter Painter(this);
    Painter.drawPixmap(0, 0, Entry->Pixmap);
    return true;
}

void TScrollBar::paintEvent(QPaintEvent *Event)
{
    if (!PaintFromCache(Event->rect()))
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
