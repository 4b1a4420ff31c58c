#pragma once

#include "SliderPositions.h"

#include <QString>

// The sum the sliders make, written as a formula for a worksheet. Only non-zero terms appear,
// each coefficient with two decimals and its sign folded into the operator ("- 0.33", never
// "+ -0.33"); the constant comes first, then x1..x7 in order. No term at all gives "f(t) = 0".
// Numbers are written as in the C locale, whatever the language. Apply the terms mask to the
// positions first where one is in force.
//
// fsCosSin: a_k cos kt and b_k sin kt, a_k and b_k the real and imaginary positions / 100:
//   f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t
// fsAmplitudePhase: A_k cos(kt - phi_k) with A_k = sqrt(a_k^2 + b_k^2) and phi_k = atan2(b_k,
// a_k), the phase in whole degrees in (-180, 180], written folded ("cos(3t + 90°)" for -90) and
// left out where it rounds to 0 ("cos 3t"); the constant keeps its sign:
//   f(t) = 1.00 cos t + 0.33 cos(3t - 180°) + 0.20 cos 5t + 0.16 cos(7t - 180°)
enum TFormulaStyle { fsCosSin, fsAmplitudePhase };

// fmText: the lines above, plain text (UTF-8 degree sign).
// fmLatex: inline mathematics, "$f(t) = 1.00\cos t - 0.33\cos(3t - 180^\circ)$", which needs no
// package: a document of \documentclass{article}, \begin{document}, the text, \end{document}.
// fmMathMl: one <math> element in the MathML namespace, ASCII only (character references for
// the minus sign, the degree sign, function application and invisible times).
enum TFormulaMarkup { fmText, fmLatex, fmMathMl };

QString SumFormula(const TSliderPositions &Positions, TFormulaStyle Style, TFormulaMarkup Markup);

// The plain text of SumFormula as shown on the screen: the numbers with the decimal separator of
// the shown locale (ShownLocale: "1,00 cos t" in German). Files and the clipboard take
// SumFormula.
QString ShownFormula(const TSliderPositions &Positions, TFormulaStyle Style);
