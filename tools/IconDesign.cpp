#include "IconDesign.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Everything below is in the design's units.
constexpr double FrameLeft = 1.0, FrameTop = 3.0, FrameRight = 31.0, FrameBottom = 29.0;
constexpr double GridCentre = 15.5;
constexpr double CurveLeft = 3.0, CurveWidth = 26.0, CurveMiddle = 15.5, CurveAmplitude = 9.0;
constexpr double CurvePen = 1.5;

const QColor Black(0, 0, 0), White(255, 255, 255), Silver(192, 192, 192), Navy(0, 0, 128);

// A line of Width pixels whose edges fall on pixel borders, as near to Centre as may be.
double SnapLine(double Centre, double Width)
{
    return std::round(Centre - Width / 2.0) + Width / 2.0;
}

} // namespace

void IconDesign::Paint(QPainter &Painter, int Pixels, bool Snap)
{
    const double Scale = Pixels / Size;
    const auto Inward = [Snap](double Value, bool Up) {
        return !Snap ? Value : Up ? std::ceil(Value - 1e-9) : std::floor(Value + 1e-9);
    };
    const double Left = Inward(FrameLeft * Scale, true), Top = Inward(FrameTop * Scale, true);
    const double Right = Inward(FrameRight * Scale, false);
    const double Bottom = Inward(FrameBottom * Scale, false);
    const double Line = Snap ? std::max(1.0, std::round(Scale)) : 1.0;
    Painter.setRenderHint(QPainter::Antialiasing, true);

    // The frame as a black box with the white plot area inside, so its edges are whole pixels.
    const QRectF Inside(Left + Line, Top + Line, Right - Left - 2 * Line, Bottom - Top - 2 * Line);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Black);
    Painter.drawRect(QRectF(Left, Top, Right - Left, Bottom - Top));
    Painter.setBrush(White);
    Painter.drawRect(Inside);
    Painter.setPen(QPen(Silver, Line, Qt::DotLine, Qt::FlatCap));
    const double Middle = Snap ? SnapLine(GridCentre * Scale, Line) : GridCentre;
    Painter.drawLine(QPointF(Inside.left(), Middle), QPointF(Inside.right(), Middle));
    Painter.drawLine(QPointF(Middle, Inside.top()), QPointF(Middle, Inside.bottom()));
    Painter.setClipRect(Inside);

    // Square wave from its first three odd harmonics, two periods wide; a few points per pixel
    // keep it smooth at any size.
    const int Steps = 4 * static_cast<int>(std::ceil(CurveWidth * Scale));
    QPainterPath Curve;
    for (int Step = 0; Step <= Steps; ++Step) {
        const double t = Step * 4.0 * M_PI / Steps;
        const double y = std::sin(t) + std::sin(3 * t) / 3.0 + std::sin(5 * t) / 5.0;
        const QPointF Point((CurveLeft + CurveWidth * Step / Steps) * Scale,
            (CurveMiddle - CurveAmplitude * y) * Scale);
        if (Step == 0)
            Curve.moveTo(Point);
        else
            Curve.lineTo(Point);
    }
    Painter.setPen(
        QPen(Navy, std::max(1.0, CurvePen * Scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawPath(Curve);
}
