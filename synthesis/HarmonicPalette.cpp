/*
 * Measures how well colours can be told apart, by contrast and by perceived difference. Both paths
 * start by making the sRGB components linear: contrast then needs only a weighted sum, while
 * SimulatedLab applies a colour vision matrix and goes through XYZ to L*a*b*. Ciede2000 compares
 * two such results, and SmallestDifference runs it over each pair in a set. The functions share
 * only constants and keep no state.
 */
#include "HarmonicPalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = M_PI;

double Linear(std::uint32_t Component)
{
    // Only the lowest byte counts, which lets LinearOf pass shifted colours unmasked: 0xFA5A00
    // shifted by 8 is 0xFA5A, and 0x5A is used.
    const double C = double(Component & 0xFFu) / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

struct TLinearRgb
{
    double R;
    double G;
    double B;
};

TLinearRgb LinearOf(std::uint32_t Rgb)
{
    return { Linear(Rgb >> 16), Linear(Rgb >> 8), Linear(Rgb) };
}

using TMatrix = std::array<std::array<double, 3>, 3>;

// clang-format off
// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr TMatrix Protanopia {{
    {  0.152286,  1.052583, -0.204868 },
    {  0.114503,  0.786281,  0.099216 },
    { -0.003882, -0.048116,  1.051998 },
}};
constexpr TMatrix Deuteranopia {{
    {  0.367322,  0.860646, -0.227968 },
    {  0.280085,  0.672501,  0.047413 },
    { -0.011820,  0.042940,  0.968881 },
}};
constexpr TMatrix Tritanopia {{
    {  1.255528, -0.076749, -0.178779 },
    { -0.078411,  0.930809,  0.147602 },
    {  0.004733,  0.691367,  0.303900 },
}};
// Linear sRGB to XYZ, D65 (IEC 61966-2-1).
constexpr TMatrix ToXyz {{
    { 0.4124, 0.3576, 0.1805 },
    { 0.2126, 0.7152, 0.0722 },
    { 0.0193, 0.1192, 0.9505 },
}};
// clang-format on

TLinearRgb Times(const TMatrix &M, const TLinearRgb &C)
{
    return { M[0][0] * C.R + M[0][1] * C.G + M[0][2] * C.B,
        M[1][0] * C.R + M[1][1] * C.G + M[1][2] * C.B,
        M[2][0] * C.R + M[2][1] * C.G + M[2][2] * C.B };
}

double LabF(double T)
{
    constexpr double Delta = 6.0 / 29.0;
    // The straight part below about 0.008856 meets the cube root in value and slope, avoiding the
    // root's infinite slope at 0.
    return T > Delta * Delta * Delta ? std::cbrt(T) : T / (3.0 * Delta * Delta) + 4.0 / 29.0;
}

double Degrees(double Radians)
{
    return Radians * 180.0 / Pi;
}

double Radians(double Degrees)
{
    return Degrees * Pi / 180.0;
}

// Hue angle in degrees, 0..360; 0 where there is no chroma.
double Hue(double B, double APrime)
{
    // Not left to atan2, which would give 180 degrees for B = 0 and APrime = -0.0.
    if (B == 0.0 && APrime == 0.0)
        return 0.0;
    const double H = Degrees(std::atan2(B, APrime));
    return H < 0.0 ? H + 360.0 : H;
}

} // namespace

double RelativeLuminance(std::uint32_t Rgb)
{
    const TLinearRgb C = LinearOf(Rgb);
    return 0.2126 * C.R + 0.7152 * C.G + 0.0722 * C.B;
}

double ContrastRatio(std::uint32_t A, std::uint32_t B)
{
    const double La = RelativeLuminance(A);
    const double Lb = RelativeLuminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

TLab SimulatedLab(std::uint32_t Rgb, TColorVision Vision)
{
    TLinearRgb C = LinearOf(Rgb);
    switch (Vision) {
    case cvProtanopia:
        C = Times(Protanopia, C);
        break;
    case cvDeuteranopia:
        C = Times(Deuteranopia, C);
        break;
    case cvTritanopia:
        C = Times(Tritanopia, C);
        break;
    case cvNormal:
        break;
    }
    // The matrices have negative entries, so strong colours can leave the range: pure blue under
    // Protanopia gets a red of -0.204868, which becomes 0.
    C = { std::clamp(C.R, 0.0, 1.0), std::clamp(C.G, 0.0, 1.0), std::clamp(C.B, 0.0, 1.0) };
    const TLinearRgb Xyz = Times(ToXyz, C);
    // The white point is what ToXyz makes of white.
    const double Fx = LabF(Xyz.R / 0.9505);
    const double Fy = LabF(Xyz.G / 1.0000);
    const double Fz = LabF(Xyz.B / 1.0890);
    return { 116.0 * Fy - 16.0, 500.0 * (Fx - Fy), 200.0 * (Fy - Fz) };
}

double Ciede2000(const TLab &First, const TLab &Second)
{
    const double Pow25To7 = 6103515625.0; // 25^7
    const double C1 = std::hypot(First.A, First.B);
    const double C2 = std::hypot(Second.A, Second.B);
    const double CMean7 = std::pow((C1 + C2) / 2.0, 7.0);
    // Close to 0.5 for greyish pairs and close to 0 for vivid ones, so the a axis is stretched
    // mainly near grey.
    const double G = 0.5 * (1.0 - std::sqrt(CMean7 / (CMean7 + Pow25To7)));
    const double A1 = (1.0 + G) * First.A;
    const double A2 = (1.0 + G) * Second.A;
    const double Cp1 = std::hypot(A1, First.B);
    const double Cp2 = std::hypot(A2, Second.B);
    const double Hp1 = Hue(First.B, A1);
    const double Hp2 = Hue(Second.B, A2);

    const double DeltaL = Second.L - First.L;
    const double DeltaC = Cp2 - Cp1;
    double DeltaH = 0.0;
    // A colour without chroma has no hue, so the difference stays 0 if either one is grey.
    if (Cp1 * Cp2 != 0.0) {
        DeltaH = Hp2 - Hp1;
        // Takes the short way round the circle: from 350 to 10 degrees is -340, which becomes 20.
        if (DeltaH > 180.0)
            DeltaH -= 360.0;
        else if (DeltaH < -180.0)
            DeltaH += 360.0;
    }
    const double DeltaBigH = 2.0 * std::sqrt(Cp1 * Cp2) * std::sin(Radians(DeltaH / 2.0));

    const double LMean = (First.L + Second.L) / 2.0;
    const double CpMean = (Cp1 + Cp2) / 2.0;
    double HMean = Hp1 + Hp2;
    // With a grey colour in the pair its hue is 0, so the sum is already the other's hue and must
    // not be halved. Otherwise hues more than 180 apart are averaged across 0: 350 and 10 sum to
    // 360, drop to 0 and give 0 instead of 180.
    if (Cp1 * Cp2 != 0.0) {
        if (std::abs(Hp1 - Hp2) > 180.0)
            HMean += HMean < 360.0 ? 360.0 : -360.0;
        HMean /= 2.0;
    }
    const double T = 1.0 - 0.17 * std::cos(Radians(HMean - 30.0))
        + 0.24 * std::cos(Radians(2.0 * HMean)) + 0.32 * std::cos(Radians(3.0 * HMean + 6.0))
        - 0.20 * std::cos(Radians(4.0 * HMean - 63.0));
    // Peaks at 30 for a mean hue of 275 and fades quickly, to about 0.55 at 225 or 325, so the
    // rotation term Rt matters mainly for vivid blues.
    const double DeltaTheta = 30.0 * std::exp(-std::pow((HMean - 275.0) / 25.0, 2.0));
    const double CpMean7 = std::pow(CpMean, 7.0);
    const double Rc = 2.0 * std::sqrt(CpMean7 / (CpMean7 + Pow25To7));
    const double L50 = (LMean - 50.0) * (LMean - 50.0);
    const double Sl = 1.0 + 0.015 * L50 / std::sqrt(20.0 + L50);
    const double Sc = 1.0 + 0.045 * CpMean;
    const double Sh = 1.0 + 0.015 * CpMean * T;
    const double Rt = -std::sin(Radians(2.0 * DeltaTheta)) * Rc;

    const double L = DeltaL / Sl;
    const double C = DeltaC / Sc;
    const double H = DeltaBigH / Sh;
    // Rt * C * H can be negative, so the sum is held at 0 or above before the root.
    return std::sqrt(std::max(L * L + C * C + H * H + Rt * C * H, 0.0));
}

double SmallestDifference(const std::uint32_t *Colors, int Count, TColorVision Vision)
{
    if (Count < 2)
        return 0.0;
    double Smallest = HUGE_VAL;
    // J starts after I, so each pair is compared once, 28 times for eight colours; both colours
    // are converted again for each pair.
    for (int I = 0; I < Count; ++I)
        for (int J = I + 1; J < Count; ++J)
            Smallest = std::min(Smallest,
                Ciede2000(SimulatedLab(Colors[I], Vision), SimulatedLab(Colors[J], Vision)));
    return Smallest;
}
