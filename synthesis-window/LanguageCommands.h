#pragma once

#include <QObject>

class QActionGroup;
class TCommandList;

// The Language submenu (LanguageCommand): the system's language first
// (LanguageCommandSystem), then one command per catalogue and English (LanguageCommandDe,
// LanguageCommandEn, ...), one of them checked. A choice takes effect at once in every open
// window and is remembered for the next start.
class TLanguageCommands : public QObject
{
    Q_OBJECT

public:
    TLanguageCommands(TCommandList &Commands, QObject *Parent);

private:
    // Checks the entry of the language in force (after --language, say).
    void ShowCurrent();

    QActionGroup *FGroup;
};
