#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QtGlobal>

#include <cstddef>
#include <vector>

class QImage;
class QPainter;

// The chart's fast path for one-pixel lines: pixels set straight into a 32-bit image, without
// QPainter's line rasteriser. Compared with QPainter::drawLine (a cosmetic one-pixel pen, no
// antialiasing) on the same image: both set exactly one pixel in each column of a mostly
// horizontal segment (each row of a mostly vertical one), ends included, and it is one of the
// two pixels the line runs between. This writer takes the nearer one, and at a tie (the line
// exactly halfway) the one with the larger coordinate. QPainter leans the other way: where the
// two differ, QPainter's pixel is the one with the smaller coordinate, the line running halfway
// or more from it towards this writer's pixel (at ties always, elsewhere often, depending on the
// slope). A segment at exactly 45 degrees counts as mostly horizontal; there both agree.

// An unscaled 32-bit image to write into.
struct TRasterTarget
{
    uchar *Bits = nullptr;
    qsizetype Stride = 0;
    QPoint Offset; // from the caller's coordinates to the image's
    QRect Bounds; // of the image, intersected with the part being painted, in image coordinates
    QRegion SystemClip; // in image coordinates; empty: none
};

// The image Painter paints into, if this writer can write it directly: the raster engine on a
// 32-bit image (what the backing store, a QPixmap and a QImage are painted into), no clipping of
// the painter's own and at most a whole-pixel translation. Dirty is in the painter's coordinates.
bool FindRasterTarget(QPainter &Painter, const QRect &Dirty, TRasterTarget &Target);

// The whole of Image as a target, in image coordinates; false for an image that is not 32-bit.
bool ImageRasterTarget(QImage &Image, TRasterTarget &Target);

// Sets to Rgb the pixels of the polyline Points[0 .. Count) (caller's coordinates) that lie in
// Clip (image coordinates). Each segment includes both ends and takes, in each column of a
// mostly horizontal segment (each row of a mostly vertical one), the pixel nearest to the line,
// halves rounded towards larger coordinates, so that the pixels do not depend on the direction
// it is drawn in. A single point is set as a dot.
void RasterRun(const TRasterTarget &Target, const QRect &Clip, const QPoint *Points,
    std::size_t Count, quint32 Rgb);

// Adds Point to the polyline that starts at Pixels[First]: nothing if it repeats the last point,
// and in place of the last point if it goes on in the direction of the last step, which draws
// the same pixels with fewer segments. Returns true if the polyline got one more point.
// Inline: it runs once per point of every show.
inline bool AppendPolylinePoint(std::vector<QPoint> &Pixels, std::size_t First, QPoint Point)
{
    const std::size_t N = Pixels.size();
    if (N > First) {
        const QPoint Last = Pixels[N - 1];
        if (Point == Last)
            return false;
        if (N - First >= 2) {
            const QPoint Step = Last - Pixels[N - 2];
            const QPoint Next = Point - Last;
            if (Step.x() * Next.y() == Step.y() * Next.x()
                && Step.x() * Next.x() + Step.y() * Next.y() > 0) {
                Pixels[N - 1] = Point;
                return false;
            }
        }
    }
    Pixels.push_back(Point);
    return true;
}
