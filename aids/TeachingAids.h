#pragma once

#include "SliderPositions.h"

#include <QObject>

#include <array>
#include <vector>

class TAidLayer;
class TIdealLayer;
class TReadoutLayer;
class TPlotChart;
class TScrollBar;
class TSoundMarkLayer;
class TSynthesisModel;

// The chart's teaching aids, each a layer of its own: the harmonics under the curve, the ideal
// waveform of a stored preset, the readout that follows the pointer, and the sound's mark. Every
// aid starts off. The aids listen to the model and watch the chart and the sliders; the window
// makes a command for every aid that names one. Owned by the window (Qt parent), which deletes it
// before its controls: the aids watch them.
class TTeachingAids : public QObject
{
    Q_OBJECT

public:
    TTeachingAids(TSynthesisModel &Model, TPlotChart &Chart,
        const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders, QObject *Parent);

    // Every aid, those with a command in the order of the menu.
    const std::vector<TAidLayer *> &Aids() const { return FAids; }
    // Shown while the sound plays; not connected here.
    TSoundMarkLayer *SoundMark() const { return FSoundMark; }
    // The target's dashed line and the readout, for the features that show or hold them back.
    TIdealLayer *Ideal() const { return FIdeal; }
    TReadoutLayer *Readout() const { return FReadout; }

private:
    template <typename T> T *Add(T *Aid)
    {
        FAids.push_back(Aid);
        return Aid;
    }

    std::vector<TAidLayer *> FAids;
    TSoundMarkLayer *FSoundMark = nullptr;
    TIdealLayer *FIdeal = nullptr;
    TReadoutLayer *FReadout = nullptr;
};
