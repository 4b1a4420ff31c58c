// The sound commands in the window's command list, offscreen: the items, the pitch choice, and
// P with no sound server to reach, where the program must say so once and go on.

#include "ScrollBar.h"
#include "SoundCommands.h"
#include "Wavetable.h"
#include "umainfrm.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TstSoundCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A missing shortcut, an item that cannot be checked or a lost submenu shows here.
    void commandsInTheContextMenu();
    // The choice is exclusive and becomes the tone's pitch.
    void pitchChoiceSetsThePitch_data();
    void pitchChoiceSetsThePitch();
    // No server: one message per press, the item unchecked, the window still drawing.
    void playWithoutServerSaysSoAndGoesOn();

private:
    QAction *Command(const QString &Name) const { return FForm->findChild<QAction *>(Name); }
    QList<QMessageBox *> Messages() const;

    TForm1 *FForm = nullptr;
};

void TstSoundCommands::initTestCase()
{
    // A socket that does not exist: no server, and no other server reached by chance.
    qputenv("PULSE_SERVER", "unix:/nonexistent/fourier-synthesis-test/native");
}

void TstSoundCommands::init()
{
    FForm = new TForm1;
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstSoundCommands::cleanup()
{
    delete FForm;
}

QList<QMessageBox *> TstSoundCommands::Messages() const
{
    QList<QMessageBox *> Visible;
    for (QMessageBox *Box : FForm->findChildren<QMessageBox *>(QStringLiteral("SoundMessage")))
        if (Box->isVisible())
            Visible << Box;
    return Visible;
}

void TstSoundCommands::commandsInTheContextMenu()
{
    QAction *Play = Command(QStringLiteral("PlaySoundAction"));
    QAction *Pitch = Command(QStringLiteral("PitchAction"));
    QVERIFY(Play && Pitch);
    QVERIFY(FForm->Commands().contains(Play) && FForm->Commands().contains(Pitch));
    QCOMPARE(Play->text(), QStringLiteral("Play Sound"));
    QCOMPARE(Play->shortcut(), QKeySequence(Qt::Key_P));
    QVERIFY(Play->isCheckable());
    QVERIFY(!Play->isChecked());
    QVERIFY(FForm->actions().contains(Play)); // the shortcut works wherever the focus is

    QVERIFY(Pitch->menu());
    QStringList Texts, Checked;
    for (QAction *Choice : Pitch->menu()->actions()) {
        Texts << Choice->text();
        if (Choice->isChecked())
            Checked << Choice->text();
    }
    QCOMPARE(Texts,
        QStringList({ QStringLiteral("110 Hz"), QStringLiteral("220 Hz"), QStringLiteral("440 Hz"),
            QStringLiteral("880 Hz") }));
    QCOMPARE(Checked, QStringList { QStringLiteral("220 Hz") });
}

void TstSoundCommands::pitchChoiceSetsThePitch_data()
{
    QTest::addColumn<double>("Hz");
    for (const double Hz : WavetableAudio::Pitches)
        QTest::addRow("%g Hz", Hz) << Hz;
}

void TstSoundCommands::pitchChoiceSetsThePitch()
{
    QFETCH(double, Hz);
    auto *Sound = FForm->findChild<TSoundCommands *>();
    QVERIFY(Sound);
    QCOMPARE(Sound->Pitch(), WavetableAudio::DefaultPitch);
    QAction *Choice = FForm->findChild<QAction *>(QStringLiteral("Pitch%1Action").arg(Hz));
    QVERIFY(Choice);
    Choice->trigger();
    QCOMPARE(Sound->Pitch(), Hz);
    int CheckedCount = 0;
    for (QAction *Other : Command(QStringLiteral("PitchAction"))->menu()->actions())
        CheckedCount += Other->isChecked() ? 1 : 0;
    QCOMPARE(CheckedCount, 1);
    QVERIFY(Choice->isChecked());
}

void TstSoundCommands::playWithoutServerSaysSoAndGoesOn()
{
    QAction *Play = Command(QStringLiteral("PlaySoundAction"));
    for (int Press = 1; Press <= 2; ++Press) {
        QTest::keyClick(FForm->ScrollBar1, Qt::Key_P);
        QVERIFY(!Play->isChecked());
        const QList<QMessageBox *> Shown = Messages();
        QCOMPARE(Shown.size(), 1);
        QCOMPARE(Shown.first()->text(),
            QStringLiteral("No sound: no audio output device or sound server was found."));
        Shown.first()->close();
        QTRY_VERIFY(Messages().isEmpty());
    }
    // Everything else works: a preset still draws.
    FForm->BButSquare->click();
    QCOMPARE(FForm->ScrollBar2->value(), 100);
}

QTEST_MAIN(TstSoundCommands)
#include "tst_soundcommands.moc"
