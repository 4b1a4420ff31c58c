#include "IdealLayer.h"

#include "ClippedRuns.h"
#include "LayerRaster.h"
#include "PlotChart.h"
#include "Presets.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Drawn points per sample for the fit, so that the saw's rise next to its jump is in.
constexpr int ExtentSteps = 8;

} // namespace

TIdealLayer::TIdealLayer(TSynthesisModel &Model, TPlotChart &Chart, QObject *Parent)
    : TAidLayer(Chart, -1, Parent)
    , FModel(Model)
{
    setObjectName(QStringLiteral("IdealLayer"));
    FPoints.reserve(2048);
    FRun.reserve(2048);
    connect(&Model, &TSynthesisModel::Synthesised, this,
        [this](const TSliderPositions &, const TPeriod &) { Synthesised(FModel.Positions()); });
    connect(&Model, &TSynthesisModel::TargetChanged, this, [this] {
        const bool HadSamples = HasSamples();
        FSamples = FModel.TargetSamples();
        ++FSamplesSerial;
        if (FModel.HasPeriod())
            Synthesised(FModel.Positions());
        else
            UpdateCommand();
        // New samples may lie anywhere, even with the waveform still iwNone.
        if (Shown() && this->Chart() && (HadSamples || HasSamples()))
            this->Chart()->LayersChanged();
    });
}

QColor TIdealLayer::Color()
{
    return QColor(0x40, 0x40, 0x40);
}

void TIdealLayer::OnToggleSet()
{
    FCommandSet = false;
    UpdateCommand();
}

void TIdealLayer::UpdateCommand()
{
    QAction *Command = Toggle();
    const bool Available = HasTarget();
    // Most cycles keep the availability: the action and its tooltip stay as they are.
    if (!Command || (FCommandSet && Available == Command->isEnabled()))
        return;
    FCommandSet = true;
    Command->setEnabled(Available);
    Command->setToolTip(Available ? Command->text().remove(QLatin1Char('&'))
                                  : tr("Works when a target is chosen or the sliders hold one of "
                                       "the four stored waveforms: %1")
                                        .arg(StoredWaveformCaptions()));
}

void TIdealLayer::Synthesised(const TSliderPositions &Positions)
{
    SetWaveform(FModel.TargetSamples()  ? iwNone
            : FModel.Target() != iwNone ? FModel.Target()
                                        : StoredWaveform(Positions));
}

void TIdealLayer::SetWaveform(TIdealWaveform Waveform)
{
    const TIdealWaveform Before = FWaveform;
    FWaveform = Waveform;
    UpdateCommand();
    // The ideal waveform does not follow the sliders' steps: it changes only when it comes or
    // goes, and then it may lie anywhere in the plot area.
    if (Shown() && Chart() && FWaveform != Before)
        Chart()->LayersChanged();
}

bool TIdealLayer::ExtentY(double &Min, double &Max) const
{
    if (FSamples) {
        const auto [Low, High] = std::minmax_element(FSamples->begin(), FSamples->end());
        Min = *Low;
        Max = *High;
        return true;
    }
    if (FWaveform == iwNone)
        return false;
    Min = Max = IdealValue(FWaveform, SamplePhase(1.0));
    for (int Step = 1; Step <= (Synthesis::DrawnSamples - 1) * ExtentSteps; ++Step) {
        const double Value = IdealValue(FWaveform, SamplePhase(1.0 + double(Step) / ExtentSteps));
        Min = std::min(Min, Value);
        Max = std::max(Max, Value);
    }
    return true;
}

void TIdealLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    if (!HasTarget())
        return;
    // In the chart's smooth look anti-aliased through the pixel centres, as wide as its scale
    // and style make a line.
    const bool Smooth = Chart() && Chart()->DrawsSmooth(Painter);
    if (!Smooth) {
        const TLayerRaster Raster(Painter);
        if (Raster.Found() && UpdatePixels(X, Y, PlotArea)) {
            // The painter left as the drawing would leave it, for the layers after this one.
            Painter.setRenderHint(QPainter::Antialiasing, false);
            Painter.setPen(QPen(Color(), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
            Raster.Pixels(FPixels.data(), FPixelColors.data(), FPixels.size());
            return;
        }
    }
    Draw(Painter, X, Y, PlotArea, Smooth);
}

bool TIdealLayer::UpdatePixels(const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    const TPixelsKey Key { FSamples ? iwNone : FWaveform, FSamplesSerial,
        { X.S1(), X.S2(), X.P1(), X.P2(), Y.S1(), Y.S2(), Y.P1(), Y.P2() }, PlotArea };
    if (FPixelsValid && Key == FPixelsKey)
        return FPixelsUsable;
    FPixelsValid = true;
    FPixelsKey = Key;
    FPixels.clear();
    FPixelColors.clear();
    FPixelsUsable = false;
    if (PlotArea.isEmpty())
        return false;
    QImage Image(PlotArea.size(), QImage::Format_ARGB32_Premultiplied);
    if (Image.isNull())
        return false;
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.translate(-PlotArea.topLeft());
        Painter.setClipRect(PlotArea);
        Draw(Painter, X, Y, PlotArea, false);
    }
    for (int Row = 0; Row < Image.height(); ++Row) {
        const auto *Line = reinterpret_cast<const QRgb *>(Image.constScanLine(Row));
        for (int Column = 0; Column < Image.width(); ++Column) {
            const int Alpha = qAlpha(Line[Column]);
            if (Alpha == 0)
                continue;
            // A pixel blended with what lies under it cannot be put back as it is.
            if (Alpha != 255) {
                FPixels.clear();
                FPixelColors.clear();
                return false;
            }
            FPixels.emplace_back(PlotArea.left() + Column, PlotArea.top() + Row);
            FPixelColors.push_back(Line[Column]);
        }
    }
    FPixelsUsable = true;
    return true;
}

void TIdealLayer::Draw(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
    const QRect &PlotArea, bool Smooth)
{
    const double Width = Smooth ? Chart()->LineWidthFor(1.0, 2.0) : 1.0;
    const double Centre = Smooth ? 0.5 : 0.0;
    // A margin keeps the cut ends outside the frame, where the clip hides them.
    const double Margin = 3.0 + (Smooth ? Width : 0.0);
    const QRectF Box = QRectF(PlotArea).adjusted(-Margin, -Margin, Margin, Margin);
    Painter.setRenderHint(QPainter::Antialiasing, Smooth);
    // One point per pixel column between x = 1 and 512, so that jumps stand upright.
    const double P1 = X.Transform(1.0);
    const double P2 = X.Transform(double(Synthesis::DrawnSamples));
    const double From = std::max(std::min(P1, P2), Box.left());
    const double To = std::min(std::max(P1, P2), Box.right());
    FPoints.clear();
    if (FSamples) {
        // Samples as the curve is drawn: straight lines between x = 1 .. 513, the second period
        // repeating the first; only those reaching into the box.
        const double Lo = std::max(1.0, std::floor(X.InvTransform(Box.left())) - 1.0);
        const double Hi = std::min(
            double(Synthesis::DrawnPoints), std::ceil(X.InvTransform(Box.right())) + 1.0);
        const double First = std::min(Lo, Hi);
        const double Last = std::max(Lo, Hi);
        for (double S = std::max(1.0, First); S <= std::min(double(Synthesis::DrawnPoints), Last);
             S += 1.0)
            FPoints.emplace_back(X.Transform(S) + Centre,
                Y.Transform((*FSamples)[std::size_t(int(S) - 1) % Synthesis::TransformLength])
                    + Centre);
    } else {
        for (double P = std::ceil(From); P <= To; P += 1.0)
            FPoints.emplace_back(P + Centre,
                Y.Transform(IdealValue(FWaveform, SamplePhase(X.InvTransform(P)))) + Centre);
    }
    if (Smooth)
        Painter.setPen(QPen(Color(), Width, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    else
        Painter.setPen(QPen(Color(), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    // Cut to the box, lifting the pen where a segment leaves it.
    ForEachClippedRun(FPoints, Box, FRun, [&](const std::vector<QPointF> &Run) {
        Painter.drawPolyline(Run.data(), int(Run.size()));
    });
}
