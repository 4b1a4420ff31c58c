#include "FramePace.h"

#include <QTest>

// The faults this catches: a burst of requests that refreshes more than once a frame, a last
// request that never shows, and a refresh asked for at once that waits or runs twice.
class TstFramePace : public QObject
{
    Q_OBJECT

private slots:
    void firstAtOnceThenOncePerFrame();
    void refreshNowDropsTheOneToCome();
};

void TstFramePace::firstAtOnceThenOncePerFrame()
{
    int Runs = 0;
    TFramePace Pace([&Runs] { ++Runs; }, nullptr);
    Pace.Request();
    QCOMPARE(Runs, 1);
    for (int I = 0; I < 100; ++I)
        Pace.Request();
    QCOMPARE(Runs, 1);
    QVERIFY(Pace.Pending());
    // The last state shows by the end of the frame, once.
    QTRY_COMPARE(Runs, 2);
    QVERIFY(!Pace.Pending());
    QTest::qWait(3 * TFramePace::FrameMs);
    QCOMPARE(Runs, 2);
    // A frame later a request runs at once again.
    Pace.Request();
    QCOMPARE(Runs, 3);
}

void TstFramePace::refreshNowDropsTheOneToCome()
{
    int Runs = 0;
    TFramePace Pace([&Runs] { ++Runs; }, nullptr);
    Pace.RefreshNow();
    Pace.Request();
    QVERIFY(Pace.Pending());
    Pace.RefreshNow();
    QCOMPARE(Runs, 2);
    QVERIFY(!Pace.Pending());
    QTest::qWait(3 * TFramePace::FrameMs);
    QCOMPARE(Runs, 2);
}

QTEST_MAIN(TstFramePace)
#include "tst_framepace.moc"
