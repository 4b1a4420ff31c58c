/*
 * Adds the commands that fit or restore the chart's zoom, open the help window and set the focused
 * slider to 0. The zoom commands act on the chart and do nothing without one. The help window is
 * created when first asked for; its list and notes are filled in again at each opening and when
 * the language changes, so they follow the current commands, worksheet and translation.
 */
#include "ViewCommands.h"

#include "CommandList.h"
#include "CurveStatistics.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"
#include "ToolWindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <utility>

// Commands is kept as a reference, not just used here: the help asks it for its list at each
// opening, and so includes commands added after this constructor has run.
TViewCommands::TViewCommands(TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands,
    const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QWidget *Window)
    : QObject(Window)
    , FModel(Model)
    , FChart(&Chart)
    , FCommands(Commands)
    , FSliders(Sliders)
    , FWindow(Window)
{
    setObjectName(QStringLiteral("ViewCommands"));
    Commands.AddSeparator();
    Commands.Add(QStringLiteral("FitCurveCommand"), tr("&Fit Curve"), { QKeySequence(Qt::Key_F) },
        [this] { FitCurve(); });
    Commands.Add(QStringLiteral("ResetZoomCommand"), tr("Reset &Zoom"), { QKeySequence(Qt::Key_Z) },
        [this] { ResetZoom(); });
    Commands.AddSeparator();
    // The platform's own help keys differ and may lack F1, which is then added; the test avoids
    // binding it twice.
    QList<QKeySequence> HelpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    if (!HelpKeys.contains(QKeySequence(Qt::Key_F1)))
        HelpKeys.append(QKeySequence(Qt::Key_F1));
    Commands.Add(QStringLiteral("HelpCommand"), tr("&Keyboard and Mouse Help"), HelpKeys,
        [this] { ShowHelp(); });
    // Not in the menu: it acts on the focused slider, which the menu would have to name.
    Commands.AddHidden(QStringLiteral("ZeroSlider"), tr("Focused slider to 0"),
        { QKeySequence(Qt::Key_0) }, [this] { ZeroFocusedSlider(); });
}

// Changes the vertical range alone, to suit what the chart shows now. It leaves the zoom as it is
// when there is no chart, no synthesised period or no extent to fit.
void TViewCommands::FitCurve()
{
    if (!FChart || !FModel.HasPeriod())
        return;
    double Min = 0.0;
    double Max = 0.0;
    if (!FChart->ShownExtentY(Min, Max))
        return;
    const TPlotRanges Now = FChart->Ranges();
    double Lo = 0.0;
    double Hi = 0.0;
    FitRange(Min, Max, Lo, Hi);
    // FitRange's result is taken as running upwards. If the axis is shown upside down, the ends
    // are exchanged to keep it so: with 2 to -2 on show, a fitted -1 to 1 is passed on as 1 to -1.
    if (Now.LoY > Now.HiY)
        std::swap(Lo, Hi);
    // The x range is passed back unchanged, so a horizontal zoom survives the fit.
    FChart->Zoom(TPlotRanges { Now.LoX, Now.HiX, Lo, Hi });
}

void TViewCommands::ResetZoom()
{
    if (FChart)
        FChart->RestoreZoom();
}

// Does nothing when the focus is outside the sliders.
void TViewCommands::ZeroFocusedSlider()
{
    for (TScrollBar *Slider : FSliders)
        if (Slider->hasFocus()) {
            // setValue emits valueChanged as a drag does, so whatever follows the sliders follows
            // this too; a slider already at 0 emits nothing.
            Slider->setValue(0);
            return;
        }
}

// The text repeats numbers that the code holds elsewhere, such as the 1.5 s of BuildUpStepMs and
// the 256 samples of a period, so a change there has to be made here as well. Sample 65, for
// example, is t = 2 pi 64 / 256 = pi / 2, a quarter of the period.
QString TViewCommands::HelpNotes()
{
    // One single source string for the translators: changing any character of it leaves existing
    // translations unmatched until they are updated. The literals are joined without a gap, so
    // each line needs its own space at the end, and \n closes a paragraph.
    return tr("The sum. The curve at sample x (t = 2 pi (x - 1) / 256) is f(t) = a0 + sum over "
              "k = 1..7 of (a_k cos kt + b_k sin kt), a_k and b_k the real (upper) and imaginary "
              "(lower) sliders of x_k divided by 100. In amplitude-phase form the k-th term is "
              "A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2), phi_k = atan2(b_k, a_k).\n"
              "Terms: Up to xN sums only x0 and x1 to xN; the other sliders keep their "
              "positions, look greyed and are left out of the curve, the harmonics, the readout, "
              "the tone, the exports and the formula. [ and ] take a term away or add one. Build "
              "Up adds one term every 1.5 s from x1 to all; any key or slider change stops it.\n"
              "Target: the waveform the ideal waveform, the RMS difference and the overshoot "
              "measure against; a preset's button chooses its own, choosing one by hand leaves "
              "the sliders as they are.\n"
              "RMS difference: the root of the mean of (f(t) - target(t))^2 over one continuous "
              "period, exact from the coefficients and the target's Fourier series.\n"
              "Overshoot (the Gibbs phenomenon), for a target with jumps: over the 256 samples "
              "of one period, the curve's largest excursion past the target's level next to a "
              "jump (up to half way to the next jump on each side), as a percentage of the "
              "jump's height.\n"
              "Formula: the non-zero terms in the sum with two decimals; Copy Formula puts it on "
              "the clipboard as text, LaTeX and MathML.\n"
              "Menu bar and values: Show Menu Bar lists the chart menu's commands under File, "
              "Edit, View, Sound and Help; Show Values writes each slider's position under it, "
              "the upper row the cos (real) parts, the lower the sin (imaginary) parts. With the "
              "harmonics shown, their names under the sliders take the curves' colours.\n"
              "Remembered: the aids, formula, pitch, loudness, values, menu bar, the file "
              "dialogs' folder and the tool windows' places come back at the next start, the "
              "sliders never; Restore Defaults returns them to a first start.\n"
              "Window size: Grow with Window lays the whole window out again at the largest "
              "scale that fits when it is larger than designed, centred; Full Screen does so on "
              "the whole screen (Escape leaves it); Larger, Smaller and Actual Size set a scale "
              "from 50% to 400% by hand. Presentation Style draws thicker lines, larger labels "
              "and strong slider thumbs for a class to follow.\n"
              "Axis Units: the x axis and the readout's x in samples (1 to 512), periods "
              "(t / 2 pi, 0 to 2) or degrees of the fundamental (0 to 720); sample 1 is t = 0. "
              "With the Spectrum window active, Copy Image and Export act on its stems.\n"

              "Draw Target (D): draw a wave over the plot area with the pointer, in pieces if "
              "you like; the columns not drawn are filled round the period. Or move the cross "
              "with the arrow keys, set points with Space and end with Enter; Escape cancels. "
              "Against a drawn target the RMS difference is the mean over the 256 samples (the "
              "continuous one to the target's own series). Fit Sliders to Target (Shift+F) sets "
              "the sliders from a forward transform of the target's samples.\n"
              "Challenge (G): match a hidden target with the sliders. Enter on a slider checks "
              "(solved within 2 of every position, or an RMS difference below 0.01); the RMS "
              "difference shows after the first Check. N: a new target; T (with sound): the "
              "target and the sum by turns; Escape leaves. --challenge L --seed S gives a class "
              "the same targets.");
}

// Needs FHelp to be set; both callers see to that.
void TViewCommands::FillHelp()
{
    FHelp->SetCommands(FCommands.All());
    // An open worksheet's notes come first: they are what its author wants read.
    const QString &Setup = FModel.SetupNotes();
    FHelp->SetNotes(Setup.isEmpty() ? HelpNotes() : Setup + QStringLiteral("\n\n") + HelpNotes());
}

bool TViewCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    // The notes are translated when they are fetched, so an open help window would keep the old
    // language unless filled again.
    if (Watched == FHelp && Event->type() == QEvent::LanguageChange)
        FillHelp();
    // The event is passed on, so the help window can still handle the language change itself.
    return QObject::eventFilter(Watched, Event);
}

void TViewCommands::ShowHelp()
{
    // Beside the window, and never over the chart.
    const QRect Chart
        = FChart ? QRect(FChart->mapToGlobal(QPoint(0, 0)), FChart->size()) : QRect();
    if (!FHelp) {
        // Created once and used again while FHelp is set, with FWindow as its parent.
        FHelp = new TKeyboardHelp(FWindow);
        FHelp->installEventFilter(this);
        // Sized before it is placed, so that PlaceBeside is given a window that has already taken
        // its preferred size.
        FHelp->adjustSize();
        PlaceBeside(*FHelp, FWindow->frameGeometry(), Chart);
    } else {
        // A help window that already exists takes this placement instead of being set beside the
        // window anew.
        PlaceOffChart(*FHelp, FWindow->frameGeometry(), Chart);
    }
    FillHelp();
    FHelp->show();
    // show does nothing for a window that is already visible, perhaps behind others; these two
    // calls bring it forward and give it the keyboard.
    FHelp->raise();
    FHelp->activateWindow();
}
