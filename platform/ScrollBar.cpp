#include "ScrollBar.h"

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
// Styles draw a thumb's outline or shadow a pixel or so beyond its rectangle.
constexpr int ThumbMargin = 2;
// Qt's raster engine hands a fill of 96 rows or more to its GUI thread pool, which it starts on
// first use: five threads at the window's first paint, for the gradient that the Fusion style
// lays over a scroll bar's whole height. Fills of fewer rows stay on this thread.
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

// The application's style, drawing a scroll bar taller than BandRows device rows band by band,
// each into an image of its rows that is then copied in place: the image's edge is a clip that
// the style's own clipping cannot widen, so every fill stays under the limit. The same pixels
// as drawn at once, on this thread only.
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
        // A step of the thumb repaints a few rows, which need no bands.
        const QRect Reach = ReachableArea(*Painter, Area);
        if (Control != CC_ScrollBar || Rows < 1 || Reach.height() <= Rows
            || Format == QImage::Format_Invalid
            || Painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
            return;
        }
        QImage Band(QSize(Area.width(), Rows) * Ratio, Format);
        Band.setDevicePixelRatio(Ratio);
        for (int Top = Reach.top(); Top <= Reach.bottom(); Top += Rows) {
            Band.fill(Qt::transparent);
            QPainter BandPainter(&Band);
            BandPainter.setRenderHints(Painter->renderHints());
            BandPainter.setPen(Painter->pen());
            BandPainter.setBrush(Painter->brush());
            BandPainter.setFont(Painter->font());
            BandPainter.setBackground(Painter->background());
            BandPainter.setLayoutDirection(Painter->layoutDirection());
            BandPainter.translate(-Area.left(), -Top);
            QProxyStyle::drawComplexControl(Control, Option, &BandPainter, Widget);
            BandPainter.end();
            const int Height = std::min(Rows, Reach.bottom() + 1 - Top);
            Painter->drawImage(QRect(Area.left(), Top, Area.width(), Height), Band,
                QRect(QPoint(0, 0), QSize(Area.width(), Height) * Ratio));
        }
    }
};

} // namespace

TScrollBar::TScrollBar(QWidget *AOwner)
    : QScrollBar(Qt::Vertical, AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
    // The proxy owns its base, so it gets a copy of the application's style; a style that the
    // factory cannot make draws as it is.
    if (QStyle *Base = QStyleFactory::create(style()->name())) {
        auto *Banded = new TBandedStyle(Base);
        Banded->setParent(this);
        setStyle(Banded);
    }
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
