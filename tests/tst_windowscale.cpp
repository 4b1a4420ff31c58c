#include "CoefficientsWindow.h"
#include "CommandLine.h"
#include "CommandList.h"
#include "HarmonicLabel.h"
#include "PlotChart.h"
#include "PresentationStyle.h"
#include "ScrollBar.h"
#include "ToolWindowPlacement.h"
#include "WindowFixture.h"
#include "WindowScale.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <optional>

Q_DECLARE_METATYPE(std::optional<QPoint>)

// The window's content at a scale: the controls, the fonts and the chart, checked against the
// designed window read before any change. Runs on one 1920x1080 screen (projector-screen.json).
class TstWindowScale : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handScaleScalesEveryControlFontAndChart_data();
    void handScaleScalesEveryControlFontAndChart();
    void growFillsTheWindowCentred_data();
    void growFillsTheWindowCentred();
    void offGivesTheDesignedWindowBack();
    void handScaleSteps_data();
    void handScaleSteps();
    void handScaleResizesTheWindowWithinTheScreen();
    void fullScreenGrowsAndEscapeLeaves();
    void toolWindowsFollowTheScale_data();
    void toolWindowsFollowTheScale();
    void toolWindowPosition_data();
    void toolWindowPosition();
    void presentationStyleStrongThumbs();
    void presentationFromTheCommandLine_data();
    void presentationFromTheCommandLine();

private:
    QAction *Command(const QString &Name) const { return FForm->CommandList()->Find(Name); }
    // Every control of the client area by name, at its geometry now.
    std::map<QString, QRect> Geometries() const;
    // Resizes the window and lets the resize arrive.
    void ResizeTo(const QSize &Size);

    std::map<QString, QRect> FDesigned;
    QFont FDesignedFont;
    QSize FDesignedMinimum;
    QSize FDesignedIconSize;
};

void TstWindowScale::init()
{
    BuildWindow();
    QVERIFY(ShowExposed());
    FDesigned = Geometries();
    FDesignedFont = FForm->font();
    FDesignedMinimum = FForm->ClientArea()->minimumSize();
    FDesignedIconSize = FForm->BButExit->iconSize();
}

void TstWindowScale::cleanup()
{
    DestroyWindow();
}

std::map<QString, QRect> TstWindowScale::Geometries() const
{
    std::map<QString, QRect> Result;
    for (const QWidget *Control :
        FForm->ClientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Result[Control->objectName()] = Control->geometry();
    return Result;
}

void TstWindowScale::ResizeTo(const QSize &Size)
{
    FForm->resize(Size);
    QCoreApplication::processEvents();
    QCOMPARE(FForm->size(), Size);
}

void TstWindowScale::handScaleScalesEveryControlFontAndChart_data()
{
    QTest::addColumn<double>("Scale");
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("double") << 2.0;
    QTest::newRow("half") << 0.5;
}

// A control left at its designed place, a font or a chart not following, or a scale compounded
// from an earlier one, shows as a rectangle that is not the designed one times the scale.
void TstWindowScale::handScaleScalesEveryControlFontAndChart()
{
    QFETCH(double, Scale);
    TWindowScale &Window = *FForm->WindowScale();
    // Through another scale first: each is taken from the designed rectangles.
    Window.SetHandScale(3.0);
    Window.SetHandScale(Scale);
    QCOMPARE(Window.Scale(), Scale);
    const std::map<QString, QRect> Now = Geometries();
    QCOMPARE(Now.size(), FDesigned.size());
    for (const auto &[Name, Designed] : FDesigned) {
        const QRect Expected(qRound(Designed.x() * Scale), qRound(Designed.y() * Scale),
            qRound((Designed.x() + Designed.width()) * Scale) - qRound(Designed.x() * Scale),
            qRound((Designed.y() + Designed.height()) * Scale) - qRound(Designed.y() * Scale));
        QVERIFY2(Now.at(Name) == Expected,
            qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                           .arg(Name)
                           .arg(Now.at(Name).x())
                           .arg(Now.at(Name).y())
                           .arg(Now.at(Name).width())
                           .arg(Now.at(Name).height())));
    }
    // The stand-in font grows with the scale; it may take a size or so less where the scaled
    // size's capitals would stand taller than the designed font's, or its text would not fit.
    const int Asked = qRound(FDesignedFont.pixelSize() * Scale);
    QVERIFY2(FForm->font().pixelSize() <= Asked
            && FForm->font().pixelSize() >= std::max(1, Asked * 3 / 4),
        qPrintable(QString::number(FForm->font().pixelSize())));
    QCOMPARE(FForm->BButExit->font().pixelSize(), FForm->font().pixelSize());
    QCOMPARE(FForm->PlotChart1->Scale(), Scale);
    // The chart scales its text itself, from the designed size: once, not twice.
    QCOMPARE(FForm->PlotChart1->TextFont().pixelSize(), qRound(FDesignedFont.pixelSize() * Scale));
    QCOMPARE(FForm->BButExit->iconSize(), FDesignedIconSize * Scale);
    // The harmonic names follow their sliders.
    const auto *Names = qobject_cast<THarmonicLabel *>(FForm->Label1);
    QVERIFY(Names);
    const QRect Slider = FForm->ScrollBar3->geometry();
    QCOMPARE(
        Names->ColumnCentres().value(2), Slider.x() + Slider.width() / 2.0 - FForm->Label1->x());
}

void TstWindowScale::growFillsTheWindowCentred_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QPoint>("Offset");
    // The content: the controls to 649x437 with their left and top margins (12, 10) again.
    QTest::newRow("twice the content") << QSize(1322, 894) << 2.0 << QPoint(0, 0);
    // Height bounds it: 1060 / 447; the width left over is shared on both sides.
    QTest::newRow("wide, centred across") << QSize(1900, 1060) << 1060.0 / 447 << QPoint(166, 0);
    // Width bounds it: 800 / 661.
    QTest::newRow("tall, centred down") << QSize(800, 900) << 800.0 / 661 << QPoint(0, 179);
    QTest::newRow("smaller keeps the design") << QSize(500, 400) << 1.0 << QPoint(0, 0);
}

// Grow with Window must take the largest factor that fits and put the content in the middle;
// below the design size it must leave the designed window and its scroll bars alone.
void TstWindowScale::growFillsTheWindowCentred()
{
    QFETCH(QSize, Size);
    QFETCH(double, Scale);
    QFETCH(QPoint, Offset);
    QAction *Grow = Command(QStringLiteral("GrowWithWindowCommand"));
    QVERIFY(Grow && Grow->isCheckable() && !Grow->isChecked());
    QCOMPARE(Grow->property("remembered").toBool(), true);
    Grow->trigger();
    ResizeTo(Size);
    const TWindowScale &Window = *FForm->WindowScale();
    QVERIFY2(qAbs(Window.Scale() - Scale) < 1e-9, qPrintable(QString::number(Window.Scale())));
    QCOMPARE(Window.Offset(), Offset);
    const QRect Chart = FDesigned.at(QStringLiteral("PlotChart1"));
    QCOMPARE(FForm->PlotChart1->geometry(), TWindowScale::ScaledRect(Chart, Scale, Offset));
    QCOMPARE(FForm->PlotChart1->Scale(), Scale);
    if (Scale > 1.0) {
        // The content's right and bottom margins equal the left and top ones, give or take a
        // pixel of rounding.
        const QRect Content
            = TWindowScale::ScaledRect(QRect(QPoint(), Window.ContentSize()), Scale, Offset);
        QVERIFY2(qAbs((Size.width() - 1 - Content.right()) - Content.left()) <= 1,
            qPrintable(QString::number(Content.left())));
        QVERIFY2(qAbs((Size.height() - 1 - Content.bottom()) - Content.top()) <= 1,
            qPrintable(QString::number(Content.top())));
        QVERIFY(FForm->ClientArea()->minimumSize().width() <= Size.width());
    } else {
        QCOMPARE(Geometries(), FDesigned);
        QCOMPARE(FForm->ClientArea()->minimumSize(), FDesignedMinimum);
    }
}

// Turning Grow off, or going back to hand scale 1, must give every control, the font and the
// chart exactly as designed, not a rounded copy of the grown ones.
void TstWindowScale::offGivesTheDesignedWindowBack()
{
    QAction *Grow = Command(QStringLiteral("GrowWithWindowCommand"));
    Grow->trigger();
    ResizeTo(QSize(1777, 1003));
    QVERIFY(FForm->WindowScale()->Scale() > 2.0);
    QVERIFY(FForm->font().pixelSize() > FDesignedFont.pixelSize());
    Grow->trigger();
    QVERIFY(!Grow->isChecked());
    QCOMPARE(Geometries(), FDesigned);
    QCOMPARE(FForm->font(), FDesignedFont);
    QCOMPARE(FForm->PlotChart1->font(), FDesignedFont);
    QCOMPARE(FForm->BButExit->iconSize(), FDesignedIconSize);
    QCOMPARE(FForm->PlotChart1->Scale(), 1.0);
    QCOMPARE(FForm->ClientArea()->minimumSize(), FDesignedMinimum);

    FForm->WindowScale()->SetHandScale(1.75);
    FForm->WindowScale()->ActualSize();
    QCOMPARE(Geometries(), FDesigned);
    QCOMPARE(FForm->font(), FDesignedFont);
    QCOMPARE(FForm->frameGeometry().size(), FForm->WindowScale()->DesignSize());
}

void TstWindowScale::handScaleSteps_data()
{
    QTest::addColumn<double>("From");
    QTest::addColumn<QString>("Command");
    QTest::addColumn<double>("To");
    QTest::newRow("larger from 1") << 1.0 << "ZoomInWindowCommand" << 1.25;
    QTest::newRow("smaller from 1") << 1.0 << "ZoomOutWindowCommand" << 0.75;
    QTest::newRow("larger from between steps") << 1.1 << "ZoomInWindowCommand" << 1.25;
    QTest::newRow("smaller from between steps") << 1.1 << "ZoomOutWindowCommand" << 1.0;
    QTest::newRow("larger stops at 400 %") << 4.0 << "ZoomInWindowCommand" << 4.0;
    QTest::newRow("smaller stops at 50 %") << 0.5 << "ZoomOutWindowCommand" << 0.5;
    QTest::newRow("actual size") << 2.5 << "ActualSizeCommand" << 1.0;
}

// The hand scale must step in quarters within 50 % .. 400 % and report every change, so that
// the settings can keep it.
void TstWindowScale::handScaleSteps()
{
    QFETCH(double, From);
    QFETCH(QString, Command);
    QFETCH(double, To);
    TWindowScale &Window = *FForm->WindowScale();
    Window.SetHandScale(From);
    QSignalSpy Changed(&Window, &TWindowScale::HandScaleChanged);
    QAction *Action = this->Command(Command);
    QVERIFY2(Action, qPrintable(Command));
    Action->trigger();
    QCOMPARE(Window.HandScale(), To);
    QCOMPARE(Window.Scale(), To);
    QCOMPARE(Changed.count(), From == To ? 0 : 1);
}

// The window must take the design size times the hand scale, and no more than the screen gives.
void TstWindowScale::handScaleResizesTheWindowWithinTheScreen()
{
    TWindowScale &Window = *FForm->WindowScale();
    Window.SetHandScale(1.5);
    // The design size is the outer one, frame included, as the stored layout gives it.
    QCOMPARE(FForm->frameGeometry().size(), Window.DesignSize() * 1.5);
    const QRect Available = FForm->screen()->availableGeometry();
    Window.SetHandScale(4.0);
    QCOMPARE(
        FForm->frameGeometry().size(), (Window.DesignSize() * 4.0).boundedTo(Available.size()));
    QVERIFY(Available.contains(FForm->frameGeometry()));
    // What does not fit scrolls, as the designed window does when made smaller.
    QCOMPARE(Window.Scale(), 4.0);
    QVERIFY(FForm->ClientArea()->minimumSize().width() > FForm->width());
}

// F11 must grow the content to the screen whatever Grow says, and Escape must leave full
// screen, and be free for others when not in full screen.
void TstWindowScale::fullScreenGrowsAndEscapeLeaves()
{
    QAction *Full = Command(QStringLiteral("FullScreenCommand"));
    QAction *Leave = FForm->CommandList()->Find(QStringLiteral("LeaveFullScreenCommand"));
    QVERIFY(Full && Leave);
    QVERIFY(Full->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    QVERIFY(!Leave->isEnabled());
    Full->trigger();
    QTRY_COMPARE(FForm->size(), FForm->screen()->geometry().size());
    QVERIFY(FForm->isFullScreen() && Full->isChecked() && Leave->isEnabled());
    QCOMPARE(FForm->WindowScale()->Scale(), 1080.0 / 447);
    Leave->trigger();
    QTRY_VERIFY(!FForm->isFullScreen());
    QVERIFY(!Full->isChecked() && !Leave->isEnabled());
    QTRY_COMPARE(FForm->WindowScale()->Scale(), 1.0);
    QCOMPARE(Geometries(), FDesigned);
}

void TstWindowScale::toolWindowsFollowTheScale_data()
{
    QTest::addColumn<QString>("Command");
    QTest::newRow("coefficients") << QStringLiteral("CoefficientsCommand");
    QTest::newRow("spectrum") << QStringLiteral("SpectrumCommand");
    QTest::newRow("help") << QStringLiteral("HelpCommand");
}

// A tool window must take the scale where there is room for it beside the chart, and at a
// scale that leaves no room it must still open off the chart, its text as large as fits.
void TstWindowScale::toolWindowsFollowTheScale()
{
    QFETCH(QString, Command);
    const auto Size = [](const QFont &Font) {
        return Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF();
    };
    const auto Opened = [&] {
        for (QWidget *Child : FForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (Child->isWindow() && Child->isVisible())
                return Child;
        return static_cast<QWidget *>(nullptr);
    };
    FForm->WindowScale()->SetHandScale(1.25);
    this->Command(Command)->trigger();
    QWidget *Tool = Opened();
    QVERIFY(Tool);
    const QFont Plain = QApplication::font(Tool);
    QVERIFY2(qAbs(Size(Tool->font()) - std::floor(1.25 * Size(Plain))) < 1e-9
            || qAbs(Size(Tool->font()) - 1.25 * Size(Plain)) < 1e-9,
        qPrintable(QString::number(Size(Tool->font()))));
    FForm->WindowScale()->SetHandScale(1.0);
    QCOMPARE(Tool->font(), Plain);
    Tool->hide();

    // Maximised and grown: the chart leaves the strips either side.
    FForm->showMaximized();
    this->Command(QStringLiteral("GrowWithWindowCommand"))->trigger();
    QTRY_VERIFY(FForm->WindowScale()->Scale() > 2.0);
    this->Command(Command)->trigger();
    QVERIFY(Size(Tool->font()) >= Size(Plain));
    const QRect Chart(FForm->PlotChart1->mapToGlobal(QPoint(0, 0)), FForm->PlotChart1->size());
    QVERIFY2(!Tool->frameGeometry().intersects(Chart),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(Tool->x())
                       .arg(Tool->y())
                       .arg(Tool->frameGeometry().width())
                       .arg(Tool->frameGeometry().height())));
}

void TstWindowScale::toolWindowPosition_data()
{
    QTest::addColumn<QRect>("Frame");
    QTest::addColumn<QRect>("Keep");
    QTest::addColumn<std::optional<QPoint>>("Expected");
    const QRect Chart(200, 100, 900, 800);
    QTest::newRow("room on the right") << QRect(100, 50, 663, 476) << QRect(110, 60, 441, 421)
                                       << std::optional<QPoint>(QPoint(771, 50));
    QTest::newRow("room on the left only") << QRect(1300, 60, 600, 476) << QRect(1310, 70, 441, 421)
                                           << std::optional<QPoint>(QPoint(992, 60));
    // A frame that fills the screen: the right edge, beside the chart inside it.
    QTest::newRow("filled screen, right edge")
        << QRect(0, 0, 1920, 1080) << Chart << std::optional<QPoint>(QPoint(1620, 100));
    QTest::newRow("filled screen, chart on the right") << QRect(
        0, 0, 1920, 1080) << QRect(900, 100, 1000, 900) << std::optional<QPoint>(QPoint(0, 100));
    QTest::newRow("chart fills the screen")
        << QRect(0, 0, 1920, 1080) << QRect(10, 10, 1900, 1060) << std::optional<QPoint>();
}

// A tool window must open beside the window where it can, and else never over the chart.
void TstWindowScale::toolWindowPosition()
{
    QFETCH(QRect, Frame);
    QFETCH(QRect, Keep);
    QFETCH(std::optional<QPoint>, Expected);
    const QSize Outer(300, 400);
    const QRect Available(0, 0, 1920, 1080);
    const std::optional<QPoint> Place = ToolWindowPosition(Outer, Frame, Keep, Available);
    QCOMPARE(Place, Expected);
    if (Place) {
        QVERIFY(Available.contains(QRect(*Place, Outer)));
        QVERIFY(!QRect(*Place, Outer).intersects(Keep));
    }
}

// The presentation style must reach the chart and every thumb, and off must leave the sliders
// pixel for pixel as they were.
void TstWindowScale::presentationStyleStrongThumbs()
{
    QAction *Style = Command(QStringLiteral("PresentationStyleCommand"));
    QVERIFY(Style && Style->isCheckable() && !Style->isChecked());
    QCOMPARE(Style->property("remembered").toBool(), true);
    TScrollBar *Slider = FForm->ScrollBar5;
    FForm->BButExit->setFocus();
    const QImage Before = Slider->grab().toImage();
    Style->trigger();
    QVERIFY(FForm->PlotChart1->Presentation());
    for (const TScrollBar *Each : FForm->findChildren<TScrollBar *>())
        QVERIFY2(Each->StrongThumb(), qPrintable(Each->objectName()));
    const QImage Strong = Slider->grab().toImage();
    // The thumb's middle is the strong colour, its edge the dark outline.
    const QRect Thumb = ThumbOf(Slider);
    const QColor Middle = Strong.pixelColor(Thumb.center());
    QVERIFY2(Middle.saturation() > 200 && Middle.value() > 150, qPrintable(Middle.name()));
    const QColor Edge = Strong.pixelColor(Thumb.left(), Thumb.center().y());
    QVERIFY2(Edge.value() < 60, qPrintable(Edge.name()));
    Style->trigger();
    QVERIFY(!FForm->PlotChart1->Presentation());
    QCOMPARE(Slider->grab().toImage(), Before);
}

void TstWindowScale::presentationFromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<bool>("On");
    QTest::newRow("plain") << QStringList() << false;
    QTest::newRow("presentation") << QStringList { QStringLiteral("--presentation") } << true;
    QTest::newRow("with a preset") << QStringList { QStringLiteral("--presentation"),
        QStringLiteral("--preset"), QStringLiteral("square") }
                                   << true;
}

// --presentation must start the window in the presentation style, and only it.
void TstWindowScale::presentationFromTheCommandLine()
{
    QFETCH(QStringList, Arguments);
    QFETCH(bool, On);
    TCommandLine Line;
    QCOMPARE(ParseCommandLine(QStringList { QStringLiteral("fourier-synthesis") } + Arguments,
                 QByteArray(), Line),
        std::nullopt);
    QCOMPARE(RunCommandLine(*FForm->Model(), *FForm->PlotChart1, FForm, Line), std::nullopt);
    QCOMPARE(Command(QStringLiteral("PresentationStyleCommand"))->isChecked(), On);
    QCOMPARE(FForm->PlotChart1->Presentation(), On);
    QCOMPARE(FForm->ScrollBar16->StrongThumb(), On);
}

QTEST_MAIN(TstWindowScale)
#include "tst_windowscale.moc"
