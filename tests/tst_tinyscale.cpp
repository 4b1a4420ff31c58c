/*
 * Paints the main window and single widgets at a scale of 0.01 and fails if Qt logs a warning
 * about a painter. main sets the scale before the application exists, init puts a message handler
 * in place that gathers such warnings in a shared list, the tests paint by showing, repainting and
 * grabbing and then expect the list to be empty, and cleanup takes the handler out again.
 */
#include "Application.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "ScrollBar.h"
#include "umainfrm.h"

#include <QPushButton>
#include <QTest>

// At a tiny scale factor (QT_SCALE_FACTOR=0.01) a slider or a small chart covers no device pixel.
// The fault this catches: a painter opened on an empty pixmap or device, which Qt answers with a
// warning per paint ("QPainter::begin: Paint device returned engine == 0") and nothing drawn.
namespace {

// A message handler is a plain function without an object, so what it shares with the tests lives
// here.
QStringList PainterWarnings;
QtMessageHandler PreviousHandler = nullptr;

void CollectPainterWarnings(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    if (Text.contains(QLatin1String("QPainter")) || Text.contains(QLatin1String("paintEngine")))
        PainterWarnings << Text;
    // Each message is handed on, so QTest still logs it. The pointer is null until init has run,
    // so the handler must not be installed elsewhere.
    PreviousHandler(Type, Context, Text);
}

} // namespace

class TstTinyScale : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowInUse();
    void smallWidgets_data();
    void smallWidgets();
};

void TstTinyScale::init()
{
    // After QTest's own handler, which it installs when the tests start.
    PainterWarnings.clear();
    PreviousHandler = qInstallMessageHandler(CollectPainterWarnings);
}

void TstTinyScale::cleanup()
{
    // Without this the next init would get the collector back as its own predecessor, and the
    // first message would call it without end.
    qInstallMessageHandler(PreviousHandler);
}

void TstTinyScale::windowInUse()
{
    // Proves that the scale took effect; at a normal scale the test would pass without testing
    // anything.
    QVERIFY(qApp->devicePixelRatio() < 0.1
        || QGuiApplication::primaryScreen()->devicePixelRatio() < 0.1);
    TForm1 Form;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // Square comes again after Reset, so the painting below has a curve other than zero.
    for (QPushButton *Button : { Form.BButSquare, Form.BButSaw, Form.BButHalfSine,
             Form.BButTriangle, Form.BButReset, Form.BButSquare })
        Button->click();
    Form.ScrollBar2->setFocus();
    for (int Step = 0; Step < 5; ++Step)
        QTest::keyClick(Form.ScrollBar2, Qt::Key_Up);
    Form.PlotChart1->Zoom(TPlotRanges { 100, 200, -1, 1 });
    QCoreApplication::processEvents();
    Form.grab();
    Form.PlotChart1->grab();
    for (TScrollBar *Slider : Form.findChildren<TScrollBar *>())
        Slider->grab();
    QCoreApplication::processEvents();
    QVERIFY2(PainterWarnings.isEmpty(), qPrintable(PainterWarnings.join(QLatin1Char('\n'))));
}

void TstTinyScale::smallWidgets_data()
{
    QTest::addColumn<bool>("Chart");
    QTest::addColumn<QSize>("Size");

    // At 0.01 this slider is 0.13 by 1.21 device pixels and the 40 x 40 chart 0.4 by 0.4; the
    // window's chart still covers about 4 by 4.
    QTest::newRow("slider as on the window") << false << QSize(13, 121);
    QTest::newRow("slider of no size") << false << QSize(0, 0);
    QTest::newRow("chart of 40 x 40") << true << QSize(40, 40);
    QTest::newRow("chart as on the window") << true << QSize(441, 421);
}

void TstTinyScale::smallWidgets()
{
    QFETCH(bool, Chart);
    QFETCH(QSize, Size);

    QWidget Window;
    Window.resize(500, 500);
    // The window owns the widget and deletes it. The casts give both branches one type, which the
    // conditional needs.
    QWidget *Widget = Chart ? static_cast<QWidget *>(new TPlotChart(&Window))
                            : static_cast<QWidget *>(new TScrollBar(&Window));
    Widget->setGeometry(QRect(QPoint(5, 5), Size));
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Widget->setFocus();
    Widget->repaint();
    Widget->grab();
    QCoreApplication::processEvents();
    QVERIFY2(PainterWarnings.isEmpty(), qPrintable(PainterWarnings.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    // Qt reads the variable while the application is being made, so it has to be set first.
    qputenv("QT_SCALE_FACTOR", "0.01");
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    TstTinyScale Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_tinyscale.moc"
