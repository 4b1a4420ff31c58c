/*
 * Fills the Language submenu with one checkable action per language, its code kept as the action's
 * data. A trigger puts the language in force and then stores the choice; the exclusive action
 * group keeps a single entry checked. ShowCurrent sets the mark from the language in force, once
 * at construction and again before each opening.
 */
#include "LanguageCommands.h"

#include "CommandList.h"
#include "Language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString CommandName(const QString &Code)
{
    return QStringLiteral("LanguageCommand")
        + (Code.isEmpty() ? QStringLiteral("System") : Code.left(1).toUpper() + Code.mid(1));
}

} // namespace

TLanguageCommands::TLanguageCommands(TCommandList &Commands, QObject *Parent)
    : QObject(Parent)
    , FGroup(new QActionGroup(this))
{
    QMenu *Submenu = Commands.AddSubmenu(QStringLiteral("LanguageCommand"), tr("Language"));
    // Each language is named in itself, so a reader finds theirs whatever the menu speaks.
    QList<TLanguageRow> Rows = Languages();
    //: A language's name in itself: keep it as it is.
    Rows.prepend({ "en", QT_TRANSLATE_NOOP("Languages", "English") });
    // Prepended last, so it comes first, before English. The null name makes the loop use the
    // translated "System Default".
    Rows.prepend({ "", nullptr });
    for (const TLanguageRow &Row : Rows) {
        const QString Code = QLatin1String(Row.Code);
        const QString Text = Row.NativeName
            ? QCoreApplication::translate("Languages", Row.NativeName)
            : tr("System Default");
        QAction *Action = Commands.AddTo(Submenu, CommandName(Code), Text, {}, [Code] {
            SetLanguage(Code);
            KeepLanguage(Code);
        });
        Action->setCheckable(true);
        Action->setData(Code);
        FGroup->addAction(Action);
    }
    connect(Submenu, &QMenu::aboutToShow, this, &TLanguageCommands::ShowCurrent);
    ShowCurrent();
}

void TLanguageCommands::ShowCurrent()
{
    const QString Current = CurrentLanguage();
    QAction *Best = nullptr;
    for (QAction *Action : FGroup->actions()) {
        const QString Code = Action->data().toString();
        // An exact match replaces a prefix match found earlier, and a prefix match never replaces
        // an earlier find. The empty code is kept out of the prefix test because every string
        // starts with it.
        if (Code == Current)
            Best = Action;
        else if (!Best && !Code.isEmpty() && Current.startsWith(Code))
            Best = Action; // "de_CH" given on the command line: German
    }
    if (Best)
        Best->setChecked(true);
}
