/*
 * Lets the user choose how many terms enter the sum, by menu, by key or by a timed build-up, and
 * shows the result on the sliders. Requests go to the model, and its TermsChanged signal updates
 * the ticks, veils and descriptions, whoever made the request. During a build-up a filter on the
 * whole application watches for keys; the timer and that filter are started and ended together.
 */
#include "TermsCommands.h"

#include "CommandList.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"
#include "TermsMask.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>

namespace {

// Laid over a slider out of the sum: washes it pale, as a disabled control looks, while the
// slider under it keeps the focus, the keys and the mouse.
class TOutOfSumVeil : public QWidget
{
public:
    explicit TOutOfSumVeil(QWidget *Slider)
        : QWidget(Slider)
    {
        setObjectName(QStringLiteral("OutOfSumVeil"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // A child is not told when its parent is resized, so the veil watches the slider's own
        // events.
        Slider->installEventFilter(this);
        setGeometry(Slider->rect());
        hide();
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The veil only looks on; the slider must still receive the event.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        QColor Wash = palette().color(QPalette::Window);
        // 150 of 255 lets about 41% of the slider show through: black under a window colour of 240
        // comes out near 141.
        Wash.setAlpha(150);
        Painter.fillRect(rect(), Wash);
    }
};

} // namespace

TTermsCommands::TTermsCommands(TSynthesisModel &Model, TCommandList &Commands,
    const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QWidget *Window)
    : QObject(Window)
    , FModel(Model)
    , FSliders(Sliders)
    , FGroup(new QActionGroup(this))
{
    setObjectName(QStringLiteral("TermsCommands"));
    for (std::size_t Index = 0; Index < FSliders.size(); ++Index) {
        // The original text is kept so that the suffix for terms out of the sum is added to it
        // afresh and does not pile up.
        FDescriptions[Index] = FSliders[Index]->accessibleDescription();
        FVeils[Index] = new TOutOfSumVeil(FSliders[Index]);
    }

    QMenu *Terms = Commands.AddSubmenu(QStringLiteral("TermsMenu"), tr("&Terms"));
    const auto AddTerms = [&](int UpTo, const QString &Name, const QString &Text) {
        QAction *Action = Commands.AddTo(Terms, Name, Text, {}, [this, UpTo] {
            // A choice made with the mouse passes the key filter by, so the build-up is stopped
            // here before the new request.
            StopBuildUp();
            FModel.RequestTerms(UpTo);
        });
        Action->setCheckable(true);
        FGroup->addAction(Action);
        FTermActions[std::size_t(UpTo)] = Action;
    };
    AddTerms(TermsMask::All, QStringLiteral("TermsAllCommand"), tr("All Terms"));
    Terms->addSeparator();
    for (int UpTo = TermsMask::None; UpTo < TermsMask::All; ++UpTo)
        AddTerms(UpTo, QStringLiteral("TermsUpTo%1Command").arg(UpTo), tr("Up to x%1").arg(UpTo));
    // Ticked by hand, as TermsChanged has not been connected yet.
    FTermActions[TermsMask::All]->setChecked(true);
    Terms->menuAction()->setToolTip(tr("Which terms enter the sum; the sliders keep their "
                                       "positions"));

    Commands.AddHidden(QStringLiteral("TermsFewerCommand"), tr("One term fewer in the sum"),
        { QKeySequence(Qt::Key_BracketLeft) }, [this] {
            StopBuildUp();
            FModel.RequestTerms(FModel.Terms() - 1);
        });
    Commands.AddHidden(QStringLiteral("TermsMoreCommand"), tr("One term more in the sum"),
        { QKeySequence(Qt::Key_BracketRight) }, [this] {
            StopBuildUp();
            FModel.RequestTerms(FModel.Terms() + 1);
        });
    QAction *BuildUp = Commands.Add(
        QStringLiteral("BuildUpCommand"), tr("&Build Up"), { QKeySequence(Qt::Key_B) }, [this] {
            // B pressed during a build-up has already stopped it in the event filter; without this
            // test the same press would start it again.
            if (!FJustStopped)
                StartBuildUp();
        });
    BuildUp->setToolTip(tr("Adds one term after another, from x1 to every term, one every "
                           "1.5 s; any key or slider change stops it"));

    FBuildUp.setInterval(BuildUpStepMs);
    connect(&FBuildUp, &QTimer::timeout, this, &TTermsCommands::BuildUpStep);
    connect(&Model, &TSynthesisModel::TermsChanged, this, &TTermsCommands::TermsChanged);
    // Catches changes made by mouse or by code, which the watch on keys would miss.
    for (TScrollBar *Slider : FSliders)
        connect(Slider, &QAbstractSlider::valueChanged, this, [this] {
            if (BuildingUp())
                StopBuildUp();
        });
}

// Counts 1 at once, then 2 to 6 on the next five ticks and 7 on the sixth, 9 s after the start.
// The requests before the last pass false, so they leave no undo steps.
void TTermsCommands::StartBuildUp()
{
    FModel.RequestTerms(1, false);
    FBuildUp.start();
    qApp->installEventFilter(this);
}

void TTermsCommands::BuildUpStep()
{
    if (!BuildingUp())
        return;
    const int Next = FModel.Terms() + 1;
    if (Next >= TermsMask::All) {
        // Ended before the last request, so BuildingUp() is already false for whatever reacts to
        // it.
        EndBuildUp();
        FModel.RequestTerms(TermsMask::All);
        return;
    }
    FModel.RequestTerms(Next, false);
}

void TTermsCommands::EndBuildUp()
{
    FBuildUp.stop();
    qApp->removeEventFilter(this);
}

void TTermsCommands::StopBuildUp()
{
    if (!BuildingUp())
        return;
    EndBuildUp();
    // The state it stopped at is one step.
    FModel.RequestTerms(FModel.Terms());
}

// Installed on the application, so it sees keys whichever widget has the focus. It returns false
// throughout: the key that stops the build-up still does its own work, so [ also takes a term
// away.
bool TTermsCommands::eventFilter(QObject *, QEvent *Event)
{
    if (!BuildingUp())
        return false;
    if (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) {
        const auto Key = static_cast<QKeyEvent *>(Event)->key();
        // A modifier alone is no key yet.
        if (Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt
            || Key == Qt::Key_Meta)
            return false;
        StopBuildUp();
        FJustStopped = true;
        // The flag lasts until the event loop runs again, long enough for the command of this same
        // key press to see it.
        QTimer::singleShot(0, this, [this] { FJustStopped = false; });
    }
    return false;
}

void TTermsCommands::TermsChanged(int UpTo)
{
    if (QAction *Action = FTermActions[std::size_t(TermsMask::Clamped(UpTo))])
        Action->setChecked(true);
    for (std::size_t Index = 0; Index < FSliders.size(); ++Index) {
        TScrollBar *Slider = FSliders[Index];
        // Index runs through both rows, the real parts at 0 to 7 and the imaginary at 8 to 15: up
        // to x2 leaves 0 to 2 and 8 to 10 without a veil.
        const bool InSum = TermsMask::SliderInSum(int(Index), UpTo);
        FVeils[Index]->setVisible(!InSum);
        Slider->setAccessibleDescription(
            InSum ? FDescriptions[Index] : FDescriptions[Index] + tr(" (not in the sum)"));
    }
}
