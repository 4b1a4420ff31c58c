/*
 * Builds the main window afresh for each test, triggers its commands by object name and checks the
 * optional menu bar, the About box and the chart's tooltip hint. The settings path moves to a
 * temporary folder before the window exists, and teardown removes the window before the folder.
 * Results are read back from the widgets themselves: action names, geometry, grabbed pixels and
 * tooltip text. One test builds a second window over the same folder to see what outlives a run.
 */
#include "CommandList.h"
#include "MenuBar.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "Settings.h"
#include "SynthesisModel.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Every command's object name under Actions, the submenus' commands included.
QStringList NamesIn(const QList<QAction *> &Actions)
{
    QStringList Names;
    for (const QAction *Action : Actions) {
        // A separator would add an entry of its own and upset the comparison of names and counts.
        if (Action->isSeparator())
            continue;
        Names << Action->objectName();
        // An action that opens a submenu gives its own name first, then its commands' names. For
        // the bar's menus that own name is empty.
        if (const QMenu *Submenu = Action->menu())
            Names << NamesIn(Submenu->actions());
    }
    return Names;
}

} // namespace

// QObject has to be the first base class, as moc requires.
class TstMenuBar : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The bar lists exactly the chart menu's commands, each once, in their groups.
    void menuBarHoldsTheContextMenusCommands();
    void groupOfCommand_data();
    void groupOfCommand();
    // Showing the bar grows the window by its height and moves no control; hiding it gives the
    // fresh start's pixels back.
    void menuBarKeepsTheContent();
    // About names the program, its version and its licence.
    void aboutNamesVersionAndLicence();
    // The hint stays on the chart until a menu opens, also beside a setup's notes, and the
    // settings keep its going; Restore Defaults brings it back.
    void hintUntilMenuOpened();

private:
    QAction *Command(const QString &Name) const { return FForm->findChild<QAction *>(Name); }
    std::unique_ptr<QTemporaryDir> FFolder;
};

void TstMenuBar::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    // This has to come before BuildWindow, because a new path does not affect QSettings objects
    // that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder->path());
    BuildWindow();
}

void TstMenuBar::cleanup()
{
    // There may be no window here, since init stops before BuildWindow when the folder is not
    // valid.
    if (FForm)
        DestroyWindow();
    // Last, so that the folder is still there for anything the window stores while it goes.
    FFolder.reset();
}

void TstMenuBar::menuBarHoldsTheContextMenusCommands()
{
    QVERIFY(!FForm->findChild<QMenuBar *>());
    Command(QStringLiteral("ShowMenuBarCommand"))->trigger();
    auto *Bar = FForm->findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    // isVisibleTo leaves the window's own visibility out, so the check holds even if the window is
    // not on the screen.
    QVERIFY(Bar && Bar->isVisibleTo(FForm));
    QCOMPARE(Bar->actions().size(), 5);

    QStringList InBar = NamesIn(Bar->actions());
    // The five menus themselves have no command's name.
    QCOMPARE(InBar.count(QString()), 5);
    InBar.removeAll(QString());
    QStringList InContextMenu = NamesIn(FForm->CommandList()->Menu());
    // Known names guard against two lists that match only because both are incomplete.
    QVERIFY(InContextMenu.contains(QStringLiteral("Pitch440Action")));
    QVERIFY(InContextMenu.contains(QStringLiteral("TermsUpTo3Command")));
    QVERIFY(InContextMenu.contains(QStringLiteral("AboutCommand")));
    QCOMPARE(InBar.size(), InContextMenu.size());
    // The bar groups the commands differently, so order is ignored. Duplicates stay in the lists
    // and would still fail the comparison.
    InBar.sort();
    InContextMenu.sort();
    QCOMPARE(InBar, InContextMenu);
    // Each command sits in its group's menu.
    for (int Group = 0; Group < TMenuBarCommands::mgCount; ++Group)
        for (const QString &Name : NamesIn(Bar->actions()[Group]->menu()->actions()))
            if (FForm->CommandList()->Menu().contains(Command(Name)))
                QVERIFY2(TMenuBarCommands::GroupOf(Name) == Group, qPrintable(Name));
}

void TstMenuBar::groupOfCommand_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Group");
    QTest::newRow("open") << QStringLiteral("OpenSetupCommand") << int(TMenuBarCommands::mgFile);
    QTest::newRow("export") << QStringLiteral("ExportCommand") << int(TMenuBarCommands::mgFile);
    QTest::newRow("undo") << QStringLiteral("UndoCommand") << int(TMenuBarCommands::mgEdit);
    QTest::newRow("aid") << QStringLiteral("ShowHarmonicsCommand") << int(TMenuBarCommands::mgView);
    QTest::newRow("submenu") << QStringLiteral("TermsMenu") << int(TMenuBarCommands::mgView);
    QTest::newRow("sound") << QStringLiteral("PitchAction") << int(TMenuBarCommands::mgSound);
    QTest::newRow("about") << QStringLiteral("AboutCommand") << int(TMenuBarCommands::mgHelp);
    // A name that belongs to no particular group is expected under View.
    QTest::newRow("a command added later")
        << QStringLiteral("SomeNewCommand") << int(TMenuBarCommands::mgView);
}

void TstMenuBar::groupOfCommand()
{
    QFETCH(QString, Name);
    QFETCH(int, Group);
    QCOMPARE(int(TMenuBarCommands::GroupOf(Name)), Group);
}

void TstMenuBar::menuBarKeepsTheContent()
{
    QVERIFY(ShowExposed());
    const QImage Fresh = FForm->grab().toImage();
    const QSize Size = FForm->size();
    // Taken in window coordinates, so a move of any widget around the chart shows too.
    const QRect Chart(FForm->PlotChart1->mapTo(FForm, QPoint(0, 0)), FForm->PlotChart1->size());

    Command(QStringLiteral("ShowMenuBarCommand"))->trigger();
    // Retried because the new size may need the event loop. With a bar 22 pixels high, a window of
    // 600 must become 622 and a chart top at 40 must move to 62.
    QTRY_COMPARE(FForm->size(), Size + QSize(0, FForm->MenuBarCommands()->MenuBar()->height()));
    const int BarHeight = FForm->MenuBarCommands()->MenuBar()->height();
    // With a height of 0 the comparisons around this would pass without any bar.
    QVERIFY(BarHeight > 0);
    QCOMPARE(QRect(FForm->PlotChart1->mapTo(FForm, QPoint(0, 0)), FForm->PlotChart1->size()),
        Chart.translated(0, BarHeight));
    QCOMPARE(FForm->MenuBarCommands()->MenuBar()->width(), FForm->width());

    Command(QStringLiteral("ShowMenuBarCommand"))->trigger();
    QTRY_COMPARE(FForm->size(), Size);
    QVERIFY(!FForm->MenuBarCommands()->MenuBar()->isVisible());
    QCOMPARE(FForm->grab().toImage(), Fresh);
}

void TstMenuBar::aboutNamesVersionAndLicence()
{
    QString Text;
    // Queued before the trigger, which does not return while the modal box is open; the timer
    // fires inside the box's own event loop.
    QTimer::singleShot(0, this, [&Text] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Text then stays empty and the checks below fail.
        if (!Box)
            return;
        Text = Box->text();
        Box->accept();
    });
    Command(QStringLiteral("AboutCommand"))->trigger();
    QVERIFY2(Text.contains(QLatin1String(ProgramInfo::Title)), qPrintable(Text));
    QVERIFY2(Text.contains(QLatin1String(ProgramInfo::Version)), qPrintable(Text));
    QVERIFY2(Text.contains(QLatin1String("MIT License")), qPrintable(Text));
}

void TstMenuBar::hintUntilMenuOpened()
{
    const QString Hint = TMenuBarCommands::HintText();
    FForm->Settings()->Remember();
    QCOMPARE(FForm->PlotChart1->toolTip(), Hint);
    FForm->Model()->SetSetupText(QStringLiteral("Week 3"), QStringLiteral("Count the wiggles."));
    QVERIFY(FForm->PlotChart1->toolTip().contains(QLatin1String("Count the wiggles.")));
    QVERIFY(FForm->PlotChart1->toolTip().contains(Hint));

    FForm->ShowContextMenu(QPoint(50, 50));
    // The notes and the hint share one tooltip, and opening the menu takes away only the hint.
    QVERIFY(FForm->PlotChart1->toolTip().contains(QLatin1String("Count the wiggles.")));
    QVERIFY(!FForm->PlotChart1->toolTip().contains(Hint));
    FForm->Model()->SetSetupText(QString(), QString());
    QVERIFY(FForm->PlotChart1->toolTip().isEmpty());
    FForm->close();
    // FFolder stays, so the next window finds the settings this one left.
    DestroyWindow();

    // Opened once is enough, also in the next run.
    BuildWindow();
    FForm->Settings()->Remember();
    QVERIFY(FForm->PlotChart1->toolTip().isEmpty());
    Command(QStringLiteral("RestoreDefaultsCommand"))->trigger();
    QCOMPARE(FForm->PlotChart1->toolTip(), Hint);
}

QTEST_MAIN(TstMenuBar)
#include "tst_menubar.moc"
