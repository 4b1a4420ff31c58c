#include "ScrollBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <climits>

// TScrollBar repaints only the rows its thumb leaves and enters, and names itself with its
// position for the tooltip and assistive technology. The faults this catches: a thumb left
// behind on the screen, a stale or cut-off hint.
class TstScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // What the screen shows after each change must equal a fresh paint of the slider.
    void screenMatchesFreshPaint_data();
    void screenMatchesFreshPaint();
    // Apart from its focus frame the slider looks as the style draws a scroll bar.
    void wholePaintMatchesTheStyle_data();
    void wholePaintMatchesTheStyle();
    // Sliders of one window share the look last drawn; one that looks otherwise gets its own.
    void sharedLookMatchesTheStyle_data();
    void sharedLookMatchesTheStyle();
    void hintFollowsPosition_data();
    void hintFollowsPosition();
    void noHintWithoutPrefix();

private:
    QImage OnScreen() const
    {
        QCoreApplication::processEvents();
        return FWindow->screen()
            ->grabWindow(
                FWindow->winId(), FSlider->x(), FSlider->y(), FSlider->width(), FSlider->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Fresh() const { return FSlider->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The tooltip shown when the pointer rests on the slider; empty if none.
    QString ToolTip() const
    {
        const QPoint Pos = FSlider->rect().center();
        QHelpEvent Event(QEvent::ToolTip, Pos, FSlider->mapToGlobal(Pos));
        QApplication::sendEvent(FSlider, &Event);
        const QString Text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return Text;
    }

    QWidget *FWindow = nullptr;
    TScrollBar *FSlider = nullptr;
};

void TstScrollBar::init()
{
    // As on the main window: 13 x 121, -100..100, steps of 1.
    FWindow = new QWidget;
    FWindow->resize(60, 150);
    FSlider = new TScrollBar(FWindow);
    FSlider->setGeometry(12, 10, 13, 121);
    FSlider->setRange(-100, 100);
    FSlider->setSingleStep(1);
    FSlider->setPageStep(1);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
}

void TstScrollBar::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    FSlider = nullptr;
}

void TstScrollBar::screenMatchesFreshPaint_data()
{
    QTest::addColumn<QList<int>>("Positions");
    QTest::addColumn<bool>("Focused");

    QList<int> Down;
    for (int P = -100; P <= 100; ++P)
        Down << P;
    QList<int> Up(Down.rbegin(), Down.rend());
    QTest::newRow("single steps down from the top") << Down << false;
    QTest::newRow("single steps up from the bottom") << Up << false;
    QTest::newRow("single steps with the focus frame") << Down << true;
    QTest::newRow("jumps") << QList<int> { 0, 60, -60, 1, 100, -100, 37, -1 } << false;
    QTest::newRow("into and out of the ends") << QList<int> { -99, -100, -99, 99, 100, 99 } << true;
}

void TstScrollBar::screenMatchesFreshPaint()
{
    QFETCH(QList<int>, Positions);
    QFETCH(bool, Focused);

    if (Focused) {
        FWindow->activateWindow();
        FSlider->setFocus();
        QTRY_VERIFY(FSlider->hasFocus());
    }
    for (int Position : Positions) {
        FSlider->setValue(Position);
        const QImage Screen = OnScreen();
        QVERIFY2(Screen == Fresh(), qPrintable(QStringLiteral("at position %1").arg(Position)));
    }
}

void TstScrollBar::wholePaintMatchesTheStyle_data()
{
    QTest::addColumn<QList<int>>("Positions");
    QTest::addColumn<bool>("Enabled");
    QTest::addColumn<QColor>("Window");

    // Several positions in turn, then the first again.
    const QList<int> Many { 0, 10, 20, 30, 40, 50, 0 };
    QTest::newRow("middle") << QList<int> { 0 } << true << QColor();
    QTest::newRow("top and bottom") << QList<int> { -100, 100 } << true << QColor();
    QTest::newRow("several looks in turn") << Many << true << QColor();
    QTest::newRow("disabled") << QList<int> { 0, 33 } << false << QColor();
    QTest::newRow("another palette") << QList<int> { 0, -20 } << true << QColor(Qt::darkCyan);
}

void TstScrollBar::wholePaintMatchesTheStyle()
{
    QFETCH(QList<int>, Positions);
    QFETCH(bool, Enabled);
    QFETCH(QColor, Window);

    // The same slider as a plain QScrollBar, which draws with the style every time.
    QScrollBar Plain(Qt::Vertical, FWindow);
    Plain.setGeometry(40, 10, 13, 121);
    Plain.setRange(-100, 100);
    Plain.setPageStep(1);
    Plain.show();
    if (Window.isValid()) {
        QPalette Palette = FWindow->palette();
        Palette.setColor(QPalette::Window, Window);
        Palette.setColor(QPalette::Button, Window);
        FWindow->setPalette(Palette);
    }
    // The focus frame is the slider's own addition.
    FSlider->setFocusPolicy(Qt::NoFocus);
    FSlider->clearFocus();
    FSlider->setEnabled(Enabled);
    Plain.setEnabled(Enabled);
    for (int Round = 0; Round < 2; ++Round)
        for (int Position : Positions) {
            FSlider->setValue(Position);
            Plain.setValue(Position);
            QVERIFY2(Fresh() == Plain.grab().toImage().convertToFormat(QImage::Format_RGB32),
                qPrintable(QStringLiteral("at position %1").arg(Position)));
        }
}

void TstScrollBar::sharedLookMatchesTheStyle_data()
{
    QTest::addColumn<int>("First");
    QTest::addColumn<int>("Second");
    QTest::addColumn<bool>("SecondEnabled");
    QTest::addColumn<QColor>("SecondWindow");

    QTest::newRow("the same look") << 0 << 0 << true << QColor();
    QTest::newRow("another position") << 0 << 40 << true << QColor();
    QTest::newRow("at an end") << 0 << 100 << true << QColor();
    QTest::newRow("disabled") << 20 << 20 << false << QColor();
    QTest::newRow("its own palette") << -30 << -30 << true << QColor(Qt::darkCyan);
}

void TstScrollBar::sharedLookMatchesTheStyle()
{
    QFETCH(int, First);
    QFETCH(int, Second);
    QFETCH(bool, SecondEnabled);
    QFETCH(QColor, SecondWindow);

    TScrollBar Other(FWindow);
    Other.setGeometry(30, 10, 13, 121);
    Other.setRange(-100, 100);
    Other.setPageStep(1);
    Other.show();
    QScrollBar Plain(Qt::Vertical, FWindow);
    Plain.setGeometry(45, 10, 13, 121);
    Plain.setRange(-100, 100);
    Plain.setPageStep(1);
    Plain.show();
    if (SecondWindow.isValid()) {
        QPalette Palette = Other.palette();
        Palette.setColor(QPalette::Window, SecondWindow);
        Palette.setColor(QPalette::Button, SecondWindow);
        Other.setPalette(Palette);
    }
    FSlider->setFocusPolicy(Qt::NoFocus);
    FSlider->clearFocus();
    Other.setFocusPolicy(Qt::NoFocus);
    FSlider->setValue(First);
    Other.setValue(Second);
    Other.setEnabled(SecondEnabled);
    const auto PlainAs = [&Plain](const TScrollBar &Slider) {
        Plain.setPalette(Slider.palette());
        Plain.setEnabled(Slider.isEnabled());
        Plain.setValue(Slider.value());
        return Plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Each paint follows the other's, so each finds the other's look kept.
    for (int Round = 0; Round < 2; ++Round) {
        QVERIFY2(
            Fresh() == PlainAs(*FSlider), qPrintable(QStringLiteral("first, round %1").arg(Round)));
        QVERIFY2(Other.grab().toImage().convertToFormat(QImage::Format_RGB32) == PlainAs(Other),
            qPrintable(QStringLiteral("second, round %1").arg(Round)));
    }
}

void TstScrollBar::hintFollowsPosition_data()
{
    QTest::addColumn<int>("Position");
    QTest::addColumn<QString>("Value");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("negative") << -33 << "-33";
    QTest::newRow("top") << -100 << "-100";
    QTest::newRow("bottom") << 100 << "100";
    QTest::newRow("int min") << INT_MIN << "-2147483648";
    QTest::newRow("int max") << INT_MAX << "2147483647";
}

// The tooltip reads the name and the position; assistive technology gets the name and the value
// apart, and reads them together as "x2 real part: -33".
void TstScrollBar::hintFollowsPosition()
{
    QFETCH(int, Position);
    QFETCH(QString, Value);

    FSlider->setRange(INT_MIN, INT_MAX);
    FSlider->SetPositionHint(QStringLiteral("x2 real part: "));
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(FSlider);
    QVERIFY(Accessible && Accessible->valueInterface());
    for (int Step = 0; Step < 3; ++Step) {
        FSlider->setValue(Position == 0 ? Step + 1 : 0);
        FSlider->setValue(Position);
        QCOMPARE(ToolTip(), QStringLiteral("x2 real part: ") + Value);
        QCOMPARE(FSlider->PositionHint(), QStringLiteral("x2 real part: ") + Value);
        QCOMPARE(Accessible->text(QAccessible::Name), QStringLiteral("x2 real part"));
        QCOMPARE(Accessible->text(QAccessible::Value), Value);
        QCOMPARE(Accessible->valueInterface()->currentValue().toInt(), Position);
        QCOMPARE(Accessible->role(), QAccessible::ScrollBar);
    }
}

void TstScrollBar::noHintWithoutPrefix()
{
    FSlider->setValue(5);
    QCOMPARE(ToolTip(), QString());
    QCOMPARE(FSlider->PositionHint(), QString());
    QCOMPARE(FSlider->accessibleName(), QString());
}

QTEST_MAIN(TstScrollBar)
#include "tst_scrollbar.moc"
