#include "LayerRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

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
    const auto Run = [&](const QRect &Clip) {
        if (Clip.isEmpty())
            return;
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
