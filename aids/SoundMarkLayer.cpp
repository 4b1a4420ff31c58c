#include "SoundMarkLayer.h"

#include "PlotChart.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int MarkInset = 4; // pixels between the plot area's frame and the mark
constexpr int MarkWidth = 16;
constexpr int MarkHeight = 13;

} // namespace

TSoundMarkLayer::TSoundMarkLayer(TPlotChart &Chart, QObject *Parent)
    : TAidLayer(Chart, 2, Parent)
{
    setObjectName(QStringLiteral("SoundMarkLayer"));
}

QRect TSoundMarkLayer::MarkRect(const QRect &PlotArea)
{
    return QRect(PlotArea.left() + MarkInset, PlotArea.top() + MarkInset, MarkWidth, MarkHeight);
}

QColor TSoundMarkLayer::Color()
{
    return QColor(0x40, 0x40, 0x40);
}

void TSoundMarkLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &, const TScaleMap &, const QRect &PlotArea)
{
    const QRect Mark = MarkRect(PlotArea);
    const int L = Mark.left();
    const int T = Mark.top();
    const int Mid = T + MarkHeight / 2;
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // At the chart's scale the mark and its inset grow around the plot area's corner.
    const double Scale = Chart() ? Chart()->Scale() : 1.0;
    if (Scale != 1.0) {
        Painter.translate(PlotArea.topLeft());
        Painter.scale(Scale, Scale);
        Painter.translate(-PlotArea.topLeft());
        Painter.setRenderHint(QPainter::Antialiasing, true);
    }
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Color());
    // The magnet and the cone opening to the right, then two short waves in front of it.
    const QPolygon Speaker({ QPoint(L, Mid - 2), QPoint(L + 3, Mid - 2), QPoint(L + 8, T),
        QPoint(L + 8, T + MarkHeight - 1), QPoint(L + 3, Mid + 2), QPoint(L, Mid + 2) });
    Painter.drawPolygon(Speaker);
    Painter.setPen(QPen(Color(), 1));
    Painter.drawLine(L + 11, Mid - 2, L + 11, Mid + 2);
    Painter.drawLine(L + 14, Mid - 5, L + 14, Mid + 5);
}
