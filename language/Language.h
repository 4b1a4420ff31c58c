#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages this program speaks besides its own English: the code a catalogue is named by
// (fourier-synthesis_<code>.qm, built into the program), and the language's name in itself, as
// the Language menu shows it whatever the language in force.
struct TLanguageRow
{
    const char *Code;
    const char *NativeName; // UTF-8, source text in the context "Languages"
};
QList<TLanguageRow> Languages();

// The settings key that remembers the menu's choice: a code from Languages(), or empty (or
// missing) for the system's language.
inline constexpr char LanguageKey[] = "Language";

// The locale for Code ("de", "fr_CH", ...), or the system's for an empty Code. Shown numbers
// leave out group separators, as they always did in English: 1234.5, never 1,234.5.
QLocale LanguageLocale(const QString &Code);

// Puts Code in force for the whole program (an empty Code: the system's language, from
// LANGUAGE, LC_MESSAGES and LANG): this program's catalogue and Qt's own (qtbase_xx, for
// standard dialogs and buttons) when there are ones for that language, and QLocale's default
// for shown numbers. Every open window takes the new texts at once: each string that came from
// a catalogue (captions, commands, tool tips, accessible names) is translated again, and each
// widget gets QEvent::LanguageChange to re-render what it builds from pieces. Under English or
// the C locale no catalogue is loaded, so every text is its source. Returns false (changing
// nothing) for a code that names no language at all.
bool SetLanguage(const QString &Code);

// The code in force: what SetLanguage was given last.
QString CurrentLanguage();

// "--language CODE" or "--language=CODE" in Arguments, else an empty string. Read before the
// command line is parsed, so that --help already speaks the language asked for.
QString LanguageArgument(const QStringList &Arguments);

// The language to start in: Argument if given, else the remembered choice, else the system's.
QString StartLanguage(const QString &Argument);
// Keeps the menu's choice (empty: the system's) in the program's settings file, beside the
// other remembered settings, so that Restore Defaults clears it too.
void KeepLanguage(const QString &Code);

// Whether Code names a language ("en", "de", "fr_CH", "C"); the codes with a catalogue are
// listed by LanguageCodeList ("de, es, fr").
bool IsLanguage(const QString &Code);
QString LanguageCodeList();

// The program's title in the language in force.
QString ProgramTitle();
