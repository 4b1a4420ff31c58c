// The sound commands in the window's command list, offscreen: the items, the pitch and loudness
// choices, P with no sound server to reach, where the program must say so once and go on, and
// on a private server that goes away and comes back, the playing state the window shows.

#include "CommandList.h"
#include "PlotChart.h"
#include "SoundMarkLayer.h"
#include "PulseServer.h"
#include "ScrollBar.h"
#include "SoundCommands.h"
#include "Wavetable.h"
#include "umainfrm.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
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
    // The loudness choice is exclusive, follows the curve at start and reaches the tone.
    void loudnessChoice_data();
    void loudnessChoice();
    // No server: one message per press, the item unchecked, the window still drawing.
    void playWithoutServerSaysSoAndGoesOn();
    // The speaker mark would stay after the tone, or never show: PlayingChanged is true exactly
    // while the tone plays, also across a server that dies and one that comes back later.
    void playingStateFollowsTheTone();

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
    QVERIFY(FForm->CommandList()->Menu().contains(Play) && FForm->CommandList()->Menu().contains(Pitch));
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

void TstSoundCommands::loudnessChoice_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Loudness");
    QTest::newRow("Even") << "LoudnessEvenAction" << int(ldEven);
    QTest::newRow("Follows the Curve") << "LoudnessFollowsCurveAction" << int(ldFollowsCurve);
}

void TstSoundCommands::loudnessChoice()
{
    QFETCH(QString, Name);
    QFETCH(int, Loudness);
    auto *Sound = FForm->findChild<TSoundCommands *>();
    QAction *Loudnesses = Command(QStringLiteral("LoudnessAction"));
    QVERIFY(Sound && Loudnesses && Loudnesses->menu());
    QVERIFY(FForm->CommandList()->Menu().contains(Loudnesses));
    QCOMPARE(Sound->Loudness(), ldFollowsCurve);
    QAction *Follows = Command(QStringLiteral("LoudnessFollowsCurveAction"));
    QAction *Even = Command(QStringLiteral("LoudnessEvenAction"));
    QVERIFY(Follows && Even);
    QCOMPARE(Loudnesses->menu()->actions(), (QList<QAction *> { Follows, Even }));
    QVERIFY(Follows->isChecked() && !Even->isChecked());

    // Twice: from the other choice as well.
    Even->trigger();
    Command(Name)->trigger();
    QCOMPARE(int(Sound->Loudness()), Loudness);
    QVERIFY(Command(Name)->isChecked());
    QCOMPARE(Follows->isChecked() + Even->isChecked(), 1);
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

void TstSoundCommands::playingStateFollowsTheTone()
{
    const QByteArray NoServer = qgetenv("PULSE_SERVER");
    const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto RestoreEnvironment = qScopeGuard([&] {
        qputenv("PULSE_SERVER", NoServer);
        qputenv("XDG_RUNTIME_DIR", Runtime);
    });
    TPulseServer Server;
    QString Error = Server.Start(20000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));

    auto *Sound = FForm->findChild<TSoundCommands *>();
    QAction *Play = Command(QStringLiteral("PlaySoundAction"));
    QSignalSpy Playing(Sound, &TSoundCommands::PlayingChanged);
    const auto States = [&] {
        QList<bool> Seen;
        for (const QList<QVariant> &Call : Playing)
            Seen << Call.first().toBool();
        return Seen;
    };
    FForm->BButSquare->click();
    Play->trigger();
    QVERIFY2(
        Messages().isEmpty(), qPrintable(Messages().value(0) ? Messages().first()->text() : ""));
    QCOMPARE(States(), QList<bool> { true });
    QVERIFY(Sound->Playing());
    // The window shows the speaker mark on the chart exactly while the tone plays.
    auto *Mark = FForm->findChild<TSoundMarkLayer *>();
    QVERIFY(Mark);
    QVERIFY(Mark->Shown() && FForm->PlotChart1->HasLayer(Mark));
    // A slider or the pitch while playing changes nothing of the state.
    FForm->ScrollBar2->setValue(50);
    FForm->findChild<QAction *>(QStringLiteral("Pitch440Action"))->trigger();
    Play->trigger();
    QCOMPARE(States(), (QList<bool> { true, false }));
    QVERIFY(!Sound->Playing());
    QVERIFY(!Mark->Shown() && !FForm->PlotChart1->HasLayer(Mark));

    // The server dies while playing: false with the message; it comes back: P plays again.
    Play->trigger();
    QCOMPARE(States(), (QList<bool> { true, false, true }));
    Server.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(Messages().size(), 1, 10000);
    QCOMPARE(Messages().first()->text(),
        QStringLiteral("The sound stopped: the sound server went away or the device failed."));
    QCOMPARE(States(), (QList<bool> { true, false, true, false }));
    QVERIFY(!Play->isChecked());
    Messages().first()->close();
    QTRY_VERIFY(Messages().isEmpty());
    // Longer away than a client library's one retry three seconds on.
    QTest::qWait(4000);
    Error = Server.Restart(20000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    Play->trigger();
    QVERIFY2(
        Messages().isEmpty(), qPrintable(Messages().value(0) ? Messages().first()->text() : ""));
    QVERIFY(Play->isChecked());
    QCOMPARE(States(), (QList<bool> { true, false, true, false, true }));

    // Closing the window ends the tone and the state.
    FForm->close();
    QCOMPARE(States(), (QList<bool> { true, false, true, false, true, false }));
    QVERIFY(!Mark->Shown());
}

QTEST_MAIN(TstSoundCommands)
#include "tst_soundcommands.moc"
