/*
 * Builds the synthesis window and turns its slider positions into the drawn curve. The constructor
 * works in a fixed order: model and controls, appearance, event connections, commands, settings,
 * and then the switch that allows plotting. A slider change reads all positions, masks them to the
 * terms in the sum, runs the transform into the plot sink and hands positions and period to the
 * model. Presets, undo steps and the model's requests for positions meet in one ApplyPreset, which
 * holds plotting back while the sliders move, records the step and then runs that same cycle once.
 */
#include "umainfrm.h"

#include "AidLayer.h"
#include "Application.h"
#include "AxisUnitCommands.h"
#include "CoefficientsWindow.h"
#include "SpectrumWindow.h"
#include "ToolWindowPlacement.h"
#include "CommandList.h"
#include "ChallengeCommands.h"
#include "DrawingCommands.h"
#include "FileCommands.h"
#include "FormulaCommands.h"
#include "Fourier.h"
#include "HarmonicLabel.h"
#include "HarmonicsLayer.h"
#include "Language.h"
#include "LanguageCommands.h"
#include "MenuBar.h"
#include "Pictures.h"
#include "PlotChart.h"
#include "PositionsHistory.h"
#include "PresentationStyle.h"
#include "Presets.h"
#include "ProgramInfo.h"
#include "ScrollBar.h"
#include "SliderUndo.h"
#include "SliderValues.h"
#include "SoundCommands.h"
#include "Settings.h"
#include "SoundMarkLayer.h"
#include "SynthesisModel.h"
#include "TargetCommands.h"
#include "TeachingAids.h"
#include "TermsCommands.h"
#include "TermsMask.h"
#include "ViewCommands.h"
#include "WindowScale.h"
#include "ui_umainfrm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>

#include <utility>

namespace {

// One flag for the whole program, not one per window. It starts off, and FormCreate turns it on at
// the end of construction.
bool FPlotEnabled = false;

// Clears PlotEnabled for its lifetime and sets it again at the end, also when a slider's
// handler throws.
class TPlotSuspension
{
public:
    TPlotSuspension() { SetPlotEnabled(false); }
    // Sets the flag to true rather than to its earlier value, so suspensions must not be nested:
    // the end of an inner one would turn plotting on for the outer one as well.
    ~TPlotSuspension() { SetPlotEnabled(true); }
    TPlotSuspension(const TPlotSuspension &) = delete;
    TPlotSuspension &operator=(const TPlotSuspension &) = delete;
};

constexpr std::int16_t FourierSpectrumSize = Synthesis::TransformLength;
constexpr TFastFourierWgtWin FourierWeightingWindow = fwTriangle;
constexpr std::size_t TermCount = Synthesis::TermCount;

// The tooltip and accessible name of slider Index, which add its position.
QString ScrollBarHintPrefix(std::size_t Index)
{
    // The first TermCount sliders hold real parts and the rest imaginary parts of the same
    // harmonics. With eight terms, slider 11 belongs to harmonic 11 % 8 = 3.
    return Index < TermCount ? TForm1::tr("x%1 real part: ").arg(Index)
                             : TForm1::tr("x%1 imaginary part: ").arg(Index % TermCount);
}

// What slider Index does to the drawn curve, for a screen reader: only the real part is drawn.
QString ScrollBarDescription(std::size_t Index)
{
    if (Index == 0)
        return TForm1::tr("constant term");
    // This is the sine part of harmonic 0, and the sine of 0 is zero at every point of the curve.
    if (Index == TermCount)
        return TForm1::tr("no effect on the drawing");
    return Index < TermCount ? TForm1::tr("cosine amplitude of harmonic %1").arg(Index)
                             : TForm1::tr("sine amplitude of harmonic %1").arg(Index % TermCount);
}

// Each preset's button handler, as the command line and the table reach them.
using TClickHandler = void (TForm1::*)(QObject *Sender);
// PresetClick indexes this table with a TPreset, so the entries have to stand in the order of the
// enumerators, and a new preset needs its handler here: a missing entry would be a null member
// pointer.
constexpr std::array<TClickHandler, prCount> PresetClicks { &TForm1::BButResetClick,
    &TForm1::BButSquareClick, &TForm1::BButSawClick, &TForm1::BButHalfSineClick,
    &TForm1::BButTriangleClick };

// The chart's zoom as an undo step keeps it.
TZoomState CurrentZoom(const TPlotChart &Chart)
{
    // An empty state means the full view, and ApplyZoom turns it back into RestoreZoom. The ranges
    // of an unzoomed chart are therefore not kept as if they were a zoom.
    return Chart.IsZoomed() ? TZoomState(Chart.Ranges()) : std::nullopt;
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
    // A sink that is handed in receives the curve instead of the chart. The fallback needs
    // PlotChart1, which exists only once CreateComponents has run.
    FPlotSink = PlotSink ? PlotSink : PlotChart1;
    ConfigureControls();
    LayoutLoaded();
    // Only now: no OnChange may fire while the layout is applied.
    ConnectEvents();
    // Commands come before the settings, whose handlers use the file commands, the menu bar
    // commands and the window scale made here.
    CreateCommands();
    CreateSettings();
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
    // The model does not move the sliders itself. It asks, and the window sets them, so that
    // positions reach the model only by way of a synthesis cycle, whatever their source.
    connect(FModel, &TSynthesisModel::PositionsRequested, this,
        [this](const TSliderPositions &Positions, const QString &UndoText) {
            SetPositions(Positions, UndoText);
        });
    connect(FModel, &TSynthesisModel::SetupRequested, this,
        [this](const TSliderPositions &Positions, const std::optional<TZoomRanges> &Zoom,
            const QString &UndoText) {
            // A setup without a zoom leaves this empty, which brings the chart back to its full
            // view instead of keeping the present zoom.
            TZoomState Ranges;
            if (Zoom)
                Ranges = TPlotRanges { Zoom->LoX, Zoom->HiX, Zoom->LoY, Zoom->HiY };
            SetPositionsAndZoom(Positions, Ranges, UndoText);
        });
    connect(FModel, &TSynthesisModel::TermsRequested, this,
        [this](int UpTo, bool Record) { ApplyTerms(UpTo, Record); });
    FCommandList = new TCommandList(this);
    FastFourier1 = new TFastFourier(this);
    FastFourier1->setObjectName(QStringLiteral("FastFourier1"));
    FastFourier1->SetSpectrumSize(FourierSpectrumSize);
    FastFourier1->SetWeightingWindow(FourierWeightingWindow);

    // The layout only fills pointers; the controls belong to the client area.
    Ui::TForm1 Layout;
    Layout.setupUi(ClientArea());
    // The title has one home, shared with the message boxes and the exported documents.
    ClientArea()->setWindowTitle(tr(ProgramInfo::Title));
    // The order gives each index its meaning: real parts first, then imaginary parts, by rising
    // harmonic. Presets, undo steps, hints and the transform's input all rely on it, so a slider
    // must not change places here.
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
    // A worksheet's setup names itself in the title, and its notes stay over the chart.
    connect(FModel, &TSynthesisModel::SetupTextChanged, this,
        [this](const QString &Title, const QString &Notes) {
            setWindowTitle(Title.isEmpty() ? tr(ProgramInfo::Title)
                                           : tr("%1 - %2").arg(tr(ProgramInfo::Title), Title));
            PlotChart1->setWhatsThis(Notes);
        });
    BButReset = Layout.BButReset;
    BButSquare = Layout.BButSquare;
    BButSaw = Layout.BButSaw;
    BButExit = Layout.BButExit;
    BButHalfSine = Layout.BButHalfSine;
    Label1 = Layout.Label1;
    BButTriangle = Layout.BButTriangle;

    PlaceHarmonicNames();
}

// Gives the label the middle of each slider column in its own coordinates. Called once when the
// controls are created and again on each ControlsPlaced, because the centres are pixel positions
// that a new scale makes stale.
void TForm1::PlaceHarmonicNames()
{
    // The spaces of the caption cannot place the names under their sliders in every font.
    auto *Names = qobject_cast<THarmonicLabel *>(Label1);
    if (!Names)
        return;
    QList<qreal> Centres;
    for (std::size_t Column = 0; Column < TermCount; ++Column) {
        const QRect Slider = FScrollBars[Column]->geometry();
        // A slider at x 40 and 17 wide has its middle at 48.5; with the label starting at x 30,
        // the centre passed on is 18.5.
        Centres << Slider.x() + Slider.width() / 2.0 - Label1->x();
    }
    Names->SetColumnCentres(Centres);
}

QRect TForm1::ChartOnScreen() const
{
    return QRect(PlotChart1->mapToGlobal(QPoint(0, 0)), PlotChart1->size());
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

    NameScrollBars();
    // Last: the choice of font measures the captions and the icon.
    SetFormFont(QStringLiteral("MS Sans Serif"), 13, clWindowText);
}

void TForm1::ConnectEvents()
{
    // All sliders share one handler. It reads every position afresh, so it does not matter which
    // slider sent the change.
    for (TScrollBar *ScrollBar : FScrollBars)
        ConnectEvent(ScrollBar, &QScrollBar::valueChanged, this, &TForm1::ScrollBar8Change);
    ConnectEvent(BButReset, &QPushButton::clicked, this, &TForm1::BButResetClick);
    ConnectEvent(BButSquare, &QPushButton::clicked, this, &TForm1::BButSquareClick);
    ConnectEvent(BButSaw, &QPushButton::clicked, this, &TForm1::BButSawClick);
    ConnectEvent(BButExit, &QPushButton::clicked, this, &TForm1::BButExitClick);
    ConnectEvent(BButHalfSine, &QPushButton::clicked, this, &TForm1::BButHalfSineClick);
    ConnectEvent(BButTriangle, &QPushButton::clicked, this, &TForm1::BButTriangleClick);
}

void TForm1::NameScrollBars()
{
    for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index) {
        FScrollBars[Index]->SetPositionHint(ScrollBarHintPrefix(Index));
        FScrollBars[Index]->setAccessibleDescription(ScrollBarDescription(Index));
    }
}

void TForm1::changeEvent(QEvent *Event)
{
    // A text from tr() is fixed once it is set, so the hints and descriptions have to be set again
    // in the new language.
    if (Event->type() == QEvent::LanguageChange)
        NameScrollBars();
    TForm::changeEvent(Event);
}

// The order of the calls is the order of the menu, but also one of dependence: the sound commands
// use layers of the teaching aids, and the menu bar commands are handed the command list after
// most commands have joined it.
void TForm1::CreateCommands()
{
    PlotChart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PlotChart1, &QWidget::customContextMenuRequested, this, &TForm1::ShowContextMenu);
    // From the keyboard the menu opens over the plot area, wherever the focus is.
    FCommandList->AddHidden(QStringLiteral("ContextMenuCommand"), tr("Open the chart's menu"),
        { QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) },
        [this] { ShowContextMenu(PlotChart1->PlotArea().center()); });
    // The menu lists the aids first, then the history, files and sound, each group apart.
    CreateTeachingAidCommands();
    FCommandList->AddSeparator();
    CreateCoefficientCommands();
    CreateFileCommands();
    CreateSoundCommands();
    // The designed rectangles are read at this point, so whatever lays out the controls at their
    // original size has to be done by now.
    FWindowScale = new TWindowScale(*this, *PlotChart1, *FCommandList);
    connect(FWindowScale, &TWindowScale::ControlsPlaced, this, &TForm1::PlaceHarmonicNames);
    FPresentationStyle = new TPresentationStyle(
        *PlotChart1, { FScrollBars.begin(), FScrollBars.end() }, *FCommandList, this);
    new TLanguageCommands(*FCommandList, this);
    // Also shows the setup's notes as the chart's tooltip.
    FMenuBarCommands = new TMenuBarCommands(*this, *FCommandList, *PlotChart1, *FModel);
    FCommandList->AddSeparator();
    // FSettings is still null here. The handler reads the member when it runs, by which time
    // CreateSettings has filled it.
    FCommandList->Add(QStringLiteral("RestoreDefaultsCommand"), tr("Restore &Defaults"), {},
        [this] { FSettings->RestoreDefaults(); });
}

void TForm1::CreateSettings()
{
    // The second string of each pair is a command's name and has to match the one given to the
    // command list, as CoefficientsCommand and SpectrumCommand do in CreateCoefficientCommands.
    FSettings = new TSettings(*this,
        { { QStringLiteral("CoefficientsWindow"), QStringLiteral("CoefficientsCommand") },
            { QStringLiteral("SpectrumWindow"), QStringLiteral("SpectrumCommand") },
            { QStringLiteral("KeyboardHelp"), QStringLiteral("HelpCommand") } });
    // Each file dialog starts where the last file was opened, saved or exported.
    FSettings->AddValue(QStringLiteral("Files/LastFolder"), QString(),
        [this](const QVariant &Folder) { FFileCommands->SetLastFolder(Folder.toString()); });
    // Each kept value is wired in both directions: the function given to AddValue passes a stored
    // value to its object, and the object's signal writes a new one back under the same key. The
    // two keys have to agree.
    connect(FFileCommands, &TFileCommands::LastFolderChanged, FSettings,
        [this](const QString &Folder) {
            FSettings->SetValue(QStringLiteral("Files/LastFolder"), Folder);
        });
    FSettings->AddValue(QStringLiteral("Hints/MenuOpened"), false,
        [this](const QVariant &Opened) { FMenuBarCommands->SetMenuOpened(Opened.toBool()); });
    connect(FMenuBarCommands, &TMenuBarCommands::MenuOpenedChanged, FSettings,
        [this](bool Opened) { FSettings->SetValue(QStringLiteral("Hints/MenuOpened"), Opened); });
    // The default equals the hand scale that TWindowScale starts with, so a first start leaves the
    // window as it was laid out.
    FSettings->AddValue(QStringLiteral("View/Scale"), 1.0,
        [this](const QVariant &Scale) {
            // Only a kept scale other than the present one resizes the window.
            if (Scale.toDouble() != FWindowScale->HandScale())
                FWindowScale->SetHandScale(Scale.toDouble());
        });
    connect(FWindowScale, &TWindowScale::HandScaleChanged, FSettings,
        [this](double Scale) { FSettings->SetValue(QStringLiteral("View/Scale"), Scale); });
    // A fresh start speaks the desktop's language.
    connect(FSettings, &TSettings::DefaultsRestored, this, [] {
        // An empty language already stands for the desktop's, so nothing needs switching then.
        if (!CurrentLanguage().isEmpty())
            SetLanguage(QString());
    });
    // Comes last, after every value has been registered and its signal connected.
    FSettings->TakeDefaults();
}

void TForm1::CreateSoundCommands()
{
    auto *Sound = new TSoundCommands(*FModel, *FCommandList, this);
    // The layer belongs to the teaching aids, so CreateTeachingAidCommands has to run before this.
    // Playback alone switches the mark through the connection below, without a menu entry being
    // involved here.
    TSoundMarkLayer *Mark = FTeachingAids->SoundMark();
    connect(Sound, &TSoundCommands::PlayingChanged, Mark, &TAidLayer::SetShown);
    FChallengeCommands = new TChallengeCommands(*FModel, *PlotChart1, *FCommandList,
        qobject_cast<THarmonicLabel *>(Label1), FTeachingAids->Ideal(), FTeachingAids->Readout(),
        Sound, this);
}

void TForm1::CreateFileCommands()
{
    // A printed page is titled with the preset the sliders hold, by its button's caption.
    FFileCommands
        = new TFileCommands(*FModel, *PlotChart1, *this, [](const TSliderPositions &Positions) {
              // Only an exact match names a preset. With a single slider one step away from the
              // table the search runs to its end, and the title is an empty string.
              for (const TPresetRow &Row : PresetTable)
                  if (Row.Positions == Positions)
                      return PresetCaption(Row.Id);
              return QString();
          });
    // The handlers below capture this pointer by value, so they stay valid after the function has
    // returned.
    TFileCommands *Files = FFileCommands;
    TCommandList &List = *FCommandList;
    List.AddSeparator();
    List.Add(QStringLiteral("OpenSetupCommand"), tr("Open Setup..."),
        WithStandardKey(QKeySequence::Open, { QKeySequence(Qt::CTRL | Qt::Key_O) }),
        [Files] { Files->OpenSetupDialog(); });
    List.Add(QStringLiteral("SaveSetupCommand"), tr("Save Setup..."),
        WithStandardKey(QKeySequence::Save, { QKeySequence(Qt::CTRL | Qt::Key_S) }),
        [Files] { Files->SaveSetupDialog(); });
    List.AddSeparator();
    List.Add(QStringLiteral("CopyImageCommand"), tr("Copy Image"),
        WithStandardKey(QKeySequence::Copy, { QKeySequence(Qt::CTRL | Qt::Key_C) }),
        [Files] { Files->CopyImage(); });
    List.Add(QStringLiteral("ExportCommand"), tr("Export..."),
        { QKeySequence(Qt::CTRL | Qt::Key_E) }, [Files] { Files->ExportDialog(); });
    List.Add(QStringLiteral("PrintCommand"), tr("Print..."),
        WithStandardKey(QKeySequence::Print, { QKeySequence(Qt::CTRL | Qt::Key_P) }),
        [Files] { Files->PrintDialog(); });
}

void TForm1::CreateTeachingAidCommands()
{
    FTeachingAids = new TTeachingAids(*FModel, *PlotChart1, FScrollBars, this);
    for (TAidLayer *Aid : FTeachingAids->Aids()) {
        // An aid without a command name gets neither a menu entry nor a toggle, so something other
        // than the menu has to show it.
        if (Aid->CommandName().isEmpty())
            continue;
        Aid->SetToggle(FCommandList->Add(Aid->CommandName(), Aid->CommandText(),
            Aid->CommandKeys(), [Aid] { Aid->ToggleChanged(); }));
        Aid->Toggle()->setProperty("remembered", true);
        // With the harmonics on, their names under the sliders take the curves' colours.
        if (auto *Harmonics = qobject_cast<THarmonicsLayer *>(Aid))
            connect(Harmonics, &TAidLayer::ShownChanged, Label1, [this](bool Shown) {
                QList<QColor> Colors;
                // When the harmonics are switched off, the condition fails at once and the label
                // receives an empty list in place of the curves' colours.
                for (int Harmonic = 0; Shown && Harmonic < int(TermCount); ++Harmonic)
                    Colors << THarmonicsLayer::HarmonicColor(Harmonic);
                static_cast<THarmonicLabel *>(Label1)->SetWordColors(Colors);
            });
    }
    new TSliderValues(FScrollBars, *FCommandList, this);
    FCommandList->AddSeparator();
    FTermsCommands = new TTermsCommands(*FModel, *FCommandList, FScrollBars, this);
    new TTargetCommands(*FModel, *FCommandList, this);
    new TAxisUnitCommands(*PlotChart1, *FCommandList, this);
    FFormulaCommands = new TFormulaCommands(*FModel, *PlotChart1, *FCommandList, this);
    // The undo stack is passed as a function because the history does not exist yet:
    // CreateCoefficientCommands makes it after this method has returned.
    new TDrawingCommands(*FModel, *PlotChart1, *FCommandList, FTeachingAids->Ideal(),
        [this] { return UndoStack(); }, this);
    new TViewCommands(*FModel, *PlotChart1, *FCommandList, FScrollBars, this);
}

void TForm1::ShowContextMenu(const QPoint &Pos)
{
    const QList<QAction *> &Menu = FCommandList->Menu();
    if (Menu.isEmpty())
        return;
    // One menu is made on first use and kept. It is emptied and filled from the command list at
    // each opening, so it shows the commands as they are at that moment.
    if (!FContextMenu)
        FContextMenu = new QMenu(this);
    FContextMenu->setToolTipsVisible(true);
    FContextMenu->clear();
    FContextMenu->addActions(Menu);
    // popup() returns at once instead of waiting for a choice, so the menu is still open when
    // MenuOpened is called.
    FContextMenu->popup(PlotChart1->mapToGlobal(Pos));
    FMenuBarCommands->MenuOpened();
}

void TForm1::CreateCoefficientCommands()
{
    // The history starts from the positions the sliders have now. Undo and redo come back through
    // ApplyPreset and ApplyZoom, so a step moves the sliders and redraws in the same way as a
    // preset does.
    FHistory = new TPositionsHistory(
        Positions(), [this](const TSliderPositions &P) { ApplyPreset(P, this); },
        [this](const TZoomState &Zoom) { ApplyZoom(Zoom); }, this);
    FHistory->SetApplyTerms([this](int UpTo) { FModel->SetTerms(UpTo); }, FModel->Terms());
    new TSliderUndo(FScrollBars, *FHistory, this);
    QUndoStack *Stack = FHistory->Stack();

    TCommandList &List = *FCommandList;
    List.Add(QStringLiteral("CoefficientsCommand"), tr("&Coefficients..."),
        { QKeySequence(Qt::CTRL | Qt::Key_K) }, [this] { ShowCoefficientsWindow(); });
    List.Add(QStringLiteral("SpectrumCommand"), tr("&Spectrum..."),
        { QKeySequence(Qt::CTRL | Qt::Key_M) }, [this] { ShowSpectrumWindow(); });
    QAction *Undo = List.Add(QStringLiteral("UndoCommand"), tr("&Undo"),
        WithStandardKey(QKeySequence::Undo, { QKeySequence(Qt::CTRL | Qt::Key_Z) }),
        [Stack] { Stack->undo(); });
    QAction *Redo = List.Add(QStringLiteral("RedoCommand"), tr("&Redo"),
        WithStandardKey(QKeySequence::Redo,
            { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) }),
        [Stack] { Stack->redo(); });
    // The texts change only when a step is pushed, undone or redone, never while one grows. A
    // step's name may hold an ampersand (a file name), which a menu would take for a mnemonic.
    const auto Name = [](QAction *Action, const QString &Verb, const QString &What) {
        QString Shown = What;
        Shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        // A step named "A & B" gives "&Undo A && B", where only the first ampersand marks a
        // mnemonic. With no step left, the bare verb returns.
        Action->setText(What.isEmpty() ? Verb : tr("%1 %2").arg(Verb, Shown));
    };
    connect(Stack, &QUndoStack::undoTextChanged, Undo,
        [Undo, Name](const QString &What) { Name(Undo, tr("&Undo"), What); });
    connect(Stack, &QUndoStack::redoTextChanged, Redo,
        [Redo, Name](const QString &What) { Name(Redo, tr("&Redo"), What); });
    connect(Stack, &QUndoStack::canUndoChanged, Undo, &QAction::setEnabled);
    connect(Stack, &QUndoStack::canRedoChanged, Redo, &QAction::setEnabled);
    // A new stack is empty and reports canUndo and canRedo only when they change, so both actions
    // have to start disabled by hand.
    Undo->setEnabled(false);
    Redo->setEnabled(false);
    List.AddSeparator();
}

void TForm1::ShowSpectrumWindow()
{
    // The window is built at the first request and used again afterwards. Its connections are
    // therefore made once, not at every opening.
    if (!FSpectrumWindow) {
        FSpectrumWindow = new TSpectrumWindow(*FModel, this);
        // Beside the Coefficients window too, when that is open.
        QRect Taken = frameGeometry();
        if (FCoefficientsWindow && FCoefficientsWindow->isVisible())
            Taken |= FCoefficientsWindow->frameGeometry();
        PlaceBeside(*FSpectrumWindow, Taken, ChartOnScreen());
        // Terms out of the sum are drawn hollow.
        FSpectrumWindow->SetTermsInSum(FModel->Terms());
        // The signal tells only of later changes, which is why the present number of terms is
        // passed on directly first.
        connect(FModel, &TSynthesisModel::TermsChanged, FSpectrumWindow,
            &TSpectrumWindow::SetTermsInSum);
        // The harmonic of the focused slider stands out, as on the chart.
        connect(qApp, &QApplication::focusChanged, FSpectrumWindow, [this](QWidget *, QWidget *Now) {
            // Both parts of a harmonic lead to the same highlight: with eight terms, sliders 3 and
            // 11 both give 3. Focus on another control of this window clears it with -1, while
            // focus in another window, or none at all, leaves it, so that it survives a click into
            // the spectrum.
            const auto Slider = std::find(FScrollBars.begin(), FScrollBars.end(), Now);
            if (Slider != FScrollBars.end())
                FSpectrumWindow->SetHighlighted(
                    int(std::distance(FScrollBars.begin(), Slider)) % Synthesis::TermCount);
            else if (Now && Now->window() == this)
                FSpectrumWindow->SetHighlighted(-1);
        });
    } else {
        PlaceOffChart(*FSpectrumWindow, frameGeometry(), ChartOnScreen());
    }
    FSpectrumWindow->show();
    FSpectrumWindow->raise();
    FSpectrumWindow->activateWindow();
}

void TForm1::ShowCoefficientsWindow()
{
    // Null until first opened, a state that ShowSpectrumWindow tests for when it works out the
    // space already taken.
    if (!FCoefficientsWindow) {
        FCoefficientsWindow = new TCoefficientsWindow(*FModel, this);
        FCoefficientsWindow->PlaceBeside(frameGeometry(), ChartOnScreen());
    } else {
        PlaceOffChart(*FCoefficientsWindow, frameGeometry(), ChartOnScreen());
    }
    // Showing a window that is already open changes nothing, so it is also raised and activated to
    // come out from behind others.
    FCoefficientsWindow->show();
    FCoefficientsWindow->raise();
    FCoefficientsWindow->activateWindow();
}

QUndoStack *TForm1::UndoStack() const
{
    // Usable only after CreateCoefficientCommands, since the history is not tested for null here.
    return FHistory->Stack();
}

void TForm1::FormCreate(QObject *)
{
    // Called at the end of construction. Until then a slider change would run the transform
    // without drawing and without telling the model.
    SetPlotEnabled(true);
}

// The one path from the sliders to the curve. RunSynthesisCycle loads the masked positions into
// the transform and, when drawing, feeds the sink; the model then receives the result.
void TForm1::ScrollBar8Change(QObject *)
{
    const TSliderPositions Positions = this->Positions();
    // Read once, so that the cycle and the test after it agree even if the flag should change in
    // between.
    const bool Drawing = PlotEnabled();
    // The sliders keep their positions; only the terms in the sum are transformed.
    RunSynthesisCycle(
        TermsMask::Masked(Positions, FModel->Terms()), *FastFourier1, Drawing, *FPlotSink);
    // While ApplyPreset moves the sliders one by one, the model hears nothing of the mixed
    // positions in between; the closing call there reports the final ones.
    if (!Drawing)
        return;
    TPeriod Period;
    // The transform counts its values from 1 and the array from 0, so Period[0] takes real part 1.
    for (std::size_t Index = 0; Index < Period.size(); ++Index)
        Period[Index] = FastFourier1->GetRealPart(static_cast<std::int16_t>(Index + 1));
    // The model gets the positions unmasked, although the period was computed from the masked
    // ones. Terms left out of the sum thus keep their amplitudes and return when the number of
    // terms rises.
    FModel->SetSynthesised(Positions, Period);
}

TSliderPositions TForm1::Positions() const
{
    TSliderPositions Result;
    // The cast relies on the sliders' ranges staying within 16 bits.
    for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index)
        Result[Index] = static_cast<std::int16_t>(FScrollBars[Index]->value());
    return Result;
}

void TForm1::SetPositions(const TSliderPositions &Positions, const QString &UndoText)
{
    ApplyPreset(Positions, this, UndoText.isEmpty() ? tr("Set Coefficients") : UndoText);
}

void TForm1::SetPositionsAndZoom(
    const TSliderPositions &Positions, const TZoomState &Zoom, const QString &UndoText)
{
    // The address of Zoom tells ApplyPreset that the zoom is part of the step. An empty state
    // passed this way restores the full view, whereas the null pointer in other calls leaves the
    // zoom alone.
    ApplyPreset(Positions, this, UndoText.isEmpty() ? tr("Set Coefficients") : UndoText, &Zoom);
}

// Runs the same handler as a click on the preset's button, so both ways set the target and record
// the step alike. Preset has to be below prCount, as the index is not checked.
void TForm1::PresetClick(TPreset Preset, QObject *Sender)
{
    (this->*PresetClicks[Preset])(Sender);
}

void TForm1::BButExitClick(QObject *)
{
    close();
}

void TForm1::BButResetClick(QObject *Sender)
{
    ApplyPreset(prReset, Sender);
}

void TForm1::BButSquareClick(QObject *Sender)
{
    ApplyPreset(prSquare, Sender);
}

void TForm1::BButSawClick(QObject *Sender)
{
    ApplyPreset(prSaw, Sender);
}

void TForm1::BButHalfSineClick(QObject *Sender)
{
    ApplyPreset(prHalfSine, Sender);
}

void TForm1::BButTriangleClick(QObject *Sender)
{
    ApplyPreset(prTriangle, Sender);
}

void TForm1::ApplyPreset(TPreset Preset, QObject *Sender)
{
    // A preset's button chooses its waveform as the target; Reset chooses none.
    FModel->SetTarget(PresetTable[Preset].Ideal);
    // The target is set before the sliders move, so whoever responds to the new curve already
    // finds the waveform that belongs to it.
    ApplyPreset(PresetTable[Preset].Positions, Sender, PresetCaption(Preset));
}

// Moves all sliders as one undoable step and draws once. The recorded positions are read back from
// the sliders rather than copied from the argument, because a slider limits a value to its own
// range.
void TForm1::ApplyPreset(const TSliderPositions &Positions, QObject *Sender,
    const QString &UndoText, const TZoomState *Zoom)
{
    {
        // The inner block ends before the step is recorded and the curve drawn. With the
        // suspension still alive, the last call of this method would run without drawing.
        const TPositionsHistory::TBatchScope Batch(FHistory);
        const TPlotSuspension Suspension;
        // A position that does not change fires nothing; one that does reloads the spectrum.
        for (std::size_t Index = 0; Index < FScrollBars.size(); ++Index)
            FScrollBars[Index]->setValue(Positions[Index]);
    }
    std::optional<TZoomChange> ZoomChange;
    if (Zoom) {
        // The earlier zoom has to be read before the new one is applied. The later one is read
        // back from the chart, so that redo restores what was really shown, even if the chart
        // settled on other ranges than those asked for.
        ZoomChange = TZoomChange { CurrentZoom(*PlotChart1), *Zoom };
        ApplyZoom(*Zoom);
        ZoomChange->After = CurrentZoom(*PlotChart1);
    }
    // Before drawing, so that a failing chart loses no step.
    if (FHistory)
        FHistory->RecordBatch(this->Positions(), UndoText, ZoomChange);
    // Called directly, since with plotting suspended no slider has drawn anything. It also redraws
    // when no position changed, as when the same preset is clicked twice.
    ScrollBar8Change(Sender);
}

void TForm1::ApplyTerms(int UpTo, bool Record)
{
    // Compared before the model takes the new number, and after clamping, so that a request beyond
    // the limit that ends at the present number does not redraw.
    const bool Changed = TermsMask::Clamped(UpTo) != FModel->Terms();
    FModel->SetTerms(UpTo);
    // Record is false for callers that want no step. The number is read back from the model, so
    // the history holds the one in force rather than the one asked for.
    if (Record && FHistory)
        FHistory->RecordTerms(FModel->Terms(), tr("Terms"));
    // The redraw has to follow SetTerms, because ScrollBar8Change masks the positions with the
    // model's number of terms.
    if (Changed)
        ScrollBar8Change(this);
}

// Serves new setups as well as undo and redo: a state with ranges zooms to them, and an empty one
// ends any zoom.
void TForm1::ApplyZoom(const TZoomState &Zoom)
{
    if (Zoom)
        PlotChart1->Zoom(*Zoom);
    else
        PlotChart1->RestoreZoom();
}
