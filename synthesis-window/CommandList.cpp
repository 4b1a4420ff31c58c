/*
 * Builds the window's actions and keeps them in lists for menus, help and lookup by name. Add,
 * AddHidden and AddTo all go through Create, then file the action under the menu, the hidden ones
 * or a submenu's.
 */
#include "CommandList.h"

#include "Application.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>

// The given keys stay in front, because QAction treats the first as its primary shortcut; the
// platform's bindings follow without repeats.
QList<QKeySequence> WithStandardKey(
    QKeySequence::StandardKey Standard, const QList<QKeySequence> &Keys)
{
    QList<QKeySequence> Result = Keys;
    for (const QKeySequence &Key : QKeySequence::keyBindings(Standard))
        if (!Key.isEmpty() && !Result.contains(Key))
            Result.append(Key);
    return Result;
}

TCommandList::TCommandList(QWidget *Window)
    : QObject(Window)
    , FWindow(Window)
{ }

QAction *TCommandList::Create(const QString &Name, const QString &Text,
    const QList<QKeySequence> &Shortcuts, std::function<void()> Handler)
{
    auto *Action = new QAction(Text, FWindow);
    Action->setObjectName(Name);
    Action->setShortcuts(Shortcuts);
    connect(Action, &QAction::triggered, FWindow,
        [Handler = std::move(Handler)] { Guarded([&] { Handler(); }); });
    // Adding the action to the window is what makes its shortcut work even when it is in no menu,
    // as with AddHidden.
    FWindow->addAction(Action);
    return Action;
}

QAction *TCommandList::Add(const QString &Name, const QString &Text,
    const QList<QKeySequence> &Shortcuts, std::function<void()> Handler)
{
    QAction *Action = Create(Name, Text, Shortcuts, std::move(Handler));
    FMenu.append(Action);
    return Action;
}

QAction *TCommandList::AddHidden(const QString &Name, const QString &HelpText,
    const QList<QKeySequence> &Shortcuts, std::function<void()> Handler)
{
    QAction *Action = Create(Name, HelpText, Shortcuts, std::move(Handler));
    FHidden.append(Action);
    return Action;
}

QMenu *TCommandList::AddSubmenu(const QString &Name, const QString &Text)
{
    auto *Submenu = new QMenu(Text, FWindow);
    // Menus hide their actions' tool tips unless told otherwise.
    Submenu->setToolTipsVisible(true);
    QAction *Action = Submenu->menuAction();
    Action->setObjectName(Name);
    // The submenu takes its place in the menu's order through its own action; the separate list
    // lets All recognise that action later.
    FMenu.append(Action);
    FSubmenus.append(Submenu);
    return Submenu;
}

QAction *TCommandList::AddTo(QMenu *Submenu, const QString &Name, const QString &Text,
    const QList<QKeySequence> &Shortcuts, std::function<void()> Handler)
{
    QAction *Action = Create(Name, Text, Shortcuts, std::move(Handler));
    Submenu->addAction(Action);
    // Kept apart from FMenu, so that the action is not listed in the top menu as well but Find
    // still reaches it.
    FInSubmenus.append(Action);
    return Action;
}

void TCommandList::AddSeparator()
{
    // Groups added one after another each ask for one: a menu starts or doubles none.
    if (FMenu.isEmpty() || FMenu.constLast()->isSeparator())
        return;
    auto *Separator = new QAction(FWindow);
    Separator->setSeparator(true);
    FMenu.append(Separator);
}

// A submenu's entry is replaced, at its place, by the actions inside it; hidden commands come
// last.
QList<QAction *> TCommandList::All() const
{
    QList<QAction *> Result;
    for (QAction *Action : FMenu) {
        if (Action->isSeparator())
            continue;
        const auto Submenu = std::find_if(FSubmenus.begin(), FSubmenus.end(),
            [Action](const QMenu *Menu) { return Menu->menuAction() == Action; });
        if (Submenu != FSubmenus.end()) {
            Result.append((*Submenu)->actions());
            continue;
        }
        Result.append(Action);
    }
    return Result + FHidden;
}

// The first match wins, so names have to be unique. Submenus are found by their name too; an
// unknown name gives null.
QAction *TCommandList::Find(const QString &Name) const
{
    for (QAction *Action : FMenu + FInSubmenus + FHidden)
        if (Action->objectName() == Name)
            return Action;
    return nullptr;
}
