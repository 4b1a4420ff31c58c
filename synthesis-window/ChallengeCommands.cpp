/*
 * Runs a matching game in the window: a target curve is built from sixteen slider positions, and
 * the student moves the sliders until the sum fits it. Start saves the user's own target and calls
 * NewTarget, which appends a row to FResults; Check, Hint and ShowAnswer then work on that last
 * row, and Leave puts the saved target back. CloseTarget must run before a row is appended,
 * because it writes the elapsed time into the last one. NewTarget, Check, ShowAnswer and Leave
 * call UpdateStatus, which keeps the title, the chart's description and the StatusChanged
 * listeners in step.
 */
#include "ChallengeCommands.h"

#include "AidLayer.h"
#include "Application.h"
#include "ChallengeTargets.h"
#include "CommandList.h"
#include "HarmonicLabel.h"
#include "IdealLayer.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "ReadoutLayer.h"
#include "SafeFile.h"
#include "ScrollBar.h"
#include "SoundCommands.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// The hint on the chart: the target's term of the column a hint points at, dotted.
class TChallengeHintLayer : public TAidLayer
{
public:
    TChallengeHintLayer(TPlotChart &Chart, QObject *Parent)
        : TAidLayer(Chart, -2, Parent)
    {
        setObjectName(QStringLiteral("ChallengeHintLayer"));
        // Room for the polyline is taken once; PaintLayer clears and refills the vector, which
        // keeps its capacity between repaints.
        FPoints.reserve(Synthesis::DrawnPoints);
    }

    // The term is stored even while the layer is hidden, without asking for a repaint; Hint
    // therefore sets the term first and shows the layer after it.
    void SetTerm(const TPeriod &Term)
    {
        FTerm = Term;
        if (Shown() && Chart())
            Chart()->LayersChanged();
    }

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &) override
    {
        FPoints.clear();
        // Samples count from 1 while FTerm counts from 0 and holds a single period, so S - 1 is
        // wrapped: sample 1 reads FTerm[0], and sample TransformLength + 1 reads FTerm[0] again,
        // which repeats the term across the drawn width.
        for (int S = 1; S <= Synthesis::DrawnPoints; ++S)
            FPoints.emplace_back(X.Transform(double(S)),
                Y.Transform(FTerm[std::size_t(S - 1) % Synthesis::TransformLength]));
        Painter.setRenderHint(QPainter::Antialiasing, Chart() && Chart()->DrawsSmooth(Painter));
        Painter.setPen(QPen(QColor(0xD0, 0x40, 0x00),
            Chart() ? Chart()->LineWidthFor(1.0, 2.0) : 1.0, Qt::DotLine));
        Painter.drawPolyline(FPoints.data(), int(FPoints.size()));
    }

private:
    TPeriod FTerm {};
    std::vector<QPointF> FPoints;
};

namespace {

// The x0 imaginary slider adds nothing to the curve; the solved rule leaves it out.
constexpr std::size_t X0Imaginary = Synthesis::TermCount;

} // namespace

// Rows keep the order of Results, and an empty vector gives the header line alone. The header and
// the row loop must list the same columns in the same order.
QByteArray ChallengeResultsCsv(const std::vector<TChallengeResult> &Results)
{
    // Fixed names and the C locale's numbers, whatever the language: a class's files merge.
    QByteArray Out = "seed,level,index";
    // The first half of the positions is the real parts, the second half the imaginary ones. With
    // eight terms, index 3 gives x3_real and index 11 gives x3_imaginary, since 11 % 8 is 3.
    for (int Index = 0; Index < Synthesis::SliderCount; ++Index)
        Out += QByteArray(",x") + QByteArray::number(Index % Synthesis::TermCount)
            + (Index < Synthesis::TermCount ? "_real" : "_imaginary");
    Out += ",attempts,seconds,hints,shown_answer,solved\n";
    for (const TChallengeResult &Row : Results) {
        Out += QByteArray::number(quint64(Row.Seed)) + ',' + QByteArray::number(Row.Level) + ','
            + QByteArray::number(Row.Index);
        for (std::int16_t Position : Row.Target)
            Out += ',' + QByteArray::number(Position);
        // Seconds get one decimal with a point, so 83.46 is written as 83.5; the two flags are
        // written as 1 or 0.
        Out += ',' + QByteArray::number(Row.Attempts) + ','
            + QByteArray::number(Row.Seconds, 'f', 1) + ',' + QByteArray::number(Row.Hints) + ','
            + (Row.ShownAnswer ? "1" : "0") + ',' + (Row.Solved ? "1" : "0") + '\n';
    }
    return Out;
}

// Label, Ideal, Readout and Sound may be null, and their uses test for it. Window must exist: it
// is the parent, and the title is set on it untested. Model and Chart are held by reference and
// have to outlive this object.
TChallengeCommands::TChallengeCommands(TSynthesisModel &Model, TPlotChart &Chart,
    TCommandList &Commands, THarmonicLabel *Label, TIdealLayer *Ideal, TReadoutLayer *Readout,
    TSoundCommands *Sound, QWidget *Window)
    : QObject(Window)
    , FModel(Model)
    , FChart(Chart)
    , FLabel(Label)
    , FIdeal(Ideal)
    , FReadout(Readout)
    , FSound(Sound)
    , FWindow(Window)
    , FHintLayer(new TChallengeHintLayer(Chart, this))
{
    setObjectName(QStringLiteral("ChallengeCommands"));
    QMenu *Menu = Commands.AddSubmenu(QStringLiteral("ChallengeMenu"), tr("&Challenge"));
    Menu->menuAction()->setToolTip(
        tr("Match a hidden target with the sliders; G starts level 1 and leaves again"));
    auto *Group = new QActionGroup(this);
    // Level 1 goes to index 0 of FLevelActions, the mapping UpdateCommands uses to tick the
    // current level. The array has five places, so LastLevel cannot grow without it.
    for (int Level = Challenge::FirstLevel; Level <= Challenge::LastLevel; ++Level) {
        QAction *Action = Commands.AddTo(Menu, QStringLiteral("ChallengeLevel%1Command").arg(Level),
            //: A challenge's level, 1 to 5
            tr("Level %1").arg(Level), {}, [this, Level] { Start(Level); });
        Action->setCheckable(true);
        Group->addAction(Action);
        FLevelActions[std::size_t(Level - 1)] = Action;
    }
    Menu->addSeparator();
    FNewTarget = Commands.AddTo(Menu, QStringLiteral("ChallengeNewTargetCommand"),
        tr("&New Target"), { QKeySequence(Qt::Key_N) }, [this] { NewTarget(); });
    FCheck = Commands.AddTo(
        Menu, QStringLiteral("ChallengeCheckCommand"), tr("C&heck"), {}, [this] { Check(); });
    FHint = Commands.AddTo(
        Menu, QStringLiteral("ChallengeHintCommand"), tr("H&int"), {}, [this] { Hint(); });
    FShowAnswer = Commands.AddTo(Menu, QStringLiteral("ChallengeShowAnswerCommand"),
        tr("Show &Answer"), {}, [this] { ShowAnswer(); });
    FListen = Commands.AddTo(Menu, QStringLiteral("ChallengeListenCommand"),
        tr("&Listen: Target and Sum by Turns"), { QKeySequence(Qt::Key_T) },
        [this] { Listen(FListen->isChecked()); });
    FListen->setCheckable(true);
    // Escape and Enter are no shortcuts: the buttons and the other windows keep theirs, and the
    // challenge takes them only while it is on (see eventFilter).
    FLeave = Commands.AddTo(Menu, QStringLiteral("ChallengeLeaveCommand"), tr("&Leave Challenge"),
        {}, [this] { Leave(); });
    FLeave->setToolTip(tr("Escape"));
    FCheck->setToolTip(tr("Enter on a slider"));
    Menu->addSeparator();
    Commands.AddTo(
        Menu, QStringLiteral("ChallengeSeedCommand"), tr("&Seed..."), {}, [this] { SeedDialog(); });
    FSaveResults = Commands.AddTo(Menu, QStringLiteral("ChallengeSaveResultsCommand"),
        tr("Sa&ve Results..."), { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R) },
        [this] { SaveResultsDialog(); });
    Commands.AddHidden(QStringLiteral("ChallengeCommand"),
        tr("Start a challenge at level 1, or leave it"), { QKeySequence(Qt::Key_G) }, [this] {
            if (FActive)
                Leave();
            else
                Start(Challenge::FirstLevel);
        });
    FListenTimer.setInterval(ListenMs);
    connect(&FListenTimer, &QTimer::timeout, this, &TChallengeCommands::ListenTick);
    if (FSound)
        connect(FSound, &TSoundCommands::PlayingChanged, this, [this](bool Playing) {
            // Sound that stops by any other route ends the turns too; otherwise the timer would go
            // on switching periods with nothing playing. setChecked emits no triggered signal, so
            // Listen has to be called as well.
            if (!Playing && FListen->isChecked()) {
                FListen->setChecked(false);
                Listen(false);
            }
        });
    // Whoever sets the window's title, the challenge's state stays at its end.
    connect(Window, &QWidget::windowTitleChanged, this, [this](const QString &Title) {
        // The title set below emits this same signal again, and FSettingTitle makes the nested
        // call return at once.
        if (FSettingTitle || FTitleSuffix.isEmpty() || Title.endsWith(FTitleSuffix))
            return;
        FSettingTitle = true;
        FWindow->setWindowTitle(Title + FTitleSuffix);
        FSettingTitle = false;
    });
    UpdateCommands();
}

// Leave is not called here, so the saved target and the title are not restored; only the timer and
// the application-wide filter are taken down.
TChallengeCommands::~TChallengeCommands()
{
    FListenTimer.stop();
    if (FActive)
        qApp->removeEventFilter(this);
}

// The filter sits on the application and so sees key presses for every widget. Returning true
// swallows the key, false lets it go on to its widget.
bool TChallengeCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!FActive || Event->type() != QEvent::KeyPress)
        return false;
    auto *Widget = qobject_cast<QWidget *>(Watched);
    // Keys for other windows pass through, and so do keys while a dialog or menu is open: Escape
    // then closes the message box or menu and does not also end the challenge.
    if (!Widget || Widget->window() != FWindow || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return false;
    const auto *Key = static_cast<QKeyEvent *>(Event);
    // Enter on the number pad arrives with KeypadModifier set, so that one is allowed; Ctrl, Shift
    // or Alt with the key leaves it alone.
    if (Key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (Key->key() == Qt::Key_Escape) {
        Guarded([this] { Leave(); });
        return true;
    }
    if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter)
        && qobject_cast<TScrollBar *>(Widget)) {
        Guarded([this] { Check(); });
        return true;
    }
    return false;
}

QString TChallengeCommands::Status() const
{
    if (!FActive)
        return QString();
    // The count runs over all rows in FResults. Start does not clear them, so targets solved at an
    // earlier level, or before a restart, are counted too.
    const auto Solved = std::count_if(
        FResults.begin(), FResults.end(), [](const TChallengeResult &Row) { return Row.Solved; });
    //: The window title's end while a challenge is on: level, target number, targets solved
    return tr("Challenge level %1, target %2, solved %3")
        .arg(QLocale().toString(FLevel), QLocale().toString(FIndex),
            QLocale().toString(qlonglong(Solved)));
}

// The old suffix is cut off before the new one goes on, or the title would grow with each target.
// When the challenge is off, Status is empty and only the cut remains, which gives the window its
// plain title back.
void TChallengeCommands::UpdateStatus()
{
    const QString Text = Status();
    QString Title = FWindow->windowTitle();
    if (!FTitleSuffix.isEmpty() && Title.endsWith(FTitleSuffix))
        Title.chop(FTitleSuffix.size());
    FTitleSuffix = Text.isEmpty() ? QString() : QStringLiteral(" - ") + Text;
    FSettingTitle = true;
    FWindow->setWindowTitle(Title + FTitleSuffix);
    FSettingTitle = false;
    FChart.SetDescriptionStatus(Text.isEmpty() ? Text : Text + QLatin1Char('.'));
    emit StatusChanged(Text);
}

void TChallengeCommands::UpdateCommands()
{
    for (QAction *Action : { FNewTarget, FCheck, FHint, FShowAnswer, FLeave, FListen })
        Action->setEnabled(FActive);
    // Results outlive the challenge, so they can still be saved after Leave.
    FSaveResults->setEnabled(!FResults.empty());
    for (std::size_t Index = 0; Index < FLevelActions.size(); ++Index)
        FLevelActions[Index]->setChecked(FActive && int(Index) + 1 == FLevel);
    // With the exclusive rule lifted no level has to stay ticked, so all five can be cleared; it
    // is then set again so that one level excludes the others.
    if (!FActive)
        if (QActionGroup *Group = FLevelActions[0]->actionGroup()) {
            Group->setExclusive(false);
            for (QAction *Action : FLevelActions)
                Action->setChecked(false);
            Group->setExclusive(true);
        }
}

// The box is opened without blocking and deletes itself on closing, so the caller runs on at once
// and must not wait for an answer. The text also stays readable through LastMessage.
void TChallengeCommands::Say(const QString &Message)
{
    FLastMessage = Message;
    // Window-modal and not waited for, so that the student goes on from the keyboard.
    auto *Box = new QMessageBox(QMessageBox::Information, QLatin1String(ProgramInfo::Title),
        Message, QMessageBox::Ok, FWindow);
    Box->setObjectName(QStringLiteral("ChallengeMessage"));
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->open();
}

// Works both as start and as restart. Out-of-range levels are clamped, so 0 becomes 1 and 9
// becomes 5.
void TChallengeCommands::Start(int Level)
{
    Level = std::clamp(Level, Challenge::FirstLevel, Challenge::LastLevel);
    // The user's target and the ideal curve's visibility are saved only on entry. On a restart the
    // model already holds a challenge target, and saving that would lose the user's own for Leave.
    if (!FActive) {
        if (FIdeal)
            FIdealWasShown = FIdeal->Shown();
        FSavedWaveform = FModel.Target();
        FSavedSamples = FModel.TargetSamples();
        FSavedName = FModel.TargetSamplesName();
    }
    if (FActive)
        CloseTarget();
    if (!FActive)
        qApp->installEventFilter(this);
    FActive = true;
    FLevel = Level;
    // Numbering begins again and NewTarget raises it to 1. Until then 0 also tells CloseTarget
    // that the last row belongs to an earlier run.
    FIndex = 0;
    NewTarget();
}

// While off, the seed is only stored for the next Start. While on, the same level begins again at
// target 1, because the current target came from the old seed.
void TChallengeCommands::SetSeed(std::uint64_t Seed)
{
    FSeed = Seed;
    if (FActive)
        Start(FLevel);
}

// Fixes the last row's time once. If Check has already stopped the clock, the solving time stays
// and the time spent looking on afterwards is not added.
void TChallengeCommands::CloseTarget()
{
    if (FResults.empty() || FIndex == 0)
        return;
    TChallengeResult &Row = Current();
    if (!FClockStopped)
        Row.Seconds = double(FClock.elapsed()) / 1000.0;
    FClockStopped = true;
}

void TChallengeCommands::NewTarget()
{
    if (!FActive)
        return;
    // The old row is finished while Current() still means it; after push_back that would be the
    // new row.
    CloseTarget();
    ++FIndex;
    // The target follows from level, seed and number alone, so equal seeds give a class the same
    // series.
    FTarget = ChallengeTarget(FLevel, FSeed, FIndex);
    TChallengeResult Row;
    Row.Seed = FSeed;
    Row.Level = FLevel;
    Row.Index = FIndex;
    Row.Target = FTarget;
    FResults.push_back(Row);
    FClock.start();
    FClockStopped = false;
    // The last hint belongs to the old target, so its column, its dotted line and the label's mark
    // are all cleared.
    FHintColumn = -1;
    FHintLayer->SetShown(false);
    if (FLabel) {
        FLabel->SetMarkedColumn(-1);
        FLabel->setAccessibleDescription(QString());
    }
    // The student tries by eye first: the RMS difference waits for the first Check.
    if (FReadout)
        FReadout->SetDifferenceHidden(true);
    ShowTarget();
    //: Completes the undo command's text "Undo %1"
    FModel.RequestPositions(TSliderPositions {}, tr("New Target"));
    UpdateCommands();
    UpdateStatus();
}

// Hands the target to the model as samples and makes the ideal curve visible, since the student
// needs to see what to match.
void TChallengeCommands::ShowTarget()
{
    //: What the readout calls a challenge's hidden target
    FModel.SetTargetSamples(SumPeriod(FTarget), tr("challenge"));
    if (FIdeal)
        FIdeal->SetShown(true);
    // If the target's turn is sounding right now, the new period replaces the old one at once and
    // not at the next change of turn.
    if (FListen->isChecked() && FSound && FPlayingTarget)
        FSound->SetPlayedPeriod(SumPeriod(FTarget));
}

// Each call counts as an attempt, also after the target is solved.
bool TChallengeCommands::Check()
{
    if (!FActive || FResults.empty())
        return false;
    TChallengeResult &Row = Current();
    ++Row.Attempts;
    const TSliderPositions &Positions = FModel.MaskedPositions();
    bool Near = true;
    // Near needs every slider but x0's imaginary one within SolvedDistance. For a target of 40, a
    // slider at 42 passes because 2 is not above 2, and 43 fails.
    for (std::size_t Index = 0; Index < Positions.size(); ++Index)
        if (Index != X0Imaginary && std::abs(Positions[Index] - FTarget[Index]) > SolvedDistance)
            Near = false;
    const double Rms = SampledRmsDifference(FModel.Period(), SumPeriod(FTarget));
    // Either test is enough: close sliders solve it whatever the RMS difference, and a close curve
    // solves it however the sliders stand.
    const bool Solved = Near || Rms < SolvedRms;
    if (FReadout)
        FReadout->SetDifferenceHidden(false);
    if (Solved && !Row.ShownAnswer) {
        // Only the first success sets the time; a later Check on the same target raises Attempts
        // but leaves Seconds as they were.
        if (!Row.Solved) {
            Row.Solved = true;
            Row.Seconds = double(FClock.elapsed()) / 1000.0;
            FClockStopped = true;
        }
        Say(tr("Solved! Press N for a new target."));
    } else if (Solved) {
        Say(tr("That is the answer that was shown; press N for a new target."));
    } else {
        //: %1 is the RMS difference, a number
        Say(tr("Not yet: the RMS difference is %1; below %2 solves it.")
                .arg(QLocale().toString(Rms, 'f', 3), QLocale().toString(SolvedRms, 'f', 2)));
    }
    UpdateStatus();
    // A match after Show Answer gives false, in line with the row, which stays unsolved.
    return Solved && !Row.ShownAnswer;
}

// Points at the lowest column that is still off, by the same distance rule as Check. If x1 and x4
// are both off, x1 is marked, and a later hint moves on to x4 once x1 is close.
void TChallengeCommands::Hint()
{
    if (!FActive || FResults.empty())
        return;
    const TSliderPositions &Positions = FModel.MaskedPositions();
    int Column = -1;
    for (int K = 0; K < Synthesis::TermCount && Column < 0; ++K) {
        const std::size_t Re = std::size_t(K);
        const std::size_t Im = std::size_t(K + Synthesis::TermCount);
        if (std::abs(Positions[Re] - FTarget[Re]) > SolvedDistance
            || (Im != X0Imaginary && std::abs(Positions[Im] - FTarget[Im]) > SolvedDistance))
            Column = K;
    }
    // The hint is counted before the test below, so asking when every column is close costs one
    // too.
    ++Current().Hints;
    if (Column < 0) {
        Say(tr("Every column is close already: Check it."));
        return;
    }
    FHintColumn = Column;
    // All positions but this column's stay at zero, so SumPeriod gives the target's single term.
    // For column 3 those are places 3 and 11; column 0 takes its real part alone.
    TSliderPositions Term {};
    Term[std::size_t(Column)] = FTarget[std::size_t(Column)];
    if (Column > 0)
        Term[std::size_t(Column + Synthesis::TermCount)]
            = FTarget[std::size_t(Column + Synthesis::TermCount)];
    FHintLayer->SetTerm(SumPeriod(Term));
    FHintLayer->SetShown(true);
    if (FLabel) {
        FLabel->SetMarkedColumn(Column);
        //: What a screen reader gives for the column names while a hint marks one
        FLabel->setAccessibleDescription(tr("Hint: x%1").arg(Column));
    }
    //: %1 names a column, as x3; the dotted line is the target's own term there
    Say(tr("Look at x%1: the dotted line is the target's term there.").arg(Column));
}

// Solved is withdrawn even if the target had been solved before, and ShownAnswer keeps later
// Checks from setting it again. The move of the sliders is a request with an undo text, like the
// one in NewTarget.
void TChallengeCommands::ShowAnswer()
{
    if (!FActive || FResults.empty())
        return;
    TChallengeResult &Row = Current();
    Row.ShownAnswer = true;
    Row.Solved = false;
    CloseTarget();
    if (FReadout)
        FReadout->SetDifferenceHidden(false);
    //: Completes the undo command's text "Undo %1"
    FModel.RequestPositions(FTarget, tr("Show Answer"));
    // Only LastMessage and the status change here; no box opens over the answer.
    FLastMessage = tr("The answer is on the sliders; it counts as not solved.");
    UpdateStatus();
}

void TChallengeCommands::Leave()
{
    if (!FActive)
        return;
    CloseTarget();
    // Listening ends first, while FTarget is still the current target, so that the sound goes back
    // to the sum.
    if (FListen->isChecked()) {
        FListen->setChecked(false);
        Listen(false);
    }
    FActive = false;
    qApp->removeEventFilter(this);
    FHintLayer->SetShown(false);
    if (FLabel) {
        FLabel->SetMarkedColumn(-1);
        FLabel->setAccessibleDescription(QString());
    }
    if (FReadout)
        FReadout->SetDifferenceHidden(false);
    // The earlier target was either a set of samples with a name or a numbered waveform; the
    // samples win if there were any.
    if (FSavedSamples)
        FModel.SetTargetSamples(*FSavedSamples, FSavedName);
    else
        FModel.SetTarget(TIdealWaveform(FSavedWaveform));
    if (FIdeal)
        FIdeal->SetShown(FIdealWasShown);
    // Both updates read FActive, so they come after it is cleared: the commands turn grey and the
    // title loses its suffix.
    UpdateCommands();
    UpdateStatus();
}

// The target goes first, then the timer changes turns every ListenMs. Switching off returns the
// sound to the sum but does not stop it.
void TChallengeCommands::Listen(bool On)
{
    if (!FSound) {
        FListen->setChecked(false);
        return;
    }
    if (On && !FSound->Playing() && FSound->PlaySoundAction())
        FSound->PlaySoundAction()->trigger();
    // Playing is asked again after the trigger, because the sound may not have started; then the
    // code below unticks the command.
    if (On && FSound->Playing()) {
        FPlayingTarget = true;
        FSound->SetPlayedPeriod(SumPeriod(FTarget));
        FListenTimer.start();
        return;
    }
    FListen->setChecked(false);
    FListenTimer.stop();
    FPlayingTarget = false;
    FSound->SetPlayedPeriod(std::nullopt);
}

void TChallengeCommands::ListenTick()
{
    FPlayingTarget = !FPlayingTarget;
    if (FPlayingTarget)
        FSound->SetPlayedPeriod(SumPeriod(FTarget));
    else
        FSound->SetPlayedPeriod(std::nullopt);
}

void TChallengeCommands::SeedDialog()
{
    auto *Dialog = new QInputDialog(FWindow);
    Dialog->setObjectName(QStringLiteral("ChallengeSeedDialog"));
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    Dialog->setWindowTitle(tr("Challenge Seed"));
    Dialog->setLabelText(tr("The class seed: the same number gives everyone the same targets"));
    Dialog->setTextValue(QString::number(quint64(FSeed)));
    connect(Dialog, &QInputDialog::textValueSelected, this, [this](const QString &Text) {
        bool Ok = false;
        const QString Trimmed = Text.trimmed();
        const quint64 Seed = Trimmed.toULongLong(&Ok);
        // A sign is refused whatever the parser makes of it, and text that is no number or exceeds
        // 64 bits leaves Ok false. Spaces around the number are allowed.
        if (!Ok || Trimmed.startsWith(QLatin1Char('-')) || Trimmed.startsWith(QLatin1Char('+'))) {
            //: %1 is what the user typed
            Say(tr("\"%1\" is not a seed: give a whole number from 0 to 18446744073709551615.")
                    .arg(Text));
            return;
        }
        SetSeed(Seed);
    });
    Dialog->open();
}

// Works on a copy, so saving in the middle of a target writes the time so far while the clock and
// the real row go on unchanged.
QString TChallengeCommands::SaveResults(const QString &Path) const
{
    std::vector<TChallengeResult> Rows = FResults;
    // The current target's time so far.
    if (!Rows.empty() && FActive && !FClockStopped)
        Rows.back().Seconds = double(FClock.elapsed()) / 1000.0;
    return WriteFileSafely(Path, ChallengeResultsCsv(Rows));
}

void TChallengeCommands::SaveResultsDialog()
{
    auto *Dialog = new QFileDialog(FWindow, tr("Save Results"));
    Dialog->setObjectName(QStringLiteral("ChallengeResultsDialog"));
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    Dialog->setDefaultSuffix(QStringLiteral("csv"));
    Dialog->setNameFilter(tr("CSV files (*.csv)"));
    connect(Dialog, &QFileDialog::fileSelected, this, [this](const QString &Path) {
        const QString Error = SaveResults(Path);
        if (!Error.isEmpty())
            Say(Error);
    });
    Dialog->open();
}
