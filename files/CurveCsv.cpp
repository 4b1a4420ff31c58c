/*
 * Builds the CSV text in memory and returns it, leaving any file to the caller. CurveCsv writes
 * the comment lines, with Row formatting one half of the positions each time, then the column
 * header and the samples.
 */
#include "CurveCsv.h"

#include "ProgramInfo.h"

#include <QByteArrayList>

namespace {

QByteArray Row(const TSliderPositions &Positions, std::size_t First)
{
    QByteArrayList Numbers;
    for (std::size_t Index = First; Index < First + 8; ++Index)
        Numbers.append(QByteArray::number(Positions[Index]));
    return Numbers.join(' ');
}

} // namespace

QByteArray CurveCsv(const TSliderPositions &Positions, const std::vector<double> &Curve,
    const std::vector<double> *Target)
{
    // A target of another length is dropped as if none had been given, so the loop below can index
    // both vectors with one counter.
    if (Target && Target->size() != Curve.size())
        Target = nullptr;
    QByteArray Text;
    Text.reserve(64 * int(Curve.size()) + 256);
    Text += "# " + QByteArray(ProgramInfo::Title) + " (" + ProgramInfo::ExecutableName + ' '
        + ProgramInfo::Version + ")\n";
    Text += "# real: " + Row(Positions, 0) + '\n';
    Text += "# imaginary: " + Row(Positions, 8) + '\n';
    if (Target)
        Text += "# target: drawn samples, third column\n";
    Text += Target ? "x,y,target\n" : "x,y\n";
    // QByteArray::number ignores the locale: always a point, never a comma.
    for (std::size_t Index = 0; Index < Curve.size(); ++Index) {
        Text += QByteArray::number(qulonglong(Index + 1)) + ','
            + QByteArray::number(Curve[Index], 'g', 17);
        if (Target)
            Text += ',' + QByteArray::number((*Target)[Index], 'g', 17);
        Text += '\n';
    }
    return Text;
}
