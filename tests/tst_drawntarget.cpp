// A target drawn by hand: drawn columns kept, the others filled by straight lines round the
// period.

#include "DrawnTarget.h"

#include <QTest>

#include <cmath>
#include <limits>

class TstDrawnTarget : public QObject
{
    Q_OBJECT

private slots:
    void init() { Target = TDrawnTarget(); }

    // Filling must use the nearest drawn columns on both sides and wrap round the end of the
    // period; a fill that stops at column 255 or clamps to the last value is wrong there.
    void filled_data();
    void filled();
    // A pointer move that skips columns draws the line between its two ends, in either
    // direction and across the period's end.
    void line();
    // The second period lands on the first, non-finite values are ignored, and Clear forgets all.
    void columnsAndValues();

private:
    TDrawnTarget Target;
};

void TstDrawnTarget::filled_data()
{
    // Points (column, value) to set; then columns to check and their expected values.
    QTest::addColumn<QList<QPointF>>("Points");
    QTest::addColumn<QList<QPointF>>("Expected");
    QTest::newRow("nothing drawn")
        << QList<QPointF> {} << QList<QPointF> { { 0, 0.0 }, { 128, 0.0 }, { 255, 0.0 } };
    QTest::newRow("one column is a constant")
        << QList<QPointF> { { 100, 0.7 } }
        << QList<QPointF> { { 0, 0.7 }, { 99, 0.7 }, { 100, 0.7 }, { 255, 0.7 } };
    QTest::newRow("between two columns")
        << QList<QPointF> { { 10, 1.0 }, { 20, 2.0 } }
        << QList<QPointF> { { 10, 1.0 }, { 11, 1.1 }, { 15, 1.5 }, { 19, 1.9 }, { 20, 2.0 } };
    // From 20 on round the end to 10: 246 steps from 2.0 down to 1.0.
    QTest::newRow("round the end of the period")
        << QList<QPointF> { { 10, 1.0 }, { 20, 2.0 } }
        << QList<QPointF> { { 21, 2.0 - 1.0 / 246 }, { 255, 2.0 - 235.0 / 246 },
               { 0, 2.0 - 236.0 / 246 }, { 9, 2.0 - 245.0 / 246 } };
    QTest::newRow("first and last columns")
        << QList<QPointF> { { 0, -1.0 }, { 255, 1.0 } }
        << QList<QPointF> { { 0, -1.0 }, { 1, -1.0 + 2.0 / 255 }, { 254, 1.0 - 2.0 / 255 },
               { 255, 1.0 } };
    QTest::newRow("three pieces") << QList<QPointF> { { 0, 0.0 }, { 64, 1.0 }, { 192, -1.0 } }
                                  << QList<QPointF> { { 32, 0.5 }, { 128, 0.0 }, { 224, -0.5 } };
}

void TstDrawnTarget::filled()
{
    QFETCH(QList<QPointF>, Points);
    QFETCH(QList<QPointF>, Expected);
    for (const QPointF &P : Points)
        Target.Set(int(P.x()), P.y());
    QCOMPARE(Target.DrawnCount(), int(Points.size()));
    const TPeriod Filled = Target.Filled();
    for (const QPointF &E : Expected) {
        const double Actual = Filled[std::size_t(E.x())];
        QVERIFY2(std::abs(Actual - E.y()) < 1e-12,
            qPrintable(QStringLiteral("column %1: %2, not %3").arg(E.x()).arg(Actual).arg(E.y())));
    }
}

void TstDrawnTarget::line()
{
    Target.SetLine(250, 1.0, 262, -1.0); // 250 .. 255, then 0 .. 6
    QCOMPARE(Target.DrawnCount(), 13);
    const TPeriod Filled = Target.Filled();
    QCOMPARE(Filled[250], 1.0);
    QVERIFY(std::abs(Filled[0] - (1.0 - 2.0 * 6 / 12)) < 1e-12);
    QCOMPARE(Filled[6], -1.0);
    Target.SetLine(40, 0.0, 30, 1.0); // backwards
    QVERIFY(std::abs(Target.Filled()[35] - 0.5) < 1e-12);
    QCOMPARE(Target.DrawnCount(), 24);
    Target.SetLine(100, 0.25, 100, 0.75); // no move: the last value
    QCOMPARE(Target.Filled()[100], 0.75);
}

void TstDrawnTarget::columnsAndValues()
{
    Target.Set(300, 0.5); // the second period: column 44
    QVERIFY(Target.IsDrawn(44));
    QVERIFY(Target.IsDrawn(-212));
    Target.Set(-1, 0.25); // column 255
    QVERIFY(Target.IsDrawn(255));
    Target.Set(50, std::numeric_limits<double>::quiet_NaN());
    Target.Set(51, std::numeric_limits<double>::infinity());
    QVERIFY(!Target.IsDrawn(50));
    QVERIFY(!Target.IsDrawn(51));
    QCOMPARE(Target.DrawnCount(), 2);
    QCOMPARE(Target.Filled()[44], 0.5);
    Target.Clear();
    QCOMPARE(Target.DrawnCount(), 0);
    QCOMPARE(Target.Filled()[44], 0.0);
}

QTEST_GUILESS_MAIN(TstDrawnTarget)
#include "tst_drawntarget.moc"
