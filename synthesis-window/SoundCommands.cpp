#include "SoundCommands.h"

#include "Fourier.h"
#include "ProgramInfo.h"
#include "SoundOutput.h"
#include "umainfrm.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>

TWavetable SynthesisedPeriod(const TFastFourier &Fourier)
{
    TWavetable Table;
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
        Table[Index] = Fourier.GetRealPart(static_cast<std::int16_t>(Index + 1));
    return Table;
}

TSoundCommands::TSoundCommands(TForm1 *Form)
    : QObject(Form)
    , FForm(Form)
    , FPitch(WavetableAudio::DefaultPitch)
{
    if (!Form->Commands().isEmpty())
        Form->AddCommandSeparator();
    FPlaySound = Form->AddCommand(
        tr("Play Sound"), { QKeySequence(Qt::Key_P) }, [this] { PlaySoundToggled(); });
    FPlaySound->setObjectName(QStringLiteral("PlaySoundAction"));
    FPlaySound->setCheckable(true);

    QAction *PitchCommand = Form->AddCommand(tr("Pitch"), {}, [] {});
    PitchCommand->setObjectName(QStringLiteral("PitchAction"));
    FPitchMenu = new QMenu(Form);
    auto *Choices = new QActionGroup(FPitchMenu);
    for (const double Hz : WavetableAudio::Pitches) {
        QAction *Choice = FPitchMenu->addAction(tr("%1 Hz").arg(Hz));
        Choice->setObjectName(QStringLiteral("Pitch%1Action").arg(Hz));
        Choice->setCheckable(true);
        Choice->setChecked(Hz == FPitch);
        Choices->addAction(Choice);
        connect(Choice, &QAction::triggered, this, [this, Hz] { PitchChosen(Hz); });
    }
    PitchCommand->setMenu(FPitchMenu);

    connect(Form, &TForm1::Synthesised, this, &TSoundCommands::FormSynthesised);
    Form->installEventFilter(this);
}

TSoundCommands::~TSoundCommands() = default;

bool TSoundCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FForm && Event->type() == QEvent::Close)
        FOutput.reset();
    return QObject::eventFilter(Watched, Event);
}

void TSoundCommands::PlaySoundToggled()
{
    if (!FPlaySound->isChecked()) {
        if (FOutput)
            FOutput->Stop();
        return;
    }
    QString Error;
    if (!FOutput)
        FOutput
            = CreateSoundOutput([this](const QString &Message) { OutputFailed(Message); }, &Error);
    if (FOutput)
        Error = FOutput->Start(SynthesisedPeriod(*FForm->FastFourier1), FPitch);
    if (!Error.isEmpty()) {
        FPlaySound->setChecked(false);
        ShowMessage(Error);
    }
}

void TSoundCommands::PitchChosen(double Hz)
{
    FPitch = Hz;
    if (FOutput)
        FOutput->SetFrequency(Hz);
}

void TSoundCommands::FormSynthesised()
{
    if (FOutput && FPlaySound->isChecked())
        FOutput->SetTable(SynthesisedPeriod(*FForm->FastFourier1));
}

void TSoundCommands::OutputFailed(const QString &Message)
{
    FPlaySound->setChecked(false);
    ShowMessage(Message);
}

void TSoundCommands::ShowMessage(const QString &Message)
{
    // Window-modal and not waited for: the sound is gone, but nothing else needs to stop.
    auto *Box = new QMessageBox(
        QMessageBox::Warning, QLatin1String(ProgramInfo::Title), Message, QMessageBox::Ok, FForm);
    Box->setObjectName(QStringLiteral("SoundMessage"));
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->open();
}
