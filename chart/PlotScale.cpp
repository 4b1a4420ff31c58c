#include "PlotScale.h"

void TScaleMap::SetScaleInterval(double S1, double S2)
{
    FS1 = S1;
    FS2 = S2;
    UpdateFactor();
}

void TScaleMap::SetPaintInterval(double P1, double P2)
{
    FP1 = P1;
    FP2 = P2;
    UpdateFactor();
}

void TScaleMap::UpdateFactor()
{
    FFactor = 0.0;
    FInvFactor = 0.0;
}

std::vector<double> GridPositions(double, double, double, int)
{
    return {};
}

bool ClipSegment(double, double, double, double, double &, double &, double &, double &)
{
    return false;
}

bool ZoomRanges(const QRect &, const TScaleMap &, const TScaleMap &, TPlotRanges &)
{
    return false;
}
