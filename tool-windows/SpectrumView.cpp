/*
 * Draws the model's eight terms as an amplitude plot above a phase plot and turns mouse and key
 * gestures into requests for new slider positions. The view keeps no copy of the positions: each
 * gesture works out a whole-number pair from the model's current one, Request hands it to the
 * model, and the Synthesised signal brings the result back for a repaint. A drag is held in FDrag
 * as a preview that Stems lays over the model's positions until the release or Escape. Painting
 * and hit testing must place heads by the same rules, so both use TSpectrumLayout and the Y
 * functions, whose inverses read a drag. The accessibility classes present the same stems as
 * children of the view.
 */
#include "SpectrumView.h"

#include "Application.h"
#include "HarmonicPalette.h"
#include "ShownLocale.h"
#include "SynthesisModel.h"
#include "TermsMask.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Terms = Synthesis::TermCount;
// The key steps: 0.01 of amplitude is one position.
constexpr double AmplitudeKeyStep = 1.0;
constexpr double PhaseKeyStep = 5.0;
// A press this near a head (in pixels) grabs it.
constexpr double GrabRadius = 8.0;
constexpr double HeadRadius = 4.0;
constexpr double HighlightedHeadRadius = 6.0;
constexpr double StemWidth = 2.0;
constexpr double HighlightedStemWidth = 3.5;
// 100 * sqrt(2): the corner of the square of positions.
constexpr double CornerAmplitude = 141.42135623730950488;

// Guards the uses of K as an array index; the setters, StemHead and the accessible children test
// it first.
bool ValidTerm(int K)
{
    return K >= 0 && K < Terms;
}

// K must be a valid term, as the palette is indexed unchecked.
QColor HarmonicColor(int K)
{
    return QColor(QRgb(HarmonicPalette::Colors[std::size_t(K)]));
}

QString Decimals(double Value, int Count)
{
    return ShownLocale().toString(Value, 'f', Count);
}

// One stem to a screen reader: its name and value; it takes the focus within the view.
class TStemAccessible : public QAccessibleInterface
{
public:
    TStemAccessible(TSpectrumView *View, int K)
        : FView(View)
        , FK(K)
    { }

    // The interface may outlive the view; FView then turns null by itself, and the methods here
    // that need the view test it first.
    bool isValid() const override { return !FView.isNull(); }
    // A stem has no QObject behind it, so Qt cannot find this interface by object; it has to be
    // registered and reached through its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return FView ? QAccessible::queryAccessibleInterface(FView) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text Kind) const override
    {
        if (!FView)
            return {};
        switch (Kind) {
        case QAccessible::Name:
            return FView->StemName(FK);
        case QAccessible::Value:
            return FView->StemValue(FK);
        case QAccessible::Description:
            return TSpectrumView::tr("Up and Down change the amplitude, Left and Right the phase");
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!FView)
            return {};
        const TSpectrumLayout Layout = FView->Layout();
        // The rectangle is the stem's whole column through both plots, not just its head, so
        // neighbouring stems meet without gaps. With a plot 400 wide, Half is 25 and the column
        // 50.
        const double Half = Layout.AmplitudePlot.width() / (2.0 * Terms);
        const double X = Layout.StemX(FK);
        const QRect Local = QRectF(QPointF(X - Half, Layout.AmplitudePlot.top()),
            QPointF(X + Half, Layout.PhasePlot.bottom()))
                                .toAlignedRect();
        // Accessibility rectangles are in screen coordinates, while the layout is in the view's.
        return QRect(FView->mapToGlobal(Local.topLeft()), Local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.focusable = true;
        State.focused = FView && FView->hasFocus() && FView->CurrentStem() == FK;
        State.invisible = !FView || !FView->isVisible();
        return State;
    }

private:
    QPointer<TSpectrumView> FView;
    int FK;
};

// The view as a chart with one child per stem and the non-zero terms as its description.
class TSpectrumAccessible : public QAccessibleWidget
{
public:
    explicit TSpectrumAccessible(TSpectrumView *View)
        : QAccessibleWidget(View, QAccessible::Chart)
    { }

    // The stem interfaces were registered with Qt by child(), so they are deleted through Qt's
    // registry here. An id of 0 marks a stem that was not asked for.
    ~TSpectrumAccessible() override
    {
        for (const QAccessible::Id Id : FStemIds)
            if (Id)
                QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return Terms; }
    QAccessibleInterface *child(int Index) const override
    {
        if (!ValidTerm(Index))
            return nullptr;
        // Each stem's interface is made at the first request and its id kept, so later calls
        // return the same object, which indexOfChild relies on when it compares pointers. The
        // array is mutable because Qt's child() is const.
        QAccessible::Id &Id = FStemIds[std::size_t(Index)];
        if (!Id)
            Id = QAccessible::registerAccessibleInterface(new TStemAccessible(View(), Index));
        return QAccessible::accessibleInterface(Id);
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        // Looks only among interfaces already made: a pointer not handed out by child() cannot be
        // a match, so nothing is created for the search.
        for (int K = 0; K < Terms; ++K)
            if (FStemIds[std::size_t(K)]
                && QAccessible::accessibleInterface(FStemIds[std::size_t(K)]) == Child)
                return K;
        return -1;
    }
    // X and Y are screen coordinates, as rect() returns. A point in the margins beside or outside
    // the plots belongs to no stem and gives null.
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        for (int K = 0; K < Terms; ++K)
            if (child(K)->rect().contains(X, Y))
                return child(K);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return View()->hasFocus() ? child(View()->CurrentStem()) : nullptr;
    }
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Description)
            return View()->Description();
        return QAccessibleWidget::text(Kind);
    }

private:
    TSpectrumView *View() const { return static_cast<TSpectrumView *>(widget()); }

    mutable std::array<QAccessible::Id, Terms> FStemIds {};
};

QAccessibleInterface *SpectrumAccessible(const QString &ClassName, QObject *Object)
{
    // Qt offers its factories objects of other classes too; null tells it to go on looking. The
    // name and widget tests must come before the cast, which checks nothing itself.
    if (ClassName != QLatin1String("TSpectrumView") || !Object || !Object->isWidgetType())
        return nullptr;
    return new TSpectrumAccessible(static_cast<TSpectrumView *>(Object));
}

// The y of Value on Plot's scale, and back.
double AmplitudeY(const QRectF &Plot, double Amplitude)
{
    // Zero lies on the bottom edge and 1.5 on the top. In a plot 150 high with its bottom at 170,
    // an amplitude of 0.75 lies at 170 - 75 = 95.
    return Plot.bottom() - Amplitude / SpectrumScale::MaxAmplitude * Plot.height();
}
double DecibelsY(const QRectF &Plot, double Decibels)
{
    // Values under the floor are drawn on it: -60 dB lands at the bottom like -50, and -25 dB
    // halfway down. Callers leave out minus infinity beforehand, or a zero term would get a head
    // on the floor.
    const double Clamped = std::clamp(Decibels, SpectrumScale::FloorDecibels, 0.0);
    return Plot.top() + Clamped / SpectrumScale::FloorDecibels * Plot.height();
}
double PhaseY(const QRectF &Plot, double Degrees)
{
    // Zero degrees is the middle of the plot, 180 the top edge and -180 the bottom; 90 lies a
    // quarter of the height above the middle.
    return Plot.center().y() - Degrees / SpectrumScale::MaxPhase * Plot.height() / 2.0;
}
double AmplitudeAt(const QRectF &Plot, double Y)
{
    // The clamp lets a drag run past the plot's edge: the pointer above the top reads as 1.5 and
    // below the bottom as 0. Plot must have a height above zero, which TSpectrumLayout::For
    // ensures.
    return std::clamp((Plot.bottom() - Y) / Plot.height() * SpectrumScale::MaxAmplitude, 0.0,
        SpectrumScale::MaxAmplitude);
}
double DecibelsAt(const QRectF &Plot, double Y)
{
    return std::clamp((Y - Plot.top()) / Plot.height() * SpectrumScale::FloorDecibels,
        SpectrumScale::FloorDecibels, 0.0);
}
double PhaseAt(const QRectF &Plot, double Y)
{
    // The bottom edge reads as -180, which is the same direction as 180 at the top.
    return std::clamp((Plot.center().y() - Y) / (Plot.height() / 2.0) * SpectrumScale::MaxPhase,
        -SpectrumScale::MaxPhase, SpectrumScale::MaxPhase);
}

} // namespace

// --- layout -----------------------------------------------------------------------------------

TSpectrumLayout TSpectrumLayout::For(const QSize &Size, int TextHeight)
{
    // The margins follow the text height so that labels fit in any font. For 480 x 400 and text 16
    // high, Left is 56, Right 16, Above and Below 22, so each plot is 408 x 156, the first at y 22
    // and the second at y 222.
    const double Text = TextHeight;
    const double Left = 3.5 * Text;
    const double Right = Text;
    const double Half = Size.height() / 2.0;
    const double Above = Text + 6.0;
    const double Below = Text + 6.0;
    // At least one pixel is kept each way, however small the view, because the inverse scales and
    // the click's column divide by these sizes.
    const double Width = std::max(1.0, Size.width() - Left - Right);
    const double Height = std::max(1.0, Half - Above - Below);
    TSpectrumLayout Layout;
    Layout.AmplitudePlot = QRectF(Left, Above, Width, Height);
    Layout.PhasePlot = QRectF(Left, Half + Above, Width, Height);
    return Layout;
}

double TSpectrumLayout::StemX(int K) const
{
    // The half puts the stem in the middle of its column: with Left 56 and Width 408 a column is
    // 51 wide, so x0 stands at 81.5 and x7 at 438.5.
    return AmplitudePlot.left() + (K + 0.5) * AmplitudePlot.width() / Terms;
}

// --- the view ---------------------------------------------------------------------------------

TSpectrumView::TSpectrumView(TSynthesisModel &Model, QWidget *Parent)
    : QWidget(Parent)
    , FModel(Model)
{
    // A static local is initialised once, so the factory is installed once however many views are
    // made.
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(SpectrumAccessible);
        return true;
    }();
    (void)FactoryInstalled;
    setObjectName(QStringLiteral("SpectrumView"));
    setAccessibleName(tr("Spectrum"));
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that each paint covers the whole widget, so Qt does not clear it first.
    // PaintSpectrum keeps the promise by filling all of Size before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a head.
    setMouseTracking(true);
    connect(&Model, &TSynthesisModel::Synthesised, this,
        [this] { Guarded([this] { ModelSynthesised(); }); });
    FPaintLater.setSingleShot(true);
    connect(&FPaintLater, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // The signal reports later changes only; this call takes up the phases of the positions the
    // model already holds.
    ModelSynthesised();
}

QSize TSpectrumView::sizeHint() const
{
    return QSize(480, 400);
}

QSize TSpectrumView::minimumSizeHint() const
{
    return QSize(280, 240);
}

void TSpectrumView::ModelSynthesised()
{
    // A term that has become zero leaves its entry alone, so the last direction survives. A pair
    // (0, 50) remembers 90 degrees; after it is brought to zero, a new amplitude grows along the
    // imaginary axis again. A term not yet seen non-zero starts from phase 0.
    for (int K = 0; K < Terms; ++K) {
        const TCoefficientPair Pair = ShownPair(K);
        if (Pair != TCoefficientPair {})
            FRememberedPhase[std::size_t(K)] = CoefficientPhase(Pair);
    }
    UpdateAtFramePace();
    if (QAccessible::isActive()) {
        QAccessibleEvent Changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Changed);
        if (hasFocus())
            AnnounceCurrent();
    }
}

TSpectrumLayout TSpectrumView::Layout() const
{
    // Computed afresh from the present size and font, so there is no stored layout to go stale
    // after a resize.
    return TSpectrumLayout::For(size(), fontMetrics().height());
}

TCoefficientPair TSpectrumView::ShownPair(int K) const
{
    // The real parts fill the first eight places and the imaginary parts the next eight: x3 is at
    // 3 and 11.
    const TSliderPositions &Positions = FModel.Positions();
    // x0's imaginary part is in no drawn sum.
    return { Positions[std::size_t(K)],
        K == 0 ? std::int16_t(0) : Positions[std::size_t(K + Terms)] };
}

TSliderPositions TSpectrumView::WithPair(int K, const TCoefficientPair &New) const
{
    // The pair from ShownPair carries a zero for x0's imaginary part; writing it back would wipe
    // the stored value, so that place is skipped.
    TSliderPositions Positions = FModel.Positions();
    Positions[std::size_t(K)] = New.Real;
    if (K != 0)
        Positions[std::size_t(K + Terms)] = New.Imag;
    return Positions;
}

TSpectrumStems TSpectrumView::Stems() const
{
    // During a drag one pair is replaced in a copy of the model's positions; the other seven stems
    // still follow the model.
    return SpectrumStems(FDrag ? WithPair(FDrag->K, FDrag->Pair) : FModel.Positions());
}

std::optional<QPointF> TSpectrumView::StemHead(int K, TSpectrumPlot Plot) const
{
    if (!ValidTerm(K))
        return std::nullopt;
    // These cases must match those in PaintSpectrum, or a head could be grabbed where none is
    // drawn. x0 is left out of the phase plot although its stem may hold a phase.
    const TSpectrumLayout Geometry = Layout();
    const TSpectrumStems All = Stems();
    const TSpectrumStem &Stem = All[std::size_t(K)];
    const double X = Geometry.StemX(K);
    if (Plot == spPhase) {
        if (K == 0 || !Stem.HasPhase)
            return std::nullopt;
        return QPointF(X, PhaseY(Geometry.PhasePlot, Stem.PhaseDegrees));
    }
    if (!FDecibels)
        return QPointF(X, AmplitudeY(Geometry.AmplitudePlot, Stem.Amplitude));
    // During a drag the 0 dB stays where the press found it.
    const double Largest = FDrag ? FDrag->Reference : LargestAmplitude(All);
    const double Decibels = RelativeDecibels(Stem.Amplitude, Largest);
    if (!std::isfinite(Decibels))
        return std::nullopt;
    return QPointF(X, DecibelsY(Geometry.AmplitudePlot, Decibels));
}

void TSpectrumView::SetDecibels(bool Value)
{
    if (FDecibels == Value)
        return;
    // A drag is read on the scale in force, so changing the scale ends it; the release that
    // follows then finds no drag and requests nothing.
    FDecibels = Value;
    FDrag.reset();
    update();
}

void TSpectrumView::SetHighlighted(int K)
{
    // Out-of-range values become -1 before the comparison, so passing 9 when nothing is
    // highlighted causes no repaint.
    const int Value = ValidTerm(K) ? K : -1;
    if (FHighlighted == Value)
        return;
    FHighlighted = Value;
    update();
}

void TSpectrumView::SetTermsInSum(int N)
{
    const int Value = TermsMask::Clamped(N);
    if (FTermsInSum == Value)
        return;
    FTermsInSum = Value;
    UpdateAtFramePace();
    // The description names the terms that are not in the sum, so it changes with N even though
    // the positions do not.
    if (QAccessible::isActive()) {
        QAccessibleEvent Changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Changed);
    }
}

void TSpectrumView::SetCurrentStem(int K)
{
    // An invalid K is ignored rather than clamped. That keeps FCurrent within 0..7, which the
    // focus mark and the key handling use without a further test.
    if (!ValidTerm(K) || FCurrent == K)
        return;
    FCurrent = K;
    update();
    if (hasFocus())
        AnnounceCurrent();
}

void TSpectrumView::AnnounceCurrent()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent Focus(this, QAccessible::Focus);
    // The child number is the index that TSpectrumAccessible::child takes, so the event points at
    // the stem and not at the view.
    Focus.setChild(FCurrent);
    QAccessible::updateAccessibility(&Focus);
}

QString TSpectrumView::StemName(int K) const
{
    return tr("x%1").arg(K);
}

QString TSpectrumView::StemValue(int K) const
{
    if (!ValidTerm(K))
        return {};
    // Read from Stems, so during a drag this is the previewed value. For x0 the phase tells the
    // sign, which neither plot shows: a position of -50 gives amplitude 0.50, phase 180 degrees.
    const TSpectrumStem Stem = Stems()[std::size_t(K)];
    QString Value = Stem.HasPhase
        ? tr("amplitude %1, phase %2 degrees")
              .arg(Decimals(Stem.Amplitude, 2), Decimals(Stem.PhaseDegrees, 0))
        : tr("amplitude %1").arg(Decimals(Stem.Amplitude, 2));
    if (!TermsMask::InSum(K, FTermsInSum))
        Value += tr(", not in the sum");
    return Value;
}

QString TSpectrumView::Description() const
{
    const TSpectrumStems All = Stems();
    // This list hides the constant Terms within the method, which is why the loop takes its bound
    // from All.
    QStringList Terms;
    for (int K = 0; K < int(All.size()); ++K)
        if (All[std::size_t(K)].Amplitude > 0.0)
            Terms.append(StemName(K) + QLatin1Char(' ') + StemValue(K));
    if (Terms.isEmpty())
        return tr("Every term is zero.");
    return Terms.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// --- painting ---------------------------------------------------------------------------------

void TSpectrumView::PaintSpectrum(QPainter &Painter, const QSize &Size, bool WithFocus) const
{
    // The text height comes from Painter, so the caller must set the font before the call; the
    // view's own heads and hit test agree because a widget's painter starts with the widget's
    // font.
    const int TextHeight = Painter.fontMetrics().height();
    const TSpectrumLayout Geometry = TSpectrumLayout::For(Size, TextHeight);
    const TSpectrumStems All = Stems();
    // With the reference fixed, dragging the largest stem in decibels moves that stem instead of
    // shifting all the others.
    const double Largest = FDrag ? FDrag->Reference : LargestAmplitude(All);
    const QColor Grey(0x80, 0x80, 0x80);
    const QColor Frame(0xA0, 0xA0, 0xA0);

    Painter.save();
    Painter.fillRect(QRect(QPoint(0, 0), Size), palette().window());
    Painter.setRenderHint(QPainter::Antialiasing, true);

    const double ColumnHalf = Geometry.AmplitudePlot.width() / (2.0 * Terms);
    // What differs between the plots is gathered here so that one loop can draw both. The
    // amplitude pass must be pushed first, since the loop tells the plots apart by their index.
    struct TPlotPass
    {
        QRectF Plot;
        QString Title;
        std::vector<std::pair<double, QString>> Grid;
        // Where the stems start: the bottom edge for amplitudes, the 0 degree line for phases, so
        // that negative phases hang down.
        double Baseline;
    };
    std::vector<TPlotPass> Passes;
    {
        TPlotPass Amplitude { Geometry.AmplitudePlot, {}, {}, Geometry.AmplitudePlot.bottom() };
        if (FDecibels) {
            Amplitude.Title = tr("Amplitude (dB relative to the largest)");
            // Steps of 10 are exact in a double, so the loop reaches the floor itself: six lines,
            // 0 to -50. The steps of 0.5 and 90 below meet their ends in the same way.
            for (double Decibels = 0.0; Decibels >= SpectrumScale::FloorDecibels; Decibels -= 10.0)
                Amplitude.Grid.emplace_back(
                    DecibelsY(Amplitude.Plot, Decibels), Decimals(Decibels, 0));
        } else {
            Amplitude.Title = tr("Amplitude");
            for (double Value = 0.0; Value <= SpectrumScale::MaxAmplitude; Value += 0.5)
                Amplitude.Grid.emplace_back(AmplitudeY(Amplitude.Plot, Value), Decimals(Value, 1));
        }
        Passes.push_back(Amplitude);
        TPlotPass Phase { Geometry.PhasePlot, tr("Phase (degrees)"), {},
            PhaseY(Geometry.PhasePlot, 0.0) };
        for (double Degrees = -180.0; Degrees <= 180.0; Degrees += 90.0)
            Phase.Grid.emplace_back(PhaseY(Phase.Plot, Degrees), Decimals(Degrees, 0));
        Passes.push_back(Phase);
    }

    for (std::size_t Pass = 0; Pass < Passes.size(); ++Pass) {
        const TPlotPass &Plot = Passes[Pass];
        const QRectF &Rect = Plot.Plot;
        Painter.fillRect(Rect, Qt::white);
        // The highlighted harmonic's column, as the chart shows its curve.
        if (ValidTerm(FHighlighted)) {
            // Laid over the white fill but under the grid and the stems, and mostly transparent,
            // so that both stay readable.
            QColor Band = HarmonicColor(FHighlighted);
            Band.setAlpha(40);
            const double X = Geometry.StemX(FHighlighted);
            Painter.fillRect(
                QRectF(X - ColumnHalf, Rect.top(), 2.0 * ColumnHalf, Rect.height()), Band);
        }
        Painter.setPen(QPen(Frame, 1.0, Qt::DotLine));
        for (const auto &[Y, Label] : Plot.Grid)
            Painter.drawLine(QPointF(Rect.left(), Y), QPointF(Rect.right(), Y));
        Painter.setPen(QPen(Frame, 1.0));
        Painter.drawRect(Rect);
        Painter.setPen(palette().windowText().color());
        for (const auto &[Y, Label] : Plot.Grid)
            Painter.drawText(QRectF(0.0, Y - TextHeight / 2.0, Rect.left() - 4.0, TextHeight),
                Qt::AlignRight | Qt::AlignVCenter, Label);
        Painter.drawText(
            QRectF(Rect.left(), Rect.top() - TextHeight - 4.0, Rect.width(), TextHeight),
            Qt::AlignLeft | Qt::AlignVCenter, Plot.Title);
        for (int K = 0; K < Terms; ++K)
            Painter.drawText(QRectF(Geometry.StemX(K) - ColumnHalf, Rect.bottom() + 2.0,
                                 2.0 * ColumnHalf, TextHeight),
                Qt::AlignCenter, StemName(K));
        Painter.setPen(QPen(Grey, 1.0));
        Painter.drawLine(QPointF(Rect.left(), Plot.Baseline), QPointF(Rect.right(), Plot.Baseline));

        for (int K = 0; K < Terms; ++K) {
            const TSpectrumPlot Kind = Pass == 0 ? spAmplitude : spPhase;
            const TSpectrumStem &Stem = All[std::size_t(K)];
            std::optional<double> HeadY;
            if (Kind == spPhase) {
                if (K != 0 && Stem.HasPhase)
                    HeadY = PhaseY(Rect, Stem.PhaseDegrees);
            } else if (!FDecibels) {
                HeadY = AmplitudeY(Rect, Stem.Amplitude);
            } else {
                const double Decibels = RelativeDecibels(Stem.Amplitude, Largest);
                if (std::isfinite(Decibels))
                    HeadY = DecibelsY(Rect, Decibels);
            }
            // No head means no stem either: x0 or a zero term in the phase plot, or a zero
            // amplitude in decibels.
            if (!HeadY)
                continue;
            const bool Highlighted = K == FHighlighted;
            // A term left out of the sum keeps its place, hollow.
            const bool Hollow = !TermsMask::InSum(K, FTermsInSum);
            const QColor Color = HarmonicColor(K);
            const double X = Geometry.StemX(K);
            QPen Line(Color, Highlighted ? HighlightedStemWidth : StemWidth);
            // Qt's default square cap would carry the line half its width past the baseline and
            // the head.
            Line.setCapStyle(Qt::FlatCap);
            if (Hollow)
                Line.setStyle(Qt::DashLine);
            Painter.setPen(Line);
            Painter.drawLine(QPointF(X, Plot.Baseline), QPointF(X, *HeadY));
            Painter.setPen(QPen(Color, Highlighted ? 2.0 : 1.5));
            // The head is drawn after its line, so the white fill of a hollow one covers the
            // stem's end inside the circle.
            Painter.setBrush(Hollow ? QBrush(Qt::white) : QBrush(Color));
            const double Radius = Highlighted ? HighlightedHeadRadius : HeadRadius;
            Painter.drawEllipse(QPointF(X, *HeadY), Radius, Radius);
            // drawRect fills with the current brush. Left set, x7's colour would flood the phase
            // plot's frame in the next pass, and the focus mark after it.
            Painter.setBrush(Qt::NoBrush);
        }
    }

    if (WithFocus) {
        // One frame spans both plots because the keys act on the stem's amplitude and phase alike;
        // it is inset by 2 pixels from the column's edges.
        const double X = Geometry.StemX(FCurrent);
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setPen(QPen(palette().highlight().color(), 1.0, Qt::DotLine));
        Painter.drawRect(QRectF(QPointF(X - ColumnHalf + 2.0, Geometry.AmplitudePlot.top() + 2.0),
            QPointF(X + ColumnHalf - 2.0, Geometry.PhasePlot.bottom() - 2.0)));
    }
    Painter.restore();
}

void TSpectrumView::UpdateAtFramePace()
{
    // Painted at every step of a slider, the view cost a step many times what the chart does;
    // a screen shows one frame in 16 ms whatever is painted in between.
    constexpr qint64 FrameMs = 16;
    // The timer is invalid until the first paint, which therefore is not delayed.
    if (!FLastPaint.isValid() || FLastPaint.elapsed() >= FrameMs) {
        update();
        return;
    }
    // If the last paint was 5 ms ago, the repaint comes in 11 ms. A timer already running is not
    // restarted, so a steady stream of changes shares one repaint and cannot keep putting it off.
    if (!FPaintLater.isActive())
        FPaintLater.start(int(FrameMs - FLastPaint.elapsed()));
}

void TSpectrumView::paintEvent(QPaintEvent *)
{
    // Started for each paint, whatever caused it, so the pace counts repaints for focus or
    // resizing too.
    FLastPaint.start();
    QPainter Painter(this);
    PaintSpectrum(Painter, size(), hasFocus());
}

QSize TSpectrumView::PictureSize() const
{
    // A hidden view's size is whatever it last had, or none: a headless export takes the
    // preferred one.
    return isVisible() && !size().isEmpty() ? size() : sizeHint();
}

QImage TSpectrumView::SpectrumImage() const
{
    const QSize Size = PictureSize();
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    // A painter on an image does not start with the view's font, and PaintSpectrum takes its
    // margins from the font it finds.
    Painter.setFont(font());
    PaintSpectrum(Painter, Size);
    return Image;
}

// --- editing ----------------------------------------------------------------------------------

double TSpectrumView::KeptPhase(int K, const TCoefficientPair &Pair) const
{
    // A zero pair has no direction of its own, so the remembered one stands in.
    return Pair != TCoefficientPair {} ? CoefficientPhase(Pair) : FRememberedPhase[std::size_t(K)];
}

TCoefficientPair TSpectrumView::AmplitudeStepped(int K, int Direction) const
{
    // For (30, 40) the amplitude is 50 and the phase about 53.13 degrees; one step up aims at 51,
    // that is (30.6, 40.8), which rounds to (31, 41). The phase is kept, so x0 stepped down stops
    // at zero without changing sign.
    const TCoefficientPair Pair = ShownPair(K);
    const double Amplitude = CoefficientAmplitude(Pair);
    const double Phase = KeptPhase(K, Pair);
    // Rounding to whole positions can swallow a step; take the first that moves them.
    for (int Step = 1;; ++Step) {
        const double Target = Amplitude + Direction * Step * AmplitudeKeyStep;
        // Ends the loop on the way down: stepping down from an amplitude of 1 gives the zero pair.
        if (Target <= 0.0)
            return {};
        const TCoefficientPair New = PolarToCoefficients(Target, Phase);
        if (New != Pair)
            return New;
        // Ends the loop on the way up: no pair of positions lies beyond the corner, so the old
        // pair is returned and Request drops it.
        if (Target >= CornerAmplitude)
            return Pair;
    }
}

TCoefficientPair TSpectrumView::PhaseStepped(int K, int Direction) const
{
    const TCoefficientPair Pair = ShownPair(K);
    // x0 has no phase to turn and a zero pair has nothing to turn; the unchanged pair makes
    // Request do nothing.
    if (K == 0 || Pair == TCoefficientPair {})
        return Pair;
    const double Phase = PhaseStepTarget(Pair, CoefficientPhase(Pair), Direction * PhaseKeyStep);
    // The amplitude is read back from whole positions, so it can shift slightly with each step:
    // (50, 0) turned to 5 degrees is (49.81, 4.36), rounded to (50, 4), an amplitude of 50.16.
    return PolarToCoefficients(CoefficientAmplitude(Pair), Phase);
}

TCoefficientPair TSpectrumView::DraggedTo(const TDrag &Drag, const QPointF &Position) const
{
    const TSpectrumLayout Geometry = Layout();
    // Starts from the model's pair, not from the preview in Drag, so rounding does not build up
    // from one move to the next.
    const TCoefficientPair Pair = ShownPair(Drag.K);
    if (Drag.Plot == spPhase)
        return PolarToCoefficients(
            CoefficientAmplitude(Pair), PhaseAt(Geometry.PhasePlot, Position.y()));
    // Decibels are turned back into an amplitude by 10^(dB / 20): with Reference 0.8 and the
    // pointer at -20 dB it is 0.08, or 8 positions. As the scale ends at 0 dB, such a drag cannot
    // go above Reference.
    const double Amplitude = FDecibels
        ? Drag.Reference * std::pow(10.0, DecibelsAt(Geometry.AmplitudePlot, Position.y()) / 20.0)
        : AmplitudeAt(Geometry.AmplitudePlot, Position.y());
    return PolarToCoefficients(Amplitude * 100.0, KeptPhase(Drag.K, Pair));
}

void TSpectrumView::Request(int K, const TCoefficientPair &New, TSpectrumPlot What)
{
    // Compared with the model, so a step at the limit or a drag brought back to its start asks for
    // nothing and leaves no empty undo step.
    if (New == ShownPair(K))
        return;
    FModel.RequestPositions(WithPair(K, New),
        What == spAmplitude ? tr("x%1 amplitude").arg(K) : tr("x%1 phase").arg(K));
}

bool TSpectrumView::event(QEvent *Event)
{
    // The arrows edit the stems even where the main window's commands use them as shortcuts.
    if (Event->type() == QEvent::ShortcutOverride) {
        auto *Key = static_cast<QKeyEvent *>(Event);
        // Arrow keys may carry the keypad modifier, on the numeric pad and on macOS, so it does
        // not count as a modifier here.
        const bool Plain = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool Arrow = Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down
            || Key->key() == Qt::Key_Left || Key->key() == Qt::Key_Right;
        // Accepting the override makes Qt send the key on as an ordinary key press. Escape is
        // claimed only during a drag; otherwise it stays free for others.
        if (Plain && (Arrow || (FDrag && Key->key() == Qt::Key_Escape))) {
            Event->accept();
            return true;
        }
    }
    return QWidget::event(Event);
}

void TSpectrumView::keyPressEvent(QKeyEvent *Event)
{
    Guarded([&] {
        switch (Event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            Request(FCurrent, AmplitudeStepped(FCurrent, Event->key() == Qt::Key_Up ? 1 : -1),
                spAmplitude);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            Request(
                FCurrent, PhaseStepped(FCurrent, Event->key() == Qt::Key_Right ? 1 : -1), spPhase);
            break;
        case Qt::Key_Escape:
            if (FDrag) {
                // Dropping the drag restores the model's stems, and the later release of the
                // button requests nothing.
                FDrag.reset();
                update();
                break;
            }
            // Ignored, the event goes on to the parent. The return skips the accept after the
            // switch, as it does for the default case.
            Event->ignore();
            return;
        default:
            QWidget::keyPressEvent(Event);
            return;
        }
        Event->accept();
    });
}

std::optional<TSpectrumView::TDrag> TSpectrumView::HeadAt(const QPointF &At) const
{
    std::optional<TDrag> Grabbed;
    // Distances are compared squared, 64 for 8 pixels, which needs no root. The limit shrinks to
    // each head found, so the nearest wins; at equal distance the later one does, phase after
    // amplitude.
    double Nearest = GrabRadius * GrabRadius;
    for (const TSpectrumPlot Plot : { spAmplitude, spPhase })
        for (int K = 0; K < Terms; ++K) {
            const std::optional<QPointF> Head = StemHead(K, Plot);
            if (!Head)
                continue;
            const QPointF Offset = *Head - At;
            const double Distance = QPointF::dotProduct(Offset, Offset);
            if (Distance <= Nearest) {
                Nearest = Distance;
                Grabbed = TDrag { K, Plot, LargestAmplitude(Stems()), ShownPair(K) };
            }
        }
    return Grabbed;
}

void TSpectrumView::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    const QPointF At = Event->position();
    const std::optional<TDrag> Grabbed = HeadAt(At);
    const TSpectrumLayout Geometry = Layout();
    if (Grabbed) {
        SetCurrentStem(Grabbed->K);
        FDrag = Grabbed;
    } else if (Geometry.AmplitudePlot.contains(At) || Geometry.PhasePlot.contains(At)) {
        // A click in a stem's column picks it for the keys.
        const int K = int(
            (At.x() - Geometry.AmplitudePlot.left()) / Geometry.AmplitudePlot.width() * Terms);
        // The plot contains its right edge, where the division gives 8; the clamp makes that x7.
        SetCurrentStem(std::clamp(K, 0, Terms - 1));
    }
    Event->accept();
}

void TSpectrumView::mouseMoveEvent(QMouseEvent *Event)
{
    // Tracking also sends moves with no button held; these only set the cursor.
    if (!FDrag || !(Event->buttons() & Qt::LeftButton)) {
        // A head under the pointer can be dragged up and down.
        if (HeadAt(Event->position()))
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        QWidget::mouseMoveEvent(Event);
        return;
    }
    Guarded([&] {
        const TCoefficientPair Pair = DraggedTo(*FDrag, Event->position());
        // Many pointer moves round to the same whole pair; they cause no repaint.
        if (Pair != FDrag->Pair) {
            FDrag->Pair = Pair;
            update();
        }
    });
    Event->accept();
}

void TSpectrumView::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FDrag || Event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    // Copied, then cleared before the request, so that whatever the request leads to is drawn from
    // the model and not from the old preview.
    const TDrag Drag = *FDrag;
    FDrag.reset();
    update();
    // The whole drag is one request, so one undo step.
    Guarded([&] { Request(Drag.K, DraggedTo(Drag, Event->position()), Drag.Plot); });
    Event->accept();
}

void TSpectrumView::focusInEvent(QFocusEvent *Event)
{
    // Tab comes in at the first stem, Shift+Tab at the last.
    if (Event->reason() == Qt::TabFocusReason)
        FCurrent = 0;
    else if (Event->reason() == Qt::BacktabFocusReason)
        FCurrent = Terms - 1;
    // FCurrent was set directly because SetCurrentStem would announce the stem as well, and a
    // screen reader would hear it twice.
    QWidget::focusInEvent(Event);
    update();
    AnnounceCurrent();
}

void TSpectrumView::focusOutEvent(QFocusEvent *Event)
{
    // The repaint takes away the focus mark, which is drawn only while the view has the focus.
    QWidget::focusOutEvent(Event);
    update();
}

bool TSpectrumView::focusNextPrevChild(bool Next)
{
    // Tab walks the stems before it leaves the view.
    if (hasFocus() && !FDrag) {
        // True tells Qt that the focus has been dealt with. Coming in at x0, seven Tabs reach x7
        // and the eighth goes to the base class, which moves on to the next widget.
        if (Next && FCurrent < Terms - 1) {
            SetCurrentStem(FCurrent + 1);
            return true;
        }
        if (!Next && FCurrent > 0) {
            SetCurrentStem(FCurrent - 1);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(Next);
}
