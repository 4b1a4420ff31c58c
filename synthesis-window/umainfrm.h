#pragma once

#include "Form.h"
#include "PositionsHistory.h"
#include "Presets.h"
#include "SynthesisCycle.h"

#include <QList>

#include <array>
#include <functional>

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;
class QUndoStack;
class TChallengeCommands;
class TCoefficientsWindow;
class TCommandList;
class TFastFourier;
class TFileCommands;
class TFormulaCommands;
class TPlotChart;
class TPlotSink;
class TPositionsHistory;
class TMenuBarCommands;
class TPresentationStyle;
class TScrollBar;
class TSettings;
class TSpectrumWindow;
class TSynthesisModel;
class TTeachingAids;
class TTermsCommands;
class TWindowScale;

// The module flag of the main window: while false, ScrollBar8Change loads the spectrum but
// neither transforms nor draws. False at program start; FormCreate sets it, the presets clear
// it for their batch of slider changes.
bool PlotEnabled();
void SetPlotEnabled(bool Value);

// The main window: sixteen coefficient sliders, the harmonic label, the chart, six buttons and
// the transform component. It owns all of them.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    // PlotSink receives the synthesis cycle's drawing; nullptr means PlotChart1. Tests pass a
    // recorder. The sink must outlive the window.
    explicit TForm1(QWidget *AOwner = nullptr, TPlotSink *PlotSink = nullptr);
    ~TForm1() override;

    TScrollBar *ScrollBar1;
    TScrollBar *ScrollBar2;
    TScrollBar *ScrollBar3;
    TScrollBar *ScrollBar4;
    TScrollBar *ScrollBar5;
    TScrollBar *ScrollBar6;
    TScrollBar *ScrollBar7;
    TScrollBar *ScrollBar8;
    TScrollBar *ScrollBar9;
    TScrollBar *ScrollBar10;
    TScrollBar *ScrollBar11;
    TScrollBar *ScrollBar12;
    TScrollBar *ScrollBar13;
    TScrollBar *ScrollBar14;
    TScrollBar *ScrollBar15;
    TScrollBar *ScrollBar16;
    TPlotChart *PlotChart1;
    QPushButton *BButReset;
    QPushButton *BButSquare;
    QPushButton *BButSaw;
    QPushButton *BButExit;
    QPushButton *BButHalfSine;
    QLabel *Label1;
    QPushButton *BButTriangle;
    TFastFourier *FastFourier1;

    void FormCreate(QObject *Sender);
    // The OnChange of every slider: rebuilds the spectrum from all sixteen and, with
    // PlotEnabled, redraws the curve. Sender is not used.
    void ScrollBar8Change(QObject *Sender);
    void BButExitClick(QObject *Sender);
    void BButResetClick(QObject *Sender);
    void BButSquareClick(QObject *Sender);
    void BButSawClick(QObject *Sender);
    void BButHalfSineClick(QObject *Sender);
    void BButTriangleClick(QObject *Sender);

    // The sixteen slider positions, ScrollBar1 first.
    TSliderPositions Positions() const;
    // Sets all sixteen as a preset does: no drawing per slider, then one cycle. A change is one
    // undo step, which the Undo command names "Undo " + UndoText (by default "Set Coefficients").
    void SetPositions(const TSliderPositions &Positions, const QString &UndoText = QString());
    // SetPositions, and then the chart's zoom (none: the chart's own view), as an opened setup
    // asks: one undo step that restores both.
    void SetPositionsAndZoom(
        const TSliderPositions &Positions, const TZoomState &Zoom, const QString &UndoText);
    // Runs the click handler of Preset's button (BButSquareClick, ...).
    void PresetClick(TPreset Preset, QObject *Sender);

    // What the features share: the positions and the period of the last drawn cycle.
    TSynthesisModel *Model() const { return FModel; }
    // The window's commands (menu, keys, help).
    TCommandList *CommandList() const { return FCommandList; }

    // The undo history of the positions: every change the user makes is one step.
    QUndoStack *UndoStack() const;
    // The Coefficients window; nullptr until the user first opens it.
    TCoefficientsWindow *CoefficientsWindow() const { return FCoefficientsWindow; }
    // The Spectrum window; nullptr until the user first opens it.
    TSpectrumWindow *SpectrumWindow() const { return FSpectrumWindow; }

    // The Terms submenu, its keys and Build Up.
    TTermsCommands *TermsCommands() const { return FTermsCommands; }
    // Show Formula and Copy Formula.
    TFormulaCommands *FormulaCommands() const { return FFormulaCommands; }

    // The view preferences kept between runs; nothing is read or written until its Remember().
    TSettings *Settings() const { return FSettings; }
    // Show Menu Bar, About and the chart's hint.
    TMenuBarCommands *MenuBarCommands() const { return FMenuBarCommands; }
    // The content scale: Grow with Window, full screen and the hand scale.
    TWindowScale *WindowScale() const { return FWindowScale; }
    // The presentation style's command and state.
    TPresentationStyle *PresentationStyle() const { return FPresentationStyle; }
    // The Challenge submenu and its game.
    TChallengeCommands *ChallengeCommands() const { return FChallengeCommands; }

    // Opens the context menu at Pos (chart coordinates), built from the command list's menu.
    void ShowContextMenu(const QPoint &Pos);

protected:
    // Another language: the sliders' names and descriptions, which carry their numbers.
    void changeEvent(QEvent *Event) override;

private:
    void NameScrollBars();
    void CreateComponents();
    void ConfigureControls();
    void ConnectEvents();
    // Sets every slider with PlotEnabled false, in one batch of the history, then draws once.
    // The change is one undo step named UndoText (carrying Zoom when given), unless it is an
    // undo or redo itself.
    void ApplyPreset(const TSliderPositions &Positions, QObject *Sender,
        const QString &UndoText = QString(), const TZoomState *Zoom = nullptr);
    // The stored waveform Preset, its step named after its caption.
    void ApplyPreset(TPreset Preset, QObject *Sender);
    void ApplyZoom(const TZoomState &Zoom);
    // Centres each word of the harmonic label under its slider column, as they are placed now.
    void PlaceHarmonicNames();
    // The rectangle tool windows keep clear of: the chart, on the screen.
    QRect ChartOnScreen() const;
    // The terms in the sum "up to x UpTo", redrawn; with Record one undo step.
    void ApplyTerms(int UpTo, bool Record);

    // Undo, redo and the Coefficients window.
    void CreateCoefficientCommands();
    void ShowCoefficientsWindow();
    void ShowSpectrumWindow();
    void CreateCommands();
    void CreateSoundCommands();
    // Setups in files, export, printing, and setups dropped on the window.
    void CreateFileCommands();
    // Harmonics, ideal waveform, readout, fit, reset zoom, key 0 and the keyboard help.
    void CreateTeachingAidCommands();
    // Last, once every command exists: their states now are a fresh start's.
    void CreateSettings();

    std::array<TScrollBar *, Synthesis::SliderCount> FScrollBars {};
    TPositionsHistory *FHistory = nullptr;
    TCoefficientsWindow *FCoefficientsWindow = nullptr;
    TSpectrumWindow *FSpectrumWindow = nullptr;
    TPlotSink *FPlotSink;
    TSynthesisModel *FModel = nullptr;
    TCommandList *FCommandList = nullptr;
    QMenu *FContextMenu = nullptr;
    TTeachingAids *FTeachingAids = nullptr;
    TTermsCommands *FTermsCommands = nullptr;
    TFormulaCommands *FFormulaCommands = nullptr;
    TFileCommands *FFileCommands = nullptr;
    TSettings *FSettings = nullptr;
    TMenuBarCommands *FMenuBarCommands = nullptr;
    TWindowScale *FWindowScale = nullptr;
    TPresentationStyle *FPresentationStyle = nullptr;
    TChallengeCommands *FChallengeCommands = nullptr;
};
