/*
 * Sorts the chart menu's commands into a menu bar by their object names, and keeps the chart's
 * tool tip. The bar is made at the first toggle, refilled each time it is shown and placed by
 * hand, with an event filter on the window keeping its width. The tool tip joins the worksheet's
 * notes with a hint, which goes once a menu has been opened; opening one of the bar's menus counts
 * as that.
 */
#include "MenuBar.h"

#include "CommandList.h"
#include "Form.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <array>

namespace {

// clang-format off
// Every command of the chart's menu whose group is not View.
const std::array<std::pair<const char *, TMenuBarCommands::TMenuGroup>, 15> Groups { {
    { "OpenSetupCommand", TMenuBarCommands::mgFile },
    { "SaveSetupCommand", TMenuBarCommands::mgFile },
    { "CopyImageCommand", TMenuBarCommands::mgFile },
    { "ExportCommand", TMenuBarCommands::mgFile },
    { "PrintCommand", TMenuBarCommands::mgFile },
    { "UndoCommand", TMenuBarCommands::mgEdit },
    { "RedoCommand", TMenuBarCommands::mgEdit },
    { "CopyFormulaCommand", TMenuBarCommands::mgEdit },
    { "CoefficientsCommand", TMenuBarCommands::mgEdit },
    { "RestoreDefaultsCommand", TMenuBarCommands::mgEdit },
    { "PlaySoundAction", TMenuBarCommands::mgSound },
    { "PitchAction", TMenuBarCommands::mgSound },
    { "LoudnessAction", TMenuBarCommands::mgSound },
    { "HelpCommand", TMenuBarCommands::mgHelp },
    { "AboutCommand", TMenuBarCommands::mgHelp },
} };
// clang-format on

QString GroupTitle(TMenuBarCommands::TMenuGroup Group)
{
    switch (Group) {
    case TMenuBarCommands::mgFile:
        return TMenuBarCommands::tr("&File");
    case TMenuBarCommands::mgEdit:
        return TMenuBarCommands::tr("&Edit");
    case TMenuBarCommands::mgSound:
        //: The menu bar's menu of the tone commands
        return TMenuBarCommands::tr("S&ound");
    case TMenuBarCommands::mgHelp:
        return TMenuBarCommands::tr("&Help");
    case TMenuBarCommands::mgView:
    case TMenuBarCommands::mgCount:
        break;
    }
    // The View title also serves as the fallback, so the function returns a title for any value.
    return TMenuBarCommands::tr("&View");
}

} // namespace

TMenuBarCommands::TMenuBarCommands(
    TForm &Window, TCommandList &Commands, TPlotChart &Chart, TSynthesisModel &Model)
    : QObject(&Window)
    , FWindow(Window)
    , FCommands(Commands)
    , FChart(Chart)
{
    setObjectName(QStringLiteral("MenuBarCommands"));
    Commands.AddSeparator();
    // The handler reads the member when triggered, after Add has returned and the assignment is
    // done. The action has toggled by then, so isChecked() is the new state.
    FShowMenuBar = Commands.Add(QStringLiteral("ShowMenuBarCommand"), tr("Show &Menu Bar"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M) },
        [this] { ShowMenuBarToggled(FShowMenuBar->isChecked()); });
    FShowMenuBar->setCheckable(true);
    FShowMenuBar->setProperty("remembered", true);
    Commands.Add(QStringLiteral("AboutCommand"), tr("&About"), {}, [this] { ShowAbout(); });

    connect(&Model, &TSynthesisModel::SetupTextChanged, this,
        [this](const QString &, const QString &Notes) {
            FNotes = Notes;
            UpdateToolTip();
        });
    UpdateToolTip();
}

TMenuBarCommands::TMenuGroup TMenuBarCommands::GroupOf(const QString &CommandName)
{
    // A command without a row lands in View. A new command for another menu therefore needs a row,
    // and a renamed one needs its row renamed too, or it moves to View.
    for (const auto &[Name, Group] : Groups)
        if (CommandName == QLatin1String(Name))
            return Group;
    return mgView;
}

QString TMenuBarCommands::HintText()
{
    return tr("Right-click for more; F1 lists every key");
}

void TMenuBarCommands::MenuOpened()
{
    if (FMenuOpened)
        return;
    // The signal comes only from here, at the first opening; SetMenuOpened called directly changes
    // the state and the tool tip without it.
    SetMenuOpened(true);
    emit MenuOpenedChanged(true);
}

void TMenuBarCommands::SetMenuOpened(bool Opened)
{
    FMenuOpened = Opened;
    UpdateToolTip();
}

void TMenuBarCommands::UpdateToolTip()
{
    // A worksheet's notes come first; the hint stays under them until a menu has been opened.
    QString Tip;
    // Escaped because the tip is rich text: a "<" in the notes must not start a tag. The pre-wrap
    // style keeps their line breaks and spaces.
    if (!FNotes.isEmpty())
        Tip = QStringLiteral("<p style=\"white-space:pre-wrap\">") + FNotes.toHtmlEscaped()
            + QStringLiteral("</p>");
    if (!FMenuOpened)
        Tip += FNotes.isEmpty()
            ? HintText()
            : QStringLiteral("<p>") + HintText().toHtmlEscaped() + QStringLiteral("</p>");
    FChart.setToolTip(Tip);
}

void TMenuBarCommands::FillMenuBar()
{
    // The bar must exist already; ShowMenuBarToggled makes it before calling this.
    FMenuBar->clear();
    std::array<QMenu *, mgCount> Menus {};
    for (int Group = 0; Group < mgCount; ++Group) {
        Menus[std::size_t(Group)] = FMenuBar->addMenu(GroupTitle(TMenuGroup(Group)));
        Menus[std::size_t(Group)]->setToolTipsVisible(true);
        connect(
            Menus[std::size_t(Group)], &QMenu::aboutToShow, this, &TMenuBarCommands::MenuOpened);
    }
    // The chart menu's groups stay apart within each menu.
    std::array<bool, mgCount> Separate {};
    // A separator in the list only marks every group; the line is added when a later command
    // reaches a menu that has entries. Open, separator, Undo, separator, Print gives File one line
    // between Open and Print, and Edit just Undo. No menu starts or ends with a line, and several
    // in a row become one.
    for (QAction *Action : FCommands.Menu()) {
        if (Action->isSeparator()) {
            Separate.fill(true);
            continue;
        }
        const std::size_t Group = GroupOf(Action->objectName());
        QMenu *Menu = Menus[Group];
        if (Separate[Group] && !Menu->isEmpty())
            Menu->addSeparator();
        Separate[Group] = false;
        // The same QAction as in the chart's menu, so text, check mark and enabled state agree in
        // both.
        Menu->addAction(Action);
    }
}

void TMenuBarCommands::ShowMenuBarToggled(bool Shown)
{
    if (!FMenuBar) {
        FMenuBar = new QMenuBar(&FWindow);
        FMenuBar->setObjectName(QStringLiteral("MenuBar"));
        // In the window, where the class looks, never in a desktop's global menu.
        FMenuBar->setNativeMenuBar(false);
        FWindow.installEventFilter(this);
    }
    // Filled before the height is taken, since the size hint depends on the entries.
    if (Shown)
        FillMenuBar();
    const int Height = FMenuBar->sizeHint().height();
    FMenuBar->setGeometry(0, 0, FWindow.width(), Height);
    FMenuBar->setVisible(Shown);
    // The viewport's top and the window's height move by the same amount: with a bar of 22 pixels,
    // a window 600 high becomes 622 and its content starts at 22; hiding the bar reverses both.
    FWindow.SetViewportTop(Shown ? Height : 0);
    // The controls keep their size: the window grows or shrinks by the bar, unless the window
    // manager decides its size.
    if (!(FWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        FWindow.resize(FWindow.width(), FWindow.height() + (Shown ? Height : -Height));
}

bool TMenuBarCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == &FWindow && Event->type() == QEvent::Resize && FMenuBar)
        FMenuBar->setGeometry(0, 0, FWindow.width(), FMenuBar->height());
    // The base class returns false, so the window still handles the resize itself.
    return QObject::eventFilter(Watched, Event);
}

void TMenuBarCommands::ShowAbout()
{
    const QString Title = tr(ProgramInfo::Title);
    // The window caption is given the title as it is, while the HTML body needs it escaped.
    // Passing both values in one arg() call keeps a "%2" inside the title from being replaced.
    QMessageBox::about(&FWindow, tr("About %1").arg(Title),
        //: %1 the program's title, %2 its version
        tr("<h3>%1</h3><p>Version %2</p><p>Sets the Fourier coefficients of a periodic curve "
           "with sliders and draws the curve by an inverse fast Fourier transform.</p><p>Free "
           "software under the MIT License.</p>")
            .arg(Title.toHtmlEscaped(), QLatin1String(ProgramInfo::Version)));
}
