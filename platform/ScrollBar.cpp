#include "ScrollBar.h"

#include <QFont>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FocusFrameWidth = 2;
// The strong thumb: a saturated blue that stands out on the light track, in an outline dark
// enough against both; the outline is this share of the slider's width, a pixel at least.
constexpr QRgb StrongThumbFill = 0xff0050d0;
constexpr QRgb StrongThumbOutline = 0xff101820;
constexpr int StrongOutlineShare = 6;
// Styles draw a thumb's outline or shadow a pixel or so beyond its rectangle.
constexpr int ThumbMargin = 2;
// Qt's raster engine hands a fill of 96 rows or more to its GUI thread pool, which it starts on
// first use: four threads at the main window's first paint, for the gradient that the Fusion
// style lays over a scroll bar's whole height, and about 8% of the start-up. Fills of fewer rows
// stay on this thread.
constexpr int BandRows = 64;

// The format to draw a band in, so that every blend rounds as it would in the target: the
// target's own where it has an alpha channel; for 32-bit RGB, whose draw helpers are those of
// premultiplied ARGB with the alpha at 255, premultiplied ARGB, which also keeps what the style
// leaves unpainted transparent. Invalid for any other target: it is drawn in one piece.
QImage::Format BandFormat(const QPainter &Painter)
{
    const QPaintEngine *Engine = Painter.paintEngine();
    const QPaintDevice *Target = Engine ? Engine->paintDevice() : nullptr;
    if (!Target || Target->devType() != QInternal::Image)
        return QImage::Format_ARGB32_Premultiplied;
    const QImage::Format Format = static_cast<const QImage *>(Target)->format();
    switch (Format) {
    case QImage::Format_RGB32:
        return QImage::Format_ARGB32_Premultiplied;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return Format;
    default:
        return QImage::Format_Invalid;
    }
}

// The part of Area that Painter can still paint: inside its clip and the region being painted.
QRect ReachableArea(const QPainter &Painter, const QRect &Area)
{
    QRect Reach = Area;
    if (Painter.hasClipping())
        Reach &= Painter.clipBoundingRect().toAlignedRect();
    const QPaintEngine *Engine = Painter.paintEngine();
    const QRegion Painted = Engine ? Engine->systemClip() : QRegion();
    if (!Painted.isEmpty())
        Reach &= Painter.deviceTransform()
                     .inverted()
                     .mapRect(QRectF(Painted.boundingRect()))
                     .toAlignedRect();
    return Reach;
}

// What the style's drawing of a scroll bar depends on, so that a look drawn once serves every
// slider that looks the same: the sliders of a window start alike.
struct TLook
{
    QStyleOptionSlider Option;
    qreal Ratio = 0;
    QImage::Format Format = QImage::Format_Invalid;
    const QWidget *Parent = nullptr; // the style picks some colours from the parents
    QFont Font; // the painter's, as the widget gives it

    bool operator==(const TLook &Other) const
    {
        const QStyleOptionSlider &A = Option;
        const QStyleOptionSlider &B = Other.Option;
        return Ratio == Other.Ratio && Format == Other.Format && Parent == Other.Parent
            && Font == Other.Font && A.state == B.state && A.direction == B.direction
            && A.rect == B.rect && A.palette == B.palette && A.subControls == B.subControls
            && A.activeSubControls == B.activeSubControls && A.orientation == B.orientation
            && A.minimum == B.minimum && A.maximum == B.maximum && A.tickPosition == B.tickPosition
            && A.tickInterval == B.tickInterval && A.upsideDown == B.upsideDown
            && A.sliderPosition == B.sliderPosition && A.sliderValue == B.sliderValue
            && A.singleStep == B.singleStep && A.pageStep == B.pageStep
            && A.notchTarget == B.notchTarget && A.dialWrapping == B.dialWrapping
            && A.keyboardModifiers == B.keyboardModifiers;
    }
};

// The application's style, drawing a scroll bar taller than BandRows device rows band by band:
// each band into the rows of an image that end at the band's edges, a clip that the style's own
// clipping cannot widen, so every fill stays under the limit; the image is then copied in place.
// The same pixels as drawn at once, on this thread only. The last look drawn is kept, and the
// sliders sharing this style copy it while theirs is the same.
class TBandedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex *Option,
        QPainter *Painter, const QWidget *Widget) const override
    {
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        const QRect Area = Option->rect;
        // A fractional ratio would put a band's edge inside a device pixel; a rotation or scale
        // would not copy pixel for pixel.
        const int Rows = std::floor(Ratio) == Ratio ? int(BandRows / Ratio) : 0;
        const QImage::Format Format = BandFormat(*Painter);
        const auto *Slider = qstyleoption_cast<const QStyleOptionSlider *>(Option);
        // A step of the thumb repaints a few rows, which need no bands.
        const QRect Reach = ReachableArea(*Painter, Area);
        if (Control != CC_ScrollBar || !Slider || Rows < 1 || Reach.height() <= Rows
            || Format == QImage::Format_Invalid
            || Painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
            return;
        }
        TLook Look { *Slider, Ratio, Format, Widget ? Widget->parentWidget() : nullptr,
            Painter->font() };
        Look.Option.rect = QRect(QPoint(0, 0), Area.size());
        if (!(FLookValid && Look == FLook)) {
            FLookValid = false;
            DrawLook(Control, Look, *Painter, Widget, Rows);
            FLook = Look;
            FLookValid = true;
        }
        for (int Top = Reach.top(); Top <= Reach.bottom(); Top += Rows) {
            const int Height = std::min(Rows, Reach.bottom() + 1 - Top);
            Painter->drawImage(QRect(Area.left(), Top, Area.width(), Height), FImage,
                QRect(QPoint(0, Top - Area.top()) * Ratio, QSize(Area.width(), Height) * Ratio));
        }
    }

private:
    // Draws Look into FImage, at its origin, band by band.
    void DrawLook(ComplexControl Control, const TLook &Look, const QPainter &Painter,
        const QWidget *Widget, int Rows) const
    {
        const QSize Size = Look.Option.rect.size();
        if (FImage.size() != Size * Look.Ratio || FImage.format() != Look.Format)
            FImage = QImage(Size * Look.Ratio, Look.Format);
        FImage.setDevicePixelRatio(Look.Ratio);
        FImage.fill(Qt::transparent);
        for (int Top = 0; Top < Size.height(); Top += Rows) {
            const int Height = std::min(Rows, Size.height() - Top);
            const qsizetype Line = FImage.bytesPerLine();
            QImage Band(FImage.bits() + qsizetype(Top * Look.Ratio) * Line,
                int(Size.width() * Look.Ratio), int(Height * Look.Ratio), Line, Look.Format);
            Band.setDevicePixelRatio(Look.Ratio);
            QPainter BandPainter(&Band);
            BandPainter.setRenderHints(Painter.renderHints());
            BandPainter.setPen(Painter.pen());
            BandPainter.setBrush(Painter.brush());
            BandPainter.setFont(Look.Font);
            BandPainter.setBackground(Painter.background());
            BandPainter.setLayoutDirection(Painter.layoutDirection());
            BandPainter.translate(0, -Top);
            QProxyStyle::drawComplexControl(Control, &Look.Option, &BandPainter, Widget);
        }
    }

    mutable QImage FImage;
    mutable TLook FLook;
    mutable bool FLookValid = false;
};

} // namespace

TScrollBar::TScrollBar(QWidget *AOwner)
    : QScrollBar(Qt::Vertical, AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
    // The sliders of one owner share a style and with it the look last drawn. The proxy owns its
    // base, so it gets a copy of the application's style; a style that the factory cannot make
    // draws as it is.
    QObject *Holder = AOwner ? static_cast<QObject *>(AOwner) : this;
    TBandedStyle *Banded = nullptr;
    for (QObject *Child : Holder->children())
        if (!Banded)
            Banded = dynamic_cast<TBandedStyle *>(Child);
    if (!Banded) {
        if (QStyle *Base = QStyleFactory::create(style()->name())) {
            Banded = new TBandedStyle(Base);
            Banded->setParent(Holder);
        }
    }
    if (Banded)
        setStyle(Banded);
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
    // French sets a space before the colon.
    setAccessibleName(Name.trimmed());
}

QString TScrollBar::PositionHint() const
{
    return FHintPrefix.isEmpty() ? QString() : FHintPrefix + QString::number(value());
}

void TScrollBar::SetStrongThumb(bool Value)
{
    if (Value == FStrongThumb)
        return;
    FStrongThumb = Value;
    update();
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
    if (!hasFocus() && !FStrongThumb)
        return;
    QPainter Painter(this);
    if (FStrongThumb && !FThumb.isEmpty()) {
        // Plain fills, as the focus frame: the outline, then the fill inside it.
        const int Outline = std::max(1, width() / StrongOutlineShare);
        Painter.fillRect(FThumb, QColor::fromRgb(StrongThumbOutline));
        Painter.fillRect(FThumb.adjusted(Outline, Outline, -Outline, -Outline),
            QColor::fromRgb(StrongThumbFill));
    }
    if (!hasFocus())
        return;
    // The styles draw no focus indication on scroll bars; a thin scroll bar needs a strong one:
    // a frame FocusFrameWidth pixels wide along the edges. Plain fills, no stroked outline.
    const QColor Color = palette().color(QPalette::Highlight);
    const QRect All = rect();
    const int W = std::min(FocusFrameWidth, All.width());
    const int H = std::min(FocusFrameWidth, All.height());
    Painter.fillRect(QRect(All.left(), All.top(), All.width(), H), Color);
    Painter.fillRect(QRect(All.left(), All.bottom() - H + 1, All.width(), H), Color);
    Painter.fillRect(QRect(All.left(), All.top(), W, All.height()), Color);
    Painter.fillRect(QRect(All.right() - W + 1, All.top(), W, All.height()), Color);
}
