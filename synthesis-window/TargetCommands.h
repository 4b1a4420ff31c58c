#pragma once

#include "IdealWaveform.h"

#include <QObject>

#include <array>

class QAction;
class TCommandList;
class TSynthesisModel;

// The Target submenu: None or one of the stored waveforms, which the ideal waveform, the RMS
// difference and the overshoot are measured against. Choosing one sets only the target; the
// sliders stay. Owned by the window (Qt parent).
class TTargetCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int TargetCount = iwTriangle + 1;

    TTargetCommands(TSynthesisModel &Model, TCommandList &Commands, QObject *Parent);

private:
    std::array<QAction *, TargetCount> FActions {};
};
