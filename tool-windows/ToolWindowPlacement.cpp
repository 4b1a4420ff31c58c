#include "ToolWindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Between the main window's frame and a tool window beside it.
constexpr int Gap = 8;

} // namespace

std::optional<QPoint> ToolWindowPosition(
    const QSize &Outer, const QRect &Frame, const QRect &Keep, const QRect &Available)
{
    if (Available.isEmpty())
        return std::nullopt;
    const int Top = std::clamp(Frame.top(), Available.top(),
        std::max(Available.top(), Available.bottom() - Outer.height()));
    const int Right = Frame.left() + Frame.width() + Gap;
    if (Right + Outer.width() <= Available.left() + Available.width())
        return QPoint(Right, Top);
    if (Frame.left() - Gap - Outer.width() >= Available.left())
        return QPoint(Frame.left() - Gap - Outer.width(), Top);

    // The frame leaves no room beside it: the screen's edges, where the chart is not.
    const QRect Clear = Keep.isEmpty() ? Frame : Keep;
    const int RightEdge = Available.left() + Available.width() - Outer.width();
    const int BottomEdge = Available.top() + Available.height() - Outer.height();
    const int Middle
        = std::clamp(Clear.top(), Available.top(), std::max(Available.top(), BottomEdge));
    const int Centre
        = std::clamp(Clear.left(), Available.left(), std::max(Available.left(), RightEdge));
    const QPoint Candidates[] = { { RightEdge, Middle }, { Available.left(), Middle },
        { Centre, BottomEdge }, { Centre, Available.top() } };
    for (const QPoint &Candidate : Candidates) {
        const QRect Placed(Candidate, Outer);
        if (Available.contains(Placed) && !Placed.intersects(Clear))
            return Candidate;
    }
    // Corners, which the edges' middles may miss when the chart is off-centre.
    const QPoint Corners[] = { { RightEdge, Available.top() }, { RightEdge, BottomEdge },
        { Available.left(), Available.top() }, { Available.left(), BottomEdge } };
    for (const QPoint &Corner : Corners) {
        const QRect Placed(Corner, Outer);
        if (Available.contains(Placed) && !Placed.intersects(Clear))
            return Corner;
    }
    return std::nullopt;
}

namespace {

// Moves Window, of the outer size Outer, as ToolWindowPosition says.
void PlaceSized(QWidget &Window, const QSize &Outer, const QRect &Frame, const QRect &Keep)
{
    const QWidget *Owner = Window.parentWidget();
    const QScreen *Screen = Owner ? Owner->screen() : Window.screen();
    if (!Screen)
        return;
    if (const std::optional<QPoint> Place
        = ToolWindowPosition(Outer, Frame, Keep, Screen->availableGeometry()))
        Window.move(*Place);
}

} // namespace

void PlaceBeside(QWidget &Window, const QRect &Frame, const QRect &Keep)
{
    // Its font, and with it its size, may follow the main window's once polished.
    Window.ensurePolished();
    // The frame is not known before the first show: allow for borders and a title bar.
    PlaceSized(Window, Window.sizeHint() + QSize(16, 40), Frame, Keep);
}

void PlaceOffChart(QWidget &Window, const QRect &Frame, const QRect &Keep)
{
    // Shown before, it has its size and frame.
    if (!Window.isVisible() && Window.frameGeometry().intersects(Keep.isEmpty() ? Frame : Keep))
        PlaceSized(Window, Window.frameGeometry().size(), Frame, Keep);
}
