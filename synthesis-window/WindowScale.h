#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QAction;
class QWidget;
class TCommandList;
class TForm;
class TPlotChart;

// The content scale of the main window, for a projector or a high-DPI screen: every control of
// the form at its designed rectangle times the scale, the form font and the chart's rims, text
// and lines as well, so that everything is laid out and drawn at the larger size rather than
// magnified. The designed rectangles are read once, before any change, and every scale is
// taken from them, so that going back to 1 gives the designed window exactly.
//
// The scale in force is the hand scale (ZoomIn, ZoomOut, ActualSize; 1 at start) or, with Grow
// with Window on or in full screen, the largest at which the content fits the window when that
// is larger, centred. Adds Grow with Window, Full Screen, the three hand-scale commands and a
// hidden Escape that leaves full screen to Commands, after a separator.
class TWindowScale : public QObject
{
    Q_OBJECT

public:
    static constexpr double SmallestHandScale = 0.5;
    static constexpr double LargestHandScale = 4.0;
    static constexpr double HandScaleStep = 0.25;

    TWindowScale(TForm &Form, TPlotChart &Chart, TCommandList &Commands);

    // The scale the content is drawn at now.
    double Scale() const { return FScale; }
    // Where the scaled content's top-left corner is in the client area: (0, 0) but when grown
    // to fit and centred.
    QPoint Offset() const { return FOffset; }
    // The stored layout's window size, frame included: the hand scale's window is this times it.
    QSize DesignSize() const { return FDesignSize; }
    // What growing fits into the window and centres: the designed controls with, right and
    // below, the margins they keep left and above.
    QSize ContentSize() const { return FContentSize; }

    // The scale chosen by hand, clamped to SmallestHandScale .. LargestHandScale; setting it
    // resizes the window to the design size times it, within the screen's free area.
    double HandScale() const { return FHandScale; }
    void SetHandScale(double Value);
    // One step up or down, to the next multiple of HandScaleStep.
    void ZoomIn();
    void ZoomOut();
    // Hand scale 1 and the window at its design size.
    void ActualSize();

    bool GrowWithWindow() const { return FGrowWithWindow; }
    void SetGrowWithWindow(bool Value);
    bool FullScreen() const;
    void SetFullScreen(bool Value);

    // The largest factor at which Design fits into Area; 0 for an empty Design.
    static double FitScale(const QSize &Area, const QSize &Design);
    // Designed times Scale, moved by Offset; edges are rounded, so that controls that touch at
    // their design keep touching.
    static QRect ScaledRect(const QRect &Designed, double Scale, const QPoint &Offset);

signals:
    void HandScaleChanged(double Value);
    // After the controls, the fonts and the chart have taken Value.
    void ScaleChanged(double Value);
    // The controls have their scaled rectangles and the font is not yet fitted to them: what
    // is placed from the controls (the harmonics' names under the sliders) is placed now.
    void ControlsPlaced();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TDesigned
    {
        QPointer<QWidget> Control;
        QRect Geometry;
        QSize IconSize; // a button's; empty for other controls
    };
    struct TFollower
    {
        QPointer<QWidget> Window;
        QFont Font;
        QSize SizeHint; // with Font
    };

    // Takes the scale the current mode and window size ask for, when it differs.
    void Apply();
    // The tool windows of the form (its child windows other than menus), once each, with the
    // font they were built with; each gets that font times the scale, or less where a window
    // that large would find no room beside the chart on the screen.
    void FollowToolWindows();
    void ScaleFollower(TFollower &Follower) const;
    // The window's client size for the hand scale, within the screen's free area.
    void ResizeToHandScale();

    TForm &FForm;
    QPointer<TPlotChart> FChart;
    std::vector<TDesigned> FDesigned;
    std::vector<TFollower> FFollowers;
    QSize FDesignSize;
    QSize FContentSize;
    QSize FDesignedMinimum;
    int FDesignedFontPixels = 0; // the form font's, 0 for one in points
    double FScale = 1.0;
    QPoint FOffset;
    double FHandScale = 1.0;
    bool FGrowWithWindow = false;
    bool FApplying = false;
    Qt::WindowStates FStateBeforeFullScreen;
    QAction *FGrowCommand = nullptr;
    QAction *FFullScreenCommand = nullptr;
    QAction *FLeaveFullScreenCommand = nullptr;
};
