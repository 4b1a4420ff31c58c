// The window's text at the device pixel ratio this run gets (QT_SCALE_FACTOR) and, with
// FS_TEST_HIDE_FONT set and FONTCONFIG_FILE naming a font set without it, on a machine lacking
// MS Sans Serif. CTest runs this program in each of those settings.

#include "Application.h"
#include "HarmonicLabel.h"
#include "umainfrm.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Title = QStringLiteral("Fourier Synthesis by Inverse FFT");
const QString ShippedFamily = QStringLiteral("MS Sans Serif");

// Darker than this counts as the ink of black text, antialiased or not.
constexpr int InkGray = 128;
// The names are further apart than this, in logical pixels; a name's own glyphs are closer.
constexpr int NameGap = 4;
// How far a name's ink centre may lie from its slider's centre, in logical pixels.
constexpr double CentreTolerance = 2.0;

bool FontHidden()
{
    return !qEnvironmentVariableIsEmpty("FS_TEST_HIDE_FONT");
}

bool IsInk(QRgb Pixel)
{
    return qGray(Pixel) < InkGray;
}

// Bounding box of the ink inside Area of Image; empty when there is none.
QRect InkBox(const QImage &Image, const QRect &Area)
{
    QRect Box;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (IsInk(Image.pixel(X, Y)))
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

// Text as a caption shows it in Font, one device pixel per logical pixel: its ink box.
QRect ReferenceInk(const QString &Text, const QFont &Font)
{
    QImage Image(200, 60, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        Painter.drawText(QRect(0, 0, 200, 60), Qt::AlignCenter, Text);
    }
    return InkBox(Image, Image.rect());
}

// What stderr received while Action ran.
QString CaptureStderr(const std::function<void()> &Action)
{
    QTemporaryFile File;
    if (!File.open())
        return QStringLiteral("(cannot capture stderr)");
    std::fflush(stderr);
    const int Saved = dup(STDERR_FILENO);
    dup2(File.handle(), STDERR_FILENO);
    Action();
    std::fflush(stderr);
    dup2(Saved, STDERR_FILENO);
    close(Saved);
    File.seek(0);
    return QString::fromUtf8(File.readAll());
}

} // namespace

class TstWindowText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Today's font at ratio 1; a bitmap strike at another ratio draws tiny spread letters, and a
    // missing font must give way to a scalable one.
    void fontSuitsTheRatio();
    // A name off its slider, lost past the label's edge or run into its neighbour fails here.
    void namesCentredUnderTheirSliders();
    // A caption cut by its button, or drawn at the wrong size for the ratio.
    void captionsFitAndScale_data();
    void captionsFitAndScale();
    void windowOnTheScreen();
    // Dragged to a screen of another ratio, the window's text follows it there.
    void fontFollowsTheScreen();
    // Without the font the user learns which one is missing and where to get it.
    void missingFontNamedOnce();

private:
    QImage ClientImage() const;

    TForm1 *FForm = nullptr;
    QString FFirstStderr;
};

void TstWindowText::initTestCase()
{
    // The first window chooses the font and says so when it is missing.
    FFirstStderr = CaptureStderr([] { TForm1 First; });
}

void TstWindowText::init()
{
    FForm = new TForm1;
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstWindowText::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

QImage TstWindowText::ClientImage() const
{
    return FForm->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TstWindowText::fontSuitsTheRatio()
{
    const qreal Ratio = FForm->devicePixelRatioF();
    const QFontInfo Info(FForm->Label1->font());
    if (qFuzzyCompare(Ratio, 1.0) && !FontHidden()) {
        QCOMPARE(Info.family(), ShippedFamily);
        QCOMPARE(Info.pixelSize(), 13);
        return;
    }
    QVERIFY2(Info.family() != ShippedFamily, qPrintable(Info.family()));
    QVERIFY2(QFontDatabase::isScalable(Info.family()), qPrintable(Info.family()));
    QVERIFY2(Info.pixelSize() >= 10 && Info.pixelSize() <= 13,
        qPrintable(QString::number(Info.pixelSize())));
}

void TstWindowText::namesCentredUnderTheirSliders()
{
    const qreal Ratio = FForm->devicePixelRatioF();
    const QImage Client = ClientImage();
    const QRect Label = FForm->Label1->geometry();
    const QRect Area(QPoint(int(Label.left() * Ratio), int(Label.top() * Ratio)),
        QPoint(int((Label.right() + 1) * Ratio) - 1, int((Label.bottom() + 1) * Ratio) - 1));

    // Runs of columns holding ink, split where NameGap logical pixels hold none.
    QList<QPair<int, int>> Runs;
    int Blank = 0;
    for (int X = Area.left(); X <= Area.right(); ++X) {
        bool Ink = false;
        for (int Y = Area.top(); Y <= Area.bottom() && !Ink; ++Y)
            Ink = IsInk(Client.pixel(X, Y));
        if (!Ink) {
            ++Blank;
            continue;
        }
        if (Runs.isEmpty() || Blank >= NameGap * Ratio)
            Runs.append({ X, X });
        Runs.last().second = X;
        Blank = 0;
    }
    // A name cut at the label's edge shows as one off its centre.
    QCOMPARE(Runs.size(), 8);

    for (int Column = 0; Column < 8; ++Column) {
        const QRect Slider
            = FForm->findChild<QScrollBar *>(QStringLiteral("ScrollBar%1").arg(Column + 1))
                  ->geometry();
        const double SliderCentre = Slider.left() + Slider.width() / 2.0;
        const double InkCentre = (Runs[Column].first + Runs[Column].second + 1) / 2.0 / Ratio;
        QVERIFY2(std::abs(InkCentre - SliderCentre) <= CentreTolerance,
            qPrintable(QStringLiteral("x%1: ink centre %2, slider centre %3 (ratio %4, %5)")
                           .arg(Column)
                           .arg(InkCentre)
                           .arg(SliderCentre)
                           .arg(Ratio)
                           .arg(QFontInfo(FForm->Label1->font()).family())));
    }
    // The reader still gets the caption as it stands.
    QCOMPARE(FForm->Label1->text(), QStringLiteral("x0    x1    x2   x3   x4    x5   x6    x7"));
}

void TstWindowText::captionsFitAndScale_data()
{
    QTest::addColumn<QString>("Name");
    // The Exit button's picture is dark too; its caption is measured only for fitting.
    for (const char *Name :
        { "BButReset", "BButSquare", "BButSaw", "BButHalfSine", "BButTriangle" })
        QTest::newRow(Name) << QString::fromLatin1(Name);
}

void TstWindowText::captionsFitAndScale()
{
    QFETCH(QString, Name);
    auto *Button = FForm->findChild<QPushButton *>(Name);
    QVERIFY(Button);
    const qreal Ratio = FForm->devicePixelRatioF();
    const QImage Image = Button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the button's frame and bevel.
    const int Inset = int(std::ceil(3 * Ratio));
    const QRect Inner = Image.rect().adjusted(Inset, Inset, -Inset, -Inset);
    const QRect Ink = InkBox(Image, Inner);
    QVERIFY2(!Ink.isEmpty(), "no caption");
    QVERIFY2(Ink.left() > Inner.left() && Ink.right() < Inner.right() && Ink.top() > Inner.top()
            && Ink.bottom() < Inner.bottom(),
        qPrintable(QStringLiteral("caption ink at x %1..%2, y %3..%4 in %5 x %6")
                       .arg(Ink.left())
                       .arg(Ink.right())
                       .arg(Ink.top())
                       .arg(Ink.bottom())
                       .arg(Image.width())
                       .arg(Image.height())));

    // As tall as the same text at ratio 1, scaled: a bitmap strike at its own size is not.
    const QRect Reference = ReferenceInk(Button->text(), Button->font());
    const double Scale = double(Ink.height()) / (Reference.height() * Ratio);
    QVERIFY2(Scale > 0.8 && Scale < 1.25,
        qPrintable(QStringLiteral("caption %1 device pixels high, %2 at ratio 1, ratio %3")
                       .arg(Ink.height())
                       .arg(Reference.height())
                       .arg(Ratio)));
}

void TstWindowText::windowOnTheScreen()
{
    const QRect Available = FForm->screen()->availableGeometry();
    QTRY_VERIFY2(Available.contains(FForm->frameGeometry()),
        qPrintable(QStringLiteral("frame %1,%2 %3 x %4 on %5 x %6")
                       .arg(FForm->frameGeometry().x())
                       .arg(FForm->frameGeometry().y())
                       .arg(FForm->frameGeometry().width())
                       .arg(FForm->frameGeometry().height())
                       .arg(Available.width())
                       .arg(Available.height())));
}

void TstWindowText::fontFollowsTheScreen()
{
    const QList<QScreen *> Screens = QGuiApplication::screens();
    QScreen *Other = nullptr;
    for (QScreen *Screen : Screens)
        if (!qFuzzyCompare(Screen->devicePixelRatio(), FForm->devicePixelRatioF()))
            Other = Screen;
    if (!Other)
        QSKIP("one ratio only: CTest runs this with two screens as tst_windowtext_twoscreens");
    const QString Before = QFontInfo(FForm->Label1->font()).family();

    FForm->windowHandle()->setScreen(Other);
    QTRY_COMPARE(FForm->devicePixelRatioF(), Other->devicePixelRatio());
    QVERIFY2(QFontInfo(FForm->Label1->font()).family() != Before, qPrintable(Before));
    const QString After = QFontInfo(FForm->Label1->font()).family();
    QVERIFY2(QFontDatabase::isScalable(After), qPrintable(After));
    namesCentredUnderTheirSliders();
}

void TstWindowText::missingFontNamedOnce()
{
    const QStringList Lines = FFirstStderr.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!FontHidden()) {
        QVERIFY2(!FFirstStderr.contains(ShippedFamily), qPrintable(FFirstStderr));
        return;
    }
    QCOMPARE(Lines.size(), 1);
    QVERIFY2(Lines[0].contains(ShippedFamily) && Lines[0].contains(QLatin1String("fonts-wine")),
        qPrintable(Lines[0]));
    // A second window says nothing more.
    QCOMPARE(CaptureStderr([] { TForm1 Second; }), QString());
}

int main(int argc, char *argv[])
{
    if (FontHidden())
        TForm::SetShippedFontFile(QString());
    TApplication Application(argc, argv, Title);
    TstWindowText Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_windowtext.moc"
