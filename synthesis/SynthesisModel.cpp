#include "SynthesisModel.h"

#include "TermsMask.h"

TSynthesisModel::TSynthesisModel(QObject *Parent)
    : QObject(Parent)
{ }

void TSynthesisModel::SetSynthesised(const TSliderPositions &Positions, const TPeriod &Period)
{
    FPositions = Positions;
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
    FMaskedPositions = TermsMask::Masked(FPositions, FTerms);
    emit TermsChanged(FTerms);
}

void TSynthesisModel::RequestTerms(int UpTo, bool Record)
{
    emit TermsRequested(TermsMask::Clamped(UpTo), Record);
}

void TSynthesisModel::SetTarget(TIdealWaveform Target)
{
    if (Target == FTarget)
        return;
    FTarget = Target;
    emit TargetChanged(FTarget);
}

void TSynthesisModel::SetSetupText(const QString &Title, const QString &Notes)
{
    if (Title == FSetupTitle && Notes == FSetupNotes)
        return;
    FSetupTitle = Title;
    FSetupNotes = Notes;
    emit SetupTextChanged(FSetupTitle, FSetupNotes);
}
