#pragma once

#include "Colors.h"

#include <QRect>
#include <QScrollArea>

// A top-level window whose client area holds controls at fixed pixel positions. Resizing the
// window moves no control; when the window is smaller than the area its controls cover, scroll
// bars reach the rest.
class TForm : public QScrollArea
{
    Q_OBJECT

public:
    explicit TForm(QWidget *AOwner = nullptr);

    // Parent of the controls; control positions are relative to its top-left corner.
    QWidget *ClientArea() const { return FClientArea; }

    // Opens the window with its frame's top-left corner at (Left, Top) and the outer size
    // Width x Height. Where the window system reports a frame, the client area is what remains
    // once the window is shown; without one, frame and client area coincide.
    void SetBounds(int Left, int Top, int Width, int Height);

    // Background of the client area.
    void SetColor(TColor Value);
    // The form's font, inherited by its controls. A family the platform ships as a file is
    // registered on first use; a family that cannot be found falls back to the system's sans serif.
    void SetFormFont(const QString &Family, int PixelHeight, TColor Color);

protected:
    // Call once the stored layout has created the controls on ClientArea(): takes over the
    // caption (windowTitle) and the bounds (dynamic properties Left, Top, Width, Height) stored on
    // the client area, and makes the scroll range cover every control.
    void LayoutLoaded();

    bool event(QEvent *Event) override;

private:
    // Shrinks the client area by the frame, once the window system has reported one.
    void FitOuterSize();

    QWidget *FClientArea;
    QRect FBounds;
    bool FOuterSizeFitted = true;
};
