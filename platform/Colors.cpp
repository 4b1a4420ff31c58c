#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// System colour numbers, in the order of the original desktop's colour table.
QPalette::ColorRole SystemColorRole(int Number)
{
    switch (Number) {
    case 4: return QPalette::Window;            // menu
    case 5: return QPalette::Base;              // window background
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;            // button highlight
    default: return QPalette::Window;
    }
}

} // namespace

QColor ColorToQColor(TColor Color)
{
    if (Color < 0)
        return QGuiApplication::palette().color(SystemColorRole(-(Color + 1)));
    const auto Rgb = static_cast<std::uint32_t>(Color);
    return QColor(int(Rgb & 0xFF), int((Rgb >> 8) & 0xFF), int((Rgb >> 16) & 0xFF));
}
