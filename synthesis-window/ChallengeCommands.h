#pragma once

#include "SliderPositions.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QAction;
class QWidget;
class THarmonicLabel;
class TCommandList;
class TIdealLayer;
class TPlotChart;
class TReadoutLayer;
class TSoundCommands;
class TSynthesisModel;
class TChallengeHintLayer;

// One target of a challenge as the results file lists it.
struct TChallengeResult
{
    std::uint64_t Seed = 0;
    int Level = 0;
    std::uint32_t Index = 0;
    TSliderPositions Target {};
    int Attempts = 0;
    double Seconds = 0.0;
    int Hints = 0;
    bool ShownAnswer = false;
    bool Solved = false;
};

// The results as CSV in the C locale: a header line, then one line per target (seed, level,
// index, the sixteen target positions, attempts, seconds, hints, shown answer, solved).
QByteArray ChallengeResultsCsv(const std::vector<TChallengeResult> &Results);

// Challenge mode: the sum has to match a hidden target made from positions, its level and class
// seed giving the same targets on every machine. The "Challenge" submenu, G to start level 1 or
// leave, N for a new target, Enter on a slider to check, Escape to leave, T to hear the target
// and the sum by turns. Owned by the window (Qt parent).
class TChallengeCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr double SolvedRms = 0.01;
    static constexpr int SolvedDistance = 2;
    static constexpr int ListenMs = 1000;

    TChallengeCommands(TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands,
        THarmonicLabel *Label, TIdealLayer *Ideal, TReadoutLayer *Readout, TSoundCommands *Sound,
        QWidget *Window);
    ~TChallengeCommands() override;

    bool Active() const { return FActive; }
    int Level() const { return FLevel; }
    std::uint64_t Seed() const { return FSeed; }
    // The number of the current target within this challenge, 1 first.
    std::uint32_t Index() const { return FIndex; }
    const TSliderPositions &Target() const { return FTarget; }
    // Every target of this challenge so far, the current one last.
    const std::vector<TChallengeResult> &Results() const { return FResults; }
    // What Check, Hint or Show Answer last said.
    const QString &LastMessage() const { return FLastMessage; }
    // " - Challenge level 1, target 2, solved 1" while on; empty otherwise.
    QString Status() const;
    // While T plays by turns: true during the target's second, false during the sum's.
    bool PlayingTarget() const { return FListenTimer.isActive() && FPlayingTarget; }
    // The column (0..7) the last hint marked, or -1.
    int HintColumn() const { return FHintColumn; }

    // Starts (or restarts) a challenge at Level 1..5 with its first target.
    void Start(int Level);
    void SetSeed(std::uint64_t Seed);
    void NewTarget();
    // True when the sum solves the target.
    bool Check();
    void Hint();
    void ShowAnswer();
    void Leave();
    // Writes the results; the message for the user on failure, empty on success.
    QString SaveResults(const QString &Path) const;

signals:
    void StatusChanged(const QString &Status);

protected:
    // While the challenge is on: Escape in the window leaves it, Enter on a slider checks.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ShowTarget();
    void CloseTarget();
    void UpdateStatus();
    void UpdateCommands();
    void Say(const QString &Message);
    void Listen(bool On);
    void ListenTick();
    void SeedDialog();
    void SaveResultsDialog();
    TChallengeResult &Current() { return FResults.back(); }

    TSynthesisModel &FModel;
    TPlotChart &FChart;
    THarmonicLabel *FLabel;
    TIdealLayer *FIdeal;
    TReadoutLayer *FReadout;
    TSoundCommands *FSound;
    QWidget *FWindow;
    TChallengeHintLayer *FHintLayer;

    bool FActive = false;
    int FLevel = 1;
    std::uint64_t FSeed = 1;
    std::uint32_t FIndex = 0;
    TSliderPositions FTarget {};
    std::vector<TChallengeResult> FResults;
    QElapsedTimer FClock;
    bool FClockStopped = false;
    int FHintColumn = -1;
    QString FLastMessage;
    QString FTitleSuffix;
    bool FSettingTitle = false;
    bool FIdealWasShown = false;
    // The target from before the challenge, which leaving it brings back.
    int FSavedWaveform = 0;
    std::optional<TPeriod> FSavedSamples;
    QString FSavedName;

    QTimer FListenTimer;
    bool FPlayingTarget = false;

    std::array<QAction *, 5> FLevelActions {};
    QAction *FNewTarget = nullptr;
    QAction *FCheck = nullptr;
    QAction *FHint = nullptr;
    QAction *FShowAnswer = nullptr;
    QAction *FLeave = nullptr;
    QAction *FListen = nullptr;
    QAction *FSaveResults = nullptr;
};
