#pragma once

#include "Colors.h"

#include <QFont>
#include <QRect>
#include <QScrollArea>

// A control that lays out its own text tells the form whether a font keeps that text inside it.
class TTextFit
{
public:
    virtual ~TTextFit() = default;
    virtual bool TextFits(const QFont &Font) const = 0;
};

// Where a window with the outer rectangle Frame opens on a screen whose free area is Available:
// moved the least distance that puts it inside, and no larger than Available. A frame that fits
// is returned unchanged.
QRect FitOnScreen(const QRect &Frame, const QRect &Available);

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
    // Width x Height, moved as FitOnScreen says where that would leave the screen's free area.
    // Where the window system reports a frame, the client area is what remains once the window
    // is shown; without one, frame and client area coincide. In Qt's logical pixels.
    void SetBounds(int Left, int Top, int Width, int Height);

    // Background of the client area.
    void SetColor(TColor Value);
    // Room above the client area for a bar (a menu bar) placed there by its owner; 0 at start.
    void SetViewportTop(int Height) { setViewportMargins(0, Height, 0, 0); }
    // The form's font, inherited by its controls. The family is looked up in fontconfig, then
    // (MS Sans Serif) in the file the platform ships it as. A family that is missing, or that
    // has bitmaps only and the screen's device pixel ratio is not 1, gives way to a scalable sans
    // serif at the largest size up to PixelHeight whose text fits every control (see TTextFit)
    // and, where the family is there, whose capitals are no taller than the family's; a missing
    // family is named on stderr once, with the package that provides it. The choice is
    // made again when the window moves to a screen of another ratio.
    void SetFormFont(const QString &Family, int PixelHeight, TColor Color);
    // Scale times the form font's pixel height, for a window whose content is drawn larger. Any
    // scale but 1 takes the scalable stand-in, as another device pixel ratio does, sized against
    // the controls as they are now (so scale their geometry first). 1 by default.
    void SetFontScale(qreal Scale);
    qreal FontScale() const { return FFontScale; }

    // The file tried for MS Sans Serif when fontconfig lacks it; tests pass an empty path to
    // start as on a machine without the font. Call before the first form sets its font.
    static void SetShippedFontFile(const QString &Path);

protected:
    // Call once the stored layout has created the controls on ClientArea(): takes over the
    // caption (windowTitle) and the bounds (dynamic properties Left, Top, Width, Height) stored on
    // the client area, and makes the scroll range cover every control.
    void LayoutLoaded();

    bool event(QEvent *Event) override;

private:
    // Shrinks the client area by the frame, once the window system has reported one.
    void FitOuterSize();
    // Sets the font that SetFormFont's rule gives at the current device pixel ratio.
    void ApplyFormFont();
    // Whether every caption keeps inside its control in Font.
    bool TextFitsControls(const QFont &Font) const;

    QWidget *FClientArea;
    QRect FBounds;
    bool FOuterSizeFitted = true;
    QString FFontFamily;
    int FFontPixelHeight = 0;
    qreal FFontRatio = 0.0; // the ratio the font was chosen for
    qreal FFontScale = 1.0;
};
