#pragma once

#include "SliderPositions.h"

#include <QByteArray>

#include <vector>

// The drawn curve as CSV: '#' lines naming the program and the sixteen positions
// ("# real: 0 100 0 -33 0 20 0 -16", "# imaginary: ..."), the header "x,y", then one line per
// value, x counted from 1. Each y has 17 significant digits, so it reads back as the very
// double that was drawn.
// With a target of samples (Target as long as Curve), the line "# target: drawn samples, third
// column" and a third column "target" beside each y, written the same way.
QByteArray CurveCsv(const TSliderPositions &Positions, const std::vector<double> &Curve,
    const std::vector<double> *Target = nullptr);
