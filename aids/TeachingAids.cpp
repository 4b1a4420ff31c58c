/*
 * Builds the four layers in a fixed order and keeps them in one list for the window to walk.
 */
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
    FIdeal = Add(new TIdealLayer(Model, Chart, this));
    // The readout takes the ideal layer by reference, so that layer must exist first.
    FReadout = Add(new TReadoutLayer(Model, Chart, *FIdeal, this));
    FSoundMark = Add(new TSoundMarkLayer(Chart, this));
}
