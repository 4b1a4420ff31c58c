#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Keys, then those of Qt's standard key Standard on this platform that Keys lacks: a command
// keeps the keys it always had and gains the desktop's own (Undo, Copy, Print, ...).
QList<QKeySequence> WithStandardKey(
    QKeySequence::StandardKey Standard, const QList<QKeySequence> &Keys);

// The window's commands beyond the sliders and buttons, each a QAction with an object name:
// the chart's context menu lists the menu commands in order, the help window lists every
// command's keys, and tests find a command by its name. Each shortcut works wherever the focus
// is in Window.
class TCommandList : public QObject
{
    Q_OBJECT

public:
    // Window holds the shortcuts and owns the actions.
    explicit TCommandList(QWidget *Window);

    // Appends a menu command named Name (its object name). Handler runs on every trigger (after
    // a checkable command has toggled), guarded as every event handler is.
    QAction *Add(const QString &Name, const QString &Text, const QList<QKeySequence> &Shortcuts,
        std::function<void()> Handler);
    // A command with keys but no menu entry (it acts on something the menu cannot name, as the
    // focused slider); the help window lists it with HelpText.
    QAction *AddHidden(const QString &Name, const QString &HelpText,
        const QList<QKeySequence> &Shortcuts, std::function<void()> Handler);
    // A menu command named Name that opens a submenu, which AddTo fills.
    QMenu *AddSubmenu(const QString &Name, const QString &Text);
    // Appends a command named Name to Submenu (from AddSubmenu). The help window lists it and
    // Find finds it, as a menu command.
    QAction *AddTo(QMenu *Submenu, const QString &Name, const QString &Text,
        const QList<QKeySequence> &Shortcuts, std::function<void()> Handler);
    // Ends a group; nothing at the start or right after another separator.
    void AddSeparator();

    // The menu commands in order, separators included.
    const QList<QAction *> &Menu() const { return FMenu; }
    // The commands without a menu entry, in the order added.
    const QList<QAction *> &Hidden() const { return FHidden; }
    // The menu commands (separators and submenus left out, the submenus' commands in), then
    // the hidden ones: every command with its keys, as the help window lists them.
    QList<QAction *> All() const;
    // The command named Name, or nullptr.
    QAction *Find(const QString &Name) const;

private:
    QAction *Create(const QString &Name, const QString &Text,
        const QList<QKeySequence> &Shortcuts, std::function<void()> Handler);

    QWidget *FWindow;
    QList<QAction *> FMenu;
    QList<QAction *> FHidden;
    QList<QAction *> FInSubmenus;
    QList<QMenu *> FSubmenus;
};
