/*
 * Connects the sound commands to a sound output that is created when the tone is first started and
 * kept until the window closes. Pitch and loudness are also held here, so a choice made while
 * there is no output is handed over once there is one. The play command's tick is what the user
 * asked for, FPlaying is what was reached, and stopping, failing and closing bring both back to
 * off. Each newly synthesised cycle goes to the running tone unless a played period stands in its
 * place.
 */
#include "SoundCommands.h"

#include "CommandList.h"
#include "ProgramInfo.h"
#include "SoundOutput.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

static_assert(std::tuple_size_v<TWavetable> == std::tuple_size_v<TPeriod>,
    "the tone plays one synthesised period");

TSoundCommands::TSoundCommands(TSynthesisModel &Model, TCommandList &Commands, QWidget *Window)
    : QObject(Window)
    , FModel(Model)
    , FWindow(Window)
    , FPitch(WavetableAudio::DefaultPitch)
{
    Commands.AddSeparator();
    FPlaySound = Commands.Add(QStringLiteral("PlaySoundAction"), tr("Play Sound"),
        { QKeySequence(Qt::Key_P) }, [this] { PlaySoundToggled(); });
    FPlaySound->setCheckable(true);

    // The command's own handler is empty; it is there to carry the submenu set below.
    QAction *PitchCommand = Commands.Add(QStringLiteral("PitchAction"), tr("Pitch"), {}, [] {});
    FPitchMenu = new QMenu(Window);
    auto *Choices = new QActionGroup(FPitchMenu);
    for (const double Hz : WavetableAudio::Pitches) {
        QAction *Choice = FPitchMenu->addAction(tr("%1 Hz").arg(Hz));
        // %1 formats the number without the user's locale, so the object name is the same in each
        // language: 262.5 would give Pitch262.5Action.
        Choice->setObjectName(QStringLiteral("Pitch%1Action").arg(Hz));
        Choice->setCheckable(true);
        // An exact comparison: the default starts ticked only if it equals a listed pitch to the
        // last bit.
        Choice->setChecked(Hz == FPitch);
        Choice->setProperty("remembered", true);
        Choices->addAction(Choice);
        // triggered is not emitted by setChecked, so code that merely ticks an entry does not
        // change FPitch.
        connect(Choice, &QAction::triggered, this, [this, Hz] { PitchChosen(Hz); });
    }
    PitchCommand->setMenu(FPitchMenu);

    QAction *LoudnessCommand
        = Commands.Add(QStringLiteral("LoudnessAction"), tr("Loudness"), {}, [] {});
    FLoudnessMenu = new QMenu(Window);
    auto *Loudnesses = new QActionGroup(FLoudnessMenu);
    const auto AddLoudness = [&](TLoudness Loudness, const QString &Name, const QString &Text) {
        QAction *Choice = FLoudnessMenu->addAction(Text);
        Choice->setObjectName(Name);
        Choice->setCheckable(true);
        Choice->setChecked(Loudness == FLoudness);
        Choice->setProperty("remembered", true);
        Loudnesses->addAction(Choice);
        // Loudness is captured by value because the connection outlives this constructor, whose
        // locals the outer lambda uses by reference.
        connect(Choice, &QAction::triggered, this, [this, Loudness] { LoudnessChosen(Loudness); });
    };
    AddLoudness(
        ldFollowsCurve, QStringLiteral("LoudnessFollowsCurveAction"), tr("Follows the Curve"));
    AddLoudness(ldEven, QStringLiteral("LoudnessEvenAction"), tr("Even"));
    LoudnessCommand->setMenu(FLoudnessMenu);

    connect(&Model, &TSynthesisModel::Synthesised, this, &TSoundCommands::FormSynthesised);
    Window->installEventFilter(this);
}

// Defined here, where TSoundOutput is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TSoundCommands::~TSoundCommands() = default;

bool TSoundCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FWindow && Event->type() == QEvent::Close) {
        // Dropping the output ends the tone; a later start finds none and creates a new one.
        FOutput.reset();
        FPlaySound->setChecked(false);
        SetPlaying(false);
    }
    return QObject::eventFilter(Watched, Event);
}

void TSoundCommands::PlaySoundToggled()
{
    if (!FPlaySound->isChecked()) {
        if (FOutput)
            FOutput->Stop();
        SetPlaying(false);
        return;
    }
    QString Error;
    if (!FOutput) {
        FOutput
            = CreateSoundOutput([this](const QString &Message) { OutputFailed(Message); }, &Error);
        // Set before Start, so the first sound already has the chosen loudness.
        if (FOutput)
            FOutput->SetLoudness(FLoudness);
    }
    if (FOutput)
        Error = FOutput->Start(FPlayedPeriod ? *FPlayedPeriod : FModel.Period(), FPitch);
    // Error is empty after a successful start; otherwise it holds the message of whichever step
    // failed, creating or starting.
    if (!Error.isEmpty()) {
        FPlaySound->setChecked(false);
        ShowMessage(Error);
        return;
    }
    SetPlaying(true);
}

void TSoundCommands::PitchChosen(double Hz)
{
    FPitch = Hz;
    if (FOutput)
        FOutput->SetFrequency(Hz);
}

void TSoundCommands::LoudnessChosen(TLoudness Loudness)
{
    FLoudness = Loudness;
    if (FOutput)
        FOutput->SetLoudness(Loudness);
}

void TSoundCommands::SetPlaying(bool Playing)
{
    // Keeps PlayingChanged to real changes: closing the window after a failure does not announce
    // false twice.
    if (Playing == FPlaying)
        return;
    FPlaying = Playing;
    emit PlayingChanged(Playing);
}

void TSoundCommands::FormSynthesised()
{
    if (FOutput && FPlaySound->isChecked() && !FPlayedPeriod)
        FOutput->SetTable(FModel.Period());
}

void TSoundCommands::SetPlayedPeriod(const std::optional<TPeriod> &Period)
{
    FPlayedPeriod = Period;
    // Without a period this hands over the model's current one at once, rather than waiting for
    // the next cycle.
    if (FOutput && FPlaySound->isChecked())
        FOutput->SetTable(FPlayedPeriod ? *FPlayedPeriod : FModel.Period());
}

void TSoundCommands::OutputFailed(const QString &Message)
{
    // FOutput is kept, so the next start tries the same output again.
    FPlaySound->setChecked(false);
    SetPlaying(false);
    ShowMessage(Message);
}

void TSoundCommands::ShowMessage(const QString &Message)
{
    // Window-modal and not waited for: the sound is gone, but nothing else needs to stop.
    auto *Box = new QMessageBox(QMessageBox::Warning,
        QCoreApplication::translate("ProgramInfo", ProgramInfo::Title), Message, QMessageBox::Ok,
        FWindow);
    Box->setObjectName(QStringLiteral("SoundMessage"));
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->open();
}
