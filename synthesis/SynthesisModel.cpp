/*
 * Keeps the state the features share and announces its changes by signal. The Set methods store
 * first and emit last, so a directly connected slot that reads the getters finds the new values.
 * The Request methods store nothing: they only pass the wish on, and the state moves when a Set
 * method is called.
 */
#include "SynthesisModel.h"

#include "TermsMask.h"

TSynthesisModel::TSynthesisModel(QObject *Parent)
    : QObject(Parent)
{ }

void TSynthesisModel::SetSynthesised(const TSliderPositions &Positions, const TPeriod &Period)
{
    FPositions = Positions;
    // Masks with FTerms as it stands, so SetTerms has to come before the cycle that should use it.
    FMaskedPositions = TermsMask::Masked(Positions, FTerms);
    FPeriod = Period;
    FHasPeriod = true;
    emit Synthesised(FMaskedPositions, FPeriod);
}

void TSynthesisModel::RequestPositions(const TSliderPositions &Positions, const QString &UndoText)
{
    emit PositionsRequested(Positions, UndoText);
}

void TSynthesisModel::RequestSetup(const TSliderPositions &Positions,
    const std::optional<TZoomRanges> &Zoom, const QString &UndoText)
{
    emit SetupRequested(Positions, Zoom, UndoText);
}

QString TSynthesisModel::SliderName(int Index)
{
    // Index 11 gives 11 % 8 = 3 and is not below 8: "x3 imaginary part".
    return tr("x%1 %2 part")
        .arg(Index % Synthesis::TermCount)
        .arg(Index < Synthesis::TermCount ? tr("real") : tr("imaginary"));
}

void TSynthesisModel::SetTerms(int UpTo)
{
    UpTo = TermsMask::Clamped(UpTo);
    if (UpTo == FTerms)
        return;
    FTerms = UpTo;
    // FPeriod still holds the old sum here, until the next SetSynthesised.
    FMaskedPositions = TermsMask::Masked(FPositions, FTerms);
    emit TermsChanged(FTerms);
}

void TSynthesisModel::RequestTerms(int UpTo, bool Record)
{
    emit TermsRequested(TermsMask::Clamped(UpTo), Record);
}

void TSynthesisModel::SetTarget(TIdealWaveform Target)
{
    // FTarget is iwNone while samples are set, so without the second test SetTarget(iwNone) would
    // return early and leave them in place.
    if (Target == FTarget && !FTargetSamples)
        return;
    FTarget = Target;
    FTargetSamples.reset();
    FTargetSamplesName.clear();
    emit TargetChanged(FTarget);
}

void TSynthesisModel::SetTargetSamples(const TPeriod &Samples, const QString &Name)
{
    FTarget = iwNone;
    FTargetSamples = Samples;
    FTargetSamplesName = Name;
    emit TargetChanged(FTarget);
}

TPeriod TSynthesisModel::TargetPeriod() const
{
    if (FTargetSamples)
        return *FTargetSamples;
    TPeriod Period {};
    if (FTarget != iwNone)
        for (std::size_t Sample = 0; Sample < Period.size(); ++Sample)
            Period[Sample] = IdealValue(FTarget, SamplePhase(double(Sample) + 1.0));
    return Period;
}

void TSynthesisModel::SetSetupText(const QString &Title, const QString &Notes)
{
    if (Title == FSetupTitle && Notes == FSetupNotes)
        return;
    FSetupTitle = Title;
    FSetupNotes = Notes;
    emit SetupTextChanged(FSetupTitle, FSetupNotes);
}
