// Challenge mode in the real window, offscreen: the seeded targets, Check's rule, the readout
// held back until the first Check, Hint, Show Answer and New Target with their undo steps, the
// keys, the status in the title and the chart's description, and the results file.

#include "Application.h"
#include "ChallengeCommands.h"
#include "ChallengeTargets.h"
#include "CommandLine.h"
#include "CommandList.h"
#include "HarmonicLabel.h"
#include "IdealLayer.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "ReadoutLayer.h"
#include "SynthesisModel.h"
#include "TargetSeries.h"
#include "WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

class TstChallenge : public QObject, TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup()
    {
        const auto Boxes = FForm->findChildren<QMessageBox *>();
        qDeleteAll(Boxes);
        DestroyWindow();
        QLocale::setDefault(QLocale::c());
    }

    // Each level starts from the seed's first target, the sliders at zero, the target drawn.
    void startsWithTheSeedsFirstTarget_data();
    void startsWithTheSeedsFirstTarget();
    // Solved when every position is within 2 of the target's; not one step further.
    void checkSolvesWithinTwo_data();
    void checkSolvesWithinTwo();
    // The student tries by eye first: no RMS difference before the first Check.
    void readoutWaitsForTheFirstCheck();
    // Hint points at the first wrong column, on the chart and under the sliders.
    void hintMarksAWrongColumn();
    // Show Answer and New Target are each one undo step; a shown answer never counts solved.
    void showAnswerAndNewTargetUndo();
    // Enter on a slider checks, Escape leaves and brings back the target from before.
    void keysCheckAndLeave();
    // The results: one C-locale row per target, whatever the language.
    void resultsFileListsEveryTarget();
    void resultsFileFailureIsSaid();
    // Seed... restarts the level at the seed's first target; a seed that is no number is said
    // and changes nothing.
    void seedDialogSetsTheSeed_data();
    void seedDialogSetsTheSeed();
    // --challenge L and --seed S are read, and a wrong one is a usage error (status 2).
    void commandLineGivesLevelAndSeed_data();
    void commandLineGivesLevelAndSeed();

private:
    TChallengeCommands *Challenge() const { return FForm->ChallengeCommands(); }
    void SetAll(const TSliderPositions &Positions) { FForm->SetPositions(Positions); }
};

void TstChallenge::startsWithTheSeedsFirstTarget_data()
{
    QTest::addColumn<int>("Level");
    for (int Level = 1; Level <= 5; ++Level)
        QTest::addRow("level %d", Level) << Level;
}

void TstChallenge::startsWithTheSeedsFirstTarget()
{
    QFETCH(int, Level);
    FForm->ScrollBar4->setValue(30);
    Challenge()->SetSeed(2);
    FForm->CommandList()->Find(QStringLiteral("ChallengeLevel%1Command").arg(Level))->trigger();
    QVERIFY(Challenge()->Active());
    QCOMPARE(Challenge()->Target(), ChallengeTarget(Level, 2, 1));
    QCOMPARE(FForm->Positions(), TSliderPositions {});
    QCOMPARE(*FForm->Model()->TargetSamples(), SumPeriod(ChallengeTarget(Level, 2, 1)));
    QVERIFY(FForm->findChild<TIdealLayer *>()->Shown());
    const QString Status = QStringLiteral("Challenge level %1, target 1, solved 0").arg(Level);
    QVERIFY2(FForm->windowTitle().endsWith(QStringLiteral(" - ") + Status),
        qPrintable(FForm->windowTitle()));
    QTRY_VERIFY(FForm->PlotChart1->accessibleDescription().contains(Status));
    FForm->CommandList()->Find(QStringLiteral("ChallengeNewTargetCommand"))->trigger();
    QCOMPARE(Challenge()->Target(), ChallengeTarget(Level, 2, 2));
    QCOMPARE(Challenge()->Index(), 2u);
}

void TstChallenge::checkSolvesWithinTwo_data()
{
    QTest::addColumn<int>("Offset");
    QTest::addColumn<bool>("Solved");
    QTest::newRow("exact") << 0 << true;
    QTest::newRow("two off") << 2 << true;
    QTest::newRow("three off") << 3 << false;
}

void TstChallenge::checkSolvesWithinTwo()
{
    QFETCH(int, Offset);
    QFETCH(bool, Solved);
    Challenge()->SetSeed(3);
    Challenge()->Start(4);
    TSliderPositions Try = Challenge()->Target();
    for (std::size_t I = 0; I < Try.size(); ++I)
        if (Try[I] != 0)
            Try[I] = std::int16_t(Try[I] + (Try[I] > 0 ? -Offset : Offset));
    SetAll(Try);
    QCOMPARE(
        FForm->CommandList()->Find(QStringLiteral("ChallengeCheckCommand"))->isEnabled(), true);
    QCOMPARE(Challenge()->Check(), Solved);
    QCOMPARE(Challenge()->LastMessage().startsWith(QLatin1String("Solved")), Solved);
    QCOMPARE(Challenge()->Results().back().Solved, Solved);
    QCOMPARE(Challenge()->Results().back().Attempts, 1);
    QVERIFY(FForm->windowTitle().endsWith(QStringLiteral("solved %1").arg(Solved ? 1 : 0)));
}

void TstChallenge::readoutWaitsForTheFirstCheck()
{
    FForm->CommandList()->Find(QStringLiteral("ShowReadoutCommand"))->trigger();
    auto *Readout = FForm->findChild<TReadoutLayer *>();
    Challenge()->Start(1);
    QVERIFY(Readout->Lines().filter(QStringLiteral("RMS difference")).isEmpty());
    Challenge()->Check();
    QCOMPARE(Readout->Lines().filter(QStringLiteral("RMS difference")).size(), 1);
    // A new target waits again.
    Challenge()->NewTarget();
    QVERIFY(Readout->Lines().filter(QStringLiteral("RMS difference")).isEmpty());
}

void TstChallenge::hintMarksAWrongColumn()
{
    Challenge()->SetSeed(1);
    Challenge()->Start(5);
    const TSliderPositions Target = Challenge()->Target();
    // Every column right but the last non-zero one.
    int Wrong = -1;
    for (int K = 7; K >= 0 && Wrong < 0; --K)
        if (Target[std::size_t(K)] != 0 || Target[std::size_t(K + 8)] != 0)
            Wrong = K;
    TSliderPositions Try = Target;
    Try[std::size_t(Wrong)] = 0;
    Try[std::size_t(Wrong + 8)] = 0;
    SetAll(Try);
    FForm->CommandList()->Find(QStringLiteral("ChallengeHintCommand"))->trigger();
    QCOMPARE(Challenge()->HintColumn(), Wrong);
    QCOMPARE(FForm->findChild<THarmonicLabel *>()->MarkedColumn(), Wrong);
    QVERIFY(FForm->PlotChart1->HasLayer(
        FForm->findChild<TAidLayer *>(QStringLiteral("ChallengeHintLayer"))));
    QCOMPARE(Challenge()->Results().back().Hints, 1);
    // A new target takes the marks away.
    Challenge()->NewTarget();
    QCOMPARE(FForm->findChild<THarmonicLabel *>()->MarkedColumn(), -1);
}

void TstChallenge::showAnswerAndNewTargetUndo()
{
    Challenge()->SetSeed(9);
    Challenge()->Start(3);
    QCOMPARE(FForm->UndoStack()->count(), 0); // the sliders were at zero already
    FForm->ScrollBar12->setValue(-40);
    FForm->CommandList()->Find(QStringLiteral("ChallengeShowAnswerCommand"))->trigger();
    QCOMPARE(FForm->Positions(), Challenge()->Target());
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Show Answer"));
    QVERIFY(!Challenge()->Check());
    QVERIFY(Challenge()->Results().back().ShownAnswer && !Challenge()->Results().back().Solved);
    FForm->UndoStack()->undo();
    QCOMPARE(FForm->ScrollBar12->value(), -40);
    Challenge()->NewTarget();
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("New Target"));
    QCOMPARE(FForm->Positions(), TSliderPositions {});
    FForm->UndoStack()->undo();
    QCOMPARE(FForm->ScrollBar12->value(), -40);
}

void TstChallenge::keysCheckAndLeave()
{
    QVERIFY(ShowActive());
    FForm->Model()->SetTarget(iwSaw);
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_G);
    QVERIFY(Challenge()->Active());
    QCOMPARE(Challenge()->Level(), 1);
    SetAll(Challenge()->Target());
    FForm->ScrollBar1->setFocus();
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Return);
    QCOMPARE(Challenge()->Results().back().Attempts, 1);
    QVERIFY(Challenge()->Results().back().Solved);
    // The message box has the keys now; closed, Escape leaves.
    const auto Boxes = FForm->findChildren<QMessageBox *>(QStringLiteral("ChallengeMessage"));
    QCOMPARE(Boxes.size(), 1);
    delete Boxes.front();
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Escape);
    QVERIFY(!Challenge()->Active());
    QCOMPARE(FForm->Model()->Target(), iwSaw);
    QVERIFY(!FForm->windowTitle().contains(QLatin1String("Challenge")));
    // Off, Enter and Escape are the controls' own again.
    QTest::keyClick(FForm->ScrollBar1, Qt::Key_Return);
    QCOMPARE(Challenge()->Results().back().Attempts, 1);
}

void TstChallenge::resultsFileListsEveryTarget()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Challenge()->SetSeed(12345678901234567890ull);
    Challenge()->Start(2);
    SetAll(TSliderPositions {});
    Challenge()->Check();
    SetAll(Challenge()->Target());
    Challenge()->Check();
    Challenge()->NewTarget();
    Challenge()->Hint();
    Challenge()->ShowAnswer();
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("results.csv"));
    QCOMPARE(Challenge()->SaveResults(Path), QString());
    QFile File(Path);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = File.readAll().split('\n');
    QCOMPARE(Lines.size(), 4); // header, two rows, the last newline
    QVERIFY(Lines[0].startsWith("seed,level,index,x0_real,x1_real,"));
    QVERIFY(Lines[0].endsWith(",x7_imaginary,attempts,seconds,hints,shown_answer,solved"));
    for (int Row = 1; Row <= 2; ++Row) {
        const QList<QByteArray> Cells = Lines[Row].split(',');
        QCOMPARE(Cells.size(), 3 + 16 + 5);
        QCOMPARE(Cells[0], QByteArray("12345678901234567890"));
        QCOMPARE(Cells[1], QByteArray("2"));
        QCOMPARE(Cells[2], QByteArray::number(Row));
        const TSliderPositions Target
            = ChallengeTarget(2, 12345678901234567890ull, std::uint32_t(Row));
        for (int I = 0; I < 16; ++I)
            QCOMPARE(Cells[3 + I].toInt(), int(Target[std::size_t(I)]));
        bool Number = false;
        Cells[20].toDouble(&Number);
        QVERIFY2(Number && Cells[20].contains('.'), Cells[20].constData());
    }
    const auto Tail = [&](int Row) {
        const QList<QByteArray> Cells = Lines[Row].split(',');
        return QList<QByteArray> { Cells[19], Cells[21], Cells[22], Cells[23] };
    };
    // attempts, hints, shown answer, solved
    QCOMPARE(Tail(1), (QList<QByteArray> { "2", "0", "0", "1" }));
    QCOMPARE(Tail(2), (QList<QByteArray> { "0", "1", "1", "0" }));
}

void TstChallenge::resultsFileFailureIsSaid()
{
    Challenge()->Start(1);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    // A folder where the file should go: refused with a message, nothing written.
    const QString Error = Challenge()->SaveResults(Dir.path());
    QVERIFY2(Error.contains(Dir.path()), qPrintable(Error));
}

void TstChallenge::seedDialogSetsTheSeed_data()
{
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<quint64>("Seed"); // 0: refused
    QTest::newRow("a number") << "77" << quint64(77);
    QTest::newRow("with spaces") << " 123 " << quint64(123);
    QTest::newRow("not a number") << "seven" << quint64(0);
    QTest::newRow("negative") << "-3" << quint64(0);
}

void TstChallenge::seedDialogSetsTheSeed()
{
    QFETCH(QString, Typed);
    QFETCH(quint64, Seed);
    Challenge()->SetSeed(5);
    Challenge()->Start(3);
    Challenge()->NewTarget();
    FForm->CommandList()->Find(QStringLiteral("ChallengeSeedCommand"))->trigger();
    auto *Dialog = FForm->findChild<QInputDialog *>(QStringLiteral("ChallengeSeedDialog"));
    QVERIFY(Dialog);
    QCOMPARE(Dialog->textValue(), QStringLiteral("5"));
    Dialog->setTextValue(Typed);
    Dialog->accept();
    if (Seed == 0) {
        QCOMPARE(Challenge()->Seed(), quint64(5));
        QCOMPARE(Challenge()->Index(), 2u);
        QVERIFY(Challenge()->LastMessage().contains(Typed));
        return;
    }
    QCOMPARE(Challenge()->Seed(), Seed);
    QCOMPARE(Challenge()->Index(), 1u);
    QCOMPARE(Challenge()->Level(), 3);
    QCOMPARE(Challenge()->Target(), ChallengeTarget(3, Seed, 1));
}

void TstChallenge::commandLineGivesLevelAndSeed_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<int>("Level"); // 0: refused
    QTest::addColumn<quint64>("Seed");
    QTest::newRow("level and seed")
        << QStringList { "--challenge", "3", "--seed", "42" } << 3 << quint64(42);
    QTest::newRow("largest seed") << QStringList { "--challenge", "5", "--seed",
        "18446744073709551615" } << 5
                                  << quint64(18446744073709551615ull);
    QTest::newRow("level alone") << QStringList { "--challenge", "1" } << 1 << quint64(1);
    QTest::newRow("level 0") << QStringList { "--challenge", "0" } << 0 << quint64(0);
    QTest::newRow("level 6") << QStringList { "--challenge", "6" } << 0 << quint64(0);
    QTest::newRow("seed alone") << QStringList { "--seed", "4" } << 0 << quint64(0);
    QTest::newRow("negative seed")
        << QStringList { "--challenge", "1", "--seed", "-1" } << 0 << quint64(0);
    QTest::newRow("seed beyond 64 bits")
        << QStringList { "--challenge", "1", "--seed", "18446744073709551616" } << 0 << quint64(0);
}

void TstChallenge::commandLineGivesLevelAndSeed()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, Level);
    QFETCH(quint64, Seed);
    TCommandLine Out;
    const std::optional<int> Status = ParseCommandLine(
        QStringList { QStringLiteral("fourier-synthesis") } + Arguments, QByteArray(), Out);
    if (Level == 0) {
        QCOMPARE(Status.value_or(-1), 2);
        return;
    }
    QVERIFY(!Status);
    QCOMPARE(Out.ChallengeLevel.value_or(0), Level);
    QCOMPARE(Out.ChallengeSeed.value_or(1), Seed);
}

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    TstChallenge Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_challenge.moc"
