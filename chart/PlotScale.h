#pragma once

#include <QRect>
#include <vector>

// Linear map of one axis between a data interval [S1, S2] and a pixel interval [P1, P2].
// S1 maps to P1 and S2 to P2, so an axis whose pixels grow downwards (y) simply has P1 > P2.
// Differences are formed from halves, so that an interval as wide as -DBL_MAX..DBL_MAX maps
// without overflow. A zero-width or unresolvable data interval maps every value to P1 (factor 0)
// instead of dividing by zero.
class TScaleMap
{
public:
    void SetScaleInterval(double S1, double S2);
    void SetPaintInterval(double P1, double P2);

    double Transform(double S) const { return FP1 + (0.5 * S - 0.5 * FS1) * FHalfFactor; }
    // Inverse of Transform; with a degenerate interval every pixel maps to S1.
    double InvTransform(double P) const
    {
        const double HalfOffset = (P - FP1) * FInvHalfFactor;
        return FS1 + HalfOffset + HalfOffset; // left to right: stays finite
    }

    double S1() const { return FS1; }
    double S2() const { return FS2; }
    double P1() const { return FP1; }
    double P2() const { return FP2; }
    // Pixels per data unit (negative where pixels run against the data); 0 when degenerate.
    double Factor() const { return 0.5 * FHalfFactor; }

private:
    void UpdateFactor();

    double FS1 = 0.0;
    double FS2 = 1.0;
    double FP1 = 0.0;
    double FP2 = 1.0;
    double FHalfFactor = 2.0; // pixels per half data unit
    double FInvHalfFactor = 0.5; // half data units per pixel
};

// The multiples k * Step that lie in [min(Lo, Hi), max(Lo, Hi)], ascending. A bound that is a
// multiple up to rounding (0.3 for Step 0.1) is included. Returns nothing for a Step that is not
// finite and positive, for non-finite bounds, or when there would be more than MaxCount lines
// (they would merge into a solid block anyway).
std::vector<double> GridPositions(double Lo, double Hi, double Step, int MaxCount = 2000);

// Step, or where fewer than two of its multiples lie in [min(Lo, Hi), max(Lo, Hi)] (a deep zoom),
// the largest of Step / 2, Step / 5, Step / 10, Step / 20 ... that gives two. Step itself when
// it is not finite and positive or the range cannot be resolved.
double FitGridStep(double Lo, double Hi, double Step);

namespace PlotScale {
// Decimals an axis label can have at most.
constexpr int MaxDecimals = 15;
} // namespace PlotScale

// Where one axis's grid lines, major ticks and labels go, for the range Lo..Hi (either order).
struct TAxisTicks
{
    double Step = 0.0; // FitGridStep(Lo, Hi, Spacing)
    std::vector<double> Positions; // GridPositions(Lo, Hi, Step), ascending
    // Decimals of the labels: the set number, or more where Step is finer than the set spacing
    // (a deep zoom), so that neighbouring labels differ; at most PlotScale::MaxDecimals.
    int Decimals = 0;
    // The fewest decimals, up to Decimals, that still write every multiple of Step exactly.
    int FewestDecimals = 0;
    // What the labels write at Positions, and the step between them: Positions and Step
    // themselves, or the same ticks in an axis unit (TAxisUnit).
    std::vector<double> Values;
    double ValueStep = 0.0;
};
TAxisTicks AxisTicks(double Lo, double Hi, double Spacing, int Decimals);

// An axis that writes its data values in another unit: Value shows as (Value - Origin) *
// Factor, with the grid at the multiples of Spacing in that unit and Decimals in the labels.
// Factor is finite and positive.
struct TAxisUnit
{
    double Origin = 0.0;
    double Factor = 1.0;
    double Spacing = 1.0;
    int Decimals = 0;
    // Decimals of one value read off the axis, as under the pointer.
    int ReadoutDecimals = 0;

    double ToUnit(double Value) const { return (Value - Origin) * Factor; }
    double FromUnit(double Shown) const { return Origin + Shown / Factor; }
    bool operator==(const TAxisUnit &Other) const
    {
        return Origin == Other.Origin && Factor == Other.Factor && Spacing == Other.Spacing
            && Decimals == Other.Decimals && ReadoutDecimals == Other.ReadoutDecimals;
    }
    bool operator!=(const TAxisUnit &Other) const { return !(*this == Other); }
};
// The ticks of the data range Lo..Hi laid out and labelled in Unit: Positions in data values,
// Values in the unit's.
TAxisTicks AxisTicks(double Lo, double Hi, const TAxisUnit &Unit);

// Cuts the segment (X1, Y1)-(X2, Y2) to the box [XMin, XMax] x [YMin, YMax] in place.
// Returns false if nothing of it lies in the box or if a value is not finite. Works for every
// finite double (1e300, -DBL_MAX) without overflow; the results lie inside the box.
bool ClipSegment(double XMin, double XMax, double YMin, double YMax, double &X1, double &Y1,
    double &X2, double &Y2);

struct TPlotRanges
{
    double LoX;
    double HiX;
    double LoY;
    double HiY;
};

// The data ranges covered by the inclusive pixel rectangle Rect under the two maps. Each range
// keeps the orientation of its map (Lo on the S1 side). Returns false, leaving Out alone, when
// the rectangle is empty or a resulting range is too narrow for doubles to resolve.
bool ZoomRanges(const QRect &Rect, const TScaleMap &MapX, const TScaleMap &MapY, TPlotRanges &Out);
