#include "CoefficientsWindow.h"

#include "Application.h"
#include "PolarCoefficient.h"
#include "SynthesisModel.h"
#include "ToolWindowPlacement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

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

// Lets the main window's undo and redo keys through a spin box whose text has no typing to
// undo. The keys are the commands' own, asked for at each press, so they are written once.
class TUndoKeysPass : public QObject
{
public:
    TUndoKeysPass(QWidget *Owner, QObject *Parent)
        : QObject(Parent)
        , FOwner(Owner)
    { }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::ShortcutOverride || !FOwner)
            return false;
        const auto *Key = static_cast<QKeyEvent *>(Event);
        const QKeySequence Pressed(Key->keyCombination());
        const bool Undo = Holds(QStringLiteral("UndoCommand"), Pressed);
        const bool Redo = !Undo && Holds(QStringLiteral("RedoCommand"), Pressed);
        if (!Undo && !Redo)
            return false;
        const auto *Edit = Watched->findChild<QLineEdit *>();
        const bool Typed = Edit && (Undo ? Edit->isUndoAvailable() : Edit->isRedoAvailable());
        // Left unaccepted, the key goes to the shortcut.
        return !Typed;
    }

private:
    bool Holds(const QString &Command, const QKeySequence &Pressed) const
    {
        const auto *Action = FOwner->findChild<QAction *>(Command);
        return Action && Action->shortcuts().contains(Pressed);
    }

    QPointer<QWidget> FOwner;
};

// A box for an amplitude or a phase that takes any number typed and brings it into its range
// with InRange (a phase wrapped, an amplitude shortened). QDoubleSpinBox itself refuses a key
// that would leave the range, so 270 typed in a box of -180..180 stopped at 27.
class TPolarBox : public QDoubleSpinBox
{
    Q_OBJECT
    // Qt 6.4's screen-reader bridge steps a spin box by writing its value plus the step it
    // reads from "stepSize" (a tenth of the range when there is none): a write of one step up
    // or down is taken as the Up or Down key, which for a phase goes on to where the
    // positions move.
    Q_PROPERTY(double value READ value WRITE SetValueFromOutside)

public:
    std::function<double(double)> InRange;
    // Where Steps steps lead; unset, singleStep each.
    std::function<double(int Steps)> StepTarget;

    QValidator::State validate(QString &Text, int &Pos) const override
    {
        const QValidator::State State = QDoubleSpinBox::validate(Text, Pos);
        if (State != QValidator::Invalid)
            return State;
        bool Ok = false;
        const QString Number = Bare(Text);
        const double Value = locale().toDouble(Number, &Ok);
        if (!Ok || !std::isfinite(Value) || (Value < 0.0 && minimum() >= 0.0))
            return QValidator::Invalid;
        const int Point = Number.indexOf(locale().decimalPoint());
        if (Point >= 0 && Number.size() - Point - 1 > decimals())
            return QValidator::Invalid;
        return QValidator::Acceptable;
    }

    double valueFromText(const QString &Text) const override
    {
        bool Ok = false;
        const double Value = locale().toDouble(Bare(Text), &Ok);
        if (!Ok || !std::isfinite(Value))
            return QDoubleSpinBox::valueFromText(Text);
        return InRange ? InRange(Value) : Value;
    }

    void stepBy(int Steps) override
    {
        if (StepTarget)
            setValue(StepTarget(Steps));
        else
            QDoubleSpinBox::stepBy(Steps);
    }

    void SetValueFromOutside(double Value)
    {
        const double Step = singleStep();
        if (std::abs(Value - (value() + Step)) <= 1e-9)
            stepBy(1);
        else if (std::abs(Value - (value() - Step)) <= 1e-9)
            stepBy(-1);
        else
            setValue(Value);
    }

private:
    QString Bare(QString Text) const
    {
        if (!suffix().isEmpty() && Text.endsWith(suffix()))
            Text.chop(suffix().size());
        if (!prefix().isEmpty() && Text.startsWith(prefix()))
            Text.remove(0, prefix().size());
        return Text.trimmed();
    }
};

// The window is a tool window, not a filler: screen readers announce it by role and name.
QAccessibleInterface *CoefficientsAccessible(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TCoefficientsWindow") && Object && Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Window);
    return nullptr;
}

// The greyed look of a phase that a zero amplitude keeps for the next amplitude typed.
void ShowGreyed(QAbstractSpinBox *Box, bool Greyed)
{
    QPalette Palette = Box->palette();
    const QPalette Default = Box->style()->standardPalette();
    Palette.setColor(QPalette::Active, QPalette::Text,
        Greyed ? Default.color(QPalette::Disabled, QPalette::Text)
               : Default.color(QPalette::Active, QPalette::Text));
    Palette.setColor(QPalette::Inactive, QPalette::Text,
        Greyed ? Default.color(QPalette::Disabled, QPalette::Text)
               : Default.color(QPalette::Inactive, QPalette::Text));
    Box->setPalette(Palette);
}

// After its accessible name is set.
void Prepare(QAbstractSpinBox *Box, QObject *UndoKeys)
{
    Box->setToolTip(Box->accessibleName());
    // Read by the screen-reader bridge as the step of its Increase and Decrease actions.
    Box->setProperty("stepSize", Box->property("singleStep"));
    // One change per Enter, focus change or step, not one per typed digit.
    Box->setKeyboardTracking(false);
    Box->installEventFilter(UndoKeys);
}

} // namespace

TCoefficientsWindow::TCoefficientsWindow(TSynthesisModel &Model, QWidget *Owner)
    : QWidget(Owner, Qt::Tool)
    , FModel(Model)
{
    static const bool AccessibleRole = (QAccessible::installFactory(&CoefficientsAccessible), true);
    Q_UNUSED(AccessibleRole);
    setObjectName(QStringLiteral("CoefficientsWindow"));
    setWindowTitle(tr("Coefficients"));
    setAccessibleName(tr("Coefficients"));
    auto *UndoKeys = new TUndoKeysPass(Owner, this);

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
    FImag[0]->setToolTip(
        tr("x0 imaginary part: not drawn, as only the real part of the signal is drawn"));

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
        Box->setAccessibleName(TSynthesisModel::SliderName(Slider));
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
        return;
    }

    const auto PolarBox = [&](bool Amplitude) {
        auto *Box = new TPolarBox;
        Box->setObjectName(QStringLiteral("%1%2")
                               .arg(Amplitude ? QLatin1String("Amplitude") : QLatin1String("Phase"))
                               .arg(Term));
        Box->setAccessibleName(Amplitude ? tr("%1 amplitude").arg(Name) : tr("%1 phase").arg(Name));
        if (Amplitude) {
            Box->setDecimals(AmplitudeDecimals);
            Box->setRange(0.0, MaxAmplitude);
            // Any larger amplitude is shortened along its phase when it is applied.
            Box->InRange = [](double Value) { return std::min(Value, MaxAmplitude); };
        } else {
            Box->setDecimals(PhaseDecimals);
            Box->setRange(-180.0, 180.0);
            Box->setWrapping(true);
            Box->setSuffix(QStringLiteral("\u00b0"));
            Box->InRange = [](double Value) { return WrappedPhase(Value); };
            // Each step moves the positions: at a small amplitude one degree may not.
            Box->StepTarget = [this, Term, Box](int Steps) {
                const TPolar Base = Intent(Term);
                return PhaseStepTarget(
                    Base.Pair, Base.Amplitude, Box->value(), Steps * Box->singleStep());
            };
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
        // A zero has no phase: the box keeps the one typed, greyed, for the next amplitude.
        const bool Zero = Pair == TCoefficientPair {};
        if (!Zero)
            FPhase[T]->setValue(CoefficientPhase(Pair));
        ShowGreyed(FPhase[T], Zero);
        FPhase[T]->setAccessibleDescription(
            Zero ? tr("kept for the amplitude, which is 0") : QString());
    }
    FShown = Positions;
}

TCoefficientsWindow::TPolar TCoefficientsWindow::Intent(int Term) const
{
    const std::size_t T = std::size_t(Term);
    const TSliderPositions &Positions = FModel.Positions();
    const TCoefficientPair Pair { Positions[T], Positions[T + Terms] };
    if (FTyped[T].Typed && FTyped[T].Pair == Pair)
        return FTyped[T];
    // The phase box of a zero holds the phase kept for it.
    const double Phase = Pair != TCoefficientPair {} ? CoefficientPhase(Pair) : FPhase[T]->value();
    return { Pair, CoefficientAmplitude(Pair), Phase, false };
}

void TCoefficientsWindow::PlaceBeside(const QRect &Frame, const QRect &Keep)
{
    ::PlaceBeside(*this, Frame, Keep);
}

void TCoefficientsWindow::PartEdited(int Slider, int Value)
{
    TSliderPositions Positions = FModel.Positions();
    if (Positions[std::size_t(Slider)] == Value)
        return;
    Positions[std::size_t(Slider)] = static_cast<std::int16_t>(Value);
    FModel.RequestPositions(Positions, TSynthesisModel::SliderName(Slider));
}

void TCoefficientsWindow::PolarEdited(int Term, bool Amplitude)
{
    const std::size_t T = std::size_t(Term);
    // The other of the two comes from what was typed last, while the term's positions are
    // still the ones that typing gave; else from the positions, not from its box, which shows
    // it rounded. Rounding each edit's result and starting the next from it would let repeated
    // phase edits shrink the amplitude.
    const TPolar Base = Intent(Term);
    double NewAmplitude = Base.Amplitude;
    double NewPhase = Base.Phase;
    if (Amplitude)
        NewAmplitude = FAmplitude[T]->value();
    else
        NewPhase = FPhase[T]->value();
    const TCoefficientPair New = PolarToCoefficients(NewAmplitude, NewPhase);
    if (New == Base.Pair) {
        // Too small a change to move a position: show what the positions still are.
        Refresh();
        return;
    }
    FTyped[T] = { New, ShortenedAmplitude(NewAmplitude, NewPhase), WrappedPhase(NewPhase), true };
    TSliderPositions Positions = FModel.Positions();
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

#include "CoefficientsWindow.moc"
