/*
 * Builds the rows of a two-column help table from fixed text for the controls and from the QAction
 * objects passed in, so the shortcuts listed are the ones the actions hold. The constructor leaves
 * the table without rows and the notes label hidden; SetCommands and SetNotes then fill them, in
 * either order and as often as needed. Row heights depend on column widths, so they are fitted
 * again after filling, showing and resizing. Rows reads the cells back, so it reflects the last
 * SetCommands call.
 */
#include "KeyboardHelp.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Holds source text, not translations: QT_TRANSLATE_NOOP only marks a string for extraction, and
// SetCommands looks it up with tr. The context in the macros must stay TKeyboardHelp, or tr would
// not find the entries.
struct TFixedRow
{
    const char *Keys;
    const char *Action;
};

// What the controls themselves do with keys and the mouse.
constexpr TFixedRow FixedRows[] = {
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Tab, Shift+Tab"),
        QT_TRANSLATE_NOOP("TKeyboardHelp",
            "Focus to the next or previous control: the upper sliders x0 to x7 (real parts), the "
            "lower sliders x0 to x7 (imaginary parts), then Reset, Square, Saw Tooth, Exit, Half "
            "Sine, Triangle") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Up, Page Up"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Focused slider one step up (towards -100)") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Down, Page Down"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Focused slider one step down (towards +100)") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Home, End"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Focused slider to -100 (top) or +100 (bottom)") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Mouse on a slider"),
        QT_TRANSLATE_NOOP(
            "TKeyboardHelp", "Drag the thumb; click above or below it for one step") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Space, Enter"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Press the focused button") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Drag over the plot area"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Zoom into the dragged rectangle") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Double-click on the plot area"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Back to the whole view") },
    { QT_TRANSLATE_NOOP("TKeyboardHelp", "Right-click on the chart"),
        QT_TRANSLATE_NOOP("TKeyboardHelp", "Open the chart's menu") },
};

} // namespace

TKeyboardHelp::TKeyboardHelp(QWidget *Parent)
    : QDialog(Parent)
    , FTable(new QTableWidget(this))
    , FNotes(new QLabel(this))
{
    setObjectName(QStringLiteral("KeyboardHelp"));
    setWindowTitle(tr("Keyboard and Mouse"));
    setAccessibleName(windowTitle());
    setModal(false);
    // Closing only hides the dialog, so its rows and notes are still there when it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    FTable->setObjectName(QStringLiteral("KeyboardHelpTable"));
    FTable->setAccessibleName(tr("Keys and mouse actions"));
    FTable->setColumnCount(2);
    FTable->setHorizontalHeaderLabels({ tr("Key or mouse"), tr("Action") });
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    FTable->setWordWrap(true);
    // The action column takes the width that the key column leaves, so its text wraps differently
    // as the dialog is resized.
    FTable->horizontalHeader()->setStretchLastSection(true);
    FNotes->setObjectName(QStringLiteral("KeyboardHelpNotes"));
    FNotes->setAccessibleName(tr("About the sum"));
    // Keeps characters such as < literal instead of letting the label detect rich text.
    FNotes->setTextFormat(Qt::PlainText);
    FNotes->setWordWrap(true);
    FNotes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FNotes->hide();
    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(FTable, 1);
    Layout->addWidget(FNotes);
    resize(620, 480);
}

void TKeyboardHelp::SetCommands(const QList<QAction *> &Commands)
{
    QList<QPair<QString, QString>> Entries;
    for (const TFixedRow &Row : FixedRows)
        Entries.append({ tr(Row.Keys), tr(Row.Action) });
    for (const QAction *Command : Commands) {
        if (Command->isSeparator())
            continue;
        // An action can have several shortcuts; they share one row, joined by commas.
        QStringList Keys;
        for (const QKeySequence &Shortcut : Command->shortcuts())
            Keys << Shortcut.toString(QKeySequence::NativeText);
        QString Text = Command->text();
        // Drops the mnemonic marker: "&Reset" is listed as "Reset".
        Text.remove(QLatin1Char('&'));
        if (Command->isCheckable())
            Text = tr("%1 (on or off)").arg(Text);
        Entries.append(
            { Keys.isEmpty() ? tr("Chart's menu") : Keys.join(QLatin1String(", ")), Text });
    }
    Entries.append({ tr("Escape"), tr("Close this window") });

    FTable->setHorizontalHeaderLabels({ tr("Key or mouse"), tr("Action") });
    // The row count comes first because setItem needs an existing row; a smaller count deletes the
    // surplus rows with their items.
    FTable->setRowCount(int(Entries.size()));
    for (int Row = 0; Row < Entries.size(); ++Row) {
        // The table owns its items and deletes the one a new item replaces, so repeated calls do
        // not pile them up.
        FTable->setItem(Row, 0, new QTableWidgetItem(Entries[Row].first));
        FTable->setItem(Row, 1, new QTableWidgetItem(Entries[Row].second));
    }
    FTable->resizeColumnToContents(0);
    FTable->setCurrentItem(nullptr);
    FitRows();
}

void TKeyboardHelp::FitRows()
{
    // Wrapped rows take their height from the column widths, known only once laid out.
    FTable->resizeRowsToContents();
}

void TKeyboardHelp::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FitRows();
}

void TKeyboardHelp::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    // A new width wraps the action text anew, and heights fitted to the old width would cut it off
    // or leave gaps.
    FitRows();
}

void TKeyboardHelp::SetNotes(const QString &Notes)
{
    FNotes->setText(Notes);
    // With empty text the hidden label takes no space in the layout, which leaves the room to the
    // table.
    FNotes->setVisible(!Notes.isEmpty());
}

QString TKeyboardHelp::Notes() const
{
    return FNotes->text();
}

QStringList TKeyboardHelp::Rows() const
{
    QStringList Result;
    // Both cells of a row can be read without a null check because SetCommands fills every row it
    // creates; before its first call the result is empty.
    for (int Row = 0; Row < FTable->rowCount(); ++Row)
        Result << FTable->item(Row, 0)->text() + QLatin1Char('\t') + FTable->item(Row, 1)->text();
    return Result;
}
