#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QKeyEvent;
class QTableWidget;

// The non-modal "Keyboard and Mouse" window: every key and mouse action of the program in a
// table of two columns, the fixed ones of the sliders, buttons and chart first, then one row per
// command of the window. Escape closes it.
class TKeyboardHelp : public QWidget
{
    Q_OBJECT

public:
    explicit TKeyboardHelp(QWidget *Parent);

    // Lists the fixed rows and then Commands (separators skipped), each with its shortcuts.
    void SetCommands(const QList<QAction *> &Commands);

    // Rows as "keys<TAB>action", for tests and screen readers alike.
    QStringList Rows() const;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void FitRows();

    QTableWidget *FTable;
};
