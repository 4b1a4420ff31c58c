/*
 * Puts target drawing and slider fitting behind two commands. Starting a drawing copies the
 * model's target into the FBefore members, so that must come before the layer begins; when the
 * layer reports Finished, the handler compares the model with the copy and, on a difference,
 * pushes a TTargetStep holding both states. Fitting is apart from this: it reads the target,
 * computes positions and requests them from the model with an undo text.
 */
#include "DrawingCommands.h"

#include "CommandList.h"
#include "DrawTargetLayer.h"
#include "FitToTarget.h"
#include "IdealLayer.h"
#include "ProgramInfo.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// The model's target, as a step restores it.
struct TTargetState
{
    // Read only while Samples is empty: Apply sets either the samples with their name or this
    // waveform, not both.
    int Waveform = 0;
    std::optional<TPeriod> Samples;
    QString Name;

    void Apply(TSynthesisModel &Model) const
    {
        if (Samples)
            Model.SetTargetSamples(*Samples, Name);
        else
            Model.SetTarget(TIdealWaveform(Waveform));
    }
};

// A kept drawing: undo brings back the target from before it, redo the drawn one.
class TTargetStep : public QUndoCommand
{
public:
    TTargetStep(TSynthesisModel &Model, TTargetState Before, TTargetState After)
        : QUndoCommand(TDrawingCommands::tr("Draw Target"))
        , FModel(Model)
        , FBefore(std::move(Before))
        , FAfter(std::move(After))
    { }

    void undo() override { FBefore.Apply(FModel); }
    void redo() override
    {
        // Pushed after the drawing has set it.
        if (FPushed)
            FAfter.Apply(FModel);
        // QUndoStack::push calls redo at once, while the model already holds the drawn target, so
        // that first call only sets the flag. Push, undo, redo thus applies: nothing, FBefore,
        // FAfter.
        FPushed = true;
    }

private:
    // A reference, so the model must outlive every step on the undo stack.
    TSynthesisModel &FModel;
    TTargetState FBefore;
    TTargetState FAfter;
    bool FPushed = false;
};

} // namespace

TDrawingCommands::TDrawingCommands(TSynthesisModel &Model, TPlotChart &Chart,
    TCommandList &Commands, TIdealLayer *Ideal, std::function<QUndoStack *()> UndoStack,
    QWidget *Window)
    : QObject(Window)
    , FModel(Model)
    , FUndoStack(std::move(UndoStack))
    , FWindow(Window)
    , FLayer(new TDrawTargetLayer(Model, Chart, this))
{
    setObjectName(QStringLiteral("DrawingCommands"));
    Commands.AddSeparator();
    QAction *Draw = Commands.Add(QStringLiteral("DrawTargetCommand"), tr("&Draw Target"),
        { QKeySequence(Qt::Key_D) }, [this] {
            // The same command ends a drawing under way. Returning here leaves the FBefore members
            // alone, so they still hold the target from before the drawing when Finished compares
            // it.
            if (FLayer->Drawing()) {
                FLayer->End();
                return;
            }
            FBeforeWaveform = FModel.Target();
            FBeforeSamples = FModel.TargetSamples();
            FBeforeName = FModel.TargetSamplesName();
            FLayer->Begin();
        });
    // The kept target is drawn dashed as any other; while the stroke is drawn it shows itself.
    connect(FLayer, &TDrawTargetLayer::Finished, this, [this, Ideal] {
        if (Ideal && FModel.TargetSamples())
            Ideal->SetShown(true);
        // With all three parts as they were no step is pushed, as its undo would change nothing.
        const bool Changed = FModel.TargetSamples() != FBeforeSamples
            || FModel.Target() != FBeforeWaveform || FModel.TargetSamplesName() != FBeforeName;
        // The stack is asked for now, not at construction. With no function, or when it gives
        // nullptr, the drawing stays but gets no undo step.
        if (QUndoStack *Stack = FUndoStack ? FUndoStack() : nullptr; Stack && Changed)
            Stack->push(new TTargetStep(FModel,
                TTargetState { FBeforeWaveform, FBeforeSamples, FBeforeName },
                TTargetState {
                    FModel.Target(), FModel.TargetSamples(), FModel.TargetSamplesName() }));
    });
    Draw->setCheckable(true);
    Draw->setToolTip(tr("Draw a target over the plot area with the pointer, or move a cursor "
                        "with the arrow keys and set points with Space; Enter ends, Escape "
                        "cancels"));
    // The check mark follows the layer's signal, not only the trigger that toggled it. setChecked
    // does not emit triggered, so the handler above does not run again.
    connect(FLayer, &TDrawTargetLayer::ShownChanged, Draw, &QAction::setChecked);
    QAction *Fit = Commands.Add(QStringLiteral("FitToTargetCommand"), tr("Fit Sliders to &Target"),
        { QKeySequence(Qt::SHIFT | Qt::Key_F) }, [this] { FitToTarget(); });
    Fit->setToolTip(tr("Set the sliders to the target's first harmonics, from a forward "
                       "transform of its 256 samples"));
}

bool TDrawingCommands::FitToTarget()
{
    // The target as the ideal layer draws it: the chosen one, or the stored waveform the
    // sliders hold.
    TPeriod Samples;
    if (FModel.TargetSamples() || FModel.Target() != iwNone) {
        Samples = FModel.TargetPeriod();
    } else {
        const TIdealWaveform Stored = StoredWaveform(FModel.Positions());
        if (Stored == iwNone) {
            // open() returns at once, so the box lives on the heap and deletes itself when closed;
            // false is returned while it is still on screen.
            auto *Box = new QMessageBox(QMessageBox::Information, QLatin1String(ProgramInfo::Title),
                tr("There is no target to fit: choose one in the Target menu or draw one."),
                QMessageBox::Ok, FWindow);
            Box->setObjectName(QStringLiteral("FitMessage"));
            Box->setAttribute(Qt::WA_DeleteOnClose);
            Box->open();
            return false;
        }
        // Samples count from 1 here: index 0 takes the phase of 1.0, the last index that of
        // Samples.size().
        for (std::size_t Sample = 0; Sample < Samples.size(); ++Sample)
            Samples[Sample] = IdealValue(Stored, SamplePhase(double(Sample) + 1.0));
    }
    // The :: picks the free function; inside the class the plain name finds this member, which
    // takes no arguments.
    const TFitResult Result = ::FitToTarget(Samples);
    //: Completes the undo command's text "Undo %1"
    FModel.RequestPositions(Result.Positions, tr("Fit to Target"));
    if (Result.AnyClipped()) {
        QStringList Names;
        for (int Index = 0; Index < Synthesis::SliderCount; ++Index)
            if (Result.Clipped[std::size_t(Index)])
                Names << TSynthesisModel::SliderName(Index);
        auto *Box = new QMessageBox(QMessageBox::Information, QLatin1String(ProgramInfo::Title),
            //: %1 lists slider names, as "x1 real part, x3 imaginary part"
            tr("The target goes beyond the sliders' range; these were set to their limits: %1.")
                .arg(QLocale().createSeparatedList(Names)),
            QMessageBox::Ok, FWindow);
        Box->setObjectName(QStringLiteral("FitMessage"));
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->open();
    }
    return true;
}
