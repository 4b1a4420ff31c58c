#include "ReadoutLayer.h"

#include "GibbsOvershoot.h"
#include "IdealLayer.h"
#include "PlotChart.h"
#include "Presets.h"
#include "ShownLocale.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BoxInset = 4; // pixels between the plot area's frame and the box
constexpr int BoxPadding = 4;

// The target by its preset's caption, as the buttons and the Target menu name it.
QString TargetCaption(TIdealWaveform Target)
{
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal == Target)
            return PresetCaption(Row.Id);
    return QString();
}

// Sample X as the chart's x axis writes it: the sample's number, or its value in the axis's
// unit in the reader's locale.
QString SampleText(const TPlotChart &Chart, int X)
{
    const std::optional<TAxisUnit> &Unit = Chart.XUnit();
    if (!Unit)
        return QString::number(X);
    return QLocale().toString(Unit->ToUnit(X), 'f', Unit->ReadoutDecimals);
}

QString OvershootLine(double Percent)
{
    return TReadoutLayer::tr("overshoot %1% of the jump").arg(ShownLocale().toString(Percent, 'f', 1));
}

} // namespace

TReadoutLayer::TReadoutLayer(
    TSynthesisModel &Model, TPlotChart &Chart, const TIdealLayer &Ideal, QObject *Parent)
    : TAidLayer(Chart, 1, Parent)
    , FModel(Model)
    , FIdeal(Ideal)
{
    setObjectName(QStringLiteral("ReadoutLayer"));
    FRefreshTimer.setSingleShot(true);
    FRefreshTimer.setInterval(RefreshMs);
    connect(&FRefreshTimer, &QTimer::timeout, this, &TReadoutLayer::RefreshTimeout);
    connect(&Model, &TSynthesisModel::Synthesised, this, &TReadoutLayer::Synthesised);
    connect(&Chart, &TPlotChart::LanguageChanged, this, [this] {
        if (Shown())
            Refresh();
    });
    // The difference line comes and goes with the ideal waveform.
    connect(&Ideal, &TAidLayer::ShownChanged, this, [this] {
        if (Shown())
            Refresh();
    });
    // The pointer's x is written in the axis's unit.
    connect(&Chart, &TPlotChart::XUnitChanged, this, [this] {
        if (Shown())
            Refresh();
    });
    // So does a target chosen by hand (the ideal layer has taken it by now).
    connect(&Model, &TSynthesisModel::TargetChanged, this, [this] {
        if (Shown())
            Refresh();
    });
    // The chart already tracks the pointer; the filter only watches and never takes an event,
    // so drag and double-click keep zooming.
    Chart.installEventFilter(this);
}

bool TReadoutLayer::DifferenceShown() const
{
    return FModel.HasPeriod() && FIdeal.Shown() && FIdeal.HasTarget() && !FDifferenceHidden;
}

void TReadoutLayer::SetDifferenceHidden(bool Hidden)
{
    if (Hidden == FDifferenceHidden)
        return;
    FDifferenceHidden = Hidden;
    if (Shown())
        Refresh();
}

void TReadoutLayer::OnToggleSet()
{
    // The menu's tooltip says what the figures against the target mean.
    if (QAction *Command = Toggle())
        Command->setToolTip(
            tr("RMS difference: the root of the mean of (sum - target)^2 over one continuous "
               "period (for a drawn or challenge target, over its 256 samples). Overshoot: the curve's largest excursion past the target's level next "
               "to a jump, over the 256 samples of a period, as a percentage of the jump"));
}

void TReadoutLayer::OnShownChanged()
{
    TPlotChart *Plot = Chart();
    FRefreshTimer.stop();
    FStale = false;
    if (Shown() && Plot) {
        const QPoint Pos = Plot->mapFromGlobal(QCursor::pos());
        FPointerInside = Plot->underMouse() && Plot->PlotArea().contains(Pos);
        FPointer = Pos;
    }
    UpdateLines();
    UpdateDescription();
}

void TReadoutLayer::Synthesised()
{
    if (!Shown())
        return;
    if (FRefreshTimer.isActive()) {
        FStale = true;
        return;
    }
    Refresh();
    FRefreshTimer.start();
}

void TReadoutLayer::RefreshTimeout()
{
    if (!FStale || !Shown())
        return;
    FStale = false;
    Refresh();
    // Keeps the pace while the burst goes on; a quiet spell lets it run out.
    FRefreshTimer.start();
}

void TReadoutLayer::Refresh()
{
    TPlotChart *Plot = Chart();
    if (!Plot)
        return;
    const QRect Area = Plot->PlotArea();
    const QRect Before = BoxRect(FLines, Area);
    UpdateLines();
    UpdateDescription();
    Plot->LayersChanged(Before | BoxRect(FLines, Area));
}

void TReadoutLayer::UpdateLines()
{
    FLines.clear();
    TPlotChart *Plot = Chart();
    if (!Shown() || !Plot)
        return;
    const bool HaveCurve = FModel.HasPeriod();
    const TPeriod &Period = FModel.Period();
    if (HaveCurve) {
        FStatistics = CurveStatistics(Period.data(), Period.size());
        // Worked out only while the target is shown beside it: over the continuous period, of
        // the terms in the sum.
        const bool Against = DifferenceShown();
        if (Against && FIdeal.HasSamples())
            FDifference = SampledRmsDifference(Period, FModel.TargetPeriod());
        else
            FDifference = Against
                ? ContinuousRmsDifference(FModel.MaskedPositions(), FIdeal.Waveform())
                : 0.0;
        // Samples have no jump of their own to measure an overshoot at.
        FOvershoot = Against && !FIdeal.HasSamples() ? GibbsOvershoot(Period, FIdeal.Waveform())
                                                      : std::nullopt;
    }
    if (FPointerInside) {
        const double X = Plot->MapX().InvTransform(FPointer.x());
        // Clamped first: a deep zoom's edge may lie far beyond what an integer holds.
        FSample = int(std::lround(std::clamp(X, 1.0, double(Synthesis::DrawnSamples))));
        QString Line = tr("x = %1").arg(SampleText(*Plot, FSample));
        if (HaveCurve)
            Line += tr("   y = %1")
                        .arg(ReadoutNumber(
                            Period[std::size_t((FSample - 1) % Synthesis::TransformLength)]));
        FLines << Line;
    }
    if (HaveCurve)
        FLines << StatisticsLine1(FStatistics) << StatisticsLine2(FStatistics);
    if (DifferenceShown()) {
        FLines << DifferenceLine(FDifference);
        if (FOvershoot)
            FLines << OvershootLine(*FOvershoot);
    }
}

void TReadoutLayer::UpdateDescription()
{
    TPlotChart *Plot = Chart();
    if (!Plot)
        return;
    QString Detail;
    if (Shown() && FModel.HasPeriod()) {
        Detail = StatisticsDescription(FStatistics);
        if (FPointerInside)
            Detail += QLatin1Char(' ')
                + tr("Under the pointer: x %1, y %2.")
                      .arg(SampleText(*Plot, FSample))
                      .arg(ReadoutNumber(FModel.Period()[std::size_t(
                          (FSample - 1) % Synthesis::TransformLength)]));
        if (DifferenceShown()) {
            Detail += QLatin1Char(' ')
                + tr("Target: %1.")
                      .arg(FIdeal.HasSamples() ? FModel.TargetSamplesName()
                                               : TargetCaption(FIdeal.Waveform()));
            Detail += QLatin1Char(' ') + DifferenceLine(FDifference) + QLatin1Char('.');
            if (FOvershoot)
                Detail += QLatin1Char(' ') + OvershootLine(*FOvershoot) + QLatin1Char('.');
        }
    }
    Plot->SetDescriptionDetail(Detail);
}

// --- events ---------------------------------------------------------------------------------

bool TReadoutLayer::eventFilter(QObject *Watched, QEvent *Event)
{
    TPlotChart *Plot = Chart();
    if (Watched != Plot)
        return false;
    if (Event->type() == QEvent::MouseMove) {
        const QPoint Pos = static_cast<QMouseEvent *>(Event)->position().toPoint();
        SetPointer(Pos, Plot->PlotArea().contains(Pos));
    } else if (Event->type() == QEvent::Leave) {
        SetPointer(FPointer, false);
    }
    return false;
}

void TReadoutLayer::SetPointer(const QPoint &Pos, bool Inside)
{
    TPlotChart *Plot = Chart();
    if (!Shown() || !Plot) {
        FPointer = Pos;
        FPointerInside = Inside;
        return;
    }
    const QRect Area = Plot->PlotArea();
    const QRect Before = BoxRect(FLines, Area) | PointerLineRect();
    FPointer = Pos;
    FPointerInside = Inside;
    UpdateLines();
    UpdateDescription();
    // Only the old and new line and box: a full plot-area repaint per pointer move is wasted.
    Plot->update(Before);
    Plot->update(BoxRect(FLines, Area) | PointerLineRect());
}

QRect TReadoutLayer::PointerLineRect() const
{
    TPlotChart *Plot = Chart();
    if (!FPointerInside || !Plot)
        return QRect();
    const QRect Area = Plot->PlotArea();
    if (Plot->PlainOnScreen())
        return QRect(FPointer.x() - 1, Area.top(), 3, Area.height());
    const int Reach = int(std::ceil(Plot->LineWidthFor(1.0, 1.0) / 2)) + 2;
    return QRect(FPointer.x() - Reach, Area.top(), 2 * Reach + 1, Area.height());
}

// --- painting -------------------------------------------------------------------------------

QRect TReadoutLayer::BoxRect(const QStringList &Lines, const QRect &PlotArea)
{
    if (Lines.isEmpty() || !Chart())
        return QRect();
    const TPlotChart &Plot = *Chart();
    FText.Prepare(Plot.TextFont());
    int Width = 0;
    for (const QString &Line : Lines)
        Width = std::max(Width, int(std::ceil(FText.Width(Line))));
    const int Height = int(Lines.size()) * FText.LineSpacing();
    const int Padding = Plot.Scaled(BoxPadding);
    const int Inset = Plot.Scaled(BoxInset);
    const QSize Size(Width + 2 * Padding, Height + 2 * Padding);
    return QRect(QPoint(PlotArea.right() - Inset - Size.width() + 1, PlotArea.top() + Inset), Size);
}

void TReadoutLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &, const TScaleMap &, const QRect &PlotArea)
{
    // Most repaints of a step lie elsewhere: what the clip hides costs the painter a glyph run
    // and a blend all the same.
    const QRect Clip
        = Painter.hasClipping() ? Painter.clipBoundingRect().toAlignedRect() : PlotArea;
    if (Chart() && Chart()->DrawsSmooth(Painter)) {
        PaintSmooth(Painter, PlotArea, Clip);
        return;
    }
    if (FPointerInside && Clip.intersects(PointerLineRect())) {
        // The pixels of a one-pixel vertical line, without the cost of stroking it.
        Painter.fillRect(QRect(QPoint(FPointer.x(), PlotArea.top() + 1),
                             QPoint(FPointer.x(), PlotArea.bottom() - 1)),
            QColor(0x80, 0x80, 0x80));
    }
    const QRect Box = BoxRect(FLines, PlotArea);
    if (Box.isEmpty() || !Clip.intersects(Box))
        return;
    Painter.fillRect(Box, QColor(255, 255, 255, 225));
    // The frame as four one-pixel strips: the pixels of a one-pixel pen's outline, without the
    // cost of stroking it.
    const QColor Frame(0xA0, 0xA0, 0xA0);
    Painter.fillRect(QRect(Box.left(), Box.top(), Box.width(), 1), Frame);
    Painter.fillRect(QRect(Box.left(), Box.bottom(), Box.width(), 1), Frame);
    Painter.fillRect(QRect(Box.left(), Box.top() + 1, 1, Box.height() - 2), Frame);
    Painter.fillRect(QRect(Box.right(), Box.top() + 1, 1, Box.height() - 2), Frame);
    Painter.setPen(Qt::black);
    Painter.setFont(Chart()->TextFont());
    FText.DrawLines(
        Painter, QPointF(Box.left() + BoxPadding, Box.top() + BoxPadding + FText.Ascent()), FLines);
}

// The same line and box in the chart's smooth look: the line and the frame a scaled pixel wide
// at the pixel centres, anti-aliased, the text in the chart's text font.
void TReadoutLayer::PaintSmooth(QPainter &Painter, const QRect &PlotArea, const QRect &Clip)
{
    const TPlotChart &Plot = *Chart();
    const double W = Plot.LineWidthFor(1.0, 1.0);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    if (FPointerInside && Clip.intersects(PointerLineRect()))
        Painter.fillRect(
            QRectF(FPointer.x() + 0.5 - W / 2, PlotArea.top() + W, W, PlotArea.height() - 2 * W),
            QColor(0x80, 0x80, 0x80));
    const QRect Box = BoxRect(FLines, PlotArea);
    if (Box.isEmpty() || !Clip.intersects(Box))
        return;
    const QRectF Outer(Box);
    Painter.fillRect(Outer, QColor(255, 255, 255, 225));
    const QColor Frame(0xA0, 0xA0, 0xA0);
    Painter.fillRect(QRectF(Outer.left(), Outer.top(), Outer.width(), W), Frame);
    Painter.fillRect(QRectF(Outer.left(), Outer.bottom() - W, Outer.width(), W), Frame);
    Painter.fillRect(QRectF(Outer.left(), Outer.top() + W, W, Outer.height() - 2 * W), Frame);
    Painter.fillRect(QRectF(Outer.right() - W, Outer.top() + W, W, Outer.height() - 2 * W), Frame);
    Painter.setPen(Qt::black);
    Painter.setFont(Plot.TextFont());
    const int Padding = Plot.Scaled(BoxPadding);
    FText.DrawLines(
        Painter, QPointF(Box.left() + Padding, Box.top() + Padding + FText.Ascent()), FLines);
}
