#pragma once

// Figures of interleaved rounds. The sides of a comparison take turns, round after round, so that
// a slow stretch of the shared machine hits each alike; a ratio is then one value per round, and
// its figure is the median of those values. The spread is the 10th to the 90th percentile of the
// same values: the band that eight rounds in ten fell into.

#include <algorithm>
#include <cstddef>
#include <vector>

struct TRoundFigure
{
    double Median = 0;
    double Low = 0; // 10th percentile
    double High = 0; // 90th percentile
};

// Nearest rank on the sorted values; P in [0, 1].
inline double Percentile(const std::vector<double> &Sorted, double P)
{
    if (Sorted.empty())
        return 0;
    const std::size_t Rank = std::size_t(P * double(Sorted.size() - 1) + 0.5);
    return Sorted[std::min(Rank, Sorted.size() - 1)];
}

inline double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const std::size_t N = Values.size();
    if (N == 0)
        return 0;
    return N % 2 ? Values[N / 2] : (Values[N / 2 - 1] + Values[N / 2]) / 2.0;
}

inline TRoundFigure FigureOf(std::vector<double> Values)
{
    TRoundFigure Figure;
    Figure.Median = Median(Values);
    std::sort(Values.begin(), Values.end());
    Figure.Low = Percentile(Values, 0.1);
    Figure.High = Percentile(Values, 0.9);
    return Figure;
}

// Per-round ratios Numerators[i] / Denominators[i] (the two sides' values of round i).
inline std::vector<double> RoundRatios(
    const std::vector<double> &Numerators, const std::vector<double> &Denominators)
{
    std::vector<double> Ratios;
    for (std::size_t I = 0; I < std::min(Numerators.size(), Denominators.size()); ++I)
        if (Denominators[I] > 0)
            Ratios.push_back(Numerators[I] / Denominators[I]);
    return Ratios;
}

// Per-round differences Minuends[i] - Subtrahends[i].
inline std::vector<double> RoundDifferences(
    const std::vector<double> &Minuends, const std::vector<double> &Subtrahends)
{
    std::vector<double> Differences;
    for (std::size_t I = 0; I < std::min(Minuends.size(), Subtrahends.size()); ++I)
        Differences.push_back(Minuends[I] - Subtrahends[I]);
    return Differences;
}
