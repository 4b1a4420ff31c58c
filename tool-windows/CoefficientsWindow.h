#pragma once

#include "PolarCoefficient.h"
#include "SliderPositions.h"

#include <QWidget>

#include <array>

class QDoubleSpinBox;
class QGridLayout;
class QSpinBox;
class TSynthesisModel;

// A tool window beside the main window: one row per term x0..x7 with the real and imaginary
// parts (the two sliders) and, for x1..x7, amplitude and phase. The constant x0 shows only its
// real part; its imaginary part is there but marked as not drawn (tooltip and description).
// Every value typed and confirmed, or stepped, is one change of the sliders and one cycle;
// amplitude and phase set both parts to the nearest integers. Any angle may be typed (270 is
// -90) and any amplitude (one too large is shortened along its phase). While the user edits one
// term's amplitude and phase, the values typed are the basis of the next edit until something
// else moves the term. It follows every change of the sliders while shown. The undo and redo
// keys pass through to the main window's UndoCommand and RedoCommand when a box has no typing
// to undo.
class TCoefficientsWindow : public QWidget
{
    Q_OBJECT

public:
    // Edits Model's positions; a tool window of Owner (the main window), whose shortcuts it
    // shares.
    TCoefficientsWindow(TSynthesisModel &Model, QWidget *Owner);

    QSpinBox *RealBox(int Term) const { return FReal[std::size_t(Term)]; }
    QSpinBox *ImagBox(int Term) const { return FImag[std::size_t(Term)]; }
    // nullptr for x0.
    QDoubleSpinBox *AmplitudeBox(int Term) const { return FAmplitude[std::size_t(Term)]; }
    QDoubleSpinBox *PhaseBox(int Term) const { return FPhase[std::size_t(Term)]; }

    // Moves the window next to Frame (the main window's outer rectangle), right of it where the
    // screen has room, else left of it, else at the screen's edge clear of Keep (the chart on
    // the screen; empty: all of Frame); where none fits the window system places it.
    void PlaceBeside(const QRect &Frame, const QRect &Keep = QRect());

    // Shows the sliders' positions, without firing any edit.
    void Refresh();

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void CreateRow(int Term, QGridLayout *Grid);
    // AllRows false: only the rows whose positions differ from those shown.
    void ShowPositions(bool AllRows);
    void PartEdited(int Slider, int Value);
    void PolarEdited(int Term, bool Amplitude);

    // A term in polar form, with the positions it stands for.
    struct TPolar
    {
        TCoefficientPair Pair;
        double Amplitude = 0.0;
        double Phase = 0.0;
        bool Typed = false; // from an edit, not from the positions
    };
    // What an edit of Term starts from: the values typed last while the term's positions are
    // still the ones they gave, else the positions' own (a zero's phase from its box).
    TPolar Intent(int Term) const;

    TSynthesisModel &FModel;
    std::array<QSpinBox *, 8> FReal {};
    std::array<QSpinBox *, 8> FImag {};
    std::array<QDoubleSpinBox *, 8> FAmplitude {};
    std::array<QDoubleSpinBox *, 8> FPhase {};
    TSliderPositions FShown {};
    std::array<TPolar, 8> FTyped {};
};
