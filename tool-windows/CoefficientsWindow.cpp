#include "CoefficientsWindow.h"

#include "Application.h"
#include "PolarCoefficient.h"
#include "PositionsHistory.h"
#include "SynthesisModel.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int Terms = 8;
constexpr int AmplitudeDecimals = 2;
constexpr int PhaseDecimals = 1;
// 100 * sqrt(2), the corner of the square of positions, as the box shows it.
constexpr double MaxAmplitude = 141.42;
constexpr int RealColumn = 1;
constexpr int ImagColumn = 2;
constexpr int AmplitudeColumn = 3;
constexpr int PhaseColumn = 4;

// Lets the window's undo and redo keys through a spin box whose text has no typing to undo.
class TUndoKeysPass : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *Key = static_cast<QKeyEvent *>(Event);
        const QKeySequence Pressed(Key->keyCombination());
        const bool Undo = Pressed == QKeySequence(Qt::CTRL | Qt::Key_Z);
        const bool Redo = Pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
            || Pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
        if (!Undo && !Redo)
            return false;
        const auto *Edit = Watched->findChild<QLineEdit *>();
        const bool Typed = Edit && (Undo ? Edit->isUndoAvailable() : Edit->isRedoAvailable());
        // Left unaccepted, the key goes to the shortcut.
        return !Typed;
    }
};

// A phase box whose steps always move the positions: at a small amplitude one degree may not.
class TPhaseBox : public QDoubleSpinBox
{
public:
    std::function<TCoefficientPair()> Pair;

    void stepBy(int Steps) override
    {
        setValue(PhaseStepTarget(Pair(), value(), Steps * singleStep()));
    }
};

// After its accessible name is set.
void Prepare(QAbstractSpinBox *Box, QObject *UndoKeys)
{
    Box->setToolTip(Box->accessibleName());
    // One change per Enter, focus change or step, not one per typed digit.
    Box->setKeyboardTracking(false);
    Box->installEventFilter(UndoKeys);
}

} // namespace

TCoefficientsWindow::TCoefficientsWindow(TSynthesisModel &Model, QWidget *Owner)
    : QWidget(Owner, Qt::Tool)
    , FModel(Model)
{
    setObjectName(QStringLiteral("CoefficientsWindow"));
    setWindowTitle(tr("Coefficients"));
    auto *UndoKeys = new TUndoKeysPass(this);

    auto *Grid = new QGridLayout(this);
    const auto Header = [Grid](int Column, const QString &Text) {
        auto *Label = new QLabel(Text);
        Label->setAlignment(Qt::AlignCenter);
        Grid->addWidget(Label, 0, Column);
    };
    Header(RealColumn, tr("Real part"));
    Header(ImagColumn, tr("Imaginary part"));
    Header(AmplitudeColumn, tr("Amplitude"));
    Header(PhaseColumn, tr("Phase"));
    for (int Term = 0; Term < Terms; ++Term) {
        CreateRow(Term, Grid);
        for (QAbstractSpinBox *Box : std::initializer_list<QAbstractSpinBox *> {
                 FReal[std::size_t(Term)], FImag[std::size_t(Term)], FAmplitude[std::size_t(Term)],
                 FPhase[std::size_t(Term)] })
            if (Box)
                Prepare(Box, UndoKeys);
    }

    connect(&Model, &TSynthesisModel::Synthesised, this, [this] {
        if (isVisible())
            Guarded([this] { ShowPositions(false); });
    });
    Refresh();
}

void TCoefficientsWindow::CreateRow(int Term, QGridLayout *Grid)
{
    const std::size_t T = std::size_t(Term);
    const int Row = Term + 1;
    const QString Name = QStringLiteral("x%1").arg(Term);
    Grid->addWidget(new QLabel(Term == 0 ? tr("x0 (constant)") : Name), Row, 0);

    const auto PartBox = [&](int Slider, const QString &ObjectName) {
        auto *Box = new QSpinBox;
        Box->setObjectName(ObjectName);
        Box->setRange(-PolarCoefficient::Limit, PolarCoefficient::Limit);
        Box->setAccessibleName(TPositionsHistory::SliderStepText(Slider));
        connect(Box, &QSpinBox::valueChanged, this,
            [this, Slider](int Value) { Guarded([&] { PartEdited(Slider, Value); }); });
        return Box;
    };
    FReal[T] = PartBox(Term, QStringLiteral("Real%1").arg(Term));
    FImag[T] = PartBox(Term + Terms, QStringLiteral("Imag%1").arg(Term));
    Grid->addWidget(FReal[T], Row, RealColumn);
    Grid->addWidget(FImag[T], Row, ImagColumn);

    if (Term == 0) {
        // Only the real part of the signal is drawn, so x0's imaginary part changes nothing.
        FImag[T]->setAccessibleDescription(tr("not drawn"));
        auto *NotDrawn = new QLabel(tr("imaginary part not drawn"));
        NotDrawn->setObjectName(QStringLiteral("NotDrawn"));
        NotDrawn->setEnabled(false);
        Grid->addWidget(NotDrawn, Row, AmplitudeColumn, 1, 2);
        return;
    }

    const auto PolarBox = [&](bool Amplitude) {
        QDoubleSpinBox *Box = nullptr;
        if (Amplitude) {
            Box = new QDoubleSpinBox;
        } else {
            auto *Phase = new TPhaseBox;
            Phase->Pair = [this, T] {
                const TSliderPositions Positions = FModel.Positions();
                return TCoefficientPair { Positions[T], Positions[T + Terms] };
            };
            Box = Phase;
        }
        Box->setObjectName(QStringLiteral("%1%2")
                               .arg(Amplitude ? QLatin1String("Amplitude") : QLatin1String("Phase"))
                               .arg(Term));
        Box->setAccessibleName(Amplitude ? tr("%1 amplitude").arg(Name) : tr("%1 phase").arg(Name));
        if (Amplitude) {
            Box->setDecimals(AmplitudeDecimals);
            Box->setRange(0.0, MaxAmplitude);
        } else {
            Box->setDecimals(PhaseDecimals);
            Box->setRange(-180.0, 180.0);
            Box->setWrapping(true);
            Box->setSuffix(QStringLiteral("\u00b0"));
        }
        connect(Box, &QDoubleSpinBox::valueChanged, this,
            [this, Term, Amplitude] { Guarded([&] { PolarEdited(Term, Amplitude); }); });
        return Box;
    };
    FAmplitude[T] = PolarBox(true);
    FPhase[T] = PolarBox(false);
    Grid->addWidget(FAmplitude[T], Row, AmplitudeColumn);
    Grid->addWidget(FPhase[T], Row, PhaseColumn);
}

void TCoefficientsWindow::Refresh()
{
    ShowPositions(true);
}

void TCoefficientsWindow::ShowPositions(bool AllRows)
{
    const TSliderPositions Positions = FModel.Positions();
    for (std::size_t T = 0; T < std::size_t(Terms); ++T) {
        const TCoefficientPair Pair { Positions[T], Positions[T + Terms] };
        // A slider step changes one row: the others keep their text, unformatted.
        if (!AllRows && Pair.Real == FShown[T] && Pair.Imag == FShown[T + Terms])
            continue;
        const QSignalBlocker BlockReal(FReal[T]);
        const QSignalBlocker BlockImag(FImag[T]);
        FReal[T]->setValue(Pair.Real);
        FImag[T]->setValue(Pair.Imag);
        if (!FAmplitude[T])
            continue;
        const QSignalBlocker BlockAmplitude(FAmplitude[T]);
        const QSignalBlocker BlockPhase(FPhase[T]);
        FAmplitude[T]->setValue(CoefficientAmplitude(Pair));
        // A zero has no phase: the box keeps the one typed, for the next amplitude.
        if (Pair != TCoefficientPair {})
            FPhase[T]->setValue(CoefficientPhase(Pair));
    }
    FShown = Positions;
}

void TCoefficientsWindow::PlaceBeside(const QRect &Frame)
{
    const QScreen *Screen = parentWidget() ? parentWidget()->screen() : screen();
    if (!Screen)
        return;
    constexpr int Gap = 8;
    // The frame is not known before the first show: allow for borders and a title bar.
    const QSize Outer = sizeHint() + QSize(16, 40);
    const QRect Available = Screen->availableGeometry();
    const int Top = std::clamp(Frame.top(), Available.top(),
        std::max(Available.top(), Available.bottom() - Outer.height()));
    const int Right = Frame.left() + Frame.width() + Gap;
    if (Right + Outer.width() <= Available.left() + Available.width())
        move(Right, Top);
    else if (Frame.left() - Gap - Outer.width() >= Available.left())
        move(Frame.left() - Gap - Outer.width(), Top);
}

void TCoefficientsWindow::PartEdited(int Slider, int Value)
{
    TSliderPositions Positions = FModel.Positions();
    if (Positions[std::size_t(Slider)] == Value)
        return;
    Positions[std::size_t(Slider)] = static_cast<std::int16_t>(Value);
    FModel.RequestPositions(Positions, TPositionsHistory::SliderStepText(Slider));
}

void TCoefficientsWindow::PolarEdited(int Term, bool Amplitude)
{
    const std::size_t T = std::size_t(Term);
    TSliderPositions Positions = FModel.Positions();
    const TCoefficientPair Old { Positions[T], Positions[T + Terms] };
    // The other of the two comes from the positions, not from its box, which shows it rounded;
    // only a zero, which has no phase, takes the phase from its box.
    double NewAmplitude = CoefficientAmplitude(Old);
    double NewPhase = FPhase[T]->value();
    if (Amplitude) {
        NewAmplitude = FAmplitude[T]->value();
        if (Old != TCoefficientPair {})
            NewPhase = CoefficientPhase(Old);
    }
    const TCoefficientPair New = PolarToCoefficients(NewAmplitude, NewPhase);
    if (New == Old) {
        // Too small a change to move a position: show what the positions still are.
        Refresh();
        return;
    }
    Positions[T] = New.Real;
    Positions[T + Terms] = New.Imag;
    const QString Name = QStringLiteral("x%1").arg(Term);
    FModel.RequestPositions(
        Positions, Amplitude ? tr("%1 amplitude").arg(Name) : tr("%1 phase").arg(Name));
}

void TCoefficientsWindow::showEvent(QShowEvent *Event)
{
    Refresh();
    QWidget::showEvent(Event);
}

void TCoefficientsWindow::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}
