#pragma once

#include <QRect>
#include <QRgb>
#include <QString>

#include <array>

// Where the program puts its controls, in pixels of the window's client area, and the colours a
// user sees on its chart. The end-to-end checks look for these on the screen.
namespace ProgramLayout {

inline const QString Title = QStringLiteral("Fourier Synthesis by Inverse FFT");
constexpr QRect Frame(278, 181, 663, 476); // outer rectangle on the screen

constexpr std::array<int, 8> SliderLefts { 12, 35, 59, 82, 106, 129, 153, 176 };
constexpr int UpperSliderTop = 10;
constexpr int LowerSliderTop = 170;
constexpr int SliderWidth = 13;
constexpr int SliderHeight = 121;

// Slider 1..16: the upper row first, as the tab order runs.
constexpr QRect Slider(int Number)
{
    return QRect(SliderLefts[std::size_t((Number - 1) % 8)],
        Number <= 8 ? UpperSliderTop : LowerSliderTop, SliderWidth, SliderHeight);
}

constexpr QRect Reset(104, 392, 89, 28);
constexpr QRect Square(12, 312, 89, 28);
constexpr QRect SawTooth(12, 344, 89, 28);
constexpr QRect Exit(12, 392, 89, 28);
constexpr QRect HalfSine(104, 312, 89, 28);
constexpr QRect Triangle(104, 344, 89, 28);

struct TButton
{
    const char *Caption;
    QRect Area;
};
constexpr std::array<TButton, 6> Buttons { { { "Reset", Reset }, { "Square", Square },
    { "Saw Tooth", SawTooth }, { "Exit", Exit }, { "Half Sine", HalfSine },
    { "Triangle", Triangle } } };

// The button captioned Caption; an empty rectangle for a caption no button has.
inline QRect ButtonNamed(const QString &Caption)
{
    for (const TButton &Button : Buttons)
        if (Caption == QLatin1String(Button.Caption))
            return Button.Area;
    return {};
}

constexpr QRect Chart(208, 16, 441, 421);
constexpr int ShadowWidth = 10;
// The plot area's outline, both edges inclusive: chart x 50..421, y 16..379.
constexpr int PlotLeft = 208 + 50;
constexpr int PlotRight = 208 + 421;
constexpr int PlotTop = 16 + 16;
constexpr int PlotBottom = 16 + 379;
constexpr QRect PlotArea(QPoint(PlotLeft, PlotTop), QPoint(PlotRight, PlotBottom));
constexpr double RangeLoX = 0.0, RangeHiX = 512.0, RangeLoY = -5.0, RangeHiY = 5.0;

// The chart's own mapping from data to pixel coordinates, unzoomed.
constexpr double PixelColumn(double X)
{
    return PlotLeft + (X - RangeLoX) / (RangeHiX - RangeLoX) * (PlotRight - PlotLeft);
}
constexpr double PixelRow(double Y)
{
    return PlotTop + (RangeHiY - Y) / (RangeHiY - RangeLoY) * (PlotBottom - PlotTop);
}

constexpr QRgb Navy = qRgb(0x00, 0x00, 0x80);
constexpr QRgb Black = qRgb(0x00, 0x00, 0x00);
constexpr QRgb Gray = qRgb(0x80, 0x80, 0x80);
constexpr QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);

} // namespace ProgramLayout
