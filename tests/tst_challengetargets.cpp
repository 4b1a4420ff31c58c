// Challenge targets: the same hidden positions for a seed on every machine and build.

#include "ChallengeTargets.h"

#include <QTest>

#include <set>

// Checks that challenge targets depend on nothing but level, seed and index. The tests work from
// the bottom up: first the raw 64-bit generator against known outputs, then its bounded draws,
// then whole targets against a fixed table, and last the rules that targets of each level must
// keep. Qt Test runs a slot ending in _data first and then calls the slot of the same name once
// per row, so the columns named in one must match, in name and type, what the other fetches.
// Declaring the metatype here lets a whole set of positions be one column of such a table.
Q_DECLARE_METATYPE(TSliderPositions)

class TstChallengeTargets : public QObject
{
    Q_OBJECT

private slots:
    // A changed constant, shift or mixing step in the generator changes its published outputs.
    void splitMixKnownOutputs_data();
    void splitMixKnownOutputs();
    // Bounds of 0 and 1 draw nothing random; every bound stays in range.
    void below();
    // The class table: a different mapping, order of draws or seeding gives other targets.
    void goldenTargets_data();
    void goldenTargets();
    // Over many seeds and indices every target keeps its level's rules: how many harmonics,
    // which rows, multiples of 10 never 0, x0 only at level 5, and hardly a target repeated.
    void levelRules_data();
    void levelRules();
    // A level outside 1..5 yields nothing to find rather than a stray target.
    void levelOutOfRange();
};

// Each row holds the first outputs of a fresh generator in the order they are drawn, so a list may
// have any length: five for seed 0, three for seed 1234567.
void TstChallengeTargets::splitMixKnownOutputs_data()
{
    QTest::addColumn<quint64>("Seed");
    QTest::addColumn<QList<quint64>>("Outputs");
    QTest::newRow("seed 0") << quint64(0)
                            << QList<quint64> { 0xE220A8397B1DCDAFu, 0x6E789E6AA1B965F4u,
                                   0x06C45D188009454Fu, 0xF88BB8A8724C81ECu, 0x1B39896A51A8749Bu };
    QTest::newRow("seed 1234567") << quint64(1234567)
                                  << QList<quint64> { 6457827717110365317u, 3203168211198807973u,
                                         9817491932198370423u };
}

// One generator serves the whole row, so the second and later values also check how its state
// moves on from draw to draw, not just how a seed is turned into a first value.
void TstChallengeTargets::splitMixKnownOutputs()
{
    QFETCH(quint64, Seed);
    QFETCH(QList<quint64>, Outputs);
    TSplitMix64 Generator(Seed);
    // The cast matters because quint64 and std::uint64_t can be different types of the same width,
    // and QCOMPARE may insist on the same type on both sides.
    for (quint64 Expected : Outputs)
        QCOMPARE(quint64(Generator.Next()), Expected);
}

// Checks how many raw values a bounded draw consumes as well as its range, because one draw more
// or less would shift every later value taken from the same generator.
void TstChallengeTargets::below()
{
    // Two generators with the same seed run in step: A makes the bounded draws while B counts the
    // raw draws they should have cost.
    TSplitMix64 A(7);
    TSplitMix64 B(7);
    QCOMPARE(A.Below(0), std::uint64_t(0));
    QCOMPARE(A.Below(1), std::uint64_t(0));
    // Bound 0 draws nothing; bound 1 draws once and takes the only value.
    B.Next();
    // Both sides should now give the second raw output of seed 7. If Below(1) returned 0 without
    // drawing, A would still be at its first output and the two would differ.
    QCOMPARE(A.Next(), B.Next());
    // A goes on from where it stands, so the 4000 bounded draws come from one continuous sequence.
    // The upper limit is exclusive: a bound of 7 may give 0 to 6.
    for (std::uint64_t Bound : { 2u, 7u, 20u, 1000u })
        for (int I = 0; I < 1000; ++I)
            QVERIFY(A.Below(Bound) < Bound);
}

// Seeds 1 to 3, levels 1 to 5 and targets 1 to 3 give 45 rows. In each set of sixteen positions,
// entry K is the real part of column K and entry K + 8 its imaginary part. A deliberate change to
// the way targets are drawn makes these rows fail, and also changes what an existing seed gives.
void TstChallengeTargets::goldenTargets_data()
{
    QTest::addColumn<int>("Level");
    QTest::addColumn<quint64>("Seed");
    QTest::addColumn<quint32>("Index");
    QTest::addColumn<TSliderPositions>("Expected");
    // clang-format off
    QTest::newRow("seed 1 level 1 target 1") << 1 << quint64(1) << quint32(1)
        << TSliderPositions {0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 1 level 1 target 2") << 1 << quint64(1) << quint32(2)
        << TSliderPositions {0, 0, 0, -40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 1 level 1 target 3") << 1 << quint64(1) << quint32(3)
        << TSliderPositions {0, -80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 1 level 2 target 1") << 2 << quint64(1) << quint32(1)
        << TSliderPositions {0, -10, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 1 level 2 target 2") << 2 << quint64(1) << quint32(2)
        << TSliderPositions {0, 0, 80, -70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 1 level 2 target 3") << 2 << quint64(1) << quint32(3)
        << TSliderPositions {0, 0, 0, -100, 0, 0, -90, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Read by columns, entries 9, 13 and 14 are the imaginary parts of harmonics 1, 5 and 6: three
    // harmonics for level 3, with the real half left at zero.
    QTest::newRow("seed 1 level 3 target 1") << 3 << quint64(1) << quint32(1)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, -50, 0, 0, 0, 20, 10, 0};
    QTest::newRow("seed 1 level 3 target 2") << 3 << quint64(1) << quint32(2)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, -30, -40, 0, 50, 0, 0, 0};
    QTest::newRow("seed 1 level 3 target 3") << 3 << quint64(1) << quint32(3)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, -40, 0, 20};
    // From level 4 on, a chosen harmonic has both parts: here harmonic 1 is -90 and 10, 2 is 70
    // and -40, 4 is -90 and 80, and 5 is -60 and 10.
    QTest::newRow("seed 1 level 4 target 1") << 4 << quint64(1) << quint32(1)
        << TSliderPositions {0, -90, 70, 0, -90, -60, 0, 0, 0, 10, -40, 0, 80, 10, 0, 0};
    QTest::newRow("seed 1 level 4 target 2") << 4 << quint64(1) << quint32(2)
        << TSliderPositions {0, 0, 0, 0, 30, -50, -20, 20, 0, 0, 0, 0, 80, -30, 80, -20};
    QTest::newRow("seed 1 level 4 target 3") << 4 << quint64(1) << quint32(3)
        << TSliderPositions {0, 40, 0, 90, 0, 0, 40, 40, 0, 90, 0, 70, 0, 0, 30, 10};
    // Level 5 also sets entry 0, here 80. It does not count as one of the five harmonics, which
    // are 1, 3, 4, 5 and 7 in this row.
    QTest::newRow("seed 1 level 5 target 1") << 5 << quint64(1) << quint32(1)
        << TSliderPositions {80, 70, 0, 40, 100, -80, 0, 70, 0, -30, 0, 90, 90, 50, 0, -100};
    QTest::newRow("seed 1 level 5 target 2") << 5 << quint64(1) << quint32(2)
        << TSliderPositions {20, 0, -80, -40, -20, 0, 20, -30, 0, 0, 90, -60, -90, 0, -40, 90};
    QTest::newRow("seed 1 level 5 target 3") << 5 << quint64(1) << quint32(3)
        << TSliderPositions {90, 10, -20, 40, 70, 90, 0, 0, 0, 60, -80, 40, 40, 70, 0, 0};
    QTest::newRow("seed 2 level 1 target 1") << 1 << quint64(2) << quint32(1)
        << TSliderPositions {0, -90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 1 target 2") << 1 << quint64(2) << quint32(2)
        << TSliderPositions {0, 0, 0, -40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 1 target 3") << 1 << quint64(2) << quint32(3)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 2 target 1") << 2 << quint64(2) << quint32(1)
        << TSliderPositions {0, 0, 0, 0, 90, 0, -70, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 2 target 2") << 2 << quint64(2) << quint32(2)
        << TSliderPositions {0, 0, 0, -80, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 2 target 3") << 2 << quint64(2) << quint32(3)
        << TSliderPositions {0, 0, 0, 0, -90, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 2 level 3 target 1") << 3 << quint64(2) << quint32(1)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 20, 0, 40, 0, 0};
    QTest::newRow("seed 2 level 3 target 2") << 3 << quint64(2) << quint32(2)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, -20, 0, -70, 0, 0};
    QTest::newRow("seed 2 level 3 target 3") << 3 << quint64(2) << quint32(3)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, -90, -80, 0};
    QTest::newRow("seed 2 level 4 target 1") << 4 << quint64(2) << quint32(1)
        << TSliderPositions {0, 0, 20, 100, 0, 0, 30, -20, 0, 0, 20, 60, 0, 0, -50, 20};
    QTest::newRow("seed 2 level 4 target 2") << 4 << quint64(2) << quint32(2)
        << TSliderPositions {0, -20, 0, 0, -90, 0, -30, -50, 0, -30, 0, 0, -50, 0, -30, -80};
    QTest::newRow("seed 2 level 4 target 3") << 4 << quint64(2) << quint32(3)
        << TSliderPositions {0, 0, 0, -80, 20, -50, 20, 0, 0, 0, 0, -50, -60, 50, 30, 0};
    QTest::newRow("seed 2 level 5 target 1") << 5 << quint64(2) << quint32(1)
        << TSliderPositions {60, -50, 80, 50, 0, -10, 0, -10, 0, -30, 90, 30, 0, -40, 0, -80};
    QTest::newRow("seed 2 level 5 target 2") << 5 << quint64(2) << quint32(2)
        << TSliderPositions {20, 0, 30, 0, 10, -20, 20, 100, 0, 0, -30, 0, 20, -100, 100, 40};
    QTest::newRow("seed 2 level 5 target 3") << 5 << quint64(2) << quint32(3)
        << TSliderPositions {30, 0, -60, -80, 70, -60, 100, 0, 0, 0, 40, 70, -80, -70, -100, 0};
    QTest::newRow("seed 3 level 1 target 1") << 1 << quint64(3) << quint32(1)
        << TSliderPositions {0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 1 target 2") << 1 << quint64(3) << quint32(2)
        << TSliderPositions {0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 1 target 3") << 1 << quint64(3) << quint32(3)
        << TSliderPositions {0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 2 target 1") << 2 << quint64(3) << quint32(1)
        << TSliderPositions {0, 0, 60, 0, 0, 0, 0, -60, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 2 target 2") << 2 << quint64(3) << quint32(2)
        << TSliderPositions {0, 50, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 2 target 3") << 2 << quint64(3) << quint32(3)
        << TSliderPositions {0, 70, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seed 3 level 3 target 1") << 3 << quint64(3) << quint32(1)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, -60, -70};
    QTest::newRow("seed 3 level 3 target 2") << 3 << quint64(3) << quint32(2)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, -40, 0, -30, 0, 0, 50, 0};
    QTest::newRow("seed 3 level 3 target 3") << 3 << quint64(3) << quint32(3)
        << TSliderPositions {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -80, 0, -20, -40};
    QTest::newRow("seed 3 level 4 target 1") << 4 << quint64(3) << quint32(1)
        << TSliderPositions {0, 20, 0, -60, 70, 0, -90, 0, 0, -30, 0, -90, -60, 0, 90, 0};
    QTest::newRow("seed 3 level 4 target 2") << 4 << quint64(3) << quint32(2)
        << TSliderPositions {0, 0, 0, -40, -40, 0, -80, -40, 0, 0, 0, 90, 80, 0, 90, -50};
    QTest::newRow("seed 3 level 4 target 3") << 4 << quint64(3) << quint32(3)
        << TSliderPositions {0, 80, -40, 0, 80, 0, 30, 0, 0, -90, -70, 0, -60, 0, 80, 0};
    QTest::newRow("seed 3 level 5 target 1") << 5 << quint64(3) << quint32(1)
        << TSliderPositions {-100, -70, 60, 70, 0, -70, 90, 0, 0, -20, 80, 20, 0, 10, -30, 0};
    QTest::newRow("seed 3 level 5 target 2") << 5 << quint64(3) << quint32(2)
        << TSliderPositions {20, -10, -40, 0, -80, 90, 0, -70, 0, 60, 20, 0, -100, -40, 0, -40};
    QTest::newRow("seed 3 level 5 target 3") << 5 << quint64(3) << quint32(3)
        << TSliderPositions {-100, 0, 40, 40, 0, -40, -100, 10, 0, 0, 20, 10, 0, -100, 10, 50};
    // clang-format on
}

void TstChallengeTargets::goldenTargets()
{
    QFETCH(int, Level);
    QFETCH(quint64, Seed);
    QFETCH(quint32, Index);
    QFETCH(TSliderPositions, Expected);
    // Each row asks for its target directly, so target 3 has to come out right without targets 1
    // and 2 having been requested first.
    QCOMPARE(ChallengeTarget(Level, Seed, Index), Expected);
}

// The rows follow the level constants, but the conditions in levelRules are written for levels 1
// to 5, so moving either limit means going through them again.
void TstChallengeTargets::levelRules_data()
{
    QTest::addColumn<int>("Level");
    for (int Level = Challenge::FirstLevel; Level <= Challenge::LastLevel; ++Level)
        QTest::addRow("level %d", Level) << Level;
}

// Makes 1000 targets per level, from four seeds with 250 indices each, and tests each one's shape.
// The first broken rule ends the row, while the other levels still run.
void TstChallengeTargets::levelRules()
{
    QFETCH(int, Level);
    // The set keeps one copy of equal targets, so its size against Count tells how many were
    // repeats. With Count at 1000, levels 2 to 5 need at least 900 different ones. Level 1 has
    // only 140 to offer and could never reach that, hence its own limit of 130.
    std::set<TSliderPositions> Seen;
    int Count = 0;
    for (quint64 Seed : { quint64(0), quint64(1), quint64(42), ~quint64(0) })
        for (quint32 Index = 1; Index <= 250; ++Index) {
            const TSliderPositions P = ChallengeTarget(Level, Seed, Index);
            ++Count;
            Seen.insert(P);
            int Harmonics = 0;
            // Starts at 1 because column 0 is the constant term with rules of its own, checked
            // after the loop.
            for (int K = 1; K < 8; ++K) {
                const int Real = P[std::size_t(K)];
                const int Imag = P[std::size_t(K + 8)];
                if (Real == 0 && Imag == 0)
                    continue;
                ++Harmonics;
                // Together these two lines fix the rows by level: real parts only at levels 1 and
                // 2, imaginary only at 3, both at 4 and 5. A harmonic with just one part set at
                // level 4 therefore fails, although it would still be counted.
                QCOMPARE(Real != 0, Level != 3);
                QCOMPARE(Imag != 0, Level >= 3);
            }
            // The level number is also the exact number of harmonics, so a harmonic drawn twice
            // would leave too few here.
            QCOMPARE(Harmonics, Level);
            QCOMPARE(P[0] != 0, Level == 5);
            // The imaginary part of column 0 stays zero at every level, including level 5, where
            // the real part is set.
            QCOMPARE(P[8], std::int16_t(0));
            for (std::int16_t Position : P) {
                QVERIFY(Position >= -100 && Position <= 100);
                // The remainder takes the sign of the position, so -35 would give -5 and fail just
                // as 35 would, while -30 gives 0.
                QCOMPARE(Position % 10, 0);
            }
        }
    // Level 1 has 7 harmonics times 20 positions, 140 targets; the others far more.
    QVERIFY2(int(Seen.size()) >= (Level == 1 ? 130 : Count * 9 / 10),
        qPrintable(QString::number(Seen.size())));
}

// Tries the nearest wrong level on each side, 0 and 6, and two further out. The expected value is
// sixteen zeros, which no valid level can produce, since each has at least one harmonic that is
// not zero.
void TstChallengeTargets::levelOutOfRange()
{
    for (int Level : { -1, 0, 6, 1000 })
        QCOMPARE(ChallengeTarget(Level, 1, 1), TSliderPositions {});
}

// The guiless main creates only a core application, so this test runs without a display, unlike
// those that open the window.
QTEST_GUILESS_MAIN(TstChallengeTargets)
#include "tst_challengetargets.moc"
