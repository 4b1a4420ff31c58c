#include "LayerRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Segment's walk without the clip test, for a polyline that lies wholly inside the clip: the
// same pixels, set straight away (most segments of a harmonic span a pixel or two, so the tests
// cost more than the writes).
template <bool Steep, bool Wide>
void UnclippedSegment(
    uchar *Bits, qsizetype Stride, int U0, int V0, int U1, int V1, quint32 Rgb)
{
    if (U1 < U0) {
        std::swap(U0, U1);
        std::swap(V0, V1);
    }
    const int Du = U1 - U0;
    const int Step = 2 * (V1 - V0);
    const int Period = 2 * Du;
    int Remainder = Du;
    for (int U = U0, V = V0;; ++U) {
        const int X = Steep ? V : U;
        const int Y = Steep ? U : V;
        quint32 *Row = reinterpret_cast<quint32 *>(Bits + Y * Stride);
        Row[X] = Rgb;
        if (Wide) {
            if (Steep)
                Row[X + 1] = Rgb;
            else
                reinterpret_cast<quint32 *>(Bits + (Y + 1) * Stride)[X] = Rgb;
        }
        if (U == U1)
            break;
        Remainder += Step;
        if (Remainder >= Period) {
            Remainder -= Period;
            ++V;
        } else if (Remainder < 0) {
            Remainder += Period;
            --V;
        }
    }
}

template <bool Wide>
void UnclippedPolyline(uchar *Bits, qsizetype Stride, const QPoint *Points, std::size_t Count,
    const QPoint &Offset, quint32 Rgb)
{
    QPoint A = Points[0] + Offset;
    if (Count == 1)
        UnclippedSegment<false, Wide>(Bits, Stride, A.x(), A.y(), A.x(), A.y(), Rgb);
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        if (std::abs(B.y() - A.y()) > std::abs(B.x() - A.x()))
            UnclippedSegment<true, Wide>(Bits, Stride, A.y(), A.x(), B.y(), B.x(), Rgb);
        else
            UnclippedSegment<false, Wide>(Bits, Stride, A.x(), A.y(), B.x(), B.y(), Rgb);
        A = B;
    }
}

} // namespace

TLayerRaster::TLayerRaster(QPainter &Painter)
{
    QPaintEngine *Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster)
        return;
    QPaintDevice *Device = Engine->paintDevice();
    if (!Device || Device->devType() != QInternal::Image)
        return;
    const QImage *Image = static_cast<const QImage *>(Device);
    switch (Image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return;
    }
    const QTransform Transform = Painter.deviceTransform();
    if (Transform.type() > QTransform::TxTranslate)
        return;
    const QPoint Offset(int(Transform.dx()), int(Transform.dy()));
    if (Offset.x() != Transform.dx() || Offset.y() != Transform.dy())
        return;
    QRect Clip = Image->rect();
    if (Painter.hasClipping()) {
        const QRegion Region = Painter.clipRegion();
        if (Region.rectCount() != 1)
            return;
        // The clip is in the painter's logical coordinates: the translation maps it.
        Clip &= Region.boundingRect().translated(Offset);
    }
    FOffset = Offset;
    FClip = Clip;
    FSystemClip = Engine->systemClip();
    FStride = Image->bytesPerLine();
    // The engine paints into this very buffer; bits() would detach it from the engine.
    FBits = const_cast<uchar *>(Image->constBits());
}

void TLayerRaster::Segment(
    int U0, int V0, int U1, int V1, bool Steep, bool Wide, const QRect &Clip, quint32 Rgb) const
{
    if (U1 < U0) {
        std::swap(U0, U1);
        std::swap(V0, V1);
    }
    const int Left = Clip.left();
    const int Top = Clip.top();
    const unsigned Width = unsigned(Clip.width());
    const unsigned Height = unsigned(Clip.height());
    // Major axis u, minor axis v: v(u) = V0 + floor((2 (u - U0) (V1 - V0) + Du) / (2 Du)).
    const int Du = U1 - U0;
    const int Step = 2 * (V1 - V0);
    const int Period = 2 * Du;
    int Remainder = Du;
    const auto Put = [&](int X, int Y) {
        if (unsigned(X - Left) < Width && unsigned(Y - Top) < Height)
            reinterpret_cast<quint32 *>(FBits + Y * FStride)[X] = Rgb;
    };
    for (int U = U0, V = V0;; ++U) {
        if (Steep)
            Put(V, U);
        else
            Put(U, V);
        if (Wide) {
            if (Steep)
                Put(V + 1, U);
            else
                Put(U, V + 1);
        }
        if (U == U1)
            break;
        Remainder += Step;
        if (Remainder >= Period) {
            Remainder -= Period;
            ++V;
        } else if (Remainder < 0) {
            Remainder += Period;
            --V;
        }
    }
}

void TLayerRaster::Polyline(const QPoint *Points, std::size_t Count, QRgb Rgb, bool Wide) const
{
    if (!FBits || Count == 0)
        return;
    const quint32 Pixel = 0xFF000000u | Rgb;
    // Every pixel the segments set lies within the points' bounds (one more across if Wide).
    int Left = Points[0].x(), Right = Left, Top = Points[0].y(), Bottom = Top;
    for (std::size_t I = 1; I < Count; ++I) {
        Left = std::min(Left, Points[I].x());
        Right = std::max(Right, Points[I].x());
        Top = std::min(Top, Points[I].y());
        Bottom = std::max(Bottom, Points[I].y());
    }
    const int Extra = Wide ? 1 : 0;
    const QRect Bounds = QRect(QPoint(Left, Top), QPoint(Right + Extra, Bottom + Extra))
                             .translated(FOffset);
    const auto Run = [&](const QRect &Clip) {
        if (Clip.isEmpty())
            return;
        if (Clip.contains(Bounds)) {
            if (Wide)
                UnclippedPolyline<true>(FBits, FStride, Points, Count, FOffset, Pixel);
            else
                UnclippedPolyline<false>(FBits, FStride, Points, Count, FOffset, Pixel);
            return;
        }
        QPoint A = Points[0] + FOffset;
        if (Count == 1)
            Segment(A.x(), A.y(), A.x(), A.y(), false, Wide, Clip, Pixel);
        for (std::size_t I = 1; I < Count; ++I) {
            const QPoint B = Points[I] + FOffset;
            if (std::abs(B.y() - A.y()) > std::abs(B.x() - A.x()))
                Segment(A.y(), A.x(), B.y(), B.x(), true, Wide, Clip, Pixel);
            else
                Segment(A.x(), A.y(), B.x(), B.y(), false, Wide, Clip, Pixel);
            A = B;
        }
    };
    if (FSystemClip.isEmpty()) {
        Run(FClip);
        return;
    }
    for (const QRect &Rect : FSystemClip)
        Run(Rect & FClip);
}
