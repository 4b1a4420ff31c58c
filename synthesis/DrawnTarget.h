#pragma once

#include "SliderPositions.h"

#include <array>

// A target drawn by hand: a value per column of one period (column s is sample s, at
// t = 2 pi s / 256), set where the pointer passed, in as many pieces as the student likes.
// Columns not drawn are filled by straight lines between their drawn neighbours, wrapping round
// the period (after the last drawn column comes the first).
class TDrawnTarget
{
public:
    // Column is taken modulo 256, so the second period (and any other) lands on the first.
    // A value that is not finite is ignored.
    void Set(int Column, double Value);
    // Every column from From to To (either order, both included, each modulo 256) on the
    // straight line between the two values: a pointer move that skips columns.
    void SetLine(int From, double FromValue, int To, double ToValue);
    void Clear();

    // Column is taken modulo 256, as by Set.
    bool IsDrawn(int Column) const;
    // The value drawn at Column (modulo 256); 0 where none is.
    double Value(int Column) const;
    // Columns drawn so far, 0..256.
    int DrawnCount() const;

    // One period: drawn columns as drawn, the others on the line between the drawn columns
    // before and after them, round the period. One drawn column gives a constant; none, zeros.
    TPeriod Filled() const;

private:
    TPeriod FValues {};
    std::array<bool, Synthesis::TransformLength> FDrawn {};
};
