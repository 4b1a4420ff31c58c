// The x axis in samples, periods or degrees: its labels, its grid, the readout's x and the
// chart's description in each, and samples exactly as the window has always drawn them.

#include "AxisUnitCommands.h"
#include "CommandList.h"
#include "PlotChart.h"
#include "Presets.h"
#include "ReadoutLayer.h"
#include "SynthesisModel.h"
#include "TeachingAids.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QActionGroup>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

class TstAxisUnits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A unit with the wrong origin or factor, or a grid that stays in samples, shows here.
    void labelsAndReadoutPerUnit_data();
    void labelsAndReadoutPerUnit();
    // Samples must be the very drawing of a window that never had a unit.
    void samplesIsTodaysDrawing();
    // One unit at a time, samples at start.
    void unitsAreOneExclusiveGroup();
    // Zoomed in, the grid takes finer steps in the unit, never samples'.
    void zoomedGridStaysInTheUnit();

private:
    QAction *Command(const char *Name) const
    {
        return FForm->CommandList()->Find(QLatin1String(Name));
    }
    TReadoutLayer *Readout() const { return FForm->findChild<TReadoutLayer *>(); }
    void MovePointer(const QPoint &Pos) const
    {
        QMouseEvent Move(QEvent::MouseMove, QPointF(Pos),
            QPointF(FForm->PlotChart1->mapToGlobal(Pos)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(FForm->PlotChart1, &Move);
    }

    TForm1 *FForm = nullptr;
};

void TstAxisUnits::init()
{
    FForm = new TForm1;
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    FForm->Model()->RequestPositions(Presets[prSquare], QStringLiteral("Square"));
}

void TstAxisUnits::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

void TstAxisUnits::labelsAndReadoutPerUnit_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QStringList>("Labels");
    // Sample 65 is a quarter of a period, t = pi / 2: the square wave's jump, at 0.
    QTest::addColumn<QString>("ReadoutX");
    QTest::addColumn<QString>("RangeX");
    QTest::newRow("samples") << "AxisUnitsSamplesCommand"
                             << QStringList { "0", "100", "200", "300", "400", "500" } << "65"
                             << "x 0 to 512";
    QTest::newRow("periods") << "AxisUnitsPeriodsCommand"
                             << QStringList { "0.00", "0.25", "0.50", "0.75", "1.00", "1.25",
                                    "1.50", "1.75" }
                             << "0.250"
                             << "x -0.00 to 2.00";
    QTest::newRow("degrees") << "AxisUnitsDegreesCommand"
                             << QStringList { "0", "90", "180", "270", "360", "450", "540", "630" }
                             << "90.0"
                             << "x -1 to 719";
}

void TstAxisUnits::labelsAndReadoutPerUnit()
{
    QFETCH(QString, Name);
    QFETCH(QStringList, Labels);
    QFETCH(QString, ReadoutX);
    QFETCH(QString, RangeX);
    TPlotChart *Chart = FForm->PlotChart1;
    FForm->CommandList()->Find(Name)->trigger();
    QCOMPARE(Chart->AxisLabels(Qt::Horizontal), Labels);
    QTRY_VERIFY2(Chart->accessibleName().startsWith(QStringLiteral("Chart, %1,").arg(RangeX)),
        qPrintable(Chart->accessibleName()));
    // The y axis keeps its own.
    QCOMPARE(Chart->AxisLabels(Qt::Vertical).constFirst(), QStringLiteral("-5.0"));

    Command("ShowReadoutCommand")->trigger();
    // The middle of sample 65's pixel column, wherever the unit puts the labels.
    MovePointer(
        QPoint(int(std::lround(Chart->MapX().Transform(65))), Chart->PlotArea().center().y()));
    const long Sample = std::lround(Chart->MapX().InvTransform(Chart->MapX().Transform(65)));
    QCOMPARE(Sample, 65L);
    QTRY_VERIFY(!Readout()->Lines().isEmpty());
    QCOMPARE(Readout()->Lines().constFirst(), QStringLiteral("x = %1   y = 0.000").arg(ReadoutX));
    QTRY_VERIFY2(Chart->accessibleDescription().contains(
                     QStringLiteral("Under the pointer: x %1, y 0.000.").arg(ReadoutX)),
        qPrintable(Chart->accessibleDescription()));
}

void TstAxisUnits::samplesIsTodaysDrawing()
{
    TPlotChart *Chart = FForm->PlotChart1;
    const QImage Before = Chart->grab().toImage();
    const QString Name = Chart->accessibleName();
    Command("AxisUnitsDegreesCommand")->trigger();
    const QImage Degrees = Chart->grab().toImage();
    QVERIFY(Degrees != Before);
    Command("AxisUnitsSamplesCommand")->trigger();
    QVERIFY(!Chart->XUnit());
    QCOMPARE(Chart->grab().toImage(), Before);
    QCOMPARE(Chart->accessibleName(), Name);
}

void TstAxisUnits::unitsAreOneExclusiveGroup()
{
    const char *Names[]
        = { "AxisUnitsSamplesCommand", "AxisUnitsPeriodsCommand", "AxisUnitsDegreesCommand" };
    QAction *Samples = Command(Names[0]);
    QVERIFY(Samples && Samples->isCheckable() && Samples->isChecked());
    QVERIFY(Samples->actionGroup() && Samples->actionGroup()->isExclusive());
    for (const char *Name : Names) {
        QAction *Action = Command(Name);
        QVERIFY(Action);
        QCOMPARE(Action->actionGroup(), Samples->actionGroup());
        Action->trigger();
        for (const char *Other : Names)
            QCOMPARE(Command(Other)->isChecked(), qstrcmp(Other, Name) == 0);
    }
    QAction *Menu = FForm->CommandList()->Find(QStringLiteral("AxisUnitsMenu"));
    QVERIFY(Menu && FForm->CommandList()->Menu().contains(Menu));
}

void TstAxisUnits::zoomedGridStaysInTheUnit()
{
    TPlotChart *Chart = FForm->PlotChart1;
    Command("AxisUnitsDegreesCommand")->trigger();
    // Samples 1 to 17 are 0 to 22.5 degrees: a fifth of the 90 degrees' grid.
    Chart->Zoom(TPlotRanges { 1.0, 17.0, -2.0, 2.0 });
    QVERIFY(Chart->IsZoomed());
    QCOMPARE(Chart->AxisLabels(Qt::Horizontal), (QStringList { "0", "18" }));
    Command("AxisUnitsPeriodsCommand")->trigger();
    // 0 to 1/16 of a period: the quarter's grid divided by 5, with the decimals it needs.
    QCOMPARE(Chart->AxisLabels(Qt::Horizontal), (QStringList { "0.00", "0.05" }));
}

QTEST_MAIN(TstAxisUnits)
#include "tst_axisunits.moc"
