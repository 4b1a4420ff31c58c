// T in a challenge against a private sound server: the tone plays the target and the sum by
// turns, a second each, and stops taking turns when the sound stops.

#include "Application.h"
#include "ChallengeCommands.h"
#include "CommandList.h"
#include "ProgramInfo.h"
#include "PulseServer.h"
#include "SoundCommands.h"
#include "umainfrm.h"

#include <QAction>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>

class TstChallengeSound : public QObject
{
    Q_OBJECT

private slots:
    // Without a server T says so once, as P does, and takes no turns.
    void listenWithoutServerSaysSo();
    // With one, T starts the tone if need be and alternates every second; P stops both.
    void listenAlternatesTargetAndSum();
};

void TstChallengeSound::listenWithoutServerSaysSo()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/fourier-synthesis-test/native");
    TForm1 Form;
    Form.ChallengeCommands()->Start(1);
    QAction *Listen = Form.CommandList()->Find(QStringLiteral("ChallengeListenCommand"));
    Listen->trigger();
    QVERIFY(!Listen->isChecked());
    QVERIFY(!Form.ChallengeCommands()->PlayingTarget());
    QCOMPARE(Form.findChildren<QMessageBox *>(QStringLiteral("SoundMessage")).size(), 1);
}

void TstChallengeSound::listenAlternatesTargetAndSum()
{
    const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto Restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", Runtime); });
    qunsetenv("PULSE_SERVER");
    TPulseServer Server;
    const QString Error = Server.Start(20000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    TForm1 Form;
    TChallengeCommands *Challenge = Form.ChallengeCommands();
    auto *Sound = Form.findChild<TSoundCommands *>();
    // Off a challenge T does nothing.
    QAction *Listen = Form.CommandList()->Find(QStringLiteral("ChallengeListenCommand"));
    QVERIFY(!Listen->isEnabled());
    Challenge->Start(2);
    Listen->trigger();
    QVERIFY(Sound->Playing());
    QVERIFY(Listen->isChecked() && Challenge->PlayingTarget());
    QTRY_VERIFY_WITH_TIMEOUT(!Challenge->PlayingTarget(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(Challenge->PlayingTarget(), 3000);
    Sound->PlaySoundAction()->trigger();
    QVERIFY(!Sound->Playing());
    QVERIFY(!Listen->isChecked() && !Challenge->PlayingTarget());
}

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    TstChallengeSound Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_challengesound.moc"
