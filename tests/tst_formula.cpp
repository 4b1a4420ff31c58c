// The sum written as a formula: plain text, LaTeX and MathML, in both styles.

#include "Formula.h"
#include "Presets.h"

#include <QLocale>
#include <QTest>
#include <QXmlStreamReader>

// Test tables carry their values through Qt's meta-type system, so each type used as a column
// needs this declaration, at global scope and ahead of its first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TFormulaStyle)
Q_DECLARE_METATYPE(TFormulaMarkup)

namespace {

// Builds a slider array from (slider, position) pairs, with the sliders numbered from 1. With({ {
// 4, -33 } }) stores -33 in element 3. The index isn't checked, so a slider number must lie
// between 1 and the length of the array. A slider listed twice keeps its last position.
TSliderPositions With(std::initializer_list<std::pair<int, int>> SliderAndPosition)
{
    // The empty braces set every element to 0, which is what the sliders missing from the list
    // rely on.
    TSliderPositions P {};
    for (const auto &[Slider, Position] : SliderAndPosition)
        P[std::size_t(Slider - 1)] = std::int16_t(Position);
    return P;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data fills the
// table for the test it is named after. That test then runs once per row.
class TstFormula : public QObject
{
    Q_OBJECT

private slots:
    // Every preset in every style and markup, as a worksheet gets it: a sign not folded, a zero
    // term written, a wrong phase or a malformed element changes the string.
    void presets_data();
    void presets();
    // The cases the presets do not reach: a negative first term, a negative constant, phases
    // off the axes and next to -180, the undrawn x0 imaginary slider.
    void edgeCases_data();
    void edgeCases();
    // Every MathML string is one well-formed <math> element in the MathML namespace.
    void mathMlIsWellFormed_data();
    void mathMlIsWellFormed();
    // A German default locale must not turn the decimal point into a comma.
    void numbersInTheCLocale();
};

// Rows stream their values in the order of the columns. Each of the five presets takes six rows,
// two styles by three markups. The list is written by hand, so a new preset gets no row here by
// itself.
void TstFormula::presets_data()
{
    // The column names tie the tables to the test body: QFETCH looks them up by string and expects
    // the same type. A column renamed here must also change in presets() and in edgeCases_data().
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TFormulaStyle>("Style");
    QTest::addColumn<TFormulaMarkup>("Markup");
    QTest::addColumn<QString>("Expected");
    // clang-format off
    QTest::newRow("reset, cos sin, text") << Presets[prReset] << fsCosSin << fmText
        << QStringLiteral("f(t) = 0");
    // The dollar signs belong to the LaTeX result. With every term zero, a lone 0 stands on the
    // right-hand side instead of nothing.
    QTest::newRow("reset, cos sin, latex") << Presets[prReset] << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = 0$");
    // The character references are compared as literal text, not as the characters they stand for:
    // x2061 is function application, x2062 the invisible times and x2212 the minus sign. The lone
    // zero has no decimals, unlike the coefficients.
    QTest::newRow("reset, cos sin, mathml") << Presets[prReset] << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>0</mn></math>");
    // With no term left there is no phase to write, so these three rows expect the same strings as
    // the cosine and sine style.
    QTest::newRow("reset, amplitude phase, text") << Presets[prReset] << fsAmplitudePhase << fmText
        << QStringLiteral("f(t) = 0");
    QTest::newRow("reset, amplitude phase, latex") << Presets[prReset] << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 0$");
    QTest::newRow("reset, amplitude phase, mathml") << Presets[prReset] << fsAmplitudePhase << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>0</mn></math>");
    // Positions are hundredths, so -33 gives 0.33 and its minus becomes the operator between the
    // terms. Frequency 1 is written t rather than 1t, and the zero terms at 2t, 4t and 6t leave no
    // trace.
    QTest::newRow("square, cos sin, text") << Presets[prSquare] << fsCosSin << fmText
        << QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t");
    // Here the coefficient touches the command, with no space between them as in plain text. The
    // doubled backslash is C++ escaping for a single one.
    QTest::newRow("square, cos sin, latex") << Presets[prSquare] << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = 1.00\\cos t - 0.33\\cos 3t + 0.20\\cos 5t - 0.16\\cos 7t$");
    // An argument of several tokens, such as 3 times t, is grouped in an mrow so that cos applies
    // to all of it. A lone t needs no group.
    QTest::newRow("square, cos sin, mathml") << Presets[prSquare] << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>0.33</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>3</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.20</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>5</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>&#x2212;</mo><mn>0.16</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>7</mn><mo>&#x2062;</mo><mi>t</mi></mrow></math>");
    // The minus of a cosine moves into the phase: -0.33 cos 3t equals 0.33 cos(3t - 180°), so the
    // terms are joined by plus signs. A phase of zero is left out together with its parentheses,
    // as in cos 5t.
    QTest::newRow("square, amplitude phase, text") << Presets[prSquare] << fsAmplitudePhase << fmText
        << QStringLiteral("f(t) = 1.00 cos t + 0.33 cos(3t - 180\u00B0) + 0.20 cos 5t + 0.16 cos(7t"
            " - 180\u00B0)");
    QTest::newRow("square, amplitude phase, latex") << Presets[prSquare] << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 1.00\\cos t + 0.33\\cos(3t - 180^\\circ) + 0.20\\cos 5t + 0.16\\cos(7t"
            " - 180^\\circ)$");
    // The parentheses sit inside the mrow, and the degree sign is an operator element of its own
    // after the number. Terms without a phase keep the shorter form of the other style.
    QTest::newRow("square, amplitude phase, mathml") << Presets[prSquare] << fsAmplitudePhase << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>+</mo><mn>0.33</mn><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow>"
            "<mo>(</mo><mn>3</mn><mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>180</mn>"
            "<mo>&#xB0;</mo><mo>)</mo></mrow><mo>+</mo><mn>0.20</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mn>5</mn>"
            "<mo>&#x2062;</mo><mi>t</mi></mrow><mo>+</mo><mn>0.16</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>7</mn>"
            "<mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>180</mn><mo>&#xB0;</mo>"
            "<mo>)</mo></mrow></math>");
    // The sixth coefficient is position 16 over 100, hence 0.16; one sixth rounded to two decimals
    // would be 0.17.
    QTest::newRow("saw, cos sin, text") << Presets[prSaw] << fsCosSin << fmText
        << QStringLiteral("f(t) = 1.00 sin t + 0.50 sin 2t + 0.33 sin 3t + 0.25 sin 4t + 0.20 sin 5t"
            " + 0.16 sin 6t + 0.14 sin 7t");
    QTest::newRow("saw, cos sin, latex") << Presets[prSaw] << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = 1.00\\sin t + 0.50\\sin 2t + 0.33\\sin 3t + 0.25\\sin 4t"
            " + 0.20\\sin 5t + 0.16\\sin 6t + 0.14\\sin 7t$");
    QTest::newRow("saw, cos sin, mathml") << Presets[prSaw] << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>sin</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>+</mo><mn>0.50</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>2</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.33</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>3</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.25</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>4</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.20</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>5</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.16</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>6</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.14</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>7</mn><mo>&#x2062;</mo><mi>t</mi></mrow></math>");
    // A sine is a cosine delayed by a quarter turn, sin nt = cos(nt - 90°), so every term here has
    // a phase and parentheses, the first one included.
    QTest::newRow("saw, amplitude phase, text") << Presets[prSaw] << fsAmplitudePhase << fmText
        << QStringLiteral("f(t) = 1.00 cos(t - 90\u00B0) + 0.50 cos(2t - 90\u00B0) + 0.33 cos(3t"
            " - 90\u00B0) + 0.25 cos(4t - 90\u00B0) + 0.20 cos(5t - 90\u00B0)"
            " + 0.16 cos(6t - 90\u00B0) + 0.14 cos(7t - 90\u00B0)");
    QTest::newRow("saw, amplitude phase, latex") << Presets[prSaw] << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 1.00\\cos(t - 90^\\circ) + 0.50\\cos(2t - 90^\\circ) + 0.33\\cos(3t"
            " - 90^\\circ) + 0.25\\cos(4t - 90^\\circ) + 0.20\\cos(5t - 90^\\circ)"
            " + 0.16\\cos(6t - 90^\\circ) + 0.14\\cos(7t - 90^\\circ)$");
    // The first argument opens with t directly, because frequency 1 has neither a number nor an
    // invisible times in front of it.
    QTest::newRow("saw, amplitude phase, mathml") << Presets[prSaw] << fsAmplitudePhase << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo><mo>)</mo></mrow>"
            "<mo>+</mo><mn>0.50</mn><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow>"
            "<mo>(</mo><mn>2</mn><mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>90</mn>"
            "<mo>&#xB0;</mo><mo>)</mo></mrow><mo>+</mo><mn>0.33</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>3</mn>"
            "<mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo>"
            "<mo>)</mo></mrow><mo>+</mo><mn>0.25</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mo>(</mo><mn>4</mn><mo>&#x2062;</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo><mo>)</mo></mrow>"
            "<mo>+</mo><mn>0.20</mn><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow>"
            "<mo>(</mo><mn>5</mn><mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>90</mn>"
            "<mo>&#xB0;</mo><mo>)</mo></mrow><mo>+</mo><mn>0.16</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>6</mn>"
            "<mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo>"
            "<mo>)</mo></mrow><mo>+</mo><mn>0.14</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mo>(</mo><mn>7</mn><mo>&#x2062;</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo><mo>)</mo></mrow></math>");
    // The constant comes first and has no cosine. The term after it therefore needs a written
    // plus, although it is the first oscillating one.
    QTest::newRow("half sine, cos sin, text") << Presets[prHalfSine] << fsCosSin << fmText
        << QStringLiteral("f(t) = 0.63 + 1.00 cos t + 0.42 cos 2t - 0.08 cos 4t + 0.04 cos 6t");
    QTest::newRow("half sine, cos sin, latex") << Presets[prHalfSine] << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = 0.63 + 1.00\\cos t + 0.42\\cos 2t - 0.08\\cos 4t + 0.04\\cos 6t$");
    QTest::newRow("half sine, cos sin, mathml") << Presets[prHalfSine] << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>0.63</mn><mo>+</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>+</mo><mn>0.42</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>2</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>&#x2212;</mo><mn>0.08</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>4</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.04</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>6</mn><mo>&#x2062;</mo><mi>t</mi></mrow></math>");
    // The constant reads the same in both styles, since it has no phase; only the negative 4t term
    // changes.
    QTest::newRow("half sine, amplitude phase, text") << Presets[prHalfSine] << fsAmplitudePhase << fmText
        << QStringLiteral("f(t) = 0.63 + 1.00 cos t + 0.42 cos 2t + 0.08 cos(4t - 180\u00B0)"
            " + 0.04 cos 6t");
    QTest::newRow("half sine, amplitude phase, latex") << Presets[prHalfSine] << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 0.63 + 1.00\\cos t + 0.42\\cos 2t + 0.08\\cos(4t - 180^\\circ)"
            " + 0.04\\cos 6t$");
    QTest::newRow("half sine, amplitude phase, mathml") << Presets[prHalfSine] << fsAmplitudePhase << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>0.63</mn><mo>+</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>+</mo><mn>0.42</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mn>2</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.08</mn><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow>"
            "<mo>(</mo><mn>4</mn><mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>180</mn>"
            "<mo>&#xB0;</mo><mo>)</mo></mrow><mo>+</mo><mn>0.04</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mn>6</mn>"
            "<mo>&#x2062;</mo><mi>t</mi></mrow></math>");
    // Signs alternate here, so a sign carried over from one term to the next would show.
    QTest::newRow("triangle, cos sin, text") << Presets[prTriangle] << fsCosSin << fmText
        << QStringLiteral("f(t) = 1.00 sin t - 0.11 sin 3t + 0.04 sin 5t - 0.02 sin 7t");
    QTest::newRow("triangle, cos sin, latex") << Presets[prTriangle] << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = 1.00\\sin t - 0.11\\sin 3t + 0.04\\sin 5t - 0.02\\sin 7t$");
    QTest::newRow("triangle, cos sin, mathml") << Presets[prTriangle] << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>sin</mi><mo>&#x2061;</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>0.11</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>3</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>+</mo><mn>0.04</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>5</mn><mo>&#x2062;</mo><mi>t</mi></mrow>"
            "<mo>&#x2212;</mo><mn>0.02</mn><mo>&#x2062;</mo><mi>sin</mi>"
            "<mo>&#x2061;</mo><mrow><mn>7</mn><mo>&#x2062;</mo><mi>t</mi></mrow></math>");
    // A negative sine takes the opposite phase from a positive one: -0.11 sin 3t equals 0.11
    // cos(3t + 90°). The row thus has both signs inside the parentheses, while the amplitudes stay
    // positive.
    QTest::newRow("triangle, amplitude phase, text") << Presets[prTriangle] << fsAmplitudePhase << fmText
        << QStringLiteral("f(t) = 1.00 cos(t - 90\u00B0) + 0.11 cos(3t + 90\u00B0) + 0.04 cos(5t"
            " - 90\u00B0) + 0.02 cos(7t + 90\u00B0)");
    QTest::newRow("triangle, amplitude phase, latex") << Presets[prTriangle] << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 1.00\\cos(t - 90^\\circ) + 0.11\\cos(3t + 90^\\circ) + 0.04\\cos(5t"
            " - 90^\\circ) + 0.02\\cos(7t + 90^\\circ)$");
    // The sign of the phase is an operator element, plus or x2212, and the number after it is
    // always unsigned in this string.
    QTest::newRow("triangle, amplitude phase, mathml") << Presets[prTriangle] << fsAmplitudePhase << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi><mo>&#x2061;</mo>"
            "<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mn>1.00</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>t</mi>"
            "<mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo><mo>)</mo></mrow>"
            "<mo>+</mo><mn>0.11</mn><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow>"
            "<mo>(</mo><mn>3</mn><mo>&#x2062;</mo><mi>t</mi><mo>+</mo><mn>90</mn>"
            "<mo>&#xB0;</mo><mo>)</mo></mrow><mo>+</mo><mn>0.04</mn>"
            "<mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>5</mn>"
            "<mo>&#x2062;</mo><mi>t</mi><mo>&#x2212;</mo><mn>90</mn><mo>&#xB0;</mo>"
            "<mo>)</mo></mrow><mo>+</mo><mn>0.02</mn><mo>&#x2062;</mo><mi>cos</mi>"
            "<mo>&#x2061;</mo><mrow><mo>(</mo><mn>7</mn><mo>&#x2062;</mo><mi>t</mi>"
            "<mo>+</mo><mn>90</mn><mo>&#xB0;</mo><mo>)</mo></mrow></math>");
    // clang-format on
}

// Also serves as the body of edgeCases(), so it must depend on nothing but the four columns of the
// current row.
void TstFormula::presets()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TFormulaStyle, Style);
    QFETCH(TFormulaMarkup, Markup);
    QFETCH(QString, Expected);
    // The whole string is compared, so a changed space or an extra element fails as surely as a
    // wrong number.
    QCOMPARE(SumFormula(Positions, Style, Markup), Expected);
}

void TstFormula::edgeCases_data()
{
    // Names and types repeat those of presets_data(), because edgeCases() hands this table to the
    // body of presets().
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TFormulaStyle>("Style");
    QTest::addColumn<TFormulaMarkup>("Markup");
    QTest::addColumn<QString>("Expected");
    // clang-format off
    QTest::newRow("negative first term") << With({ { 4, -33 }, { 6, 20 } }) << fsCosSin << fmText
        << QStringLiteral("f(t) = -0.33 cos 3t + 0.20 cos 5t");
    // A leading minus is written tight against the number, while a minus between terms has a space
    // on both sides. Slider 1 is the constant and slider 10 the sine of t, hence the phase of 90
    // degrees.
    QTest::newRow("negative constant") << With({ { 1, -50 }, { 10, 100 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = -0.50 + 1.00 cos(t - 90\u00B0)");
    // Position -5 must keep its leading zeros: -0.05, not -0.5.
    QTest::newRow("negative constant, latex") << With({ { 1, -5 } }) << fsCosSin << fmLatex
        << QStringLiteral("$f(t) = -0.05$");
    // The leading minus is an operator element in front of an unsigned number, just like a minus
    // between two terms.
    QTest::newRow("negative constant, mathml") << With({ { 1, -5 } }) << fsCosSin << fmMathMl
        << QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi>"
            "<mo>&#x2061;</mo><mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo><mo>&#x2212;</mo>"
            "<mn>0.05</mn></math>");
    // With both parts of one frequency set, the cosine is written before the sine.
    QTest::newRow("both parts, cos sin") << With({ { 2, 100 }, { 10, 100 } }) << fsCosSin
        << fmText << QStringLiteral("f(t) = 1.00 cos t + 1.00 sin t");
    // The amplitude is sqrt(1.00² + 1.00²) = 1.414, written 1.41, and the angle of (1.00, 1.00) is
    // 45 degrees. It is subtracted, because a cos t + b sin t = A cos(t - angle).
    QTest::newRow("45 degrees") << With({ { 2, 100 }, { 10, 100 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = 1.41 cos(t - 45\u00B0)");
    // Both parts are -0.30, so the amplitude is 0.424 and the angle -135 degrees. Subtracting a
    // negative angle must come out as a plus sign, not as "- -135".
    QTest::newRow("-135 degrees folded") << With({ { 3, -30 }, { 11, -30 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = 0.42 cos(2t + 135\u00B0)");
    // Parts 0.30 and 0.40 give the amplitude 0.50 and an angle of 53.13 degrees, which is written
    // as a whole number.
    QTest::newRow("3-4-5") << With({ { 5, 30 }, { 13, 40 } }) << fsAmplitudePhase << fmLatex
        << QStringLiteral("$f(t) = 0.50\\cos(4t - 53^\\circ)$");
    // The angle of (-1.00, -0.01) is -179.43 degrees, which rounds to -179 and is written + 179.
    // The tiny sine part keeps it on the negative side of the jump between -180 and 180.
    QTest::newRow("next to -180") << With({ { 2, -100 }, { 10, -1 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = 1.00 cos(t + 179\u00B0)");
    // The angle is 0.57 degrees. It rounds up to 1 and stays; cutting off the decimals would give
    // 0 and lose the phase.
    QTest::newRow("small phase kept") << With({ { 2, 100 }, { 10, 1 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = 1.00 cos(t - 1\u00B0)");
    // Slider 9 pairs with the constant on slider 1, and a sine of frequency 0 is zero for every t.
    // A non-zero position there must not add a term.
    QTest::newRow("x0 imaginary is not drawn") << With({ { 9, 70 } }) << fsCosSin << fmText
        << QStringLiteral("f(t) = 0");
    QTest::newRow("x0 imaginary, amplitude phase") << With({ { 9, 70 } }) << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = 0");
    // Slider 9 is set here too and leaves no mark: the constant is -1.00, not an amplitude of
    // 1.41. The seven frequencies each get sqrt(2) and the folded phase of 135 degrees.
    QTest::newRow("every slider at -100") << TSliderPositions { -100, -100, -100, -100, -100,
        -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100 } << fsAmplitudePhase
        << fmText << QStringLiteral("f(t) = -1.00 + 1.41 cos(t + 135\u00B0) + 1.41 cos(2t + 135\u00B0)"
            " + 1.41 cos(3t + 135\u00B0) + 1.41 cos(4t + 135\u00B0) + 1.41 cos(5t + 135\u00B0)"
            " + 1.41 cos(6t + 135\u00B0) + 1.41 cos(7t + 135\u00B0)");
    // clang-format on
}

void TstFormula::edgeCases()
{
    // QFETCH reads the row of the running test, so this call compares against the edgeCases table
    // and not the presets one.
    presets();
}

void TstFormula::mathMlIsWellFormed_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TFormulaStyle>("Style");
    // The loop runs to prCount, so a preset added to the enumeration is covered here without a new
    // row.
    for (int P = 0; P < prCount; ++P) {
        QTest::addRow("preset %d, cos sin", P) << Presets[std::size_t(P)] << fsCosSin;
        QTest::addRow("preset %d, amplitude phase", P)
            << Presets[std::size_t(P)] << fsAmplitudePhase;
    }
    // Adds what the presets lack: a leading minus in front of the constant, and a phase that isn't
    // a multiple of 90 degrees.
    QTest::newRow("negative, phases")
        << With({ { 1, -5 }, { 3, -30 }, { 11, -30 } }) << fsAmplitudePhase;
}

void TstFormula::mathMlIsWellFormed()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TFormulaStyle, Style);
    // No DTD is supplied, so only the five predefined XML entities and numeric character
    // references can be resolved. A named entity for the invisible times would end in an error.
    QXmlStreamReader Reader(SumFormula(Positions, Style, fmMathMl));
    // Moves to the root element; the name and namespace checks below read the reader's current
    // element and depend on this step.
    QVERIFY(Reader.readNextStartElement());
    QCOMPARE(Reader.name(), QStringLiteral("math"));
    QCOMPARE(Reader.namespaceUri(), QStringLiteral("http://www.w3.org/1998/Math/MathML"));
    // Runs to the matching end tag, where badly nested elements inside surface as an error.
    Reader.skipCurrentElement();
    // Reads on past the root, so that stray content or a second root is noticed. The loop also
    // ends on an error, since atEnd() is then true.
    while (!Reader.atEnd())
        Reader.readNext();
    QVERIFY2(!Reader.hasError(), qPrintable(Reader.errorString()));
}

void TstFormula::numbersInTheCLocale()
{
    // A default-constructed QLocale takes on the current default, which makes it the value to
    // restore.
    const QLocale Saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both strings are made while the German default is active, one per style, because the
    // amplitudes in the second are computed numbers rather than plain slider positions.
    const QString Text = SumFormula(Presets[prHalfSine], fsCosSin, fmText);
    const QString Polar = SumFormula(With({ { 2, 100 }, { 10, 100 } }), fsAmplitudePhase, fmText);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // German default to whatever runs next.
    QLocale::setDefault(Saved);
    QCOMPARE(
        Text, QStringLiteral("f(t) = 0.63 + 1.00 cos t + 0.42 cos 2t - 0.08 cos 4t + 0.04 cos 6t"));
    QCOMPARE(Polar, QStringLiteral("f(t) = 1.41 cos(t - 45\u00B0)"));
}

// Runs the tests with a QCoreApplication and no GUI. The moc include after it is needed because a
// class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TstFormula)
#include "tst_formula.moc"
