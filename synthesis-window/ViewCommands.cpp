#include "ViewCommands.h"

#include "CommandList.h"
#include "CurveStatistics.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "ScrollBar.h"
#include "SynthesisModel.h"

#include <QAction>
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

void TViewCommands::ShowHelp()
{
    if (!FHelp)
        FHelp = new TKeyboardHelp(FWindow);
    FHelp->SetCommands(FCommands.All());
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}
