#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class TCommandList;
class TForm;
class TPlotChart;
class TSynthesisModel;

// The menu bar that lists every command of the chart's menu under File, Edit, View, Sound and
// Help, shown by "Show Menu Bar" (Ctrl+Shift+M, off at start); "About" in Help. Off, the window
// is exactly as without it; on, the window grows by the bar's height so its controls keep
// their size. Also the chart's tooltip hint that the menu exists, until a menu has been opened.
// Owned by the window.
class TMenuBarCommands : public QObject
{
    Q_OBJECT

public:
    // Appends Show Menu Bar and About to Commands, after a separator.
    TMenuBarCommands(
        TForm &Window, TCommandList &Commands, TPlotChart &Chart, TSynthesisModel &Model);

    // The group a command's object name belongs to (File, Edit, View, Sound, Help); a name the
    // table lacks belongs to View, so that a new command still shows.
    enum TMenuGroup { mgFile, mgEdit, mgView, mgSound, mgHelp, mgCount };
    static TMenuGroup GroupOf(const QString &CommandName);

    // Null until the bar is first shown.
    QMenuBar *MenuBar() const { return FMenuBar; }

    // The user has opened the chart's menu or one of the bar's: the hint goes.
    void MenuOpened();
    // The hint shows again (false) or stays away (true), as a fresh start or the last run left it.
    void SetMenuOpened(bool Opened);
    bool WasMenuOpened() const { return FMenuOpened; }
    // What the chart's tooltip says until then.
    static QString HintText();

signals:
    // The first opening of a menu, for the settings to keep.
    void MenuOpenedChanged(bool Opened);

protected:
    // Keeps the bar across the window's width.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ShowMenuBarToggled(bool Shown);
    void FillMenuBar();
    void ShowAbout();
    void UpdateToolTip();

    TForm &FWindow;
    TCommandList &FCommands;
    TPlotChart &FChart;
    QAction *FShowMenuBar = nullptr;
    QMenuBar *FMenuBar = nullptr;
    QString FNotes;
    bool FMenuOpened = false;
};
