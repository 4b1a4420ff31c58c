#include "LayerRaster.h"

#include "PlotRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Walks the polyline without the clip test, for one that lies wholly inside the clip: the same
// pixels, set straight away (most segments of a harmonic span a pixel or two, so the tests cost
// more than the writes).
template <bool Wide>
void UnclippedPolyline(uchar *Bits, qsizetype Stride, const QPoint *Points, std::size_t Count,
    const QPoint &Offset, quint32 Rgb)
{
    QPoint A = Points[0] + Offset;
    if (Count == 1)
        SetLine<Wide>(Bits, Stride, A, A, Rgb);
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        SetLine<Wide>(Bits, Stride, A, B, Rgb);
        A = B;
    }
}

} // namespace

TLayerRaster::TLayerRaster(QPainter &Painter)
{
    QPoint Offset;
    const QImage *Image = PaintedImage(Painter, Offset);
    if (!Image)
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
    FSystemClip = Painter.paintEngine()->systemClip();
    FStride = Image->bytesPerLine();
    // The engine paints into this very buffer; bits() would detach it from the engine.
    FBits = const_cast<uchar *>(Image->constBits());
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
    const QRect Bounds
        = QRect(QPoint(Left, Top), QPoint(Right + Extra, Bottom + Extra)).translated(FOffset);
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
        if (Wide)
            ClippedPolyline<true>(FBits, FStride, Points, Count, FOffset, Clip, Pixel);
        else
            ClippedPolyline<false>(FBits, FStride, Points, Count, FOffset, Clip, Pixel);
    };
    if (FSystemClip.isEmpty()) {
        Run(FClip);
        return;
    }
    for (const QRect &Rect : FSystemClip)
        Run(Rect & FClip);
}

void TLayerRaster::Pixels(const QPoint *Points, const QRgb *Colors, std::size_t Count) const
{
    if (!FBits || Count == 0)
        return;
    const auto Run = [&](const QRect &Clip) {
        if (Clip.isEmpty())
            return;
        // QRect::contains is not inline, and this runs for every dash pixel of a repaint.
        const int Left = Clip.left() - FOffset.x();
        const int Top = Clip.top() - FOffset.y();
        const unsigned Width = unsigned(Clip.width());
        const unsigned Height = unsigned(Clip.height());
        for (std::size_t I = 0; I < Count; ++I) {
            const QPoint Pixel = Points[I];
            if (unsigned(Pixel.x() - Left) < Width && unsigned(Pixel.y() - Top) < Height)
                reinterpret_cast<quint32 *>(
                    FBits + (Pixel.y() + FOffset.y()) * FStride)[Pixel.x() + FOffset.x()]
                    = 0xFF000000u | Colors[I];
        }
    };
    if (FSystemClip.isEmpty()) {
        Run(FClip);
        return;
    }
    for (const QRect &Rect : FSystemClip)
        Run(Rect & FClip);
}
