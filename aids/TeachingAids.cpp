#include "TeachingAids.h"

#include "HarmonicsLayer.h"
#include "IdealLayer.h"
#include "ReadoutLayer.h"
#include "SoundMarkLayer.h"

TTeachingAids::TTeachingAids(TSynthesisModel &Model, TPlotChart &Chart,
    const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QObject *Parent)
    : QObject(Parent)
{
    setObjectName(QStringLiteral("TeachingAids"));
    Add(new THarmonicsLayer(Model, Chart, Sliders, this));
    const TIdealLayer *Ideal = Add(new TIdealLayer(Model, Chart, this));
    Add(new TReadoutLayer(Model, Chart, *Ideal, this));
    FSoundMark = Add(new TSoundMarkLayer(Chart, this));
}
