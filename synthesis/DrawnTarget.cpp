/*
 * Holds values and drawn flags in parallel arrays, so a column drawn at 0 differs from an
 * untouched one. Filled interpolates into a copy, so filled columns never count as drawn and a
 * later stroke reshapes the gaps around it.
 */
#include "DrawnTarget.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int N = Synthesis::TransformLength;

// Any column number onto 0..255.
std::size_t Wrapped(int Column)
{
    // The remainder keeps the sign of Column, hence the second step: -1 becomes 255, and -256
    // becomes 0.
    return std::size_t(((Column % N) + N) % N);
}

} // namespace

void TDrawnTarget::Set(int Column, double Value)
{
    if (!std::isfinite(Value))
        return;
    FValues[Wrapped(Column)] = Value;
    FDrawn[Wrapped(Column)] = true;
}

void TDrawnTarget::SetLine(int From, double FromValue, int To, double ToValue)
{
    // With no steps the fraction would be 0 / 0, and Set would drop the resulting NaN, losing the
    // point.
    if (From == To) {
        Set(To, ToValue);
        return;
    }
    const int Steps = std::abs(To - From);
    const int Direction = To > From ? 1 : -1;
    for (int I = 0; I <= Steps; ++I) {
        const double Fraction = double(I) / Steps;
        Set(From + Direction * I, FromValue + (ToValue - FromValue) * Fraction);
    }
}

void TDrawnTarget::Clear()
{
    FValues = {};
    FDrawn = {};
}

bool TDrawnTarget::IsDrawn(int Column) const
{
    return FDrawn[Wrapped(Column)];
}

double TDrawnTarget::Value(int Column) const
{
    return FDrawn[Wrapped(Column)] ? FValues[Wrapped(Column)] : 0.0;
}

int TDrawnTarget::DrawnCount() const
{
    int Count = 0;
    for (bool Drawn : FDrawn)
        Count += Drawn;
    return Count;
}

TPeriod TDrawnTarget::Filled() const
{
    TPeriod Result = FValues;
    int First = -1;
    for (int C = 0; C < N && First < 0; ++C)
        if (FDrawn[std::size_t(C)])
            First = C;
    if (First < 0)
        return Result;
    // Walk round once from the first drawn column; each gap lies between Left and the next drawn.
    int Left = First;
    // The last step returns to First and closes the gap across the period's end. With columns 10
    // and 250 drawn, C reaches 266, the gap is 16, and column 0 lies 6/16 of the way.
    for (int Step = 1; Step <= N; ++Step) {
        const int C = First + Step;
        if (!FDrawn[Wrapped(C)])
            continue;
        const int Gap = C - Left;
        const double From = FValues[Wrapped(Left)];
        const double To = FValues[Wrapped(C)];
        for (int I = 1; I < Gap; ++I)
            Result[Wrapped(Left + I)] = From + (To - From) * (double(I) / Gap);
        Left = C;
    }
    return Result;
}
