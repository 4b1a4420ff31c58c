#include "umainfrm.h"

#include "Application.h"
#include "CoefficientsWindow.h"
#include "CommandList.h"
#include "FileCommands.h"
#include "Fourier.h"
#include "HarmonicLabel.h"
#include "Pictures.h"
#include "PlotChart.h"
#include "PositionsHistory.h"
#include "Presets.h"
#include "ScrollBar.h"
#include "SliderUndo.h"
#include "SoundCommands.h"
#include "SynthesisModel.h"
#include "AidLayer.h"
#include "TeachingAids.h"
#include "ViewCommands.h"
#include "ui_umainfrm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <utility>

namespace {

bool FPlotEnabled = false;

// Clears PlotEnabled for its lifetime and sets it again at the end, also when a slider's
// handler throws.
class TPlotSuspension
{
public:
    TPlotSuspension() { SetPlotEnabled(false); }
    ~TPlotSuspension() { SetPlotEnabled(true); }
    TPlotSuspension(const TPlotSuspension &) = delete;
    TPlotSuspension &operator=(const TPlotSuspension &) = delete;
};

constexpr std::int16_t FourierSpectrumSize = 256;
constexpr TFastFourierWgtWin FourierWeightingWindow = fwTriangle;

// The tooltip and accessible name of slider Index, which add its position.
QString ScrollBarHintPrefix(std::size_t Index)
{
    const char *Part = Index < 8 ? "real" : "imaginary";
    return QStringLiteral("x%1 %2 part: ").arg(Index % 8).arg(QLatin1String(Part));
}

// What slider Index does to the drawn curve, for a screen reader: only the real part is drawn.
QString ScrollBarDescription(std::size_t Index)
{
    if (Index == 0)
        return QStringLiteral("constant term");
    if (Index == 8)
        return QStringLiteral("no effect on the drawing");
    const char *Wave = Index < 8 ? "cosine" : "sine";
    return QStringLiteral("%1 amplitude of harmonic %2").arg(QLatin1String(Wave)).arg(Index % 8);
}

} // namespace

bool PlotEnabled()
{
    return FPlotEnabled;
}

void SetPlotEnabled(bool Value)
{
    FPlotEnabled = Value;
}

TForm1::TForm1(QWidget *AOwner, TPlotSink *PlotSink)
    : TForm(AOwner)
{
    CreateComponents();
    FPlotSink = PlotSink ? PlotSink : PlotChart1;
    ConfigureControls();
    LayoutLoaded();
    // Only now: no OnChange may fire while the layout is applied.
    ConnectEvents();
    CreateCommands();
    FormCreate(this);
    // Takes effect when the window first becomes active.
    ScrollBar1->setFocus();
}

TForm1::~TForm1()
{
    // Before the controls go: the aids watch them, and a control being destroyed still sends
    // focus and hover events.
    delete FTeachingAids;
}

void TForm1::CreateComponents()
{
    FModel = new TSynthesisModel(this);
    connect(FModel, &TSynthesisModel::PositionsRequested, this,
        [this](const TSliderPositions &Positions, const QString &UndoText) {
            SetPositions(Positions, UndoText);
        });
    FCommandList = new TCommandList(this);
    FastFourier1 = new TFastFourier(this);
    FastFourier1->setObjectName(QStringLiteral("FastFourier1"));
    FastFourier1->SetSpectrumSize(FourierSpectrumSize);
    FastFourier1->SetWeightingWindow(FourierWeightingWindow);

    // The layout only fills pointers; the controls belong to the client area.
    Ui::TForm1 Layout;
    Layout.setupUi(ClientArea());
    FScrollBars = { Layout.ScrollBar1, Layout.ScrollBar2, Layout.ScrollBar3, Layout.ScrollBar4,
        Layout.ScrollBar5, Layout.ScrollBar6, Layout.ScrollBar7, Layout.ScrollBar8,
        Layout.ScrollBar9, Layout.ScrollBar10, Layout.ScrollBar11, Layout.ScrollBar12,
        Layout.ScrollBar13, Layout.ScrollBar14, Layout.ScrollBar15, Layout.ScrollBar16 };
    ScrollBar1 = Layout.ScrollBar1;
    ScrollBar2 = Layout.ScrollBar2;
    ScrollBar3 = Layout.ScrollBar3;
    ScrollBar4 = Layout.ScrollBar4;
    ScrollBar5 = Layout.ScrollBar5;
    ScrollBar6 = Layout.ScrollBar6;
    ScrollBar7 = Layout.ScrollBar7;
    ScrollBar8 = Layout.ScrollBar8;
    ScrollBar9 = Layout.ScrollBar9;
    ScrollBar10 = Layout.ScrollBar10;
    ScrollBar11 = Layout.ScrollBar11;
    ScrollBar12 = Layout.ScrollBar12;
    ScrollBar13 = Layout.ScrollBar13;
    ScrollBar14 = Layout.ScrollBar14;
    ScrollBar15 = Layout.ScrollBar15;
    ScrollBar16 = Layout.ScrollBar16;
    PlotChart1 = Layout.PlotChart1;
    BButReset = Layout.BButReset;
    BButSquare = Layout.BButSquare;
    BButSaw = Layout.BButSaw;
    BButExit = Layout.BButExit;
    BButHalfSine = Layout.BButHalfSine;
    Label1 = Layout.Label1;
    BButTriangle = Layout.BButTriangle;

    // The spaces of the caption cannot place the names under their sliders in every font.
    QList<qreal> Centres;
    for (std::size_t Column = 0; Column < 8; ++Column) {
        const QRect Slider = FScrollBars[Column]->geometry();
        Centres << Slider.x() + Slider.width() / 2.0 - Label1->x();
    }
    Layout.Label1->SetColumnCentres(Centres);
}

void TForm1::ConfigureControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    SetColor(clWindow);

    // Colours read better as names than as the numbers a layout file would hold.
    PlotChart1->SetGridColor(clSilver);
    PlotChart1->SetShadowColor(clGray);
    PlotChart1->SetShadowBakColor(clBtnFace);
    PlotChart1->SetTextBkColor(clWhite);
    // The chart is no stop of the tab order.
    PlotChart1->setFocusPolicy(Qt::NoFocus);

    BButExit->setIcon(ExitGlyph());

    for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index) {
        FScrollBars[Index]->SetPositionHint(ScrollBarHintPrefix(Index));
        FScrollBars[Index]->setAccessibleDescription(ScrollBarDescription(Index));
    }
    // Last: the choice of font measures the captions and the icon.
    SetFormFont(QStringLiteral("MS Sans Serif"), 13, clWindowText);
}

void TForm1::ConnectEvents()
{
    for (TScrollBar *ScrollBar : FScrollBars)
        ConnectEvent(ScrollBar, &QScrollBar::valueChanged, this, &TForm1::ScrollBar8Change);
    ConnectEvent(BButReset, &QPushButton::clicked, this, &TForm1::BButResetClick);
    ConnectEvent(BButSquare, &QPushButton::clicked, this, &TForm1::BButSquareClick);
    ConnectEvent(BButSaw, &QPushButton::clicked, this, &TForm1::BButSawClick);
    ConnectEvent(BButExit, &QPushButton::clicked, this, &TForm1::BButExitClick);
    ConnectEvent(BButHalfSine, &QPushButton::clicked, this, &TForm1::BButHalfSineClick);
    ConnectEvent(BButTriangle, &QPushButton::clicked, this, &TForm1::BButTriangleClick);
}

void TForm1::CreateCommands()
{
    PlotChart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PlotChart1, &QWidget::customContextMenuRequested, this, &TForm1::ShowContextMenu);
    // From the keyboard the menu opens over the plot area, wherever the focus is.
    auto *MenuKey = new QAction(this);
    MenuKey->setShortcuts({ QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) });
    connect(MenuKey, &QAction::triggered, this,
        [this] { ShowContextMenu(PlotChart1->PlotArea().center()); });
    addAction(MenuKey);
    // The menu lists the aids first, then the history, files and sound, each group apart.
    CreateTeachingAidCommands();
    AddCommandSeparator();
    CreateCoefficientCommands();
    CreateFileCommands();
    CreateSoundCommands();
}

void TForm1::CreateSoundCommands()
{
    new TSoundCommands(*FModel, *FCommandList, this);
}

void TForm1::CreateFileCommands()
{
    // A printed page is titled with the preset the sliders hold, by its button's caption.
    const std::array<std::pair<TPreset, QPushButton *>, prCount> Buttons { { { prReset, BButReset },
        { prSquare, BButSquare }, { prSaw, BButSaw }, { prHalfSine, BButHalfSine },
        { prTriangle, BButTriangle } } };
    auto *Files = new TFileCommands(*FModel, *PlotChart1, *this,
        [Buttons](const TSliderPositions &Positions) {
            for (const auto &[Preset, Button] : Buttons)
                if (Presets[Preset] == Positions)
                    return Button->text();
            return QString();
        });
    FCommandList->AddSeparator();
    FCommandList->Add(QStringLiteral("OpenSetup"), tr("Open Setup..."),
        { QKeySequence(QKeySequence::Open) }, [Files] { Files->OpenSetupDialog(); });
    FCommandList->Add(QStringLiteral("SaveSetup"), tr("Save Setup..."),
        { QKeySequence(QKeySequence::Save) }, [Files] { Files->SaveSetupDialog(); });
    FCommandList->AddSeparator();
    FCommandList->Add(QStringLiteral("CopyImage"), tr("Copy Image"),
        { QKeySequence(QKeySequence::Copy) }, [Files] { Files->CopyImage(); });
    FCommandList->Add(QStringLiteral("Export"), tr("Export..."),
        { QKeySequence(Qt::CTRL | Qt::Key_E) }, [Files] { Files->ExportDialog(); });
    FCommandList->Add(QStringLiteral("Print"), tr("Print..."),
        { QKeySequence(QKeySequence::Print) }, [Files] { Files->PrintDialog(); });
}

void TForm1::CreateTeachingAidCommands()
{
    FTeachingAids = new TTeachingAids(*FModel, *PlotChart1, FScrollBars, this);
    for (TAidLayer *Aid : FTeachingAids->Aids()) {
        if (Aid->CommandName().isEmpty())
            continue;
        Aid->SetToggle(FCommandList->Add(Aid->CommandName(), Aid->CommandText(),
            Aid->CommandKeys(), [Aid] { Aid->ToggleChanged(); }));
    }
    new TViewCommands(*FModel, *PlotChart1, *FCommandList, FScrollBars, this);
}

QAction *TForm1::AddCommand(
    const QString &Text, const QList<QKeySequence> &Shortcuts, std::function<void()> Handler)
{
    return FCommandList->Add(QString(), Text, Shortcuts, std::move(Handler));
}

void TForm1::AddCommandSeparator()
{
    FCommandList->AddSeparator();
}

const QList<QAction *> &TForm1::Commands() const
{
    return FCommandList->Menu();
}

void TForm1::ShowContextMenu(const QPoint &Pos)
{
    if (Commands().isEmpty())
        return;
    if (!FContextMenu)
        FContextMenu = new QMenu(this);
    FContextMenu->setToolTipsVisible(true);
    FContextMenu->clear();
    FContextMenu->addActions(Commands());
    FContextMenu->popup(PlotChart1->mapToGlobal(Pos));
}

void TForm1::CreateCoefficientCommands()
{
    FHistory = new TPositionsHistory(
        Positions(), [this](const TSliderPositions &P) { ApplyPreset(P, this); }, this);
    new TSliderUndo(FScrollBars, *FHistory, this);
    QUndoStack *Stack = FHistory->Stack();

    QAction *Coefficients = AddCommand(tr("&Coefficients..."),
        { QKeySequence(Qt::CTRL | Qt::Key_K) }, [this] { ShowCoefficientsWindow(); });
    Coefficients->setObjectName(QStringLiteral("CoefficientsCommand"));
    QAction *Undo = AddCommand(
        tr("&Undo"), { QKeySequence(Qt::CTRL | Qt::Key_Z) }, [Stack] { Stack->undo(); });
    Undo->setObjectName(QStringLiteral("UndoCommand"));
    QAction *Redo = AddCommand(tr("&Redo"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        [Stack] { Stack->redo(); });
    Redo->setObjectName(QStringLiteral("RedoCommand"));
    // The texts change only when a step is pushed, undone or redone, never while one grows. A
    // step's name may hold an ampersand (a file name), which a menu would take for a mnemonic.
    const auto Name = [](QAction *Action, const QString &Verb, const QString &What) {
        QString Shown = What;
        Shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        Action->setText(What.isEmpty() ? Verb : tr("%1 %2").arg(Verb, Shown));
    };
    connect(Stack, &QUndoStack::undoTextChanged, Undo,
        [Undo, Name](const QString &What) { Name(Undo, tr("&Undo"), What); });
    connect(Stack, &QUndoStack::redoTextChanged, Redo,
        [Redo, Name](const QString &What) { Name(Redo, tr("&Redo"), What); });
    connect(Stack, &QUndoStack::canUndoChanged, Undo, &QAction::setEnabled);
    connect(Stack, &QUndoStack::canRedoChanged, Redo, &QAction::setEnabled);
    Undo->setEnabled(false);
    Redo->setEnabled(false);
    AddCommandSeparator();
}

void TForm1::ShowCoefficientsWindow()
{
    if (!FCoefficientsWindow) {
        FCoefficientsWindow = new TCoefficientsWindow(*FModel, this);
        FCoefficientsWindow->PlaceBeside(frameGeometry());
    }
    FCoefficientsWindow->show();
    FCoefficientsWindow->raise();
    FCoefficientsWindow->activateWindow();
}

QUndoStack *TForm1::UndoStack() const
{
    return FHistory->Stack();
}

void TForm1::FormCreate(QObject *)
{
    SetPlotEnabled(true);
}

void TForm1::ScrollBar8Change(QObject *)
{
    const TSliderPositions Positions = this->Positions();
    const bool Drawing = PlotEnabled();
    RunSynthesisCycle(Positions, *FastFourier1, Drawing, *FPlotSink);
    if (!Drawing)
        return;
    TPeriod Period;
    for (std::size_t Index = 0; Index < Period.size(); ++Index)
        Period[Index] = FastFourier1->GetRealPart(static_cast<std::int16_t>(Index + 1));
    FModel->SetSynthesised(Positions, Period);
    emit Synthesised();
}

TSliderPositions TForm1::Positions() const
{
    TSliderPositions Result;
    for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index)
        Result[Index] = static_cast<std::int16_t>(FScrollBars[Index]->value());
    return Result;
}

void TForm1::SetPositions(const TSliderPositions &Positions, const QString &UndoText)
{
    ApplyPreset(Positions, this, UndoText.isEmpty() ? tr("Set Coefficients") : UndoText);
}

void TForm1::BButExitClick(QObject *)
{
    close();
}

void TForm1::BButResetClick(QObject *Sender)
{
    ApplyPreset(Presets[prReset], Sender, BButReset->text());
}

void TForm1::BButSquareClick(QObject *Sender)
{
    ApplyPreset(Presets[prSquare], Sender, BButSquare->text());
}

void TForm1::BButSawClick(QObject *Sender)
{
    ApplyPreset(Presets[prSaw], Sender, BButSaw->text());
}

void TForm1::BButHalfSineClick(QObject *Sender)
{
    ApplyPreset(Presets[prHalfSine], Sender, BButHalfSine->text());
}

void TForm1::BButTriangleClick(QObject *Sender)
{
    ApplyPreset(Presets[prTriangle], Sender, BButTriangle->text());
}

void TForm1::ApplyPreset(
    const TSliderPositions &Positions, QObject *Sender, const QString &UndoText)
{
    {
        const TPlotSuspension Suspension;
        // A position that does not change fires nothing; one that does reloads the spectrum.
        for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index)
            FScrollBars[Index]->setValue(Positions[Index]);
    }
    // Before drawing, so that a failing chart loses no step.
    if (FHistory)
        FHistory->RecordBatch(this->Positions(), UndoText);
    ScrollBar8Change(Sender);
}
