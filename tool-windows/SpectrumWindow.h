#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class TFramePace;
class TSpectrumView;
class TSynthesisModel;

// A tool window beside the main window: the spectrum of Model's positions as two stem plots
// (TSpectrumView), which edit them, a switch to decibels, and under the plots the sum as a
// formula of the terms in the sum, switchable to amplitude-phase form. It follows every change
// of the sliders.
class TSpectrumWindow : public QWidget
{
    Q_OBJECT

public:
    // Edits Model's positions; a tool window of Owner (the main window).
    TSpectrumWindow(TSynthesisModel &Model, QWidget *Owner);

    TSpectrumView *View() const { return FView; }
    QCheckBox *DecibelsBox() const { return FDecibels; }
    QCheckBox *PhaseFormBox() const { return FPhaseForm; }
    QLabel *FormulaLabel() const { return FFormula; }

    // Harmonic K (0..7) highlighted, -1 for none.
    void SetHighlighted(int K);
    // The terms in the sum, "up to x N" (0..7): the others are drawn hollow and left out of the
    // formula.
    void SetTermsInSum(int N);
    // The two plots as an image, for Copy Image and Export.
    QImage SpectrumImage() const;

protected:
    void showEvent(QShowEvent *Event) override;
    // The formula's decimal separator follows the language.
    void changeEvent(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void ShowFormula();

    TSynthesisModel &FModel;
    TSpectrumView *FView = nullptr;
    QCheckBox *FDecibels = nullptr;
    QCheckBox *FPhaseForm = nullptr;
    QLabel *FFormula = nullptr;
    // ShowFormula for a change of the positions: at once, or at the end of the frame.
    TFramePace *FFormulaPace = nullptr;
};
