/*
 * Scales the form's controls, its font and the chart together, always working from rectangles
 * recorded once in the constructor. The hand scale, the grow switch, full screen and the form's
 * resize events all end in Apply, which chooses the factor and offset, places the controls, and
 * then sets the font and the chart. Apply finishes by passing the factor on to the tool windows,
 * which are scaled from the font each had when first seen. The FApplying flag stops events raised
 * by this work from starting it again. Construction has to wait until the controls have their
 * designed geometry.
 */
#include "WindowScale.h"

#include "CommandList.h"
#include "Form.h"
#include "PlotChart.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Within this of 1 a factor is 1: a window a pixel larger than its design stays as designed.
constexpr double ScaleEpsilon = 1e-6;
// What a window manager's frame and title bar add to a tool window, and a gap, at most.
constexpr QSize ToolFrameRoom(24, 48);

bool SameScale(double A, double B)
{
    return std::abs(A - B) < ScaleEpsilon;
}

} // namespace

TWindowScale::TWindowScale(TForm &Form, TPlotChart &Chart, TCommandList &Commands)
    : QObject(&Form)
    , FForm(Form)
    , FChart(&Chart)
{
    // Only the direct children are recorded, because a nested widget moves along with its parent.
    QWidget *Area = Form.ClientArea();
    QRect Extent;
    for (QWidget *Control : Area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *Button = qobject_cast<QAbstractButton *>(Control);
        FDesigned.push_back(
            { Control, Control->geometry(), Button ? Button->iconSize() : QSize() });
        // What is off at start (the slider values) grows with the rest but does not size it.
        if (!Control->isHidden())
            Extent |= Control->geometry();
    }
    // QRect::right() is left + width - 1, hence the added 1; the left margin is then repeated on
    // the right. Controls from x 10 to 589 give 589 + 1 + 10 = 600. A control starting left of 0
    // adds no margin.
    FContentSize = QSize(Extent.right() + 1 + std::max(0, Extent.left()),
        Extent.bottom() + 1 + std::max(0, Extent.top()));
    FDesignedMinimum = Area->minimumSize();
    // pixelSize() is not positive for a font set in points, and Apply tests for that.
    FDesignedFontPixels = Form.font().pixelSize();
    const QVariant Width = Area->property("Width");
    const QVariant Height = Area->property("Height");
    FDesignSize = Width.isValid() && Height.isValid() ? QSize(Width.toInt(), Height.toInt())
                                                      : FDesignedMinimum;

    Commands.AddSeparator();
    FGrowCommand = Commands.Add(QStringLiteral("GrowWithWindowCommand"), tr("&Grow with Window"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G) },
        [this] { SetGrowWithWindow(FGrowCommand->isChecked()); });
    FGrowCommand->setCheckable(true);
    // The settings keep what a teacher asks for once.
    FGrowCommand->setProperty("remembered", true);
    FFullScreenCommand = Commands.Add(QStringLiteral("FullScreenCommand"), tr("&Full Screen"),
        WithStandardKey(QKeySequence::FullScreen, { QKeySequence(Qt::Key_F11) }),
        [this] { SetFullScreen(FFullScreenCommand->isChecked()); });
    FFullScreenCommand->setCheckable(true);
    Commands.Add(QStringLiteral("ZoomInWindowCommand"), tr("&Larger"),
        WithStandardKey(QKeySequence::ZoomIn,
            { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) }),
        [this] { ZoomIn(); });
    Commands.Add(QStringLiteral("ZoomOutWindowCommand"), tr("S&maller"),
        WithStandardKey(QKeySequence::ZoomOut, { QKeySequence(Qt::CTRL | Qt::Key_Minus) }),
        [this] { ZoomOut(); });
    Commands.Add(QStringLiteral("ActualSizeCommand"), tr("&Actual Size"),
        { QKeySequence(Qt::CTRL | Qt::Key_0) }, [this] { ActualSize(); });
    // Escape belongs to other commands too; it leaves full screen only while there is one.
    FLeaveFullScreenCommand
        = Commands.AddHidden(QStringLiteral("LeaveFullScreenCommand"), tr("Leave full screen"),
            { QKeySequence(Qt::Key_Escape) }, [this] { SetFullScreen(false); });
    FLeaveFullScreenCommand->setEnabled(false);

    // Installed last, because the filter uses both full-screen actions without testing them for
    // null.
    Form.installEventFilter(this);
}

double TWindowScale::FitScale(const QSize &Area, const QSize &Design)
{
    // The 0 avoids a division by zero, and in Apply it never exceeds the hand scale, so the hand
    // scale stays in force.
    if (Design.isEmpty() || Area.isEmpty())
        return 0.0;
    // An area of 1200 x 900 and a design of 600 x 400 give 2.0 and 2.25; only the smaller, 2.0,
    // fits both ways.
    return std::min(double(Area.width()) / Design.width(), double(Area.height()) / Design.height());
}

QRect TWindowScale::ScaledRect(const QRect &Designed, double Scale, const QPoint &Offset)
{
    // Right and Bottom are the edges just past the control, not QRect::right(). Two controls at x
    // 0 to 33 and 33 to 66 scaled by 1.5 share the edge 49.5, which rounds to 50 for both;
    // rounding their widths instead would push the second one's end from 99 to 100.
    const int Left = int(std::lround(Designed.left() * Scale));
    const int Top = int(std::lround(Designed.top() * Scale));
    const int Right = int(std::lround((Designed.left() + Designed.width()) * Scale));
    const int Bottom = int(std::lround((Designed.top() + Designed.height()) * Scale));
    // A thin control can lose its whole width to rounding: left 1 and width 1 at 0.5 put both
    // edges at 1, so one pixel is kept.
    return QRect(Left, Top, std::max(1, Right - Left), std::max(1, Bottom - Top))
        .translated(Offset);
}

void TWindowScale::SetHandScale(double Value)
{
    // Clamping would let a NaN through, and the window size would then be computed from it.
    if (!std::isfinite(Value))
        return;
    Value = std::clamp(Value, SmallestHandScale, LargestHandScale);
    const bool Changed = !SameScale(Value, FHandScale);
    FHandScale = Value;
    // This runs even when the scale is unchanged, so ActualSize also brings a window resized by
    // hand back to its design size. FHandScale has to be set first, as the resize reads it.
    ResizeToHandScale();
    Apply();
    if (Changed)
        emit HandScaleChanged(FHandScale);
}

void TWindowScale::ZoomIn()
{
    // From 1.1 the quotient 4.4 goes down to 4 and up one step to 5, which is 1.25. The epsilon
    // keeps a quotient just under a whole number from repeating the present step.
    SetHandScale((std::floor(FHandScale / HandScaleStep + ScaleEpsilon) + 1) * HandScaleStep);
}

void TWindowScale::ZoomOut()
{
    // The mirror of ZoomIn: from 1.1 the quotient 4.4 goes up to 5 and back to 4, which is 1.0. At
    // 0.5 the result 0.25 is clamped to 0.5 again.
    SetHandScale((std::ceil(FHandScale / HandScaleStep - ScaleEpsilon) - 1) * HandScaleStep);
}

void TWindowScale::ActualSize()
{
    SetHandScale(1.0);
}

void TWindowScale::SetGrowWithWindow(bool Value)
{
    FGrowWithWindow = Value;
    if (FGrowCommand->isChecked() != Value)
        FGrowCommand->setChecked(Value);
    Apply();
}

bool TWindowScale::FullScreen() const
{
    return FForm.windowState().testFlag(Qt::WindowFullScreen);
}

void TWindowScale::SetFullScreen(bool Value)
{
    if (Value != FullScreen()) {
        if (Value) {
            // The whole state is kept, so that a window maximised before full screen comes back
            // maximised.
            FStateBeforeFullScreen = FForm.windowState();
            FForm.setWindowState(FForm.windowState() | Qt::WindowFullScreen);
        } else {
            FForm.setWindowState(FStateBeforeFullScreen & ~Qt::WindowFullScreen);
        }
    }
    // The window state event follows; offscreen it may not, so the commands are set here too.
    FFullScreenCommand->setChecked(FullScreen());
    FLeaveFullScreenCommand->setEnabled(FullScreen());
    Apply();
}

void TWindowScale::ResizeToHandScale()
{
    // In full screen the window keeps its size; the new hand scale still counts in Apply wherever
    // it exceeds the fit.
    if (FullScreen())
        return;
    if (FForm.windowState() & Qt::WindowMaximized)
        FForm.setWindowState(FForm.windowState() & ~Qt::WindowMaximized);
    const QSize Frame = FForm.isVisible() ? FForm.frameGeometry().size() - FForm.size() : QSize();
    QSize Outer(int(std::lround(FDesignSize.width() * FHandScale)),
        int(std::lround(FDesignSize.height() * FHandScale)));
    const QScreen *Screen = FForm.screen();
    const QRect Available = Screen ? Screen->availableGeometry() : QRect();
    if (!Available.isEmpty())
        Outer = Outer.boundedTo(Available.size());
    FForm.resize(Outer - Frame);
    const QRect Placed = FitOnScreen(QRect(FForm.frameGeometry().topLeft(), Outer), Available);
    if (Placed.topLeft() != FForm.frameGeometry().topLeft())
        FForm.move(Placed.topLeft());
}

void TWindowScale::Apply()
{
    if (FApplying)
        return;
    FApplying = true;
    double Scale = FHandScale;
    QPoint Offset;
    if (FGrowWithWindow || FullScreen()) {
        const QSize Area = FForm.size();
        const double Fit = FitScale(Area, FContentSize);
        // Growing only enlarges: a hand scale of 1.5 stays when the fit is 1.2. Content of 600 x
        // 400 in a window of 1300 x 800 fits at 2.0, becomes 1200 x 800 and is moved right by 50.
        if (Fit > Scale + ScaleEpsilon) {
            Scale = Fit;
            const QSize Content = ScaledRect(QRect(QPoint(), FContentSize), Scale, QPoint()).size();
            Offset = QPoint(std::max(0, (Area.width() - Content.width()) / 2),
                std::max(0, (Area.height() - Content.height()) / 2));
        }
    }
    // Made exactly 1, so that the comparisons with 1.0 below take the designed values without
    // rounding.
    if (SameScale(Scale, 1.0))
        Scale = 1.0;
    // The offset can change alone: widening a window whose height limits the fit moves the content
    // but leaves the scale.
    const bool Changed = !SameScale(Scale, FScale) || Offset != FOffset;
    if (Changed) {
        FScale = Scale;
        FOffset = Offset;
        QRect Extent;
        for (const TDesigned &Designed : FDesigned) {
            if (!Designed.Control)
                continue;
            const QRect Rect = Scale == 1.0 && Offset.isNull()
                ? Designed.Geometry
                : ScaledRect(Designed.Geometry, Scale, Offset);
            Designed.Control->setGeometry(Rect);
            if (auto *Button = qobject_cast<QAbstractButton *>(Designed.Control.data());
                Button && Designed.IconSize.isValid())
                Button->setIconSize(Scale == 1.0 ? Designed.IconSize : Designed.IconSize * Scale);
            Extent |= Rect;
        }
        FForm.ClientArea()->setMinimumSize(Scale == 1.0 && Offset.isNull()
                ? FDesignedMinimum
                : QSize(Extent.right() + 1, Extent.bottom() + 1));
        emit ControlsPlaced();
        // After the geometry: the stand-in font is sized against the controls as they are.
        FForm.SetFontScale(Scale);
        if (FChart) {
            // The chart scales its own text: it takes the form's family at the designed size,
            // and at 1 inherits the form's font again.
            QFont ChartFont;
            if (Scale != 1.0) {
                ChartFont = FForm.font();
                if (FDesignedFontPixels > 0)
                    ChartFont.setPixelSize(FDesignedFontPixels);
                else
                    ChartFont.setPointSizeF(ChartFont.pointSizeF() / Scale);
            }
            FChart->setFont(ChartFont);
            FChart->SetScale(Scale);
        }
    }
    // Needed without a change too, since a tool window may be new and the room beside the chart
    // shifts with the window.
    FollowToolWindows();
    // Cleared before ScaleChanged, so that a slot connected to it can ask for another scale and
    // have it applied.
    FApplying = false;
    if (Changed)
        emit ScaleChanged(FScale);
}

void TWindowScale::FollowToolWindows()
{
    for (QWidget *Child : FForm.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!Child->isWindow() || qobject_cast<QMenu *>(Child))
            continue;
        const auto Known = std::find_if(FFollowers.begin(), FFollowers.end(),
            [Child](const TFollower &Follower) { return Follower.Window == Child; });
        // The font is stored at first sight only. Read again after scaling, it would compound:
        // twice at 2 would make 4.
        if (Known == FFollowers.end())
            FFollowers.push_back({ Child, Child->font(), Child->sizeHint() });
    }
    // Destroyed windows go first, because ScaleFollower uses the pointer without testing it.
    FFollowers.erase(std::remove_if(FFollowers.begin(), FFollowers.end(),
                         [](const TFollower &Follower) { return !Follower.Window; }),
        FFollowers.end());
    for (TFollower &Follower : FFollowers)
        ScaleFollower(Follower);
}

void TWindowScale::ScaleFollower(TFollower &Follower) const
{
    QFont Font = Follower.Font;
    double Scale = FScale;
    // A window grows with its text: no larger than the widest strip the chart leaves free
    // beside it, frame included, so that it can open there.
    const QScreen *Screen = FForm.screen();
    if (Scale > 1.0 && FChart && Screen && !Follower.SizeHint.isEmpty()) {
        const QRect Available = Screen->availableGeometry();
        const QRect Chart(FChart->mapToGlobal(QPoint(0, 0)), FChart->size());
        // On a screen 1920 wide with the chart from 300 to 1300, the strips are 300 and 620 wide;
        // 620 - 24 leaves 596. A window with a hint 400 wide may then grow to 1.49 at most, if the
        // height allows it.
        const int Strip = std::max(Chart.left() - Available.left(),
                              Available.left() + Available.width() - Chart.left() - Chart.width())
            - ToolFrameRoom.width();
        const double Room = std::min(double(Strip) / Follower.SizeHint.width(),
            double(Available.height() - ToolFrameRoom.height()) / Follower.SizeHint.height());
        // The lower bound keeps a window at its built size even where the strip is too narrow for
        // it.
        Scale = std::clamp(Room, 1.0, Scale);
    }
    if (Scale != 1.0) {
        // Rounded down so that the text does not outgrow the room just worked out: 13 pixels at
        // 1.49 become 19.
        if (Font.pixelSize() > 0)
            Font.setPixelSize(std::max(1, int(std::floor(Font.pixelSize() * Scale))));
        else
            Font.setPointSizeF(Font.pointSizeF() * Scale);
    }
    if (Follower.Window->font() != Font)
        Follower.Window->setFont(Font);
}

bool TWindowScale::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == &FForm) {
        switch (Event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            Apply();
            break;
        case QEvent::WindowStateChange:
            // The window manager can change the state without SetFullScreen, so both commands are
            // set from the state itself.
            FFullScreenCommand->setChecked(FullScreen());
            FLeaveFullScreenCommand->setEnabled(FullScreen());
            Apply();
            break;
        case QEvent::ChildPolished:
            // A tool window is polished as it first shows: it takes the scale from then on.
            if (!FApplying)
                FollowToolWindows();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(Watched, Event);
}
