#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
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

// The 32-bit image Painter's raster engine paints into (the backing store, a QPixmap, a QImage),
// with Offset the whole-pixel translation from the painter's coordinates to the image's; nullptr
// for another engine or device, another format, or a transform beyond such a translation.
const QImage *PaintedImage(QPainter &Painter, QPoint &Offset);

// Walks a segment along its major axis u from (U0, V0) to (U1, V1), ends included, and calls
// Put(U, V) with the minor coordinate nearest to the line, v(u) = V0 + floor((2 (u - U0)
// (V1 - V0) + Du) / (2 Du)): halves go to the larger v, so the pixels do not depend on the
// direction the segment is drawn in.
template <typename TPut> inline void WalkSegment(int U0, int V0, int U1, int V1, TPut &&Put)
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
}

// Walks every segment of the polyline Points[0 .. Count) moved by Offset along its own major
// axis and calls Put(X, Y, Steep) for each pixel, Steep for a mostly vertical segment; a single
// point is one pixel.
template <typename TPut> inline void WalkLine(QPoint A, QPoint B, TPut &&Put)
{
    if (std::abs(B.y() - A.y()) > std::abs(B.x() - A.x()))
        WalkSegment(A.y(), A.x(), B.y(), B.x(), [&](int U, int V) { Put(V, U, true); });
    else
        WalkSegment(A.x(), A.y(), B.x(), B.y(), [&](int U, int V) { Put(U, V, false); });
}

template <typename TPut>
inline void WalkPolyline(const QPoint *Points, std::size_t Count, QPoint Offset, TPut &&Put)
{
    QPoint A = Points[0] + Offset;
    if (Count == 1) // a segment shorter than a pixel still shows
        Put(A.x(), A.y(), false);
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        WalkLine(A, B, Put);
        A = B;
    }
}

// Sets the pixel (X, Y) and, for a wide line, the next one across the segment's major axis.
template <bool Wide, typename TSet> inline void PutLinePixel(int X, int Y, bool Steep, TSet &&Set)
{
    Set(X, Y);
    if (Wide) {
        if (Steep)
            Set(X + 1, Y);
        else
            Set(X, Y + 1);
    }
}

// Sets to Rgb the pixels WalkLine walks from A to B (image coordinates, every pixel inside the
// image), and for a wide line the next pixel across the major axis: WalkSegment's walk with the
// pixel's address carried along, as a harmonic's many short segments make most of a repaint.
template <bool Wide>
inline void SetLine(uchar *Bits, qsizetype Stride, QPoint A, QPoint B, quint32 Rgb)
{
    const qsizetype Row = Stride / qsizetype(sizeof(quint32));
    // A harmonic's segments mostly go at most one column across: a step to the next pixel, or a
    // run down one column that moves to the next one halfway.
    if (std::abs(B.x() - A.x()) <= 1) {
        if (B.y() < A.y())
            std::swap(A, B);
        const int Dx = B.x() - A.x();
        const int Dy = B.y() - A.y();
        quint32 *Pixel = reinterpret_cast<quint32 *>(Bits + A.y() * Stride) + A.x();
        if (Dy <= std::abs(Dx)) {
            // Both ends, and for a wide line the pixels below them.
            Pixel[0] = Rgb;
            if (Wide)
                Pixel[Row] = Rgb;
            if (Dx != 0 || Dy != 0) {
                quint32 *End = Pixel + Dy * Row + Dx;
                End[0] = Rgb;
                if (Wide)
                    End[Row] = Rgb;
            }
            return;
        }
        // Rows in A's column: all of them, or up to the middle (a tie goes to the larger x).
        const int First = Dx == 0 ? Dy + 1 : Dx > 0 ? (Dy + 1) / 2 : Dy / 2 + 1;
        const auto Run = [&](quint32 *Start, int Rows) {
            for (int I = 0; I < Rows; ++I, Start += Row) {
                Start[0] = Rgb;
                if (Wide)
                    Start[1] = Rgb;
            }
        };
        Run(Pixel, First);
        Run(Pixel + First * Row + Dx, Dy + 1 - First);
        return;
    }
    const bool Steep = std::abs(B.y() - A.y()) > std::abs(B.x() - A.x());
    if (Steep ? B.y() < A.y() : B.x() < A.x())
        std::swap(A, B);
    // Along the major axis and across it, in pixels of the image.
    const qsizetype Along = Steep ? Row : 1;
    const qsizetype Across = Steep ? 1 : Row;
    const int Du = Steep ? B.y() - A.y() : B.x() - A.x();
    const int Step = 2 * (Steep ? B.x() - A.x() : B.y() - A.y());
    const int Period = 2 * Du;
    int Remainder = Du;
    quint32 *Pixel = reinterpret_cast<quint32 *>(Bits + A.y() * Stride) + A.x();
    for (int U = 0;; ++U) {
        Pixel[0] = Rgb;
        if (Wide)
            Pixel[Across] = Rgb;
        if (U == Du)
            break;
        Remainder += Step;
        if (Remainder >= Period) {
            Remainder -= Period;
            Pixel += Across;
        } else if (Remainder < 0) {
            Remainder += Period;
            Pixel -= Across;
        }
        Pixel += Along;
    }
}

// Sets to Rgb the pixels of the polyline Points[0 .. Count) moved by Offset that lie in Clip, as
// WalkPolyline walks it; Wide sets the next pixel across each segment's major axis too. A
// segment wholly outside Clip is skipped and one wholly inside it set without a test per pixel:
// a repaint cut into several rectangles (by a child widget over the chart) walks the polyline
// once for each.
template <bool Wide>
inline void ClippedPolyline(uchar *Bits, qsizetype Stride, const QPoint *Points, std::size_t Count,
    const QPoint &Offset, const QRect &Clip, quint32 Rgb)
{
    const int Left = Clip.left();
    const int Top = Clip.top();
    const int Right = Clip.right();
    const int Bottom = Clip.bottom();
    const unsigned Width = unsigned(Clip.width());
    const unsigned Height = unsigned(Clip.height());
    const auto Set = [&](int X, int Y) {
        if (unsigned(X - Left) < Width && unsigned(Y - Top) < Height)
            reinterpret_cast<quint32 *>(Bits + Y * Stride)[X] = Rgb;
    };
    QPoint A = Points[0] + Offset;
    if (Count == 1) {
        PutLinePixel<Wide>(A.x(), A.y(), false, Set);
        return;
    }
    // A wide pixel reaches one further right or down.
    const int Reach = Wide ? 1 : 0;
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        const int MinX = std::min(A.x(), B.x());
        const int MaxX = std::max(A.x(), B.x()) + Reach;
        const int MinY = std::min(A.y(), B.y());
        const int MaxY = std::max(A.y(), B.y()) + Reach;
        if (MaxX >= Left && MinX <= Right && MaxY >= Top && MinY <= Bottom) {
            if (MinX >= Left && MaxX <= Right && MinY >= Top && MaxY <= Bottom)
                SetLine<Wide>(Bits, Stride, A, B, Rgb);
            else
                WalkLine(
                    A, B, [&](int X, int Y, bool Steep) { PutLinePixel<Wide>(X, Y, Steep, Set); });
        }
        A = B;
    }
}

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
