#include "Pictures.h"

#include "Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>

namespace {

constexpr TColor clTeal = 0x00808000;

} // namespace

QPixmap ExitGlyph()
{
    QPixmap Glyph(21, 21);
    Glyph.fill(Qt::transparent);
    QPainter Painter(&Glyph);
    // Hard pixel edges, as on a 16-colour bitmap.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(ColorToQColor(clBlack), 0));
    Painter.setBrush(ColorToQColor(clTeal));
    // The head's right angle sits at the tip (2, 18); the shaft leaves its long side at 45 degrees.
    const QPolygon Arrow({ QPoint(2, 18), QPoint(2, 8), QPoint(5, 11), QPoint(14, 2), QPoint(18, 6),
        QPoint(9, 15), QPoint(12, 18) });
    Painter.drawPolygon(Arrow);
    return Glyph;
}

QIcon ProgramIcon()
{
    QPixmap Icon(32, 32);
    Icon.fill(Qt::transparent);
    QPainter Painter(&Icon);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(ColorToQColor(clBlack), 0));
    Painter.setBrush(ColorToQColor(clWhite));
    Painter.drawRect(1, 3, 29, 25);
    Painter.setPen(QPen(ColorToQColor(clSilver), 0, Qt::DotLine));
    Painter.drawLine(2, 15, 29, 15);
    Painter.drawLine(15, 4, 15, 27);

    // Square wave from its first three odd harmonics, two periods wide.
    QPainterPath Curve;
    for (int x = 0; x <= 26; ++x) {
        const double t = x * 4.0 * M_PI / 26.0;
        const double y = std::sin(t) + std::sin(3 * t) / 3.0 + std::sin(5 * t) / 5.0;
        const QPointF Point(3.0 + x, 15.5 - 9.0 * y);
        if (x == 0)
            Curve.moveTo(Point);
        else
            Curve.lineTo(Point);
    }
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setPen(QPen(ColorToQColor(clNavy), 1.5));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Curve);
    return QIcon(Icon);
}
