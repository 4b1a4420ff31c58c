/*
 * Writes slider positions as one line of mathematics in two stages. A builder first reduces the
 * positions to a list of terms, either separate cosines and sines or one shifted cosine per
 * harmonic, and a writer then turns that list into a string with the chosen markup. The list holds
 * numbers and no text, so either style works with any markup. Builders leave out zero terms, so an
 * empty list is how the writers know to print 0. ShownFormula runs the same path for plain text
 * and changes only the decimal separator afterwards.
 */
#include "Formula.h"
#include "ShownLocale.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double DegreesPerRadian = 57.295779513082320876798154814105;

enum TFunction { fnConstant, fnCos, fnSin };

// One term as written: its sign, its size in hundredths, the function of Multiple t and a phase
// in whole degrees (0: none written).
struct TTerm
{
    // Kept apart from the size because the writers merge it into the operator between terms:
    // position -33 is held as true and 33.
    bool Negative = false;
    long Hundredths = 0;
    TFunction Function = fnConstant;
    int Multiple = 0;
    // The angle is subtracted from the argument, so the writers print it with the opposite sign.
    long PhaseDegrees = 0;
};

// Harmonic K has its cosine at index K and its sine at K + TermCount. The entry at TermCount
// itself, the imaginary part of x0, is never read because sin 0t is zero.
std::vector<TTerm> CosSinTerms(const TSliderPositions &Positions)
{
    std::vector<TTerm> Terms;
    const auto Add = [&](int Position, TFunction Function, int K) {
        if (Position != 0)
            Terms.push_back({ Position < 0, std::labs(Position), Function, K, 0 });
    };
    Add(Positions[0], fnConstant, 0);
    for (int K = 1; K < Synthesis::TermCount; ++K) {
        Add(Positions[std::size_t(K)], fnCos, K);
        Add(Positions[std::size_t(K + Synthesis::TermCount)], fnSin, K);
    }
    return Terms;
}

// A harmonic's two positions become one cosine with a non-negative size, its sign moving into the
// phase. For example 0 and -33 give 33 at -90 degrees, and -33 and 0 give 33 at 180. Only the
// constant can still be Negative here.
std::vector<TTerm> AmplitudePhaseTerms(const TSliderPositions &Positions)
{
    std::vector<TTerm> Terms;
    if (Positions[0] != 0)
        Terms.push_back({ Positions[0] < 0, std::labs(Positions[0]), fnConstant, 0, 0 });
    for (int K = 1; K < Synthesis::TermCount; ++K) {
        const double A = Positions[std::size_t(K)];
        const double B = Positions[std::size_t(K + Synthesis::TermCount)];
        if (A == 0.0 && B == 0.0)
            continue;
        // The amplitude of integer positions is never half way between two hundredths.
        const long Hundredths = std::lround(std::hypot(A, B));
        long Phase = std::lround(std::atan2(B, A) * DegreesPerRadian);
        // The same angle as 180, moved into the half-open range. It takes a position beyond
        // -100..100 to get here: -200 and -1 give about -179.71, which rounds to -180.
        if (Phase == -180)
            Phase = 180;
        Terms.push_back({ false, Hundredths, fnCos, K, Phase });
    }
    return Terms;
}

// 33 -> "0.33", 100 -> "1.00". Put together by hand: the formula is written on every slider
// step, and QString::arg parses its pattern each time.
QString Decimal(long Hundredths)
{
    // Expects a size without sign, since a negative remainder would not map to digit characters.
    // Both digits are always written, so 5 becomes "0.05".
    const long Cents = Hundredths % 100;
    QString Result = QString::number(Hundredths / 100);
    Result += QLatin1Char('.');
    Result += QLatin1Char(char('0' + Cents / 10));
    Result += QLatin1Char(char('0' + Cents % 10));
    return Result;
}

// The words of a formula written on one line: plain text or LaTeX.
struct TLineMarkup
{
    QString Open;
    QString Close;
    // Includes whatever must separate it from the number before it: plain text starts it with a
    // space, LaTeX needs none.
    QString Cos;
    QString Sin;
    QString Degree;
};

QString Line(const std::vector<TTerm> &Terms, const TLineMarkup &Markup)
{
    QString Result = Markup.Open;
    // A rough guess of 24 characters a term, to avoid repeated growth while appending; a longer
    // formula still comes out whole.
    Result.reserve(Result.size() + 24 * qsizetype(Terms.size()) + 8);
    bool First = true;
    for (const TTerm &Term : Terms) {
        // Open ends at the equals sign, so the space after it comes from here. A leading minus
        // sits tight against its number, while later ones have a space on both sides.
        if (First)
            Result += Term.Negative ? QStringLiteral(" -") : QStringLiteral(" ");
        else
            Result += Term.Negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
        First = false;
        Result += Decimal(Term.Hundredths);
        if (Term.Function == fnConstant)
            continue;
        Result += Term.Function == fnCos ? Markup.Cos : Markup.Sin;
        const QString Argument = Term.Multiple == 1
            ? QStringLiteral("t")
            : QString::number(Term.Multiple) + QLatin1Char('t');
        if (Term.PhaseDegrees == 0) {
            Result += QLatin1Char(' ');
            Result += Argument;
        } else {
            // The argument is kt minus the phase, so 90 is written "- 90" and -90 becomes "+ 90".
            Result += QStringLiteral("(%1 %2 %3%4)")
                          .arg(Argument,
                              Term.PhaseDegrees > 0 ? QStringLiteral("-") : QStringLiteral("+"),
                              QString::number(std::labs(Term.PhaseDegrees)), Markup.Degree);
        }
    }
    // Still true only when the loop met no term.
    if (First)
        Result += QStringLiteral(" 0");
    return Result + Markup.Close;
}

QString MathMl(const std::vector<TTerm> &Terms)
{
    const QString Minus = QStringLiteral("<mo>&#x2212;</mo>");
    const QString Plus = QStringLiteral("<mo>+</mo>");
    const QString Times = QStringLiteral("<mo>&#x2062;</mo>");
    const QString Apply = QStringLiteral("<mo>&#x2061;</mo>");
    QString Result = QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>f</mi>")
        + Apply + QStringLiteral("<mo>(</mo><mi>t</mi><mo>)</mo><mo>=</mo>");
    bool First = true;
    for (const TTerm &Term : Terms) {
        // The same minus element serves as a leading sign and as an operator; a plus is written
        // only between terms.
        if (Term.Negative)
            Result += Minus;
        else if (!First)
            Result += Plus;
        First = false;
        Result += QStringLiteral("<mn>%1</mn>").arg(Decimal(Term.Hundredths));
        if (Term.Function == fnConstant)
            continue;
        Result += Times
            + (Term.Function == fnCos ? QStringLiteral("<mi>cos</mi>")
                                      : QStringLiteral("<mi>sin</mi>"))
            + Apply;
        const QString Argument = Term.Multiple == 1
            ? QStringLiteral("<mi>t</mi>")
            : QStringLiteral("<mn>%1</mn>").arg(Term.Multiple) + Times
                + QStringLiteral("<mi>t</mi>");
        // A multiple such as 3t is three elements, grouped by mrow so that the function applies to
        // all of them; a bare t is already a single element.
        if (Term.PhaseDegrees == 0)
            Result += Term.Multiple == 1
                ? Argument
                : QStringLiteral("<mrow>") + Argument + QStringLiteral("</mrow>");
        else
            Result += QStringLiteral("<mrow><mo>(</mo>") + Argument
                + (Term.PhaseDegrees > 0 ? Minus : Plus)
                + QStringLiteral("<mn>%1</mn><mo>&#xB0;</mo><mo>)</mo></mrow>")
                      .arg(std::labs(Term.PhaseDegrees));
    }
    if (First)
        Result += QStringLiteral("<mn>0</mn>");
    return Result + QStringLiteral("</math>");
}

} // namespace

// Replacing every full stop works for fmText only: the MathML namespace has full stops of its own.
QString ShownFormula(const TSliderPositions &Positions, TFormulaStyle Style)
{
    // The plain text has a full stop in its numbers only.
    return SumFormula(Positions, Style, fmText)
        .replace(QLatin1Char('.'), ShownLocale().decimalPoint());
}

QString SumFormula(const TSliderPositions &Positions, TFormulaStyle Style, TFormulaMarkup Markup)
{
    const std::vector<TTerm> Terms
        = Style == fsCosSin ? CosSinTerms(Positions) : AmplitudePhaseTerms(Positions);
    switch (Markup) {
    case fmLatex:
        return Line(Terms,
            { QStringLiteral("$f(t) ="), QStringLiteral("$"), QStringLiteral("\\cos"),
                QStringLiteral("\\sin"), QStringLiteral("^\\circ") });
    case fmMathMl:
        return MathMl(Terms);
    // Leaves the switch so that the plain text is also the result for any value outside the
    // enumeration.
    case fmText:
        break;
    }
    return Line(Terms,
        { QStringLiteral("f(t) ="), QString(), QStringLiteral(" cos"), QStringLiteral(" sin"),
            QString(QChar(0x00B0)) });
}
