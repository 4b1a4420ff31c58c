#include "PlotScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Narrower ranges than this (relative to their magnitude, or absolute) leave too few distinct
// doubles per pixel, or make the pixel factor overflow.
constexpr double MinRelativeWidth = 1e-12;
constexpr double MinAbsoluteWidth = 1e-280;

// Point at T along A..B as a convex combination: never overflows for finite A and B, and is
// exact at both ends.
double Lerp(double A, double B, double T)
{
    return A * (1.0 - T) + B * T;
}

// How far Edge lies along From..To, as a fraction in [0, 1]; Edge lies between them. Halving
// first keeps the differences of huge values finite.
double Fraction(double From, double To, double Edge)
{
    const double T = (0.5 * Edge - 0.5 * From) / (0.5 * To - 0.5 * From);
    return std::clamp(T, 0.0, 1.0);
}

// The other coordinate where the segment from (A, AOther) to (B, BOther) crosses Edge, which lies
// between A and B. Measured from the end nearer the edge, whose small fraction keeps its
// precision: from (1e300, 1e300) to (0, 0), x = 512 is a fraction 1 - 5e-298 from the far end,
// which rounds to 1.
double Crossing(double A, double AOther, double B, double BOther, double Edge)
{
    if (std::abs(0.5 * Edge - 0.5 * A) <= std::abs(0.5 * Edge - 0.5 * B))
        return Lerp(AOther, BOther, Fraction(A, B, Edge));
    return Lerp(BOther, AOther, Fraction(B, A, Edge));
}

bool Resolvable(double Lo, double Hi)
{
    const double HalfWidth = std::abs(0.5 * Hi - 0.5 * Lo); // Hi - Lo may overflow
    return std::isfinite(HalfWidth) && HalfWidth >= 0.5 * MinAbsoluteWidth
        && HalfWidth >= 0.5 * MinRelativeWidth * std::max(std::abs(Lo), std::abs(Hi));
}

// The data interval spanned by pixels A..B (A <= B), Lo on the map's S1 side.
void InvInterval(const TScaleMap &Map, int A, int B, double &Lo, double &Hi)
{
    const double ValueA = Map.InvTransform(A);
    const double ValueB = Map.InvTransform(B);
    if (Map.P1() <= Map.P2()) {
        Lo = ValueA;
        Hi = ValueB;
    } else {
        Lo = ValueB;
        Hi = ValueA;
    }
}

} // namespace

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
    FHalfFactor = 0.0;
    FInvHalfFactor = 0.0;
    const double HalfWidth = 0.5 * FS2 - 0.5 * FS1;
    const double Span = FP2 - FP1;
    if (HalfWidth == 0.0 || !std::isfinite(HalfWidth) || !std::isfinite(Span) || Span == 0.0)
        return;
    const double Factor = Span / HalfWidth;
    if (!std::isfinite(Factor))
        return; // a subnormal width: treat as zero
    FHalfFactor = Factor;
    FInvHalfFactor = HalfWidth / Span;
}

std::vector<double> GridPositions(double Lo, double Hi, double Step, int MaxCount)
{
    // Slack in units of Step, so that a bound which is a multiple up to rounding counts.
    constexpr double Slack = 1e-9;
    if (!std::isfinite(Lo) || !std::isfinite(Hi) || !std::isfinite(Step) || !(Step > 0.0))
        return {};
    const double First = std::ceil(std::min(Lo, Hi) / Step - Slack);
    const double Last = std::floor(std::max(Lo, Hi) / Step + Slack);
    if (!std::isfinite(First) || !std::isfinite(Last) || Last < First
        || Last - First >= double(MaxCount))
        return {};
    // Count with an integer: near 1e17 adding 1.0 to a double makes no progress.
    const auto Count = static_cast<long long>(Last - First) + 1;
    std::vector<double> Positions;
    Positions.reserve(std::size_t(Count));
    for (long long K = 0; K < Count; ++K) {
        const double Position = (First + double(K)) * Step + 0.0; // + 0.0 turns -0 into 0
        // Where doubles are coarser than Step, neighbouring multiples round to one value.
        if (Positions.empty() || Position != Positions.back())
            Positions.push_back(Position);
    }
    return Positions;
}

double FitGridStep(double Lo, double Hi, double Step)
{
    if (!std::isfinite(Step) || !(Step > 0.0) || !Resolvable(Lo, Hi))
        return Step;
    const double Low = std::min(Lo, Hi);
    const double High = std::max(Lo, Hi);
    constexpr double Slack = 1e-9; // as in GridPositions
    const auto Lines
        = [&](double S) { return std::floor(High / S + Slack) - std::ceil(Low / S - Slack) + 1.0; };
    // 1, 2, 5 steps per decade downwards: Step / 2, / 5, / 10, / 20, / 50 ...
    constexpr double Divisors[] = { 2.0, 5.0, 10.0 };
    double Decade = 1.0;
    if (Lines(Step) >= 2.0)
        return Step;
    for (int I = 0; I < 40; ++I, Decade *= 10.0)
        for (double Divisor : Divisors) {
            const double Finer = Step / (Divisor * Decade);
            if (Lines(Finer) >= 2.0)
                return Finer;
        }
    return Step;
}

TAxisTicks AxisTicks(double Lo, double Hi, double Spacing, int Decimals)
{
    TAxisTicks Ticks;
    Ticks.Step = FitGridStep(Lo, Hi, Spacing);
    Ticks.Positions = GridPositions(Lo, Hi, Ticks.Step);
    Ticks.Decimals = Decimals;
    if (Ticks.Step < Spacing && Ticks.Step > 0.0) {
        const int Needed = int(-std::floor(std::log10(Ticks.Step) + 1e-9));
        Ticks.Decimals = std::clamp(Needed, Decimals, PlotScale::MaxDecimals);
    }
    Ticks.FewestDecimals = Ticks.Decimals;
    if (std::isfinite(Ticks.Step) && Ticks.Step > 0.0) {
        double Scaled = Ticks.Step;
        for (int D = 0; D < Ticks.Decimals; ++D, Scaled *= 10.0)
            if (std::abs(Scaled - std::round(Scaled)) <= 1e-9 * Scaled) {
                Ticks.FewestDecimals = D;
                break;
            }
    }
    Ticks.Values = Ticks.Positions;
    Ticks.ValueStep = Ticks.Step;
    return Ticks;
}

TAxisTicks AxisTicks(double Lo, double Hi, const TAxisUnit &Unit)
{
    TAxisTicks Ticks
        = AxisTicks(Unit.ToUnit(Lo), Unit.ToUnit(Hi), Unit.Spacing, Unit.Decimals);
    for (double &Position : Ticks.Positions)
        Position = Unit.FromUnit(Position);
    Ticks.Step /= Unit.Factor;
    return Ticks;
}

bool ClipSegment(double XMin, double XMax, double YMin, double YMax, double &X1, double &Y1,
    double &X2, double &Y2)
{
    if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2))
        return false;
    if (XMin > XMax)
        std::swap(XMin, XMax);
    if (YMin > YMax)
        std::swap(YMin, YMax);

    // Cohen-Sutherland: an end outside is moved onto the edge it lies beyond, that coordinate
    // set exactly and the other interpolated. Exact edges keep 1e300-long segments precise,
    // where one parameter along the whole segment (Liang-Barsky) rounds away the visible part.
    enum : unsigned { ocLeft = 1, ocRight = 2, ocBottom = 4, ocTop = 8 };
    const auto Code = [&](double X, double Y) {
        unsigned C = 0;
        if (X < XMin)
            C |= ocLeft;
        else if (X > XMax)
            C |= ocRight;
        if (Y < YMin)
            C |= ocBottom;
        else if (Y > YMax)
            C |= ocTop;
        return C;
    };
    unsigned Code1 = Code(X1, Y1);
    unsigned Code2 = Code(X2, Y2);
    // Each step puts one end on one edge; rounding near a corner may need a few more.
    for (int Step = 0; Step < 8; ++Step) {
        if ((Code1 | Code2) == 0)
            return true;
        if ((Code1 & Code2) != 0)
            return false;
        const bool MoveFirst = Code1 != 0;
        double &X = MoveFirst ? X1 : X2;
        double &Y = MoveFirst ? Y1 : Y2;
        const double OtherX = MoveFirst ? X2 : X1;
        const double OtherY = MoveFirst ? Y2 : Y1;
        const unsigned C = MoveFirst ? Code1 : Code2;
        if (C & (ocLeft | ocRight)) {
            const double Edge = (C & ocLeft) ? XMin : XMax;
            Y = Crossing(X, Y, OtherX, OtherY, Edge);
            X = Edge;
        } else {
            const double Edge = (C & ocBottom) ? YMin : YMax;
            X = Crossing(Y, X, OtherY, OtherX, Edge);
            Y = Edge;
        }
        (MoveFirst ? Code1 : Code2) = Code(X, Y);
    }
    if ((Code1 & Code2) != 0)
        return false;
    X1 = std::clamp(X1, XMin, XMax);
    Y1 = std::clamp(Y1, YMin, YMax);
    X2 = std::clamp(X2, XMin, XMax);
    Y2 = std::clamp(Y2, YMin, YMax);
    return true;
}

bool ZoomRanges(const QRect &Rect, const TScaleMap &MapX, const TScaleMap &MapY, TPlotRanges &Out)
{
    if (Rect.isEmpty())
        return false;
    TPlotRanges Ranges {};
    InvInterval(MapX, Rect.left(), Rect.right(), Ranges.LoX, Ranges.HiX);
    InvInterval(MapY, Rect.top(), Rect.bottom(), Ranges.LoY, Ranges.HiY);
    if (!Resolvable(Ranges.LoX, Ranges.HiX) || !Resolvable(Ranges.LoY, Ranges.HiY))
        return false;
    Out = Ranges;
    return true;
}
