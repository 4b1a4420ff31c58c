#pragma once

#include "IdealWaveform.h"
#include "SliderPositions.h"

#include <QObject>
#include <QString>

#include <optional>

// A zoom as an opened setup asks for it: the data ranges the chart shows, x then y (the chart's
// own TPlotRanges, field for field).
struct TZoomRanges
{
    double LoX;
    double HiX;
    double LoY;
    double HiY;
};

// What the program's features share, with no widget in it: the sixteen positions and the last
// synthesised period. The window owns it and hands it the result of every drawn cycle; the
// features (the aids, the Coefficients window, undo, files, sound) listen to Synthesised() and
// ask for changes through RequestPositions(), never reading the window or its transform.
class TSynthesisModel : public QObject
{
    Q_OBJECT

public:
    explicit TSynthesisModel(QObject *Parent = nullptr);

    // The positions of the last drawn cycle; all zero before the first.
    const TSliderPositions &Positions() const { return FPositions; }
    // The positions the last drawn cycle summed: Positions() with the terms above x Terms() set
    // to zero. What the aids, the sound and the exports show or play.
    const TSliderPositions &MaskedPositions() const { return FMaskedPositions; }
    // The period of the last drawn cycle (sample 0 first), the masked sum's; all zero before
    // the first.
    const TPeriod &Period() const { return FPeriod; }
    // Slider Index's name, as undo steps and screen readers give it: "x3 real part",
    // "x0 imaginary part".
    static QString SliderName(int Index);

    // The terms in the sum: "up to x Terms()", 0..7; 7 (every term) at start.
    int Terms() const { return FTerms; }
    // The window alone, before it redraws: stores UpTo (clamped to 0..7) and emits TermsChanged
    // when it differs.
    void SetTerms(int UpTo);
    // A feature asks for the terms "up to x UpTo". The window redraws with them and, with
    // Record, makes the change one undo step (a build-up records only its end). Emits
    // TermsRequested.
    void RequestTerms(int UpTo, bool Record = true);

    // The waveform the sum is measured against; iwNone at start.
    TIdealWaveform Target() const { return FTarget; }
    // Emits TargetChanged when Target differs, or when a target of samples gives way to it.
    void SetTarget(TIdealWaveform Target);
    // A target given as one period of samples (sample 0 at t = 0), drawn by hand or a
    // challenge's hidden sum; while one is set, Target() is iwNone. Name is what the readout
    // calls it. Emits TargetChanged.
    void SetTargetSamples(const TPeriod &Samples, const QString &Name);
    // The target's samples, or none while the target is a stored waveform (or none at all).
    const std::optional<TPeriod> &TargetSamples() const { return FTargetSamples; }
    const QString &TargetSamplesName() const { return FTargetSamplesName; }
    // Whatever the target is, its 256 samples (sample s at t = 2 pi s / 256); zeros for none.
    TPeriod TargetPeriod() const;

    // The title and notes of the setup last opened or saved, as its author wrote them; empty
    // when it has none or no setup is open.
    const QString &SetupTitle() const { return FSetupTitle; }
    const QString &SetupNotes() const { return FSetupNotes; }
    // Emits SetupTextChanged when either differs.
    void SetSetupText(const QString &Title, const QString &Notes);

    // False until the first cycle has drawn.
    bool HasPeriod() const { return FHasPeriod; }

    // The window, after every drawn cycle: stores both and emits Synthesised.
    void SetSynthesised(const TSliderPositions &Positions, const TPeriod &Period);

    // A feature asks for all sixteen positions at once (an edit, an undo, an opened setup, the
    // command line). The window carries it out as a preset is applied: one batch, one drawing,
    // one undo step named "Undo " + UndoText (by default "Set Coefficients"). Emits
    // PositionsRequested; nothing changes here until the window's cycle has drawn.
    void RequestPositions(const TSliderPositions &Positions, const QString &UndoText = QString());
    // RequestPositions, and then the chart's zoom (none: the chart's own view), as an opened
    // setup asks: one undo step restores both. Emits SetupRequested.
    void RequestSetup(const TSliderPositions &Positions, const std::optional<TZoomRanges> &Zoom,
        const QString &UndoText);

signals:
    // The terms in the sum have changed; the redrawn cycle follows.
    void TermsChanged(int UpTo);
    // For the window alone: see RequestTerms.
    void TermsRequested(int UpTo, bool Record);
    void TargetChanged(TIdealWaveform Target);
    void SetupTextChanged(const QString &Title, const QString &Notes);
    // After every drawn cycle, with the positions it summed (MaskedPositions) and its period.
    // The references are valid until the next cycle.
    void Synthesised(const TSliderPositions &Positions, const TPeriod &Period);
    // For the window alone: see RequestPositions.
    void PositionsRequested(const TSliderPositions &Positions, const QString &UndoText);
    // For the window alone: see RequestSetup.
    void SetupRequested(const TSliderPositions &Positions, const std::optional<TZoomRanges> &Zoom,
        const QString &UndoText);

private:
    TSliderPositions FPositions {};
    TSliderPositions FMaskedPositions {};
    TPeriod FPeriod {};
    int FTerms = Synthesis::TermCount - 1;
    TIdealWaveform FTarget = iwNone;
    std::optional<TPeriod> FTargetSamples;
    QString FTargetSamplesName;
    QString FSetupTitle;
    QString FSetupNotes;
    bool FHasPeriod = false;
};
