#pragma once

#include "Wavetable.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class TFastFourier;
class TForm1;
class TSoundOutput;

// The 256 time samples Fourier holds after a cycle that drew (GetRealPart 1..256).
TWavetable SynthesisedPeriod(const TFastFourier &Fourier);

// "Play Sound" (P, checkable) and its "Pitch" submenu in the window's command list: the period
// the window last drew, played as a tone that follows every later cycle. Nothing of the sound
// output is loaded before sound is first asked for. Owned by the window.
class TSoundCommands : public QObject
{
    Q_OBJECT

public:
    explicit TSoundCommands(TForm1 *Form);
    ~TSoundCommands() override;

    QAction *PlaySoundAction() const { return FPlaySound; }
    double Pitch() const { return FPitch; }

protected:
    // Stops the tone as the window closes.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void PlaySoundToggled();
    void PitchChosen(double Hz);
    void FormSynthesised();
    void OutputFailed(const QString &Message);
    void ShowMessage(const QString &Message);

    TForm1 *FForm;
    QAction *FPlaySound;
    QMenu *FPitchMenu;
    double FPitch;
    std::unique_ptr<TSoundOutput> FOutput;
};
