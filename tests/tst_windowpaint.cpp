#include "Application.h"
#include "Fourier.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "ScrollBar.h"
#include "umainfrm.h"

#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// A change repaints only what it changes: the rows of a slider's thumb, the part of the chart
// where the old and the new curve lie, and the chart draws its one-pixel curve into the window's
// image itself. The fault this catches: a thumb or a curve left behind, or drawn in the wrong
// place, on the screen; a fresh rendering of the window (grab) would hide it.
class TstWindowPaint : public QObject
{
    Q_OBJECT

public:
    enum TAction { acStepsDown, acSweep, acPresets, acBeyondRange, acZoom, acResize };
    Q_ENUM(TAction)

private slots:
    void init();
    void cleanup();

    void screenMatchesFreshPaint_data();
    void screenMatchesFreshPaint();
    void chartDescribesTheCurve();

private:
    // What the window shows, and a fresh rendering of it, after pending repaints.
    QImage OnScreen() const
    {
        QCoreApplication::processEvents();
        return FForm->screen()->grabWindow(FForm->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    QImage Fresh() const { return FForm->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int CurvePixels() const;
    void Press(Qt::Key Key, int Times);
    void Perform(TAction Action);

    TForm1 *FForm = nullptr;
};

void TstWindowPaint::init()
{
    FForm = new TForm1;
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    FForm->BButSquare->click();
    FForm->ScrollBar2->setFocus();
    QTRY_VERIFY(FForm->ScrollBar2->hasFocus());
}

void TstWindowPaint::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

int TstWindowPaint::CurvePixels() const
{
    const QImage Image = OnScreen();
    const QRect Area = FForm->PlotChart1->PlotArea().translated(
        FForm->PlotChart1->mapTo(FForm, QPoint(0, 0)));
    const QRgb Navy = qRgb(0, 0, 0x80);
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            Count += Image.valid(X, Y) && Image.pixel(X, Y) == Navy;
    return Count;
}

void TstWindowPaint::Press(Qt::Key Key, int Times)
{
    for (int I = 0; I < Times; ++I) {
        QTest::keyClick(FForm->ScrollBar2, Key);
        const QImage Screen = OnScreen();
        QVERIFY2(Screen == Fresh(),
            qPrintable(QStringLiteral("ScrollBar2 at %1").arg(FForm->ScrollBar2->value())));
    }
}

void TstWindowPaint::Perform(TAction Action)
{
    switch (Action) {
    case acStepsDown:
        // From +100 down: the thumb moves by a pixel every few steps, the curve each step.
        Press(Qt::Key_Up, 40);
        break;
    case acSweep:
        for (int Position = -100; Position <= 100; Position += 9) {
            FForm->ScrollBar2->setValue(Position);
            QCOMPARE(OnScreen(), Fresh());
        }
        break;
    case acPresets:
        for (QPushButton *Button : { FForm->BButSaw, FForm->BButHalfSine, FForm->BButTriangle,
                 FForm->BButReset, FForm->BButSquare }) {
            Button->click();
            QVERIFY2(OnScreen() == Fresh(), qPrintable(Button->text()));
        }
        break;
    case acBeyondRange:
        // y = 8 at x = 1 and 257: the curve is cut at the frame.
        for (TScrollBar *Slider : { FForm->ScrollBar1, FForm->ScrollBar3, FForm->ScrollBar4,
                 FForm->ScrollBar5, FForm->ScrollBar6, FForm->ScrollBar7, FForm->ScrollBar8 })
            Slider->setValue(100);
        QCOMPARE(OnScreen(), Fresh());
        Press(Qt::Key_Up, 5);
        break;
    case acZoom: {
        TPlotChart *Chart = FForm->PlotChart1;
        const QRect Area = Chart->PlotArea();
        QTest::mousePress(Chart, Qt::LeftButton, {}, Area.topLeft() + QPoint(60, 40));
        QTest::mouseMove(Chart, Area.center());
        QTest::mouseRelease(Chart, Qt::LeftButton, {}, Area.center());
        QCOMPARE(OnScreen(), Fresh());
        FForm->ScrollBar2->setFocus();
        Press(Qt::Key_Up, 10);
        break;
    }
    case acResize:
        // Smaller than the controls: the client area scrolls, the chart sits elsewhere.
        FForm->resize(400, 300);
        // The scroll bars appear over more than one round of events.
        QTRY_COMPARE(OnScreen(), Fresh());
        FForm->ScrollBar2->setFocus();
        Press(Qt::Key_Up, 10);
        break;
    }
}

void TstWindowPaint::screenMatchesFreshPaint_data()
{
    QTest::addColumn<TAction>("Action");

    QTest::newRow("slider steps") << acStepsDown;
    QTest::newRow("slider jumps through its range") << acSweep;
    QTest::newRow("every preset") << acPresets;
    QTest::newRow("curve beyond the y range") << acBeyondRange;
    QTest::newRow("zoomed chart") << acZoom;
    QTest::newRow("window smaller than its controls") << acResize;
}

void TstWindowPaint::screenMatchesFreshPaint()
{
    QFETCH(TAction, Action);

    QVERIFY2(CurvePixels() > 300, "the Square curve is on the screen");
    QCOMPARE(OnScreen(), Fresh());
    Perform(Action);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(CurvePixels() > 0);
}

// What a screen reader hears of the chart after a preset: the ranges, and the curve's highest and
// lowest samples where they are, as the transform left them.
void TstWindowPaint::chartDescribesTheCurve()
{
    FForm->BButTriangle->click();
    int High = 1;
    int Low = 1;
    for (int I = 1; I <= 512; ++I) {
        const double Y = FForm->FastFourier1->GetRealPart(std::int16_t((I - 1) % 256 + 1));
        High = Y > FForm->FastFourier1->GetRealPart(std::int16_t((High - 1) % 256 + 1)) ? I : High;
        Low = Y < FForm->FastFourier1->GetRealPart(std::int16_t((Low - 1) % 256 + 1)) ? I : Low;
    }
    const auto Sample = [&](int I) {
        return QString::number(
            FForm->FastFourier1->GetRealPart(std::int16_t((I - 1) % 256 + 1)), 'f', 2);
    };
    QAccessibleInterface *Chart = QAccessible::queryAccessibleInterface(FForm->PlotChart1);
    QVERIFY(Chart);
    QCOMPARE(Chart->text(QAccessible::Name), QStringLiteral("Chart, x 0 to 512, y -5.0 to 5.0"));
    QTRY_COMPARE(Chart->text(QAccessible::Description),
        QStringLiteral("Curve over x 0 to 512: maximum %1 at x %2, minimum %3 at x %4.")
            .arg(Sample(High))
            .arg(High)
            .arg(Sample(Low))
            .arg(Low));
}

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    TstWindowPaint Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_windowpaint.moc"
