#include "PlotRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

bool IsWritableFormat(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32
        || Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool FindRasterTarget(QPainter &Painter, const QRect &Dirty, TRasterTarget &Target)
{
    QPaintEngine *Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster || Painter.hasClipping())
        return false;
    QPaintDevice *Device = Engine->paintDevice();
    if (!Device || Device->devType() != QInternal::Image)
        return false;
    const QImage *Image = static_cast<const QImage *>(Device);
    if (!IsWritableFormat(Image->format()))
        return false;
    const QTransform Transform = Painter.deviceTransform();
    if (Transform.type() > QTransform::TxTranslate)
        return false;
    const QPoint Offset(int(Transform.dx()), int(Transform.dy()));
    if (Offset.x() != Transform.dx() || Offset.y() != Transform.dy())
        return false;
    // The engine paints into this very buffer; bits() would detach it from the engine.
    Target.Bits = const_cast<uchar *>(Image->constBits());
    Target.Stride = Image->bytesPerLine();
    Target.Offset = Offset;
    Target.Bounds = Dirty.translated(Offset) & Image->rect();
    Target.SystemClip = Engine->systemClip();
    return true;
}

bool ImageRasterTarget(QImage &Image, TRasterTarget &Target)
{
    if (Image.isNull() || !IsWritableFormat(Image.format()))
        return false;
    Target.Bits = Image.bits();
    Target.Stride = Image.bytesPerLine();
    Target.Offset = QPoint();
    Target.Bounds = Image.rect();
    Target.SystemClip = QRegion();
    return true;
}

void RasterRun(const TRasterTarget &Target, const QRect &Clip, const QPoint *Points,
    std::size_t Count, quint32 Rgb)
{
    if (Clip.isEmpty() || Count == 0)
        return;
    uchar *const Bits = Target.Bits;
    const qsizetype Stride = Target.Stride;
    const int Left = Clip.left();
    const int Top = Clip.top();
    const unsigned Width = unsigned(Clip.width());
    const unsigned Height = unsigned(Clip.height());
    const auto Put = [&](int X, int Y) {
        if (unsigned(X - Left) < Width && unsigned(Y - Top) < Height)
            reinterpret_cast<quint32 *>(Bits + Y * Stride)[X] = Rgb;
    };
    // Major axis u, minor axis v: v(u) = V0 + floor((2 (u - U0) (V1 - V0) + Du) / (2 Du)).
    const auto Segment = [&](int U0, int V0, int U1, int V1, bool Steep) {
        if (U1 < U0) {
            std::swap(U0, U1);
            std::swap(V0, V1);
        }
        const int Du = U1 - U0;
        const int Step = 2 * (V1 - V0);
        const int Period = 2 * Du;
        int Remainder = Du;
        for (int U = U0, V = V0;; ++U) {
            if (Steep)
                Put(V, U);
            else
                Put(U, V);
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
    };
    const QPoint Offset = Target.Offset;
    QPoint A = Points[0] + Offset;
    if (Count == 1) // a segment shorter than a pixel still shows
        Put(A.x(), A.y());
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        if (std::abs(B.y() - A.y()) > std::abs(B.x() - A.x()))
            Segment(A.y(), A.x(), B.y(), B.x(), true);
        else
            Segment(A.x(), A.y(), B.x(), B.y(), false);
        A = B;
    }
}
