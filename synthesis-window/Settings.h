#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QSettings;
class QWidget;

// The view preferences kept from one run to the next, in the desktop's standard place for
// settings (QSettings, XDG_CONFIG_HOME honoured): the checked state of every action of the
// window whose property "remembered" is true (by object name), the values features add, and
// the places and visibility of the tool windows. The sliders' positions are never kept.
//
// Nothing is read or written until Remember(): a window built without it (a test, an export
// from the command line) starts and stays as a fresh start. A settings file that cannot be read
// or written costs one line on stderr and nothing else.
class TSettings : public QObject
{
    Q_OBJECT

public:
    // A tool window of Window found by its object name, and the command that opens it.
    struct TToolWindow
    {
        QString WindowName;
        QString CommandName;
    };

    // Window owns it (Qt parent); ToolWindows are the windows whose place is kept.
    TSettings(QWidget &Window, QList<TToolWindow> ToolWindows);
    ~TSettings() override;

    // Takes every remembered action's state now as its fresh-start state. Call once every
    // command exists, before Remember.
    void TakeDefaults();
    // A value kept under Key, Default at a fresh start: Apply is called with the kept value by
    // Remember and with Default by RestoreDefaults. The feature reports changes with SetValue.
    void AddValue(
        const QString &Key, const QVariant &Default, std::function<void(const QVariant &)> Apply);
    void SetValue(const QString &Key, const QVariant &Value);

    // Reads what the last run kept, applies it, and from now on keeps every change.
    void Remember();
    bool Remembering() const { return FStore != nullptr; }
    // Writes the tool windows' places and visibility and flushes to the file (the window
    // calls this as it closes).
    void Save();
    // Every remembered thing back to a fresh start's state, the tool windows closed and the
    // file emptied; then DefaultsRestored.
    void RestoreDefaults();

    // Where the file is (empty before Remember).
    QString FileName() const;

signals:
    // After RestoreDefaults has reset what this class keeps: others reset theirs.
    void DefaultsRestored();

protected:
    // The window's closing saves; a tool window's first showing takes its kept place.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TValue
    {
        QString Key;
        QVariant Default;
        std::function<void(const QVariant &)> Apply;
    };

    QList<QAction *> RememberedActions() const;
    // Sets Action to Checked through its trigger, so its handler runs as for a click.
    static void SetChecked(QAction *Action, bool Checked);
    void ActionToggled(QAction *Action, bool Checked);
    // A file that cannot be read or written: one line on stderr, once a run.
    void CheckStatus();
    bool IsToolWindow(const QString &Name) const;
    void PlaceToolWindow(QWidget *Window);

    QWidget &FWindow;
    QList<TToolWindow> FToolWindows;
    QHash<QString, bool> FDefaults;
    std::vector<TValue> FValues;
    std::unique_ptr<QSettings> FStore;
    QList<QString> FPlaced;
    QList<QString> FToOpen;
    bool FApplying = false;
    bool FReported = false;
};
