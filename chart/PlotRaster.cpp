/*
 * Finds the pixel memory of a 32-bit image, through a painter or from the image itself, and sets
 * one-pixel polylines straight into it. The filled target holds a bare pointer, so the image must
 * outlive it and keep its buffer. RasterRun reads neither Bounds nor SystemClip: its caller must
 * work both into Clip.
 */
#include "PlotRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// An opaque colour is the same quint32 in all three formats, so one plain store serves each.
bool IsWritableFormat(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32
        || Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

const QImage *PaintedImage(QPainter &Painter, QPoint &Offset)
{
    QPaintEngine *Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *Device = Engine->paintDevice();
    if (!Device || Device->devType() != QInternal::Image)
        return nullptr;
    const QImage *Image = static_cast<const QImage *>(Device);
    if (!IsWritableFormat(Image->format()))
        return nullptr;
    const QTransform Transform = Painter.deviceTransform();
    if (Transform.type() > QTransform::TxTranslate)
        return nullptr;
    // int() drops the fraction: a shift of 3.5 gives 3, differs below and is refused, with Offset
    // already overwritten.
    Offset = QPoint(int(Transform.dx()), int(Transform.dy()));
    if (Offset.x() != Transform.dx() || Offset.y() != Transform.dy())
        return nullptr;
    return Image;
}

bool FindRasterTarget(QPainter &Painter, const QRect &Dirty, TRasterTarget &Target)
{
    QPoint Offset;
    // Direct writes would bypass the painter's own clip.
    const QImage *Image = Painter.hasClipping() ? nullptr : PaintedImage(Painter, Offset);
    if (!Image)
        return false;
    // The engine paints into this very buffer; bits() would detach it from the engine.
    Target.Bits = const_cast<uchar *>(Image->constBits());
    Target.Stride = Image->bytesPerLine();
    Target.Offset = Offset;
    Target.Bounds = Dirty.translated(Offset) & Image->rect();
    Target.SystemClip = Painter.paintEngine()->systemClip();
    return true;
}

bool ImageRasterTarget(QImage &Image, TRasterTarget &Target)
{
    if (Image.isNull() || !IsWritableFormat(Image.format()))
        return false;
    // bits() detaches shared data first, so copies of Image keep their pixels.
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
    // ClippedPolyline reads Points[0] before it looks at Count.
    if (Clip.isEmpty() || Count == 0)
        return;
    ClippedPolyline<false>(Target.Bits, Target.Stride, Points, Count, Target.Offset, Clip, Rgb);
}
