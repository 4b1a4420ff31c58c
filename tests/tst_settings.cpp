/*
 * Builds and destroys the main window several times within one process and checks which view state
 * carries over from one run to the next. init gives each test an empty folder and points QSettings
 * at it before the first window is built. StartRun and EndRun bracket one run of the program, and
 * the Remember call in StartRun is what turns the reading and keeping of settings on. The tests
 * change state in one run and look for it, or for its absence, in a later one.
 */
#include "AidLayer.h"
#include "FileCommands.h"
#include "ScrollBar.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What Run wrote on stderr, through a file in Folder.
QStringList StandardErrorOf(const QString &Folder, const std::function<void()> &Run)
{
    const QString Path = Folder + QStringLiteral("/stderr.txt");
    // Text already buffered goes to the real stderr; flushed later, it would land in the capture
    // and add to the lines counted.
    std::fflush(stderr);
    const int Saved = ::dup(STDERR_FILENO);
    const int Capture
        = ::open(QFile::encodeName(Path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(Capture, STDERR_FILENO);
    ::close(Capture);
    Run();
    // Flushed while descriptor 2 still leads to the file, or buffered text would miss the capture.
    std::fflush(stderr);
    ::dup2(Saved, STDERR_FILENO);
    ::close(Saved);
    QFile File(Path);
    // This reply is one line too, so a line count alone would accept it; the caller below also
    // checks how the line starts.
    if (!File.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no capture)") };
    return QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TstSettings : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A view preference set in one run is there in the next; the sliders start as always.
    void commandSurvivesRestart_data();
    void commandSurvivesRestart();
    // The file dialogs' folder and an open tool window's place come back.
    void folderAndToolWindowSurviveRestart();
    // A settings file that cannot be used costs one line on stderr; the window starts fresh.
    void unusableFileStartsFresh_data();
    void unusableFileStartsFresh();
    // Restore Defaults gives back a fresh start's states, empties the file and says so.
    void restoreDefaults();
    // Without Remember nothing is read: a test or an export never sees the user's settings.
    void nothingReadWithoutRemember();

private:
    // A window that reads and keeps the settings, as the program's does.
    void StartRun()
    {
        BuildWindow();
        FForm->Settings()->Remember();
    }
    void EndRun()
    {
        FForm->close();
        DestroyWindow();
    }
    QAction *Command(const QString &Name) const { return FForm->findChild<QAction *>(Name); }

    std::unique_ptr<QTemporaryDir> FFolder;
    QString FConfig;
};

void TstSettings::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    FConfig = FFolder->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(FConfig));
    // setPath affects only QSettings objects made afterwards, so this has to come before a window
    // is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FConfig);
}

void TstSettings::cleanup()
{
    // A failed check returns from the test before EndRun, so a window may still be up; it goes
    // before the folder its settings live in.
    if (FForm)
        DestroyWindow();
    FFolder.reset();
}

void TstSettings::commandSurvivesRestart_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QStringList>("Unchecked");
    // The ideal waveform's command works only with a target, which the next run lacks at first.
    QTest::addColumn<bool>("Square");
    QTest::newRow("aid") << QStringLiteral("ShowHarmonicsCommand") << QStringList() << false;
    QTest::newRow("aid waiting for a target")
        << QStringLiteral("ShowIdealCommand") << QStringList() << true;
    QTest::newRow("formula") << QStringLiteral("ShowFormulaCommand") << QStringList() << false;
    // Checking one pitch must also bring back the default of its group unchecked: Pitch220Action
    // is on in a fresh start, as restoreDefaults shows.
    QTest::newRow("pitch, one of a group")
        << QStringLiteral("Pitch880Action") << QStringList { QStringLiteral("Pitch220Action") }
        << false;
}

void TstSettings::commandSurvivesRestart()
{
    QFETCH(QString, Name);
    QFETCH(QStringList, Unchecked);
    QFETCH(bool, Square);
    StartRun();
    if (Square)
        FForm->BButSquareClick(nullptr);
    QVERIFY(Command(Name));
    QVERIFY(!Command(Name)->isChecked());
    Command(Name)->trigger();
    QVERIFY(Command(Name)->isChecked());
    // 42 is given up with the run: the second run must find this slider at 0 again.
    FForm->ScrollBar8->setValue(42);
    EndRun();

    StartRun();
    QVERIFY(Command(Name)->isChecked());
    for (const QString &Other : Unchecked)
        QVERIFY2(!Command(Other)->isChecked(), qPrintable(Other));
    QCOMPARE(FForm->ScrollBar8->value(), 0);
    // An aid is shown, not only ticked in the menu.
    for (const TAidLayer *Aid : FForm->findChildren<TAidLayer *>())
        if (Aid->Toggle() == Command(Name))
            QVERIFY(Aid->Shown());
    EndRun();
}

void TstSettings::folderAndToolWindowSurviveRestart()
{
    const QString Lessons = FFolder->filePath(QStringLiteral("lessons"));
    QVERIFY(QDir().mkpath(Lessons));
    StartRun();
    QVERIFY(ShowExposed());
    FForm->findChild<TFileCommands *>()->Save(Lessons + QStringLiteral("/one.fsetup"));
    Command(QStringLiteral("CoefficientsCommand"))->trigger();
    auto *Coefficients = FForm->findChild<QWidget *>(QStringLiteral("CoefficientsWindow"));
    QVERIFY(Coefficients && Coefficients->isVisible());
    // Moved by 37 and 23 and widened by 11, so a window that merely opened at its usual place
    // would not match.
    const QRect Place(Coefficients->x() + 37, Coefficients->y() + 23, Coefficients->width() + 11,
        Coefficients->height());
    Coefficients->setGeometry(Place);
    EndRun();

    StartRun();
    QCOMPARE(FForm->findChild<TFileCommands *>()->LastFolder(), Lessons);
    // Reading the settings alone does not open the tool window; it comes back once the main window
    // is shown.
    QVERIFY(!FForm->findChild<QWidget *>(QStringLiteral("CoefficientsWindow")));
    QVERIFY(ShowExposed());
    Coefficients = FForm->findChild<QWidget *>(QStringLiteral("CoefficientsWindow"));
    QVERIFY(Coefficients && Coefficients->isVisible());
    QCOMPARE(Coefficients->geometry(), Place);
    // Closed in this run: closed in the next.
    Coefficients->close();
    EndRun();
    StartRun();
    QVERIFY(ShowExposed());
    QVERIFY(!FForm->findChild<QWidget *>(QStringLiteral("CoefficientsWindow")));
    EndRun();
}

void TstSettings::unusableFileStartsFresh_data()
{
    QTest::addColumn<QString>("Damage");
    QTest::newRow("garbage bytes") << QStringLiteral("garbage");
    QTest::newRow("file is a folder") << QStringLiteral("folder");
    QTest::newRow("folder is a file") << QStringLiteral("parent");
}

void TstSettings::unusableFileStartsFresh()
{
    QFETCH(QString, Damage);
    // QSettings places the file in a folder named after the organisation, as the application's
    // name with .conf, under the path given in init.
    const QString Folder = FConfig + QStringLiteral("/fourier-synthesis");
    const QString File = Folder + QStringLiteral("/fourier-synthesis.conf");
    // A plain file sits where the folder belongs, so the folder cannot be made.
    if (Damage == QLatin1String("parent")) {
        QFile Blocker(Folder);
        QVERIFY(Blocker.open(QIODevice::WriteOnly));
    } else if (Damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(File));
    } else {
        QVERIFY(QDir().mkpath(Folder));
        // The length is given outright because the bytes include a zero, where a C string would
        // end: 37 bytes for the two text lines and 11 after them make 48.
        QFile Garbage(File);
        QVERIFY(Garbage.open(QIODevice::WriteOnly));
        // A key line of the kept kind, then bytes no settings file holds.
        Garbage.write("[Commands]\nShowHarmonicsCommand=true\n\xff\xfe\x00\x01[[[=\n\x80\x81", 48);
    }

    // The whole run is captured, its start and its closing after a changed command, so a second
    // complaint at the end would raise the count to two.
    const QStringList Errors = StandardErrorOf(FFolder->path(), [this] {
        StartRun();
        Command(QStringLiteral("ShowReadoutCommand"))->trigger();
        EndRun();
    });
    QVERIFY2(Errors.size() == 1, qPrintable(Errors.join(QLatin1Char('|'))));
    QVERIFY2(Errors.constFirst().startsWith(QLatin1String("fourier-synthesis: the settings in ")),
        qPrintable(Errors.constFirst()));
    // Nothing of the damaged file was taken, then or later; the window works.
    StartRun();
    // In the garbage row the file does set this command to true in a well-formed line, so finding
    // it unchecked shows that the file was dropped whole.
    QVERIFY(!Command(QStringLiteral("ShowHarmonicsCommand"))->isChecked());
    QVERIFY(ShowExposed());
    FForm->BButSquareClick(nullptr);
    QCOMPARE(FForm->ScrollBar2->value(), FForm->Positions()[1]);
    EndRun();
}

void TstSettings::restoreDefaults()
{
    StartRun();
    const QStringList Names { QStringLiteral("ShowHarmonicsCommand"),
        QStringLiteral("ShowReadoutCommand"), QStringLiteral("FormulaAmplitudePhaseCommand"),
        QStringLiteral("Pitch110Action"), QStringLiteral("LoudnessEvenAction") };
    for (const QString &Name : Names)
        Command(Name)->trigger();
    FForm->findChild<TFileCommands *>()->Save(FFolder->filePath(QStringLiteral("one.fsetup")));
    FForm->Settings()->Save();
    // A file with content first, so that finding no keys later is the work of Restore Defaults.
    QVERIFY(QFile(FForm->Settings()->FileName()).size() > 0);

    QSignalSpy Restored(FForm->Settings(), &TSettings::DefaultsRestored);
    Command(QStringLiteral("RestoreDefaultsCommand"))->trigger();
    QCOMPARE(Restored.count(), 1);
    for (const QString &Name : Names)
        QVERIFY2(!Command(Name)->isChecked(), qPrintable(Name));
    QVERIFY(Command(QStringLiteral("Pitch220Action"))->isChecked());
    QVERIFY(Command(QStringLiteral("LoudnessFollowsCurveAction"))->isChecked());
    QVERIFY(FForm->findChild<TFileCommands *>()->LastFolder().isEmpty());
    QSettings Kept(FForm->Settings()->FileName(), QSettings::IniFormat);
    QCOMPARE(Kept.allKeys(), QStringList());
    EndRun();

    // EndRun above closed the window after the reset; a fresh run shows that closing did not write
    // the old states back.
    StartRun();
    for (const QString &Name : Names)
        QVERIFY2(!Command(Name)->isChecked(), qPrintable(Name));
    EndRun();
}

void TstSettings::nothingReadWithoutRemember()
{
    // Three windows: the first keeps harmonics, the second does not call Remember and so must
    // neither read that nor store its readout, and the third must find harmonics checked and the
    // readout not.
    StartRun();
    Command(QStringLiteral("ShowHarmonicsCommand"))->trigger();
    EndRun();
    BuildWindow();
    QVERIFY(!Command(QStringLiteral("ShowHarmonicsCommand"))->isChecked());
    Command(QStringLiteral("ShowReadoutCommand"))->trigger();
    FForm->close();
    DestroyWindow();
    StartRun();
    QVERIFY(Command(QStringLiteral("ShowHarmonicsCommand"))->isChecked());
    QVERIFY(!Command(QStringLiteral("ShowReadoutCommand"))->isChecked());
    EndRun();
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
