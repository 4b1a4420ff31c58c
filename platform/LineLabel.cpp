/*
 * Paints a line of text from cached images, one for each term with its sign. Sizing and painting
 * share one path: KeepFor drops whatever was made for another ratio or colour, then Placed cuts
 * the text and takes each piece from the last layout, the cache or a new rendering. KeepFor must
 * run before Placed, since Piece divides by the ratio it stores, which starts at zero. No hook
 * reports a new text; Placed finds out by comparing it with the one laid out last.
 */
#include "LineLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QStringView>

#include <cmath>

namespace {

// A piece ends before " + " or " - " (the minus sign too): a term of a sum and its sign.
bool StartsPiece(QStringView Text, qsizetype At)
{
    // The bound on At + 2 keeps both later reads inside the text, so a trailing " +" without a
    // closing space starts no piece.
    if (At == 0 || At + 2 >= Text.size() || Text[At] != u' ' || Text[At + 2] != u' ')
        return false;
    const QChar Sign = Text[At + 1];
    return Sign == u'+' || Sign == u'-' || Sign == QChar(0x2212);
}

} // namespace

TLineLabel::TLineLabel(QWidget *Parent)
    : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

const std::vector<TLineLabel::TPlaced> &TLineLabel::Placed() const
{
    const QString &Text = text();
    if (FPlacedValid && FPlacedText == Text)
        return FPlaced;
    // A new text mostly differs from the last in one piece: the others are taken as they were.
    std::size_t Index = 0;
    qreal X = 0.0;
    qsizetype Start = 0;
    // At runs up to the size itself, so the end of the text closes the last piece: "a + b - c"
    // gives "a", " + b" and " - c". An empty text skips the loop and gets no pieces and width 0.
    for (qsizetype At = 1; At <= Text.size(); ++At) {
        if (At < Text.size() && !StartsPiece(Text, At))
            continue;
        const QStringView Part = QStringView(Text).sliced(Start, At - Start);
        // Pieces are compared by position; after an inserted term the later ones differ here, but
        // Piece can still find their pictures by text.
        if (Index == FPlaced.size() || !FPlacedValid || FPlaced[Index].Text != Part) {
            const QString Key = Part.toString();
            const TPiece &Found = Piece(Key);
            if (Index == FPlaced.size())
                FPlaced.push_back({ Key, Found, X });
            else
                FPlaced[Index] = { Key, Found, X };
        }
        // Set for a reused piece too, because one before it may have changed its width.
        FPlaced[Index].X = X;
        X += FPlaced[Index].Piece.Advance;
        ++Index;
        Start = At;
    }
    // Drops what is left over from a text with more pieces.
    FPlaced.resize(Index);
    FPlacedText = Text;
    FPlacedWidth = X;
    FPlacedValid = true;
    return FPlaced;
}

const TLineLabel::TLine &TLineLabel::Line() const
{
    if (!FLine.Valid) {
        const QFontMetricsF Metrics(font());
        FLine.Height = QFontMetrics(font()).height();
        FLine.Ascent = Metrics.ascent();
        FLine.Descent = Metrics.descent();
        FLine.Valid = true;
    }
    return FLine;
}

// The reference holds only until the cache next changes, so Placed copies the piece at once.
const TLineLabel::TPiece &TLineLabel::Piece(const QString &Text) const
{
    const auto Kept = FPieces.constFind(Text);
    if (Kept != FPieces.constEnd())
        return *Kept;
    // The placed pieces hold their own copies, so the kept ones may go.
    if (FPieces.size() >= KeptPieces)
        FPieces.clear();
    const QFontMetricsF Metrics(font());
    TPiece Made;
    Made.Advance = Metrics.horizontalAdvance(Text);
    // The glyphs' ink may reach past the advance and the line's height; a pixel of margin more
    // for the anti-aliased fringe, the edges on device pixels.
    const QRectF Line(0.0, -Metrics.ascent(), Made.Advance, Metrics.ascent() + Metrics.descent());
    const QRectF Ink = Metrics.boundingRect(Text);
    const qreal Ratio = FPiecesRatio;
    const QRectF Box = Line.united(Ink).adjusted(-1.0, -1.0, 1.0, 1.0);
    // Rounds outwards to whole device pixels: at ratio 1.5 a box from -1 to 10 starts at device
    // pixel -2 and ends at 15, so the picture is 17 pixels wide.
    const QPointF TopLeft(
        std::floor(Box.left() * Ratio) / Ratio, std::floor(Box.top() * Ratio) / Ratio);
    const QSize Pixels(int(std::ceil(Box.right() * Ratio - TopLeft.x() * Ratio)),
        int(std::ceil(Box.bottom() * Ratio - TopLeft.y() * Ratio)));
    Made.Offset = TopLeft;
    Made.Picture = QImage(Pixels, QImage::Format_ARGB32_Premultiplied);
    Made.Picture.fill(Qt::transparent);
    Made.Picture.setDevicePixelRatio(Ratio);
    QPainter Painter(&Made.Picture);
    Painter.setFont(font());
    Painter.setPen(FPiecesColor);
    // Shifts the pen so that the ink left of and above it falls inside the picture; paintEvent
    // adds Offset back.
    Painter.drawText(-TopLeft, Text);
    Painter.end();
    return *FPieces.insert(Text, Made);
}

// Also catches a colour that changes with the enabled state or the active window, which
// changeEvent doesn't handle.
void TLineLabel::KeepFor(qreal Ratio) const
{
    const QColor Color = TextColor();
    if (Ratio == FPiecesRatio && Color == FPiecesColor)
        return;
    Forget();
    FPiecesRatio = Ratio;
    FPiecesColor = Color;
}

void TLineLabel::Forget() const
{
    FPieces.clear();
    FPlaced.clear();
    FPlacedValid = false;
    FLine.Valid = false;
}

QColor TLineLabel::TextColor() const
{
    QPalette::ColorGroup Group = QPalette::Active;
    if (!isEnabled())
        Group = QPalette::Disabled;
    else if (!isActiveWindow())
        Group = QPalette::Inactive;
    return palette().color(Group, foregroundRole());
}

QSize TLineLabel::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    KeepFor(devicePixelRatioF());
    const QMargins Frame = contentsMargins();
    const int Extra = 2 * margin();
    // Called to bring FPlacedWidth up to date; the returned pieces aren't needed.
    Placed();
    return QSize(int(std::ceil(FPlacedWidth)) + Extra + Frame.left() + Frame.right(),
        Line().Height + Extra + Frame.top() + Frame.bottom());
}

QSize TLineLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TLineLabel::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    // Printers, vector files and scaled renderings get the text as text.
    const QPaintEngine *Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster
        || Painter.deviceTransform().type() > QTransform::TxTranslate) {
        // Ended first, as QLabel opens its own painter on this widget and only one may be active.
        Painter.end();
        QLabel::paintEvent(Event);
        return;
    }
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&Painter);
    if (text().isEmpty())
        return;
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    KeepFor(Ratio);
    const QRect Area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const TLine &Measured = Line();
    // With an area 30 high from 0, ascent 12 and descent 4, the baseline lies at 7 + 12 = 19.
    const qreal Baseline
        = Area.top() + (Area.height() - Measured.Ascent - Measured.Descent) / 2 + Measured.Ascent;
    // On whole device pixels the pictures are copied, not resampled.
    const auto Snap = [Ratio](qreal Value) { return std::round(Value * Ratio) / Ratio; };
    for (const TPlaced &Each : Placed())
        Painter.drawImage(QPointF(Snap(Area.left() + Each.X + Each.Piece.Offset.x()),
                              Snap(Baseline + Each.Piece.Offset.y())),
            Each.Piece.Picture);
}

void TLineLabel::changeEvent(QEvent *Event)
{
    // What the pictures and their advances were made with has changed.
    switch (Event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        Forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(Event);
}
