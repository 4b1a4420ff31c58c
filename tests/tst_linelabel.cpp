#include "LineLabel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

const QColor Paper(255, 255, 224);

template <typename TLabel> void Dress(TLabel &Label, const QString &Text)
{
    Label.setAutoFillBackground(true);
    QPalette Palette = Label.palette();
    Palette.setColor(QPalette::Window, Paper);
    Palette.setColor(QPalette::WindowText, Qt::black);
    Label.setPalette(Palette);
    Label.setMargin(2);
    Label.setText(Text);
    Label.resize(Label.sizeHint());
}

QImage Picture(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels that are not the paper.
QRect Ink(const QImage &Image)
{
    QRect Box;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (QColor(Image.pixel(X, Y)) != Paper)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

// The darkness of the ink, summed: what a reader sees of it.
double Darkness(const QImage &Image)
{
    double Sum = 0.0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Sum += 1.0 - qGray(Image.pixel(X, Y)) / double(qGray(Paper.rgb()));
    return Sum;
}

} // namespace

// The formula's label paints its line from pictures of its pieces. The faults this catches: a
// line that stands apart from what QLabel shows (misplaced, clipped, missing a piece, another
// size), a picture kept past a change of text, font or colour, and a printout or scaled copy
// that gets pixels instead of text.
class TstLineLabel : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeALabel_data();
    void looksLikeALabel();
    void keptPicturesFollowTheText();
    void keptPicturesFollowFontAndColour();
    void scaledRenderingIsQLabels();
};

void TstLineLabel::looksLikeALabel_data()
{
    QTest::addColumn<QString>("Text");
    QTest::newRow("one piece") << QStringLiteral("f(t) = 1.00 cos t");
    QTest::newRow("a sum") << QStringLiteral(
        "f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t");
    QTest::newRow("amplitude and phase")
        << QStringLiteral("f(t) = 0.50 cos t + 0.33 cos(3t - 180°) + 0.10 cos(5t + 45°)");
    QTest::newRow("decimal commas") << QStringLiteral("f(t) = 0,64 + 0,42 cos 2t - 0,08 cos 4t");
    QTest::newRow("signs at the ends") << QStringLiteral("- 1 + 2 -");
    QTest::newRow("nothing") << QString();
}

void TstLineLabel::looksLikeALabel()
{
    QFETCH(QString, Text);
    QLabel Plain;
    TLineLabel Line;
    Dress(Plain, Text);
    Dress(Line, Text);
    const QSize PlainSize = Plain.sizeHint();
    const QSize LineSize = Line.sizeHint();
    QVERIFY2(
        qAbs(PlainSize.width() - LineSize.width()) <= 1 && PlainSize.height() == LineSize.height(),
        qPrintable(QStringLiteral("%1x%2 against %3x%4")
                       .arg(LineSize.width())
                       .arg(LineSize.height())
                       .arg(PlainSize.width())
                       .arg(PlainSize.height())));
    const QImage PlainPicture = Picture(Plain);
    const QImage LinePicture = Picture(Line);
    const QRect PlainInk = Ink(PlainPicture);
    const QRect LineInk = Ink(LinePicture);
    QCOMPARE(LineInk.isEmpty(), PlainInk.isEmpty());
    if (PlainInk.isEmpty())
        return;
    // Each piece sits on a whole pixel, so the line may run up to a pixel apart.
    for (const auto &[Got, Want] :
        { std::pair { LineInk.left(), PlainInk.left() }, { LineInk.right(), PlainInk.right() },
            { LineInk.top(), PlainInk.top() }, { LineInk.bottom(), PlainInk.bottom() } })
        QVERIFY2(qAbs(Got - Want) <= 1,
            qPrintable(QStringLiteral("ink %1,%2 %3x%4 against %5,%6 %7x%8")
                           .arg(LineInk.x())
                           .arg(LineInk.y())
                           .arg(LineInk.width())
                           .arg(LineInk.height())
                           .arg(PlainInk.x())
                           .arg(PlainInk.y())
                           .arg(PlainInk.width())
                           .arg(PlainInk.height())));
    const double Ratio = Darkness(LinePicture) / Darkness(PlainPicture);
    QVERIFY2(Ratio > 0.95 && Ratio < 1.05, qPrintable(QString::number(Ratio)));
}

// A label that showed a slider's sweep of texts paints the last one as a new label does.
void TstLineLabel::keptPicturesFollowTheText()
{
    TLineLabel Swept;
    Dress(Swept, QString());
    for (int Value = 100; Value >= -100; Value -= 7) {
        const QString Number = QString::number(qAbs(Value) / 100.0, 'f', 2);
        Swept.setText(QStringLiteral("f(t) = 1.00 cos t %1 %2 cos 3t + 0.20 cos 5t")
                          .arg(Value < 0 ? u'-' : u'+')
                          .arg(Number));
        Swept.resize(Swept.sizeHint());
        Picture(Swept);
    }
    TLineLabel Fresh;
    Dress(Fresh, Swept.text());
    QCOMPARE(Swept.size(), Fresh.size());
    QCOMPARE(Picture(Swept), Picture(Fresh));
    // Many more texts than it keeps pictures of.
    for (int I = 0; I < TLineLabel::KeptPieces + 10; ++I)
        Swept.setText(QStringLiteral("a + %1 - b").arg(I));
    Swept.resize(Swept.sizeHint());
    TLineLabel Last;
    Dress(Last, Swept.text());
    QCOMPARE(Picture(Swept), Picture(Last));
}

void TstLineLabel::keptPicturesFollowFontAndColour()
{
    const QString Text = QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t");
    TLineLabel Label;
    Dress(Label, Text);
    const QImage Before = Picture(Label);
    QFont Larger = Label.font();
    Larger.setPixelSize(QFontInfo(Larger).pixelSize() * 2);
    Label.setFont(Larger);
    Label.resize(Label.sizeHint());
    TLineLabel Fresh;
    Fresh.setFont(Larger);
    Dress(Fresh, Text);
    QCOMPARE(Label.size(), Fresh.size());
    QVERIFY(Label.width() > Before.width() * 3 / 2);
    QCOMPARE(Picture(Label), Picture(Fresh));

    QPalette Red = Label.palette();
    Red.setColor(QPalette::WindowText, Qt::red);
    Label.setPalette(Red);
    Fresh.setPalette(Red);
    const QImage Reddened = Picture(Label);
    QCOMPARE(Reddened, Picture(Fresh));
    bool FoundRed = false;
    for (int Y = 0; Y < Reddened.height() && !FoundRed; ++Y)
        for (int X = 0; X < Reddened.width() && !FoundRed; ++X)
            FoundRed = Reddened.pixel(X, Y) == qRgb(255, 0, 0);
    QVERIFY(FoundRed);
}

// A scaled rendering (print preview, a larger export) draws the text itself, as QLabel does.
void TstLineLabel::scaledRenderingIsQLabels()
{
    const QString Text = QStringLiteral("f(t) = 1.00 cos t - 0.33 cos 3t");
    QLabel Plain;
    TLineLabel Line;
    Dress(Plain, Text);
    Dress(Line, Text);
    Line.resize(Plain.size());
    const auto Scaled = [](QWidget &Widget) {
        QImage Image(Widget.size() * 2, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.scale(2.0, 2.0);
        Widget.render(&Painter);
        return Image;
    };
    QCOMPARE(Scaled(Line), Scaled(Plain));
}

QTEST_MAIN(TstLineLabel)
#include "tst_linelabel.moc"
