#pragma once

#include "IdealWaveform.h"
#include "SliderPositions.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

// The stored waveforms, one row each: a new preset is one more row (and its button).
enum TPreset : std::uint8_t { prReset, prSquare, prSaw, prHalfSine, prTriangle, prCount };

struct TPresetRow
{
    TPreset Id;
    // The name --preset takes, lower case.
    const char *Name;
    // The button's caption, untranslated; PresetCaption gives it as the user reads it.
    const char *Caption;
    // ScrollBar1..ScrollBar16 (x0..x7 real, then x0..x7 imaginary): the start of the waveform's
    // Fourier series, its fundamental at 100.
    TSliderPositions Positions;
    // The waveform whose series the positions start; iwNone for Reset.
    TIdealWaveform Ideal;
};

// Captions share the window's translation context, so the button and the table read alike.
// clang-format off
inline constexpr std::array<TPresetRow, prCount> PresetTable{{
    //                       real x0 .. x7                          imaginary x0 .. x7
    { prReset, "reset", QT_TRANSLATE_NOOP("TForm1", "Reset"),
        {  0,   0,  0,   0,  0,  0, 0,   0,     0,   0,  0,   0,  0,  0,  0,  0 }, iwNone },
    { prSquare, "square", QT_TRANSLATE_NOOP("TForm1", "Square"),
        {  0, 100,  0, -33,  0, 20, 0, -16,     0,   0,  0,   0,  0,  0,  0,  0 }, iwSquare },
    { prSaw, "saw", QT_TRANSLATE_NOOP("TForm1", "Saw Tooth"),
        {  0,   0,  0,   0,  0,  0, 0,   0,     0, 100, 50,  33, 25, 20, 16, 14 }, iwSaw },
    { prHalfSine, "halfsine", QT_TRANSLATE_NOOP("TForm1", "Half Sine"),
        { 63, 100, 42,   0, -8,  0, 4,   0,     0,   0,  0,   0,  0,  0,  0,  0 }, iwHalfSine },
    { prTriangle, "triangle", QT_TRANSLATE_NOOP("TForm1", "Triangle"),
        {  0,   0,  0,   0,  0,  0, 0,   0,     0, 100,  0, -11,  0,  4,  0, -2 }, iwTriangle },
}};
// clang-format on

namespace PresetDetail {
constexpr std::array<TSliderPositions, prCount> PositionsOf(
    const std::array<TPresetRow, prCount> &Table)
{
    std::array<TSliderPositions, prCount> Result {};
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
        Result[Index] = Table[Index].Positions;
    return Result;
}
constexpr bool InIdOrder(const std::array<TPresetRow, prCount> &Table)
{
    for (std::size_t Index = 0; Index < Table.size(); ++Index)
        if (Table[Index].Id != Index)
            return false;
    return true;
}
} // namespace PresetDetail
static_assert(PresetDetail::InIdOrder(PresetTable), "PresetTable[Id] must be the row of Id");

// The positions of each preset, indexed by TPreset: the table's column, for code that needs
// only the numbers.
inline constexpr std::array<TSliderPositions, prCount> Presets
    = PresetDetail::PositionsOf(PresetTable);

// The caption in the user's language.
QString PresetCaption(TPreset Preset);
// The row whose name or caption (untranslated or translated) is Text, in any case; nullptr.
const TPresetRow *FindPreset(const QString &Text);
// "reset, square, saw, halfsine, triangle": the names --preset takes.
QString PresetNameList();
// The captions of the stored waveforms that start a series, for a sentence: "Square, Saw Tooth,
// Half Sine or Triangle".
QString StoredWaveformCaptions();
