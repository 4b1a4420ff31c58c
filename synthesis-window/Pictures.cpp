#include "Pictures.h"

#include "Colors.h"
#include "IconDesign.h"

#include <QPainter>
#include <QPolygon>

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
    QPixmap Icon(int(IconDesign::Size), int(IconDesign::Size));
    Icon.fill(Qt::transparent);
    QPainter Painter(&Icon);
    IconDesign::Paint(Painter, Icon.width(), true);
    return QIcon(Icon);
}
