#pragma once

#include <QColor>
#include <cstdint>

// A colour value: 0 or more is 0x00BBGGRR; a negative value -(k + 1) names system colour k.
using TColor = std::int32_t;

// The named colours, used unqualified throughout: their cl prefix already keeps them apart from
// other names, so a namespace would only be opened again by every user.
constexpr TColor clBlack = 0x00000000;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clWindow = -6;
constexpr TColor clWindowText = -9;
constexpr TColor clBtnFace = -16;

// System colours come from the application palette, so they follow the desktop's theme.
QColor ColorToQColor(TColor Color);
