/*
 * Builds the main window anew for each test and drives it as a user would, with keys, mouse,
 * button clicks, resizing and commands, then compares what comes out: geometry, slider values,
 * hints, accessibility texts, reports and drawing calls. Most drawing checks go through FSink,
 * which records the calls a redraw makes, so one input can be shown to cause one redraw of 516
 * calls; two tests build a second window on a real chart instead. The order matters: main must
 * create the TApplication first, and a window has to be exposed or active before focus, mouse or
 * frame geometry mean anything.
 */
#include "Application.h"
#include "CommandList.h"
#include "Fourier.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "Presets.h"
#include "SpectrumView.h"
#include "SpectrumWindow.h"
#include "ScrollBar.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// The one text expected in three places: main passes it to TApplication, the window shows it as
// its title, and exception reports carry it as their caption.
const QString Title = QStringLiteral("Fourier Synthesis by Inverse FFT");

// The tab order of the window, as Tab walks it.
const QStringList TabOrder = { "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5",
    "ScrollBar6", "ScrollBar7", "ScrollBar8", "ScrollBar9", "ScrollBar10", "ScrollBar11",
    "ScrollBar12", "ScrollBar13", "ScrollBar14", "ScrollBar15", "ScrollBar16", "BButReset",
    "BButSquare", "BButSaw", "BButExit", "BButHalfSine", "BButTriangle" };

// One call of the exception reporter. The tests collect these in a list, so that the number of
// reports can be checked as well as their texts.
struct TReport
{
    QString Caption;
    QString Message;
};

// Throws from every event it receives, as a faulty event handler would.
class TThrowingObject : public QObject
{
public:
    // Takes the callable by value and moves it in, so the object keeps its own copy and does not
    // depend on the caller's lambda staying alive.
    explicit TThrowingObject(std::function<void()> Thrower)
        : FThrower(std::move(Thrower))
    { }
    // Does not look at the type of the event: whatever is delivered runs the callable.
    bool event(QEvent *) override
    {
        FThrower();
        // Reached only when the callable returns normally. It would make sendEvent return true,
        // which eventExceptionIsReported tells apart from a reported exception, where it expects
        // false.
        return true;
    }

private:
    std::function<void()> FThrower;
};

// Every accessible object below Root, Root included.
QList<QAccessibleInterface *> AccessibleTree(QAccessibleInterface *Root)
{
    // Breadth first: the list is both the result and the queue of nodes still to visit. The loops
    // use indices and read the size again on each round because append may move the elements,
    // which would invalidate iterators. A null child is skipped, so the result holds no null
    // pointer as long as Root is not null.
    QList<QAccessibleInterface *> Result { Root };
    for (qsizetype Next = 0; Next < Result.size(); ++Next)
        for (int Index = 0; Index < Result[Next]->childCount(); ++Index)
            if (QAccessibleInterface *Child = Result[Next]->child(Index))
                Result.append(Child);
    return Result;
}

} // namespace

// The private base supplies FForm, FSink and the helpers that show the window. Qt Test runs init
// and cleanup around each data row, not just around each function, so no row sees the sliders or
// recorded calls of another.
class TstMainWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A control misplaced, misnamed, mis-captioned or out of the tab order fails here.
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void windowSettings();
    // A window partly off the screen's free area moves the least distance onto it.
    void windowFitsOnScreen_data();
    void windowFitsOnScreen();
    // A chart setting that did not reach its write accessor keeps the chart's default.
    void chartSettings_data();
    void chartSettings();
    void focusStartsOnFirstSliderAndTabWalksTheOrder();
    // An OnChange connected too early would draw while the window is built.
    void nothingDrawnAtStart();
    // Wrong steps, reversed Home/End or an unfocusable slider show here; each is one cycle.
    void sliderInputRunsOneCycle_data();
    void sliderInputRunsOneCycle();
    void draggingTheThumbRedrawsBeforeRelease();
    void laterCyclesKeepTheZoom();
    void buttonKeysPressTheButton_data();
    void buttonKeysPressTheButton();
    void closingEndsTheLoopWithZero_data();
    void closingEndsTheLoopWithZero();
    void smallWindowScrollsToItsControls();
    // A throwing handler must reach the reporter and leave the window working.
    void handlerExceptionIsReportedAndProgramGoesOn();
    // The message box shows a text a user can read, also for std::bad_alloc.
    void eventExceptionIsReported_data();
    void eventExceptionIsReported();
    // A screen reader announces the top-level window with its title, not a nameless filler.
    void windowIsAnAccessibleWindow();
    // A slider's description says what it does to the curve instead of repeating its name.
    void sliderDescriptionSaysWhatItControls_data();
    void sliderDescriptionSaysWhatItControls();
    void sliderHintFollowsValue_data();
    void sliderHintFollowsValue();

    // Only some commands had a name and none a desktop's standard key; the menu key was no
    // command of the list, so the help window needed a fixed row for it.
    void commandHasItsNameAndKeys_data();
    void commandHasItsNameAndKeys();
    void submenuCommandsAreFoundAndListed();
    void helpListsTheHiddenCommandsFromTheList();
    // The help window reported role "filler" and its table had no name.
    void helpWindowIsAnAccessibleDialog();
    // The Spectrum window would edit nothing or not follow the focus. Its place beside the window
    // is the Coefficients window's rule, tested there.
    void spectrumWindowOpensBesideAndFollowsTheFocus();

private:
};

void TstMainWindow::init()
{
    BuildWindow();
}

// Runs after failed tests too, since a failing QVERIFY or QCOMPARE merely returns from the test
// function.
void TstMainWindow::cleanup()
{
    DestroyWindow();
    // The reporters set by the tests capture a local list by reference. That list is gone once the
    // test function returns, so the reporter has to be taken out here before a later exception
    // could write to it. The cast relies on main having created a TApplication.
    static_cast<TApplication *>(qApp)->SetExceptionReporter({});
}

void TstMainWindow::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Class");
    QTest::addColumn<QRect>("Geometry");
    QTest::addColumn<QString>("Caption");

    // The gaps alternate between 23 and 24 pixels, so the left edges are listed instead of
    // computed from one step.
    const int Lefts[] = { 12, 35, 59, 82, 106, 129, 153, 176 };
    // The sliders stand in two rows of eight that share their left edges. ScrollBar12, for
    // example, has index (12 - 1) % 8 = 3, so left 82, and lies in the lower row at top 170.
    for (int Number = 1; Number <= 16; ++Number) {
        const QString Name = QStringLiteral("ScrollBar%1").arg(Number);
        QTest::newRow(qPrintable(Name))
            << Name << "TScrollBar"
            << QRect(Lefts[(Number - 1) % 8], Number <= 8 ? 10 : 170, 13, 121) << QString();
    }
    // The runs of spaces are uneven and part of the expected text; they place the names under the
    // slider columns.
    QTest::newRow("Label1") << "Label1"
                            << "THarmonicLabel" << QRect(12, 144, 181, 16)
                            << "x0    x1    x2   x3   x4    x5   x6    x7";
    QTest::newRow("BButReset") << "BButReset"
                               << "QPushButton" << QRect(104, 392, 89, 28) << "Reset";
    QTest::newRow("BButSquare") << "BButSquare"
                                << "QPushButton" << QRect(12, 312, 89, 28) << "Square";
    QTest::newRow("BButSaw") << "BButSaw"
                             << "QPushButton" << QRect(12, 344, 89, 28) << "Saw Tooth";
    QTest::newRow("BButExit") << "BButExit"
                              << "QPushButton" << QRect(12, 392, 89, 28) << "Exit";
    QTest::newRow("BButHalfSine") << "BButHalfSine"
                                  << "QPushButton" << QRect(104, 312, 89, 28) << "Half Sine";
    QTest::newRow("BButTriangle") << "BButTriangle"
                                  << "QPushButton" << QRect(104, 344, 89, 28) << "Triangle";
    // Right edge 208 + 441 = 649 and bottom edge 16 + 421 = 437. smallWindowScrollsToItsControls
    // uses these two sums, so a change of this rectangle has to be made there too.
    QTest::newRow("PlotChart1") << "PlotChart1"
                                << "TPlotChart" << QRect(208, 16, 441, 421) << QString();
}

void TstMainWindow::controlsAsLaidOut()
{
    QFETCH(QString, Name);
    QFETCH(QString, Class);
    QFETCH(QRect, Geometry);
    QFETCH(QString, Caption);

    // Found by object name, so a misnamed control fails here with the name it should have had.
    auto *Control = FForm->findChild<QWidget *>(Name);
    QVERIFY2(Control, qPrintable(Name));
    // Compares the name of the object's own class, so a plain QScrollBar in place of a TScrollBar
    // fails although it would pass a cast.
    QCOMPARE(QString::fromLatin1(Control->metaObject()->className()), Class);
    // Geometry is relative to the parent, so the next comparison means something only if the
    // parent is the client area.
    QCOMPARE(Control->parentWidget(), FForm->ClientArea());
    QCOMPARE(Control->geometry(), Geometry);

    // The casts pick the checks that suit the kind of control. For the chart none of them applies
    // and its empty Caption goes unused.
    if (auto *Button = qobject_cast<QPushButton *>(Control))
        QCOMPARE(Button->text(), Caption);
    if (auto *Label = qobject_cast<QLabel *>(Control)) {
        QCOMPARE(Label->text(), Caption);
        QVERIFY(!Label->wordWrap());
    }
    if (auto *Slider = qobject_cast<QScrollBar *>(Control)) {
        QCOMPARE(Slider->orientation(), Qt::Vertical);
        QCOMPARE(Slider->minimum(), -100);
        QCOMPARE(Slider->maximum(), 100);
        QCOMPARE(Slider->value(), 0);
        QCOMPARE(Slider->singleStep(), 1);
        // A page is as small as a single step, which is why sliderInputRunsOneCycle expects
        // PageDown to move by 1 as Down does.
        QCOMPARE(Slider->pageStep(), 1);
        // With tracking on, the value changes while the thumb is still held;
        // draggingTheThumbRedrawsBeforeRelease depends on it.
        QVERIFY(Slider->hasTracking());
    }

    // Its place in the focus chain among the controls Tab stops at.
    QStringList Chain;
    // The focus chain is a ring that also holds widgets Tab passes over, so it is walked from the
    // form until it comes back there, keeping the enabled ones with the TabFocus bit.
    for (QWidget *W = FForm->nextInFocusChain(); W != FForm; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) && W->isEnabled())
            Chain << W->objectName();
    // BButReset, for example, has to be at index 16, behind the sixteen sliders; an extra tab stop
    // before it would shift it. Label1 and PlotChart1 are not in TabOrder, so both sides give -1,
    // and the check then says that Tab does not stop at them.
    QCOMPARE(Chain.indexOf(Name), TabOrder.indexOf(Name));
}

void TstMainWindow::windowSettings()
{
    QVERIFY(ShowExposed());
    QCOMPARE(FForm->windowTitle(), Title);
    // The offscreen screen is 800 pixels wide: the window keeps its size and moves left.
    const QRect Available = FForm->screen()->availableGeometry();
    // Retried, because a window system may apply position and frame some time after the window is
    // exposed.
    QTRY_COMPARE(FForm->frameGeometry(), FitOnScreen(QRect(278, 181, 663, 476), Available));
    QVERIFY(Available.contains(FForm->frameGeometry()));
    QVERIFY(FForm->isWindow());

    // QFont gives -1 here for a font set in points, so this also checks that the size was set in
    // pixels.
    QCOMPARE(FForm->font().pixelSize(), 13);
    // QFontInfo describes the font really used, not the one asked for, so a family that is missing
    // and replaced by another fails here.
    QCOMPARE(QFontInfo(FForm->Label1->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(FForm->ClientArea()->palette().color(QPalette::Window), ColorToQColor(clWindow));
    QCOMPARE(FForm->Label1->palette().color(QPalette::WindowText), ColorToQColor(clWindowText));

    // An icon without an image yields a null pixmap, so this finds a resource that did not load.
    QVERIFY(!FForm->windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!FForm->BButExit->icon().isNull());
    QCOMPARE(FForm->BButExit->iconSize(), QSize(21, 21));

    // As a child of the form it is deleted with it.
    QCOMPARE(FForm->FastFourier1->parent(), FForm);
    // The expected value is cast to the getter's type because QCOMPARE wants both sides of the
    // same type.
    QCOMPARE(FForm->FastFourier1->SpectrumSize(), std::int16_t(256));
    QCOMPARE(FForm->FastFourier1->WeightingWindow(), fwTriangle);
}

void TstMainWindow::windowFitsOnScreen_data()
{
    QTest::addColumn<QRect>("Available");
    QTest::addColumn<QRect>("Placed");

    // Right edge 278 + 663 = 941 and bottom edge 181 + 476 = 657; the rows below are measured
    // against these. The test function passes the same rectangle, written out again, so both must
    // change together.
    const QRect Frame(278, 181, 663, 476);
    QTest::newRow("fits: unchanged") << QRect(0, 0, 1280, 1024) << Frame;
    // The limit case: the frame's edges coincide with those of the free area, which still counts
    // as fitting.
    QTest::newRow("fits exactly at the bottom right") << QRect(0, 0, 941, 657) << Frame;
    // 800 - 663 = 137 is the rightmost left edge that fits. The top stays at 181, because 657 is
    // within 800.
    QTest::newRow("past the right edge: moved left") << QRect(0, 0, 800, 800)
                                                      << QRect(137, 181, 663, 476);
    // 600 - 476 = 124, while the left edge stays.
    QTest::newRow("past the bottom: moved up") << QRect(0, 0, 1280, 600)
                                               << QRect(278, 124, 663, 476);
    // The free area begins at 200, so the top goes from 181 to 200; the bottom is then 676, well
    // within 1024.
    QTest::newRow("panel above: moved down") << QRect(0, 200, 1280, 824)
                                             << QRect(278, 200, 663, 476);
    // This area ends at x = 0, so the left edge becomes 0 - 663 = -663. Negative coordinates are
    // ordinary positions here, not errors.
    QTest::newRow("second screen on the left") << QRect(-1280, 0, 1280, 1024)
                                               << QRect(-663, 181, 663, 476);
    // Too small in both directions: the frame takes over the area's position and size.
    QTest::newRow("ratio 3 on 1280 x 1024: top left, cut to the screen")
        << QRect(0, 0, 426, 341) << QRect(0, 0, 426, 341);
    // Width 663 does not fit in 640 and is cut, with the left edge at 0. Height 476 fits in 512
    // and is kept, so the top moves up to 512 - 476 = 36.
    QTest::newRow("ratio 2: cut in width only") << QRect(0, 0, 640, 512)
                                                << QRect(0, 36, 640, 476);
}

void TstMainWindow::windowFitsOnScreen()
{
    QFETCH(QRect, Available);
    QFETCH(QRect, Placed);
    QCOMPARE(FitOnScreen(QRect(278, 181, 663, 476), Available), Placed);
}

void TstMainWindow::chartSettings_data()
{
    QTest::addColumn<QString>("Property");
    QTest::addColumn<QString>("Expected"); // as QVariant::toString() gives it

    // Enumerations are written as the names of their values, colours as decimal numbers and
    // booleans as true or false. One text column can thus hold settings of different types.
    const QList<QPair<const char *, QString>> Settings = {
        { "RangeLoX", "0" },
        { "RangeHiX", "512" },
        { "RangeLoY", "-5" },
        { "RangeHiY", "5" },
        { "GridStyle", "gsDotLines" },
        { "GridDx", "100" },
        { "GridDy", "1" },
        { "GridColor", QString::number(clSilver) },
        { "DecPlaceX", "0" },
        { "DecPlaceY", "1" },
        { "XLabelType", "ftNum" },
        { "YLabelType", "ftNum" },
        { "LogScaleX", "false" },
        { "LogScaleY", "false" },
        { "ShortTicksX", "true" },
        { "ShortTicksY", "true" },
        { "ShadowStyle", "ssFlying" },
        { "ShadowWidth", "10" },
        { "ShadowColor", QString::number(clGray) },
        { "ShadowBakColor", QString::number(clBtnFace) },
        { "TextBkStyle", "tbClear" },
        { "TextBkColor", QString::number(clWhite) },
        { "TextFontStyle", "0" },
        { "MouseAction", "maZoomDrag" },
        { "MouseCursorFixed", "false" },
        { "AutoRedraw", "true" },
        { "BackGroundFill", "bfStretch" },
        { "ClassDefault", "0" },
        { "LineWidth", "1" },
        { "ChartColor", QString::number(clWhite) },
        { "ScaleColor", QString::number(clBlack) },
        { "WindColor", QString::number(clSilver) },
        { "LRim", "50" },
        { "RRim", "10" },
        { "TRim", "16" },
        { "BRim", "32" },
        { "Caption", "" },
        { "IdAbscissa", "" },
        { "IdOrdinate", "" },
    };
    // The property's name doubles as the row's name, so a failure says which setting is wrong.
    for (const auto &Setting : Settings)
        QTest::newRow(Setting.first) << QString::fromLatin1(Setting.first) << Setting.second;
}

void TstMainWindow::chartSettings()
{
    QFETCH(QString, Property);
    QFETCH(QString, Expected);

    // Read by name through Qt's property system, so one function serves the whole table.
    const QVariant Value = FForm->PlotChart1->property(qPrintable(Property));
    // An unknown property gives an invalid QVariant, whose text is empty. Without this check the
    // rows that expect an empty text, such as Caption, would pass for a property that does not
    // exist.
    QVERIFY2(Value.isValid(), qPrintable(Property));
    QCOMPARE(Value.toString(), Expected);
}

void TstMainWindow::focusStartsOnFirstSliderAndTabWalksTheOrder()
{
    // Keyboard focus needs an active window; in one that is merely visible, focusWidget() may be
    // null.
    QVERIFY(ShowActive());
    QCOMPARE(QApplication::focusWidget(), FForm->ScrollBar1);

    QStringList Forward;
    // Each key goes to the widget that has the focus at that moment, and the name is noted after
    // the move. The list therefore begins with the second stop and, after 22 presses, ends with
    // the first.
    for (int Step = 0; Step < TabOrder.size(); ++Step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Forward << QApplication::focusWidget()->objectName();
    }
    // The order turned by one place: ScrollBar2 up to BButTriangle, then ScrollBar1.
    QCOMPARE(Forward, TabOrder.mid(1) << TabOrder.first());

    QStringList Backward;
    for (int Step = 0; Step < TabOrder.size(); ++Step) {
        // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier. The forward walk
        // ended on ScrollBar1, so the first step back wraps round to BButTriangle and the names
        // come out in plain reverse order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        Backward << QApplication::focusWidget()->objectName();
    }
    QStringList Reversed(TabOrder.rbegin(), TabOrder.rend());
    QCOMPARE(Backward, Reversed);
}

void TstMainWindow::nothingDrawnAtStart()
{
    // Were any OnChange connected while the layout loads, a flag left set would let it draw.
    delete FForm;
    // Cleared once the old window is gone, so that just the construction of the next one is
    // recorded. The sink outlives the form and is handed to the new one.
    FSink->Calls.clear();
    // Drawing is switched on beforehand; were it off, a handler connected too early would stay
    // silent and the test would pass for the wrong reason.
    SetPlotEnabled(true);
    // Stored in FForm again, so that cleanup destroys the new window and does not touch the
    // deleted one.
    FForm = new TForm1(nullptr, FSink);
    QVERIFY(FSink->Calls.empty());
    QVERIFY(PlotEnabled());

    // A second window without the recording sink, to see that the real chart is empty too once the
    // window has been shown.
    TForm1 Real;
    Real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Real));
    QCOMPARE(Real.PlotChart1->ItemCount(), 0);
    for (const char *Name : { "ScrollBar1", "ScrollBar8", "ScrollBar9", "ScrollBar16" })
        QCOMPARE(Real.findChild<QScrollBar *>(Name)->value(), 0);
}

void TstMainWindow::sliderInputRunsOneCycle_data()
{
    QTest::addColumn<int>("Key"); // Qt::Key_unknown: a mouse click at Where instead
    QTest::addColumn<QPoint>("Where");
    QTest::addColumn<int>("Expected");

    // Fills the Where column in the key rows, which do not read it.
    const QPoint NoPoint;
    // A vertical scroll bar has its minimum at the top, so Down raises the value and Up lowers it.
    QTest::newRow("Down") << int(Qt::Key_Down) << NoPoint << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << NoPoint << -1;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << NoPoint << 1;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << NoPoint << -1;
    QTest::newRow("Home: top, Min") << int(Qt::Key_Home) << NoPoint << -100;
    QTest::newRow("End: bottom, Max") << int(Qt::Key_End) << NoPoint << 100;
    // The slider is 13 wide and 121 high: x = 6 is the middle, y = 116 lies in the arrow at the
    // bottom and y = 4 in the one at the top.
    QTest::newRow("click bottom arrow") << int(Qt::Key_unknown) << QPoint(6, 116) << 1;
    QTest::newRow("click top arrow") << int(Qt::Key_unknown) << QPoint(6, 4) << -1;
}

void TstMainWindow::sliderInputRunsOneCycle()
{
    QFETCH(int, Key);
    QFETCH(QPoint, Where);
    QFETCH(int, Expected);

    QVERIFY(ShowActive());
    // Any slider but the first shows that the focus really has to get there before the key works.
    TScrollBar *Slider = FForm->ScrollBar5;
    if (Key == Qt::Key_unknown) {
        QTest::mouseClick(Slider, Qt::LeftButton, Qt::NoModifier, Where);
        // A click must also give the slider the focus, so that keys can go on from there.
        QCOMPARE(QApplication::focusWidget(), Slider);
    } else {
        // Four Tabs lead from ScrollBar1 to ScrollBar5. Setting the focus directly would hide a
        // slider that Tab cannot reach.
        QTest::keyClick(FForm->ScrollBar1, Qt::Key_Tab);
        QTest::keyClick(FForm->ScrollBar2, Qt::Key_Tab);
        QTest::keyClick(FForm->ScrollBar3, Qt::Key_Tab);
        QTest::keyClick(FForm->ScrollBar4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Slider);
        QTest::keyClick(Slider, Qt::Key(Key));
    }

    QCOMPARE(Slider->value(), Expected);
    // One whole cycle. A handler connected twice would record 1032 calls and two shows. The count
    // holds because the test starts with an empty record.
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
    // ScrollBar5 is the real part of x4: at x = 1 the cosine starts at its coefficient.
    QVERIFY(std::abs(FSink->Curve().front() - Expected / 100.0) <= 1e-12);
}

void TstMainWindow::draggingTheThumbRedrawsBeforeRelease()
{
    QVERIFY(ShowExposed());
    TScrollBar *Slider = FForm->ScrollBar2;
    // Asked for after the window is exposed, when the slider has its final size.
    const QRect Thumb = ThumbOf(Slider);

    QTest::mousePress(Slider, Qt::LeftButton, Qt::NoModifier, Thumb.center());
    // Five small moves down, to 2, 4, 6, 8 and 10 pixels, give the slider several chances to
    // redraw; at least two redraws are demanded below.
    for (int Dy = 2; Dy <= 10; Dy += 2)
        QTest::mouseMove(Slider, Thumb.center() + QPoint(0, Dy));
    // Taken before the release. Afterwards, a slider that redraws just once on letting go could no
    // longer be told from one that follows the thumb.
    const int ShowsWhileHeld = FSink->Count(TRecordingPlotSink::ckShow);
    const int ValueWhileHeld = Slider->value();
    QTest::mouseRelease(Slider, Qt::LeftButton, Qt::NoModifier, Thumb.center() + QPoint(0, 10));

    // Only the sign is checked, since the distance in pixels for one step depends on the style's
    // thumb and groove.
    QVERIFY2(ValueWhileHeld > 0, qPrintable(QString::number(ValueWhileHeld)));
    QVERIFY2(ShowsWhileHeld >= 2, qPrintable(QString::number(ShowsWhileHeld)));
    // The button was released where the last move ended, so the last curve still belongs to the
    // value read while it was held. A value of 12, say, must start the curve at 0.12.
    QVERIFY(std::abs(FSink->Curve().front() - ValueWhileHeld / 100.0) <= 1e-12);
}

void TstMainWindow::laterCyclesKeepTheZoom()
{
    // The ranges belong to the chart itself, so this needs a window that draws on it and not into
    // the recording sink.
    TForm1 Real;
    Real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Real));
    TPlotChart *Chart = Real.PlotChart1;
    // As a drag over the plot area leaves them.
    Chart->SetRangeLoX(100);
    // The four limits differ from the defaults of 0 to 512 and -5 to 5, so a reset to these would
    // be noticed.
    Chart->SetRangeHiX(200);
    Chart->SetRangeLoY(-0.5);
    Chart->SetRangeHiY(1.5);

    // Two cycles by two routes: a single slider's change, then a preset that sets several sliders.
    Real.ScrollBar2->setValue(100);
    Real.BButSquare->click();

    // The items of one curve. Had the second cycle added to the first instead of replacing it,
    // there would be 1026.
    QCOMPARE(Chart->ItemCount(), 513);
    QCOMPARE(Chart->RangeLoX(), 100.0);
    QCOMPARE(Chart->RangeHiX(), 200.0);
    QCOMPARE(Chart->RangeLoY(), -0.5);
    QCOMPARE(Chart->RangeHiY(), 1.5);
}

void TstMainWindow::buttonKeysPressTheButton_data()
{
    QTest::addColumn<int>("Key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    // Return and the keypad's Enter are different key codes in Qt, so each needs its own row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TstMainWindow::buttonKeysPressTheButton()
{
    QFETCH(int, Key);

    QVERIFY(ShowActive());
    FForm->BButSquare->setFocus();
    // keyClick sends press and release; a button pressed with Space fires on the release.
    QTest::keyClick(FForm->BButSquare, Qt::Key(Key));

    QCOMPARE(FForm->ScrollBar2->value(), 100);
    // The preset sets several sliders, yet one show is expected: they change silently and a single
    // cycle follows.
    QCOMPARE(FSink->Count(TRecordingPlotSink::ckShow), 1);
}

void TstMainWindow::closingEndsTheLoopWithZero_data()
{
    QTest::addColumn<bool>("ByExitButton");
    QTest::newRow("close box") << false;
    QTest::newRow("Exit button") << true;
}

void TstMainWindow::closingEndsTheLoopWithZero()
{
    QFETCH(bool, ByExitButton);

    // The window has to be shown first, as windowHandle() is null until the native window exists.
    QVERIFY(ShowExposed());
    // Queued, so that it runs once exec() below has started the loop. Closing the window before
    // that would leave exec() waiting for an end that has already passed.
    QTimer::singleShot(0, FForm, [this, ByExitButton] {
        if (ByExitButton)
            QTest::mouseClick(FForm->BButExit, Qt::LeftButton);
        else
            FForm->windowHandle()->close(); // what the window manager's close request does
    });
    // Should the window refuse, the loop would run on: end it with a failure code instead.
    QTimer Watchdog;
    // Lives on the stack: when the loop ends in time, the timer goes with the function and cannot
    // end a later test's loop.
    Watchdog.setSingleShot(true);
    connect(&Watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    Watchdog.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!FForm->isVisible());
}

void TstMainWindow::smallWindowScrollsToItsControls()
{
    // Set before the window is shown, so that it opens too small for its contents.
    FForm->resize(300, 200);
    QVERIFY(ShowExposed());
    QCOMPARE(FForm->size(), QSize(300, 200));
    QVERIFY(FForm->horizontalScrollBar()->isVisible());
    QVERIFY(FForm->verticalScrollBar()->isVisible());
    // The chart's right edge (649) and bottom edge (437) are the far ends of the scroll range.
    QCOMPARE(FForm->horizontalScrollBar()->maximum(), 649 - FForm->viewport()->width());
    // The range is what does not fit: content size less viewport size. The viewport's own size is
    // used and not 300 x 200, because the scroll bars take up part of the window.
    QCOMPARE(FForm->verticalScrollBar()->maximum(), 437 - FForm->viewport()->height());
    // Controls keep their places inside the scrolled area.
    QCOMPARE(FForm->PlotChart1->geometry(), QRect(208, 16, 441, 421));

    // Larger than the 649 x 437 the controls need, so both bars have to go. The layout may follow
    // the resize a little later, hence the retry.
    FForm->resize(700, 500);
    QTRY_VERIFY(!FForm->horizontalScrollBar()->isVisible());
    QVERIFY(!FForm->verticalScrollBar()->isVisible());
}

void TstMainWindow::handlerExceptionIsReportedAndProgramGoesOn()
{
    QList<TReport> Reports;
    static_cast<TApplication *>(qApp)->SetExceptionReporter(
        [&Reports](const QString &Caption, const QString &Message) {
            Reports.append({ Caption, Message });
        });
    // From here on a cycle fails in the sink, and this text has to come back as the report's
    // message.
    FSink->DrawToFailure = "chart failed";

    // The report is already there when setValue returns, since the slider's signal calls the
    // handler directly.
    FForm->ScrollBar3->setValue(40);
    QCOMPARE(Reports.size(), 1);
    QCOMPARE(Reports[0].Caption, Title);
    QCOMPARE(Reports[0].Message, QStringLiteral("chart failed"));

    // A preset's final cycle fails the same way; its batch of slider changes stays silent.
    FForm->BButSquare->click();
    // One more report, not one per slider the preset moves.
    QCOMPARE(Reports.size(), 2);
    // The flag that keeps the batch silent must be on again even though the cycle threw; left off,
    // later slider moves would draw nothing.
    QVERIFY(PlotEnabled());

    FSink->DrawToFailure = nullptr;
    // Drops what the failed cycles recorded, so that the count below covers just the next one.
    FSink->Calls.clear();
    // A new value, because a slider emits no signal when it is set to the value it already has.
    FForm->ScrollBar3->setValue(41);
    QCOMPARE(Reports.size(), 2);
    QCOMPARE(FSink->Calls.size(), std::size_t(516));
}

void TstMainWindow::eventExceptionIsReported_data()
{
    QTest::addColumn<bool>("FromHandler"); // through Guarded, else from event delivery
    QTest::addColumn<bool>("OutOfMemory");
    QTest::addColumn<QString>("Message");

    QTest::newRow("event: runtime_error") << false << false << "event handler failed";
    // The what() of std::bad_alloc is of no use to a user, so a fixed sentence is expected in its
    // place, by either route.
    QTest::newRow("event: bad_alloc") << false << true << "Not enough memory.";
    QTest::newRow("handler: runtime_error") << true << false << "event handler failed";
    QTest::newRow("handler: bad_alloc") << true << true << "Not enough memory.";
}

void TstMainWindow::eventExceptionIsReported()
{
    QFETCH(bool, FromHandler);
    QFETCH(bool, OutOfMemory);
    QFETCH(QString, Message);

    QList<TReport> Reports;
    // The lambda refers to the local Reports, so it must not be used beyond this function; cleanup
    // removes it.
    static_cast<TApplication *>(qApp)->SetExceptionReporter(
        [&Reports](const QString &Caption, const QString &Message) {
            Reports.append({ Caption, Message });
        });
    // Captures the flag by value, so copies of the lambda stay valid wherever they are stored.
    const auto Throw = [OutOfMemory] {
        if (OutOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("event handler failed");
    };
    if (FromHandler) {
        // Guarded has to catch the exception itself; if it let it through, the test function would
        // be left here.
        Guarded(Throw);
    } else {
        TThrowingObject Target(Throw);
        QEvent Event(QEvent::User);
        // sendEvent runs the handler before it returns, so the event can live on the stack. False
        // means that the exception was caught on the way and the event counts as not handled.
        QCOMPARE(QCoreApplication::sendEvent(&Target, &Event), false);
    }
    // Exactly one: a report made both where the exception arose and further out would show up as
    // two.
    QCOMPARE(Reports.size(), 1);
    QCOMPARE(Reports[0].Caption, Title);
    QCOMPARE(Reports[0].Message, Message);
}

void TstMainWindow::windowIsAnAccessibleWindow()
{
    QVERIFY(ShowExposed());
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(FForm);
    QVERIFY(Window);
    QCOMPARE(Window->role(), QAccessible::Window);
    QCOMPARE(Window->text(QAccessible::Name), Title);

    // Its controls stay reachable below it.
    QStringList Names;
    // Gathers the names of sliders and buttons at whatever depth they lie, so the check does not
    // depend on the containers in between.
    for (QAccessibleInterface *Node : AccessibleTree(Window))
        if (Node->role() == QAccessible::ScrollBar || Node->role() == QAccessible::Button)
            Names << Node->text(QAccessible::Name);
    // One slider and one button stand for the rest; on failure the message lists the names that
    // were found.
    QVERIFY2(Names.contains(QStringLiteral("x3 real part")), qPrintable(Names.join(", ")));
    QVERIFY2(Names.contains(QStringLiteral("Saw Tooth")), qPrintable(Names.join(", ")));
    // A control is no window.
    QVERIFY(QAccessible::queryAccessibleInterface(FForm->ClientArea())->role()
        != QAccessible::Window);
}

void TstMainWindow::sliderDescriptionSaysWhatItControls_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Description");

    // ScrollBar1 to 8 are the real parts of x0 to x7, ScrollBar9 to 16 the imaginary parts.
    // ScrollBar12 is thus the imaginary part of x3, since 12 - 9 = 3.
    QTest::newRow("x0 real") << "ScrollBar1" << "constant term";
    QTest::newRow("x1 real") << "ScrollBar2" << "cosine amplitude of harmonic 1";
    QTest::newRow("x3 real") << "ScrollBar4" << "cosine amplitude of harmonic 3";
    QTest::newRow("x7 real") << "ScrollBar8" << "cosine amplitude of harmonic 7";
    // The sine of harmonic 0 is zero everywhere, so this slider cannot change the curve.
    QTest::newRow("x0 imaginary") << "ScrollBar9" << "no effect on the drawing";
    QTest::newRow("x3 imaginary") << "ScrollBar12" << "sine amplitude of harmonic 3";
    QTest::newRow("x7 imaginary") << "ScrollBar16" << "sine amplitude of harmonic 7";
}

void TstMainWindow::sliderDescriptionSaysWhatItControls()
{
    QFETCH(QString, Name);
    QFETCH(QString, Description);

    auto *Slider = FForm->findChild<QScrollBar *>(Name);
    QVERIFY(Slider);
    // Moves sliders off zero first: the description must stay the same whatever the positions are.
    FForm->BButSquare->click();
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(Slider);
    QVERIFY(Accessible);
    QCOMPARE(Accessible->role(), QAccessible::ScrollBar);
    QCOMPARE(Accessible->text(QAccessible::Description), Description);
    // The name says which coefficient; the position is the slider's value, as Qt reports it.
    auto *Hinted = qobject_cast<TScrollBar *>(Slider);
    QVERIFY(Hinted);
    // Ties the visible hint to the accessible name, so the two cannot come to call one slider by
    // different names.
    QVERIFY(Hinted->PositionHint().startsWith(Accessible->text(QAccessible::Name) + ": "));
}

void TstMainWindow::sliderHintFollowsValue_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Value");
    QTest::addColumn<QString>("Hint");

    // The hint has to be right from the start; setting 0 on a new slider changes nothing and so
    // emits no signal.
    QTest::newRow("untouched") << "ScrollBar1" << 0 << "x0 real part: 0";
    QTest::newRow("x3 real") << "ScrollBar4" << -33 << "x3 real part: -33";
    QTest::newRow("x7 real") << "ScrollBar8" << 7 << "x7 real part: 7";
    QTest::newRow("x0 imaginary") << "ScrollBar9" << -100 << "x0 imaginary part: -100";
    QTest::newRow("x1 imaginary") << "ScrollBar10" << 100 << "x1 imaginary part: 100";
    QTest::newRow("x7 imaginary") << "ScrollBar16" << 5 << "x7 imaginary part: 5";
}

void TstMainWindow::sliderHintFollowsValue()
{
    QFETCH(QString, Name);
    QFETCH(int, Value);
    QFETCH(QString, Hint);

    auto *Slider = FForm->findChild<TScrollBar *>(Name);
    QVERIFY(Slider);
    Slider->setValue(Value);
    QCOMPARE(Slider->PositionHint(), Hint);
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(Slider);
    // The hint must equal name, colon and value as a screen reader gets them, so that both kinds
    // of user are told the same.
    QCOMPARE(Accessible->text(QAccessible::Name) + QStringLiteral(": ")
            + Accessible->text(QAccessible::Value),
        Hint);
}

void TstMainWindow::commandHasItsNameAndKeys_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QList<QKeySequence>>("Keys"); // today's, the first as the menu shows it
    QTest::addColumn<int>("Standard"); // a QKeySequence::StandardKey, or -1 for none
    QTest::addColumn<bool>("InMenu");
    const auto Ctrl = [](Qt::Key Key) { return QKeySequence(Qt::CTRL | Key); };

    QTest::newRow("coefficients") << "CoefficientsCommand" << QList { Ctrl(Qt::Key_K) } << -1
                                  << true;
    QTest::newRow("spectrum") << "SpectrumCommand" << QList { Ctrl(Qt::Key_M) } << -1
                                  << true;
    QTest::newRow("undo") << "UndoCommand" << QList { Ctrl(Qt::Key_Z) } << int(QKeySequence::Undo)
                          << true;
    // The order counts: the menu shows the first key, so Ctrl+Shift+Z has to come before Ctrl+Y.
    QTest::newRow("redo") << "RedoCommand"
                          << QList { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 Ctrl(Qt::Key_Y) }
                          << int(QKeySequence::Redo) << true;
    QTest::newRow("open") << "OpenSetupCommand" << QList { Ctrl(Qt::Key_O) }
                          << int(QKeySequence::Open) << true;
    QTest::newRow("save") << "SaveSetupCommand" << QList { Ctrl(Qt::Key_S) }
                          << int(QKeySequence::Save) << true;
    QTest::newRow("copy") << "CopyImageCommand" << QList { Ctrl(Qt::Key_C) }
                          << int(QKeySequence::Copy) << true;
    QTest::newRow("export") << "ExportCommand" << QList { Ctrl(Qt::Key_E) } << -1 << true;
    QTest::newRow("print") << "PrintCommand" << QList { Ctrl(Qt::Key_P) }
                           << int(QKeySequence::Print) << true;
    QTest::newRow("build up") << "BuildUpCommand" << QList { QKeySequence(Qt::Key_B) } << -1
                              << true;
    // The bracket keys work without a menu entry, so these commands are expected in the hidden
    // list.
    QTest::newRow("one term fewer") << "TermsFewerCommand"
                                    << QList { QKeySequence(Qt::Key_BracketLeft) } << -1 << false;
    QTest::newRow("one term more") << "TermsMoreCommand"
                                   << QList { QKeySequence(Qt::Key_BracketRight) } << -1 << false;
    // With no keys given, this row checks the command's presence and its place in the menu.
    QTest::newRow("show formula") << "ShowFormulaCommand" << QList<QKeySequence> {} << -1 << true;
    QTest::newRow("copy formula") << "CopyFormulaCommand"
                                  << QList { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) }
                                  << -1 << true;
    QTest::newRow("menu key") << "ContextMenuCommand"
                              << QList { QKeySequence(Qt::SHIFT | Qt::Key_F10),
                                     QKeySequence(Qt::Key_Menu) }
                              << -1 << false;
}

void TstMainWindow::commandHasItsNameAndKeys()
{
    QFETCH(QString, Name);
    QFETCH(QList<QKeySequence>, Keys);
    QFETCH(int, Standard);
    QFETCH(bool, InMenu);
    const TCommandList &List = *FForm->CommandList();
    QAction *Command = List.Find(Name);
    QVERIFY(Command);
    // A command of this table is in the menu or in the hidden list, not in both.
    QCOMPARE(List.Menu().contains(Command), InMenu);
    QCOMPARE(List.Hidden().contains(Command), !InMenu);
    // A QAction's shortcut works only while the action belongs to a widget; without this the key
    // would do nothing in the window.
    QVERIFY(FForm->actions().contains(Command));
    const QList<QKeySequence> Shortcuts = Command->shortcuts();
    // Compares just the leading keys. The platform's own keys for the same command may follow them
    // and differ from system to system.
    QCOMPARE(Shortcuts.mid(0, Keys.size()), Keys);
    // Asks Qt for the keys of the platform the test runs on, so more of them may be required than
    // the table lists.
    if (Standard >= 0)
        for (const QKeySequence &Key :
            QKeySequence::keyBindings(QKeySequence::StandardKey(Standard)))
            QVERIFY2(Shortcuts.contains(Key), qPrintable(Key.toString()));
    // No key twice, which Qt would take for an ambiguous shortcut.
    for (const QKeySequence &Key : Shortcuts)
        QCOMPARE(Shortcuts.count(Key), 1);
}

// The commands of the Terms and Target submenus, which a test or a later feature finds by name
// and the help window lists.
void TstMainWindow::submenuCommandsAreFoundAndListed()
{
    const TCommandList &List = *FForm->CommandList();
    QStringList Names { QStringLiteral("TermsAllCommand") };
    // Stops at x6, because a sum up to x7 is the full one, which TermsAllCommand stands for.
    for (int UpTo = 0; UpTo <= 6; ++UpTo)
        Names << QStringLiteral("TermsUpTo%1Command").arg(UpTo);
    Names << QStringLiteral("TargetNoneCommand") << QStringLiteral("TargetSquareCommand")
          << QStringLiteral("TargetSawCommand") << QStringLiteral("TargetHalfSineCommand")
          << QStringLiteral("TargetTriangleCommand");
    for (const QString &Name : Names) {
        QAction *Command = List.Find(Name);
        QVERIFY2(Command, qPrintable(Name));
        QVERIFY(List.All().contains(Command));
        // Commands of a submenu are in neither list, so All() holds more than Menu() and Hidden()
        // together.
        QVERIFY(!List.Menu().contains(Command) && !List.Hidden().contains(Command));
        QVERIFY(FForm->actions().contains(Command));
    }
    for (const char *Menu : { "TermsMenu", "TargetMenu" }) {
        // The entry that opens a submenu is part of the menu but not a command: were it in All(),
        // the help window would list it as one.
        QAction *Holder = List.Find(QLatin1String(Menu));
        QVERIFY(Holder && List.Menu().contains(Holder));
        QVERIFY(!List.All().contains(Holder));
    }
    QCOMPARE(List.Find(QStringLiteral("TermsUpTo3Command"))->text(), QStringLiteral("Up to x3"));
    // The state at the start: the full sum and no target curve.
    QVERIFY(List.Find(QStringLiteral("TermsAllCommand"))->isChecked());
    QVERIFY(List.Find(QStringLiteral("TargetNoneCommand"))->isChecked());
}

void TstMainWindow::helpListsTheHiddenCommandsFromTheList()
{
    // Has the form as its parent but lives on the stack. It is destroyed first, at the end of this
    // function, and so is not deleted a second time with the form.
    TKeyboardHelp Help(FForm);
    Help.SetCommands(FForm->CommandList()->All());
    const QStringList Rows = Help.Rows();
    const QString All = Rows.join(QLatin1Char('\n'));
    // A row is the keys joined by commas, a tab and the description. On failure the message shows
    // all rows.
    QVERIFY2(
        Rows.contains(QStringLiteral("Shift+F10, Menu\tOpen the chart's menu")), qPrintable(All));
    QVERIFY2(Rows.contains(QStringLiteral("Ctrl+O\tOpen Setup...")), qPrintable(All));
    // Each key is listed once, by its command: no fixed row for a key of the list.
    QCOMPARE(All.count(QLatin1String("Shift+F10")), 1);
    for (QAction *Command : FForm->CommandList()->All())
        for (const QKeySequence &Key : Command->shortcuts()) {
            // The native text is what the help window shows; the portable form could differ on
            // some platforms.
            const QString Text = Key.toString(QKeySequence::NativeText);
            // The key has to be a complete item of the comma list before the tab: B matches a row
            // that starts with B and a tab, but not one with Ctrl+B. Escaping is needed for keys
            // such as [ and for the plus sign.
            QCOMPARE(Rows.filter(QRegularExpression(QStringLiteral("^(.*, )?%1(, .*)?\t")
                                                        .arg(QRegularExpression::escape(Text))))
                         .size(),
                1);
        }
    QVERIFY2(Rows.contains(QStringLiteral("0\tFocused slider to 0")), qPrintable(All));
}

void TstMainWindow::spectrumWindowOpensBesideAndFollowsTheFocus()
{
    QVERIFY(ShowActive());
    FForm->BButSquare->click();
    // The window is created on first use, so the pointer is null until the command has run.
    QVERIFY(!FForm->SpectrumWindow());
    FForm->CommandList()->Find(QStringLiteral("SpectrumCommand"))->trigger();
    TSpectrumWindow *Spectrum = FForm->SpectrumWindow();
    QVERIFY(Spectrum && Spectrum->isVisible());

    FForm->ScrollBar12->setFocus();
    // ScrollBar12 is the imaginary part of x3; the highlight goes by harmonic, whichever of its
    // two sliders has the focus.
    QCOMPARE(Spectrum->View()->Highlighted(), 3);
    FForm->BButSaw->setFocus();
    // With the focus on a button no harmonic is meant, which -1 stands for.
    QCOMPARE(Spectrum->View()->Highlighted(), -1);
    FForm->CommandList()->Find(QStringLiteral("TermsUpTo3Command"))->trigger();
    QCOMPARE(Spectrum->View()->TermsInSum(), 3);
    FForm->CommandList()->Find(QStringLiteral("TermsAllCommand"))->trigger();
    // The highest harmonic in the sum, 7, and not the number of terms.
    QCOMPARE(Spectrum->View()->TermsInSum(), 7);

    // A stem's edit is one undo step through the model, as the Coefficients window's.
    Spectrum->View()->setFocus();
    QTest::keyClick(Spectrum->View(), Qt::Key_Tab);
    // Tab selects a stem and Up changes it; without a selection the key would have nothing to
    // edit.
    QTest::keyClick(Spectrum->View(), Qt::Key_Up);
    QVERIFY(FForm->Positions() != Presets[prSquare]);
    QVERIFY(FForm->UndoStack()->canUndo());
    FForm->UndoStack()->undo();
    // One undo leads back exactly to the preset clicked at the start, so the edit was a step of
    // its own and not merged with the preset's.
    QCOMPARE(FForm->Positions(), Presets[prSquare]);
}


void TstMainWindow::helpWindowIsAnAccessibleDialog()
{
    TKeyboardHelp Help(FForm);
    Help.SetCommands(FForm->CommandList()->All());
    Help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Help));
    // The help must not block the main window, so that a reader can try the keys while it is open.
    QVERIFY(!Help.isModal());
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(&Help);
    QVERIFY(Window);
    QCOMPARE(Window->role(), QAccessible::Dialog);
    QCOMPARE(Window->text(QAccessible::Name), QStringLiteral("Keyboard and Mouse"));
    auto *Table = Help.findChild<QTableWidget *>();
    QAccessibleInterface *TableInterface = QAccessible::queryAccessibleInterface(Table);
    QCOMPARE(TableInterface->role(), QAccessible::Table);
    // Any name will do; without one a screen reader announces an unnamed table.
    QVERIFY(!TableInterface->text(QAccessible::Name).isEmpty());
    // Escape still closes it.
    QTest::keyClick(Table, Qt::Key_Escape);
    // The key was sent to the table and has to pass on to the dialog, as it would for a user whose
    // focus is in the table.
    QTRY_VERIFY(!Help.isVisible());
}

// Written out in place of QTEST_MAIN, because the tests cast qApp to TApplication and need its
// handling of exceptions.
int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, Title);
    // Fonts are computed for 96 dots per inch whatever the screen reports, which keeps text sizes
    // the same from machine to machine.
    Application.setAttribute(Qt::AA_Use96Dpi, true);
    TstMainWindow Test;
    // Returns the number of failed tests, so the process ends with 0 only if none failed.
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_mainwindow.moc"
