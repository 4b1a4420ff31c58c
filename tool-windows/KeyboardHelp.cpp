#include "KeyboardHelp.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct TFixedRow
{
    const char *Keys;
    const char *Action;
};

// clang-format off
constexpr TFixedRow FixedRows[] = {
    { "Tab, Shift+Tab", "Focus to the next or previous control: the upper sliders x0 to x7 "
                        "(real parts), the lower sliders x0 to x7 (imaginary parts), then Reset, "
                        "Square, Saw Tooth, Exit, Half Sine, Triangle" },
    { "Up, Page Up", "Focused slider one step up (towards -100)" },
    { "Down, Page Down", "Focused slider one step down (towards +100)" },
    { "Home, End", "Focused slider to -100 (top) or +100 (bottom)" },
    { "0", "Focused slider to 0" },
    { "Mouse on a slider", "Drag the thumb; click above or below it for one step" },
    { "Space, Enter", "Press the focused button" },
    { "Drag over the plot area", "Zoom into the dragged rectangle" },
    { "Double-click on the plot area", "Back to the whole view" },
    { "Right-click on the chart, Shift+F10, Menu", "Open the chart's menu" },
};
// clang-format on

} // namespace

TKeyboardHelp::TKeyboardHelp(QWidget *Parent)
    : QWidget(Parent, Qt::Window)
    , FTable(new QTableWidget(this))
{
    setObjectName(QStringLiteral("KeyboardHelp"));
    setWindowTitle(tr("Keyboard and Mouse"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    FTable->setObjectName(QStringLiteral("KeyboardHelpTable"));
    FTable->setColumnCount(2);
    FTable->setHorizontalHeaderLabels({ tr("Key or mouse"), tr("Action") });
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    FTable->setWordWrap(true);
    FTable->horizontalHeader()->setStretchLastSection(true);
    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(FTable);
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
        QStringList Keys;
        for (const QKeySequence &Shortcut : Command->shortcuts())
            Keys << Shortcut.toString(QKeySequence::NativeText);
        QString Text = Command->text();
        Text.remove(QLatin1Char('&'));
        if (Command->isCheckable())
            Text = tr("%1 (on or off)").arg(Text);
        Entries.append(
            { Keys.isEmpty() ? tr("Chart's menu") : Keys.join(QLatin1String(", ")), Text });
    }
    Entries.append({ tr("Escape"), tr("Close this window") });

    FTable->setRowCount(int(Entries.size()));
    for (int Row = 0; Row < Entries.size(); ++Row) {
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
    QWidget::showEvent(Event);
    FitRows();
}

void TKeyboardHelp::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    FitRows();
}

void TKeyboardHelp::keyPressEvent(QKeyEvent *Event)
{
    // The table leaves Escape to its parent while it edits nothing, which it never does.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}

QStringList TKeyboardHelp::Rows() const
{
    QStringList Result;
    for (int Row = 0; Row < FTable->rowCount(); ++Row)
        Result << FTable->item(Row, 0)->text() + QLatin1Char('\t') + FTable->item(Row, 1)->text();
    return Result;
}
