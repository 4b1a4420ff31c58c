#include "ToolWindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceBeside(QWidget &Window, const QRect &Frame)
{
    const QWidget *Owner = Window.parentWidget();
    const QScreen *Screen = Owner ? Owner->screen() : Window.screen();
    if (!Screen)
        return;
    constexpr int Gap = 8;
    // The frame is not known before the first show: allow for borders and a title bar.
    const QSize Outer = Window.sizeHint() + QSize(16, 40);
    const QRect Available = Screen->availableGeometry();
    const int Top = std::clamp(Frame.top(), Available.top(),
        std::max(Available.top(), Available.bottom() - Outer.height()));
    const int Right = Frame.left() + Frame.width() + Gap;
    if (Right + Outer.width() <= Available.left() + Available.width())
        Window.move(Right, Top);
    else if (Frame.left() - Gap - Outer.width() >= Available.left())
        Window.move(Frame.left() - Gap - Outer.width(), Top);
}
