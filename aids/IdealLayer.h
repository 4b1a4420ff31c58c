#pragma once

#include "AidLayer.h"
#include "IdealWaveform.h"
#include "SliderPositions.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <array>
#include <optional>
#include <vector>

class TSynthesisModel;

// The target the sum is measured against, dashed: the one chosen (a preset's button chooses its
// own), or with none chosen the stored waveform the sliders hold exactly. Its command is enabled
// only while there is one, and its tooltip says why not.
class TIdealLayer : public TAidLayer
{
    Q_OBJECT

public:
    TIdealLayer(TSynthesisModel &Model, TPlotChart &Chart, QObject *Parent);

    QString CommandName() const override { return QStringLiteral("ShowIdealCommand"); }
    QString CommandText() const override { return tr("Show &Ideal Waveform"); }
    QList<QKeySequence> CommandKeys() const override { return { QKeySequence(Qt::Key_I) }; }

    // The target drawn: the model's, or with none the stored waveform of the last drawn curve;
    // iwNone before the first.
    TIdealWaveform Waveform() const { return FWaveform; }
    // A target of samples (drawn, or a challenge's) is drawn instead of any waveform.
    bool HasSamples() const { return FSamples.has_value(); }
    // There is a target to draw and measure against: a waveform or samples.
    bool HasTarget() const { return FWaveform != iwNone || FSamples; }
    static QColor Color();

    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea) override;
    bool ExtentY(double &Min, double &Max) const override;

protected:
    void OnToggleSet() override;

private:
    void Synthesised(const TSliderPositions &Positions);
    void SetWaveform(TIdealWaveform Waveform);
    void UpdateCommand();
    void Draw(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea,
        bool Smooth);
    // Makes FPixels the pixels a paint of the whole plot area sets under these maps; false when
    // they cannot be kept as pixels.
    bool UpdatePixels(const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea);

    TSynthesisModel &FModel;
    TIdealWaveform FWaveform = iwNone;
    std::optional<TPeriod> FSamples;
    bool FCommandSet = false; // the command's state has been set once
    // Reused by every paint, so that painting does not allocate.
    std::vector<QPointF> FPoints;
    std::vector<QPointF> FRun;

    // The plain look's dashes, painted once by QPainter and then put back pixel by pixel: the
    // line changes only with the target and the maps, and a dashed QPainter line costs most of
    // a slider step. Valid for FPixelsKey.
    struct TPixelsKey
    {
        TIdealWaveform Waveform = iwNone;
        int SamplesSerial = 0;
        std::array<double, 8> Maps {};
        QRect PlotArea;
        bool operator==(const TPixelsKey &Other) const
        {
            return Waveform == Other.Waveform && SamplesSerial == Other.SamplesSerial
                && Maps == Other.Maps && PlotArea == Other.PlotArea;
        }
    };
    bool FPixelsValid = false;
    bool FPixelsUsable = false;
    TPixelsKey FPixelsKey;
    int FSamplesSerial = 0;
    std::vector<QPoint> FPixels;
    std::vector<QRgb> FPixelColors;
};
