#include "ViewCommands.h"

#include "CommandList.h"
#include "CurveStatistics.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <utility>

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
    QList<QKeySequence> HelpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    if (!HelpKeys.contains(QKeySequence(Qt::Key_F1)))
        HelpKeys.append(QKeySequence(Qt::Key_F1));
    Commands.Add(QStringLiteral("HelpCommand"), tr("&Keyboard and Mouse Help"), HelpKeys,
        [this] { ShowHelp(); });
    // Not in the menu: it acts on the focused slider, which the menu would have to name.
    Commands.AddHidden(QStringLiteral("ZeroSlider"), tr("Focused slider to 0"),
        { QKeySequence(Qt::Key_0) }, [this] { ZeroFocusedSlider(); });
}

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
    if (Now.LoY > Now.HiY)
        std::swap(Lo, Hi);
    FChart->Zoom(TPlotRanges { Now.LoX, Now.HiX, Lo, Hi });
}

void TViewCommands::ResetZoom()
{
    if (FChart)
        FChart->RestoreZoom();
}

void TViewCommands::ZeroFocusedSlider()
{
    for (TScrollBar *Slider : FSliders)
        if (Slider->hasFocus()) {
            Slider->setValue(0);
            return;
        }
}

QString TViewCommands::HelpNotes()
{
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
              "the clipboard as text, LaTeX and MathML.");
}

void TViewCommands::FillHelp()
{
    FHelp->SetCommands(FCommands.All());
    // An open worksheet's notes come first: they are what its author wants read.
    const QString &Setup = FModel.SetupNotes();
    FHelp->SetNotes(Setup.isEmpty() ? HelpNotes() : Setup + QStringLiteral("\n\n") + HelpNotes());
}

bool TViewCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FHelp && Event->type() == QEvent::LanguageChange)
        FillHelp();
    return QObject::eventFilter(Watched, Event);
}

void TViewCommands::ShowHelp()
{
    if (!FHelp) {
        FHelp = new TKeyboardHelp(FWindow);
        FHelp->installEventFilter(this);
    }
    FillHelp();
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}
