#pragma once

#include <QLocale>

// The locale of numbers shown to the reader: the default locale (the language in force), with
// no group separators, as this program's numbers never had them (1234.5, never 1,234.5). Files
// are written in the C locale, never in this one.
inline QLocale ShownLocale()
{
    QLocale Locale;
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Locale;
}
