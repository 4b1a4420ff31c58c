#pragma once

#include <array>
#include <cstdint>

// The harmonics' colours and the measures that chose them. A colour is 0x00RRGGBB in sRGB (the
// layout of QRgb, so QColor takes it as it is).
//
// Each colour has at least 3:1 contrast against the white plot area (WCAG 2.1 non-text
// contrast; the lowest is x4's 3.05), and any two stay at least 15 apart in CIEDE2000 for normal
// vision and after simulated protanopia, deuteranopia and tritanopia, and so does each from the
// sum's navy: the smallest difference is 16.07 for normal vision, 15.51 with protanopia, 15.49
// with deuteranopia and 15.48 with tritanopia. They were found by a search over the sRGB cube
// for the set nearest the former colours' hues that meets both rules.
namespace HarmonicPalette {

// clang-format off
inline constexpr std::array<std::uint32_t, 8> Colors {
    0x808080, // x0: grey
    0xFA5A00, // x1: orange
    0x8287FF, // x2: light blue
    0x376E4B, // x3: green
    0xA5916E, // x4: khaki
    0x50505A, // x5: slate
    0xB40000, // x6: red
    0x8C55A0, // x7: purple
};
// clang-format on
// The sum curve's colour, clNavy.
constexpr std::uint32_t Sum = 0x000080;
constexpr std::uint32_t White = 0xFFFFFF;

} // namespace HarmonicPalette

// WCAG 2.1 relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(std::uint32_t Rgb);
// (lighter + 0.05) / (darker + 0.05), 1 .. 21, in either order.
double ContrastRatio(std::uint32_t A, std::uint32_t B);

// CIE L*a*b* under D65.
struct TLab
{
    double L = 0.0;
    double A = 0.0;
    double B = 0.0;
};

enum TColorVision { cvNormal, cvProtanopia, cvDeuteranopia, cvTritanopia };

// How Rgb looks with Vision: the sRGB components made linear, multiplied by the severity 1
// matrix of Machado, Oliveira and Fernandes (2009) for the deficiency, clamped to 0..1, and
// taken to L*a*b* (sRGB primaries, D65 white). cvNormal takes it there unchanged.
TLab SimulatedLab(std::uint32_t Rgb, TColorVision Vision);

// The CIEDE2000 colour difference (kL = kC = kH = 1), as Sharma, Wu and Dalal (2005) give it;
// symmetric in its arguments.
double Ciede2000(const TLab &First, const TLab &Second);

// The smallest CIEDE2000 difference between any two of Colors (Count of them) as Vision sees
// them; 0 for fewer than two.
double SmallestDifference(const std::uint32_t *Colors, int Count, TColorVision Vision);
