#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <cstddef>

class QPainter;

// One-pixel polylines for a chart layer, set straight into the image the raster engine paints
// into (backing store, pixmap, image): a QPainter polyline costs about ten times as much, and a
// layer may draw several per repaint. Each segment takes, in each column of a mostly horizontal
// segment (each row of a mostly vertical one), the pixel nearest to the line.
class TLayerRaster
{
public:
    // Looks at where Painter paints. Found() is false where the pixels cannot be reached (another
    // engine or device, a transform beyond a translation, a clip that is not one rectangle):
    // the caller then draws through QPainter.
    explicit TLayerRaster(QPainter &Painter);

    bool Found() const { return FBits != nullptr; }
    // Sets the pixels of the polyline Points (widget coordinates, each within a few pixels of the
    // painter's clip; farther ones must be cut first) that lie inside the painter's clip. Wide:
    // two pixels wide, the next pixel across each segment's major axis set too.
    void Polyline(const QPoint *Points, std::size_t Count, QRgb Rgb, bool Wide = false) const;
    // Sets each of the Count pixels at Points (widget coordinates) to the opaque colour of the
    // same index in Colors, where it lies inside the painter's clip: a picture kept from an
    // earlier paint, put back.
    void Pixels(const QPoint *Points, const QRgb *Colors, std::size_t Count) const;

private:
    uchar *FBits = nullptr;
    qsizetype FStride = 0;
    QPoint FOffset; // widget to image coordinates
    QRect FClip; // in image coordinates
    QRegion FSystemClip; // in image coordinates; empty: none
};
