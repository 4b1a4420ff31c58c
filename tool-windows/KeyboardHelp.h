#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QKeyEvent;
class QLabel;
class QTableWidget;

// The non-modal "Keyboard and Mouse" window: every key and mouse action of the program in a
// table of two columns, the rows that describe the sliders, buttons and chart first, then one
// row per command of the window with its keys. Escape closes it. A dialog, so that screen
// readers announce it as one, with its title as its name.
class TKeyboardHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TKeyboardHelp(QWidget *Parent);

    // Lists the controls' rows and then Commands (separators skipped), each with its shortcuts;
    // a command without keys is reached through the chart's menu. Commands are every command
    // of the window, those with a menu entry and those without (the hidden ones' text is their
    // help text): the keys of the commands come from the list alone.
    void SetCommands(const QList<QAction *> &Commands);

    // Paragraphs under the table that explain what the commands measure and draw; none: no
    // text there.
    void SetNotes(const QString &Notes);
    QString Notes() const;

    // Rows as "keys<TAB>action", for tests and screen readers alike.
    QStringList Rows() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void FitRows();

    QTableWidget *FTable;
    QLabel *FNotes;
};
