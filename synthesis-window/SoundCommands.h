#pragma once

#include "SliderPositions.h"
#include "Wavetable.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class TCommandList;
class TSoundOutput;
class TSynthesisModel;

// "Play Sound" (P, checkable) and its "Pitch" and "Loudness" submenus in the window's command
// list: the period the window last drew, played as a tone that follows every later cycle.
// Nothing of the sound output is loaded before sound is first asked for. Owned by the window.
class TSoundCommands : public QObject
{
    Q_OBJECT

public:
    // Appends its commands to Commands; Window is where its messages show and whose closing
    // stops the tone, and its Qt parent.
    TSoundCommands(TSynthesisModel &Model, TCommandList &Commands, QWidget *Window);
    ~TSoundCommands() override;

    QAction *PlaySoundAction() const { return FPlaySound; }
    double Pitch() const { return FPitch; }
    TLoudness Loudness() const { return FLoudness; }
    // True from a start that succeeded until P again, a failure or the window's closing.
    bool Playing() const { return FPlaying; }

    // While set, the tone plays Period instead of the window's last cycle (a challenge's target,
    // to compare by ear); none goes back to the cycle.
    void SetPlayedPeriod(const std::optional<TPeriod> &Period);

signals:
    // Playing() changed.
    void PlayingChanged(bool Playing);

protected:
    // Stops the tone as the window closes.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void PlaySoundToggled();
    void PitchChosen(double Hz);
    void LoudnessChosen(TLoudness Loudness);
    void SetPlaying(bool Playing);
    void FormSynthesised();
    void OutputFailed(const QString &Message);
    void ShowMessage(const QString &Message);

    TSynthesisModel &FModel;
    QWidget *FWindow;
    QAction *FPlaySound;
    QMenu *FPitchMenu;
    QMenu *FLoudnessMenu;
    double FPitch;
    TLoudness FLoudness = ldFollowsCurve;
    bool FPlaying = false;
    std::unique_ptr<TSoundOutput> FOutput;
    std::optional<TPeriod> FPlayedPeriod;
};
