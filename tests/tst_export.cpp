/*
 * Takes the main window's chart through its ways out, as CSV, PNG, clipboard image, SVG, PDF, WAV,
 * printed page and setup file, and judges each by reading the result back. Most comparisons take
 * the grabbed screen or the recorded curve as the truth, and the PDFs are read by the poppler
 * command line tools, which must be installed. Each test row gets a new window holding the square
 * wave and a new temporary folder, so directory listings show just what that row wrote. The later
 * tests turn to what a write may do to an existing target, to dialogs run under a cancelling
 * timer, and to the program started alone without its export module.
 */
#include "ChartExport.h"
#include "CommandList.h"
#include "FileCommands.h"
#include "FileSizeLimit.h"
#include "PlotChart.h"
#include "PlotLayer.h"
#include "ProgramInfo.h"
#include "RecordingPlotSink.h"
#include "umainfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <charconv>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Lets QtTest keep slider positions in a data column and QFETCH take them out again.
Q_DECLARE_METATYPE(TSliderPositions)

namespace {

// POSIX names the type and the function alike "stat".
using TFileStatus = struct stat;

// The first eight entries are the real parts of x0 to x7, the last eight the imaginary parts. Here
// entry 3 is x3's real part, -33; in Saw below, entry 9 is x1's imaginary part, 100.
constexpr TSliderPositions Square = { 0, 100, 0, -33, 0, 20, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0 };
constexpr TSliderPositions Saw = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 50, 33, 25, 20, 16, 14 };
// Uses both parts at once, with both signs, zeros and values of one to three digits, so that
// swapped halves or a lost sign change the written text.
constexpr TSliderPositions Mixed
    = { 63, -100, 42, 0, -8, 1, 4, 100, -1, 100, 50, -33, 25, 0, 16, -14 };
// Cuts the square wave's curve at the top and bottom and both sides of the plot area.
constexpr TPlotRanges DeepZoom { 40.0, 230.0, -0.8, 0.8 };

// qRgb sets alpha to 255, as QImage::pixel does for Format_RGB32, so these constants can be
// compared with whole pixels.
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Red = qRgb(255, 0, 0);

// An aid on the chart: a red block in data coordinates, painted on top of the curve.
class TMarkLayer : public TPlotLayer
{
public:
    // The block spans x 300 to 350 and y 3 to 4, which lies inside both the home ranges and the
    // zoom to 250..400 by -1..5, so it is visible in either row of the test that uses it.
    void PaintLayer(
        QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &) override
    {
        Painter.fillRect(QRectF(QPointF(X.Transform(300), Y.Transform(4)),
                             QPointF(X.Transform(350), Y.Transform(3))),
            QColor(Red));
    }
};

// Images are brought to one format before they are compared, because QImage's == also compares the
// format, and a PNG read from disk need not have that of a grabbed widget.
QImage Rgb32(const QImage &Image)
{
    return Image.convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches; a pixel blended by anti-aliasing does not count.
int CountColour(const QImage &Image, QRgb Colour)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Count += Image.pixel(X, Y) == Colour;
    return Count;
}

// Compares the representation, not the value: 0.0 and -0.0 are equal to == but differ here, so a
// sign lost in the text is noticed.
bool SameBits(double A, double B)
{
    return std::memcmp(&A, &B, sizeof A) == 0;
}

// An unreadable file gives a marker instead of an empty array, so it cannot pass for an empty file
// and the failing comparison shows what happened.
QByteArray FileBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

// Runs a poppler tool; its standard output, or a failure.
QByteArray RunTool(const QString &Program, const QStringList &Arguments)
{
    // QVERIFY returns without a value and so cannot be used in a function that has a result;
    // qFatal ends the whole test program instead. A tool that is missing, crashes, exits with
    // another code than 0 or takes over 60 seconds ends up there.
    QProcess Process;
    Process.start(Program, Arguments);
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit
        || Process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(Program), Process.readAllStandardError().constData());
    return Process.readAllStandardOutput();
}

// The first page of a PDF as pixels, rendered by poppler with Size options ("-r 72", or
// "-scale-to-x 441 -scale-to-y 421"), and the document's page count.
QImage RenderPdf(const QString &Pdf, const QStringList &Size, int &Pages)
{
    const QByteArray Info = RunTool(QStringLiteral("pdfinfo"), { Pdf });
    const qsizetype At = Info.indexOf("Pages:");
    // Takes what stands between "Pages:", six characters long, and the end of that line: "Pages:
    // 1" gives 1. Without such a line the count is 0, which fails the callers' check for one page.
    Pages = At < 0 ? 0 : Info.mid(At + 6, Info.indexOf('\n', At) - At - 6).trimmed().toInt();
    // With -singlefile pdftoppm adds no page number to the stem, so the picture's name is known:
    // "chart.pdf" gives "chart.pdf.page.png".
    const QString Stem = Pdf + QStringLiteral(".page");
    RunTool(QStringLiteral("pdftoppm"),
        Size + QStringList { QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf, Stem });
    return Rgb32(QImage(Stem + QStringLiteral(".png")));
}

// Where anti-aliased navy lies on white: clearly more blue than red or green.
bool Bluish(QRgb Pixel)
{
    // Navy covering a share a of a white pixel leaves blue at 255 - 127a and red and green at 255
    // - 255a, so the gap is 128a and passes 40 once about a third is covered. Half covered is
    // (128, 128, 192), which counts; white, black and grey have no gap.
    return qBlue(Pixel) > qRed(Pixel) + 40 && qBlue(Pixel) > qGreen(Pixel) + 40;
}

// Looks at the pixel and its eight neighbours, leaving out those beyond the image's edge, and so
// allows a shift of one pixel in any direction.
bool NearPixel(const QImage &Image, int X, int Y, const std::function<bool(QRgb)> &Test)
{
    for (int Dy = -1; Dy <= 1; ++Dy)
        for (int Dx = -1; Dx <= 1; ++Dx)
            if (Image.valid(X + Dx, Y + Dy) && Test(Image.pixel(X + Dx, Y + Dy)))
                return true;
    return false;
}

// The SVG's curve: the vertices of every polyline and path stroked in navy.
struct TSvgContent
{
    // Pixel coordinates as written in the points attributes, in document order, with no transform
    // applied.
    QList<QPoint> CurvePoints;
    // Each different transform is listed once, so a single entry means that all the curve's
    // polylines share it.
    QStringList CurveTransforms; // of the groups holding them
    QStringList Texts;
};

TSvgContent ReadSvg(const QByteArray &Svg)
{
    // One pass over the elements, with a stack that has one entry for each open element. A start
    // element pushes its stroke and an end element pops it, so the last entry is the stroke in
    // force at that depth.
    TSvgContent Content;
    QXmlStreamReader Reader(Svg);
    QStringList Strokes; // of the enclosing groups
    QString Transform; // of the innermost group
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            const QXmlStreamAttributes Attributes = Reader.attributes();
            if (Reader.name() == QLatin1String("g"))
                Transform = Attributes.value(QStringLiteral("transform")).toString();
            // SVG hands a group's stroke down to its children, so an element without the attribute
            // takes the enclosing element's; at the top level it is empty.
            const QString Stroke = Attributes.hasAttribute(QStringLiteral("stroke"))
                ? Attributes.value(QStringLiteral("stroke")).toString()
                : (Strokes.isEmpty() ? QString() : Strokes.constLast());
            Strokes.append(Stroke);
            if (Reader.name() == QLatin1String("text")) {
                // Reading the text consumes its end element.
                Content.Texts.append(Reader.readElementText().trimmed());
                // The loop will not see this element's end, so its stroke is popped here;
                // otherwise the stack would stay one too deep and later elements would inherit the
                // wrong colour.
                Strokes.removeLast();
            } else if (Reader.name() == QLatin1String("polyline")
                && Stroke == QLatin1String("#000080")) {
                if (!Content.CurveTransforms.contains(Transform))
                    Content.CurveTransforms.append(Transform);
                for (const QString &Pair : Attributes.value(QStringLiteral("points"))
                                               .toString()
                                               .split(' ', Qt::SkipEmptyParts)) {
                    const QStringList XY = Pair.split(',');
                    // toInt gives 0 for text that is not a whole number, such as "12.5", so
                    // fractional vertices are not rounded to a neighbouring pixel and accepted.
                    Content.CurvePoints.append(QPoint(XY.at(0).toInt(), XY.at(1).toInt()));
                }
            }
        } else if (Reader.isEndElement()) {
            Strokes.removeLast();
        }
    }
    // A parse error also makes atEnd true and ends the loop, so it has to be told from a proper
    // end here; otherwise a broken file would look like one with little in it.
    if (Reader.hasError())
        qFatal("SVG does not parse: %s", qPrintable(Reader.errorString()));
    return Content;
}

} // namespace

class TstExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Too few digits, a locale's decimal comma or an off-by-one x would change a value read back.
    void csvHoldsTheValuesTheChartWasGiven_data();
    void csvHoldsTheValuesTheChartWasGiven();
    // The file is the screen's pixels, aid included, not a fresh drawing at another size.
    void pngAndClipboardHoldTheChartAsOnScreen_data();
    void pngAndClipboardHoldTheChartAsOnScreen();
    // Labels as text, the curve as navy polylines on the very pixels the screen shows, cut at
    // the plot area as on the screen.
    void svgHoldsTheCurveAsPaths_data();
    void svgHoldsTheCurveAsPaths();
    void pdfShowsTheCurveWhereTheScreenHasIt_data();
    void pdfShowsTheCurveWhereTheScreenHasIt();
    void printingToAPdfFileGivesOnePageWithTheChart();
    // The outline font swapped in for vector files must not stay on the screen.
    void vectorExportLeavesTheScreenAsItWas();
    // A failed export says why and keeps the old file.
    void failedExportLeavesTheOldFile_data();
    void failedExportLeavesTheOldFile();
    void commandsHaveTheirShortcuts_data();
    void commandsHaveTheirShortcuts();

    // A symlink to a device, a FIFO or a read-only file was replaced by a regular file (as root
    // even the system's null device): every format and Save keep what the name is.
    void writeKeepsWhatTheTargetIs_data();
    void writeKeepsWhatTheTargetIs();
    // A huge QT_SCALE_FACTOR made a PNG take gigabytes: beyond the limit it is refused unpainted.
    void pngBeyondTheSizeLimitIsRefused();
    // Each file dialog built and destroyed left about 15 kB behind: a command keeps its own.
    void fileDialogsAreBuiltOncePerCommand();
    // Printing sent one large bitmap with no caption: now lines and text, a title and the table.
    void printedPageHasVectorsATitleAndThePositions();
    // Print opens no dialog unless the command reaches the export module's print dialog.
    void printCommandAsksForAPrinter();
    // Without its module an SVG export could crash or fail silently: it must say why, exit 1.
    void svgWithoutTheExportModuleFailsClearly();

private:
    // Valid between init and cleanup, while the row's folder exists.
    QString PathOf(const QString &Name) const { return FDir->filePath(Name); }

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TForm1> FForm;
    // The chart is given this object's address. As a member it outlives the window, which cleanup
    // destroys even when a failed check leaves the test before the layer is removed.
    TMarkLayer FMark;
    // Qt's file dialog keeps its state in the user's settings: here, in a folder of the test's.
    QTemporaryDir FConfig;
};

void TstExport::initTestCase()
{
    QVERIFY(FConfig.isValid());
    // Set before the first window and the first file dialog are built, so that no settings of the
    // user are read or changed.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
}

void TstExport::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FForm = std::make_unique<TForm1>();
    // The tests that set no positions of their own rely on this curve.
    FForm->SetPositions(Square);
}

void TstExport::cleanup()
{
    // QtTest calls this after each row, also after a failed or skipped one, so neither the window
    // nor the files reach the next row.
    FForm.reset();
    FDir.reset();
}

void TstExport::csvHoldsTheValuesTheChartWasGiven_data()
{
    // The two expected texts are the halves of the positions in the file's order: for the saw, the
    // real parts are all 0 and the imaginary parts begin 0 100 50.
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<QByteArray>("Real");
    QTest::addColumn<QByteArray>("Imaginary");
    QTest::newRow("square") << Square << QByteArray("0 100 0 -33 0 20 0 -16")
                            << QByteArray("0 0 0 0 0 0 0 0");
    QTest::newRow("saw") << Saw << QByteArray("0 0 0 0 0 0 0 0")
                         << QByteArray("0 100 50 33 25 20 16 14");
    QTest::newRow("all sixteen") << Mixed << QByteArray("63 -100 42 0 -8 1 4 100")
                                 << QByteArray("-1 100 50 -33 25 0 16 -14");
}

void TstExport::csvHoldsTheValuesTheChartWasGiven()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(QByteArray, Real);
    QFETCH(QByteArray, Imaginary);
    // A window of its own is needed because the sink is passed in at construction. It records the
    // values handed to the plot, and the file is then held against those and not against a second
    // calculation.
    TRecordingPlotSink Sink;
    TForm1 Form(nullptr, &Sink);
    Form.SetPositions(Positions);
    const std::vector<double> Drawn = Sink.Curve();
    QCOMPARE(Drawn.size(), std::size_t(512));

    const QString Path = PathOf(QStringLiteral("curve.csv"));
    ExportChart(*Form.Model(), *Form.PlotChart1, Path);
    const QList<QByteArray> Lines = FileBytes(Path).split('\n');
    // Four header lines, 512 values and the empty piece that split leaves after the last newline:
    // 517.
    QCOMPARE(Lines.size(), 4 + 512 + 1); // the last line ends in a newline
    QCOMPARE(Lines.at(0),
        QByteArray("# ") + ProgramInfo::Title + " (fourier-synthesis " + ProgramInfo::Version
            + ')');
    QCOMPARE(Lines.at(1), "# real: " + Real);
    QCOMPARE(Lines.at(2), "# imaginary: " + Imaginary);
    QCOMPARE(Lines.at(3), QByteArray("x,y"));
    QVERIFY(Lines.last().isEmpty());
    for (int Index = 0; Index < 512; ++Index) {
        const QByteArray &Line = Lines.at(4 + Index);
        const QList<QByteArray> Fields = Line.split(',');
        // A decimal comma would show here already: "1,0,5" splits into three fields.
        QCOMPARE(Fields.size(), 2);
        QCOMPARE(Fields.at(0), QByteArray::number(Index + 1));
        double Y = 0.0;
        // from_chars ignores the locale and reads the nearest double. End must lie at the end of
        // the field, since parsing would otherwise stop quietly at the first stray character.
        const auto [End, Error] = std::from_chars(
            Fields.at(1).constData(), Fields.at(1).constData() + Fields.at(1).size(), Y);
        QVERIFY2(Error == std::errc() && End == Fields.at(1).constData() + Fields.at(1).size(),
            Line.constData());
        // Seventeen significant digits tell any two different doubles apart, so the message shows
        // even a difference in the last bit.
        QVERIFY2(SameBits(Y, Drawn[std::size_t(Index)]),
            qPrintable(QStringLiteral("x = %1: read %2, drawn %3")
                           .arg(Index + 1)
                           .arg(Y, 0, 'g', 17)
                           .arg(Drawn[std::size_t(Index)], 0, 'g', 17)));
    }
}

void TstExport::pngAndClipboardHoldTheChartAsOnScreen_data()
{
    QTest::addColumn<bool>("Zoomed");
    QTest::newRow("home ranges") << false;
    QTest::newRow("zoomed") << true;
}

void TstExport::pngAndClipboardHoldTheChartAsOnScreen()
{
    QFETCH(bool, Zoomed);
    FForm->PlotChart1->AddLayer(&FMark, 1);
    if (Zoomed)
        FForm->PlotChart1->Zoom(TPlotRanges { 250.0, 400.0, -1.0, 5.0 });
    // Taken after the layer and the zoom are in place, since this picture is the standard for both
    // the file and the clipboard.
    const QImage Screen = Rgb32(FForm->PlotChart1->grab().toImage());
    // The block and the curve must really be on the screen; otherwise two equal pictures without
    // them would pass the comparisons below.
    QVERIFY(CountColour(Screen, Red) > 100);
    QVERIFY(CountColour(Screen, Navy) > 50);

    const QString Path = PathOf(QStringLiteral("chart.png"));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    const QImage Png(Path);
    // The widget's size is in logical pixels, the file's in device pixels: at a ratio of 2 the
    // picture has twice the width and height.
    QCOMPARE(Png.size(), FForm->PlotChart1->size() * FForm->PlotChart1->devicePixelRatioF());
    QCOMPARE(Rgb32(Png), Screen);

    CopyChartImage(*FForm->PlotChart1);
    QCOMPARE(Rgb32(QGuiApplication::clipboard()->image()), Screen);
    FForm->PlotChart1->RemoveLayer(&FMark);
}

void TstExport::svgHoldsTheCurveAsPaths_data()
{
    QTest::addColumn<bool>("Zoomed");
    QTest::newRow("home ranges") << false;
    QTest::newRow("zoomed: the curve cut at every side") << true;
}

void TstExport::svgHoldsTheCurveAsPaths()
{
    QFETCH(bool, Zoomed);
    if (Zoomed)
        FForm->PlotChart1->Zoom(DeepZoom);
    const QImage Screen = Rgb32(FForm->PlotChart1->grab().toImage());
    const QString Path = PathOf(QStringLiteral("chart.svg"));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    const TSvgContent Svg = ReadSvg(FileBytes(Path));

    // The labels depend on the range shown, so the zoomed row also proves that the file follows
    // the zoom.
    const QStringList Labels = Zoomed ? QStringList { "100", "200", "-0.5", "0.0", "0.5" }
                                      : QStringList { "0", "100", "500", "-5.0", "0.0", "5.0" };
    for (const QString &Label : Labels)
        QVERIFY2(Svg.Texts.contains(Label), qPrintable(Svg.Texts.join(' ')));
    // Points are compared with the screen's pixels as they stand: no shift or scale on them.
    QCOMPARE(Svg.CurveTransforms, QStringList { QStringLiteral("matrix(1,0,0,1,0,0)") });
    // Without a minimum, a file with no navy polyline would skip the loop below and pass.
    QVERIFY2(Svg.CurvePoints.size() > 50, qPrintable(QString::number(Svg.CurvePoints.size())));
    const QRect Area = FForm->PlotChart1->PlotArea();
    bool Edges[4] = {};
    for (const QPoint &Point : Svg.CurvePoints) {
        QVERIFY2(Area.contains(Point),
            qPrintable(QStringLiteral("%1,%2").arg(Point.x()).arg(Point.y())));
        // Each vertex has to be a pixel of the exact curve colour on the screen, so a shift of a
        // single pixel fails wherever it leaves the line.
        QVERIFY2(Screen.pixel(Point) == Navy,
            qPrintable(QStringLiteral("no navy on screen at %1,%2").arg(Point.x()).arg(Point.y())));
        // Notes which sides of the plot area some vertex touches. All four are demanded only in
        // the zoomed row, where the curve leaves the area on every side and must be cut exactly at
        // the border.
        Edges[0] |= Point.x() == Area.left();
        Edges[1] |= Point.x() == Area.right();
        Edges[2] |= Point.y() == Area.top();
        Edges[3] |= Point.y() == Area.bottom();
    }
    if (Zoomed)
        QVERIFY(Edges[0] && Edges[1] && Edges[2] && Edges[3]);
}

void TstExport::pdfShowsTheCurveWhereTheScreenHasIt_data()
{
    // Adds the same column and rows to this test's own table, so both vector formats are tested at
    // the same ranges.
    svgHoldsTheCurveAsPaths_data();
}

void TstExport::pdfShowsTheCurveWhereTheScreenHasIt()
{
    QFETCH(bool, Zoomed);
    if (Zoomed)
        FForm->PlotChart1->Zoom(DeepZoom);
    const QImage Screen = Rgb32(FForm->PlotChart1->grab().toImage());
    const QString Path = PathOf(QStringLiteral("chart.pdf"));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    int Pages = 0;
    // At 96 dpi the page is the chart's size; poppler rounds 441.0 pixels up, so it is told.
    const QImage Page = RenderPdf(Path,
        { QStringLiteral("-scale-to-x"), QString::number(Screen.width()),
            QStringLiteral("-scale-to-y"), QString::number(Screen.height()) },
        Pages);
    QCOMPARE(Pages, 1);
    // The loops below use one pair of coordinates for both pictures, which makes sense only when
    // the sizes agree.
    QCOMPARE(Page.size(), Screen.size());

    // Anti-aliased, the PDF's line may fall half a pixel beside the screen's: one pixel apart at
    // most, both ways, and nothing blue beyond the plot area.
    const QRect Area = FForm->PlotChart1->PlotArea();
    const auto IsNavy = [](QRgb Pixel) { return Pixel == Navy; };
    int Curve = 0;
    for (int Y = 0; Y < Screen.height(); ++Y)
        for (int X = 0; X < Screen.width(); ++X) {
            // The first direction, from screen to page, finds parts of the curve missing from the
            // PDF; the second, from page to screen, finds blue that the screen does not have.
            if (Screen.pixel(X, Y) == Navy) {
                ++Curve;
                QVERIFY2(NearPixel(Page, X, Y, Bluish),
                    qPrintable(QStringLiteral("the PDF lacks the curve at %1,%2").arg(X).arg(Y)));
            }
            if (Bluish(Page.pixel(X, Y))) {
                QVERIFY2(Area.adjusted(-1, -1, 1, 1).contains(X, Y),
                    qPrintable(
                        QStringLiteral("blue outside the plot area at %1,%2").arg(X).arg(Y)));
                QVERIFY2(NearPixel(Screen, X, Y, IsNavy),
                    qPrintable(QStringLiteral("the PDF has a curve at %1,%2").arg(X).arg(Y)));
            }
        }
    // Shows that the screen had a curve to compare; with none, the first direction would have
    // checked nothing.
    QVERIFY(Curve > 300);
}

void TstExport::printingToAPdfFileGivesOnePageWithTheChart()
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    const QString Path = PathOf(QStringLiteral("printed.pdf"));
    Printer.setOutputFileName(Path);
    PrintChart(*FForm->Model(), *FForm->PlotChart1, Printer, QStringLiteral("Square"));
    int Pages = 0;
    // At 72 dpi one pixel is one PDF point, which is fine enough to tell where on the page the
    // chart lies.
    const QImage Page = RenderPdf(Path, { QStringLiteral("-r"), QStringLiteral("72") }, Pages);
    QCOMPARE(Pages, 1);
    // Across the printable width, at the top: the curve's blue lies in the upper half.
    int Upper = 0;
    int Lower = 0;
    // The conditional chooses which of the two counters is incremented, by whether the row lies
    // above the middle of the page.
    for (int Y = 0; Y < Page.height(); ++Y)
        for (int X = 0; X < Page.width(); ++X)
            if (Bluish(Page.pixel(X, Y)))
                ++(Y < Page.height() / 2 ? Upper : Lower);
    QVERIFY2(Upper > 500 && Lower == 0, qPrintable(QStringLiteral("%1 %2").arg(Upper).arg(Lower)));
}

void TstExport::vectorExportLeavesTheScreenAsItWas()
{
    TPlotChart *Chart = FForm->PlotChart1;
    const QImage Before = Rgb32(Chart->grab().toImage());
    const QFont Font = Chart->font();
    ExportChart(*FForm->Model(), *FForm->PlotChart1, PathOf(QStringLiteral("chart.svg")));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, PathOf(QStringLiteral("chart.pdf")));
    QCOMPARE(Chart->font(), Font);
    // Qt sets this attribute when a widget is given a font of its own. Giving the old font back
    // with setFont would satisfy the comparison above and yet could cut the chart off from its
    // window's font.
    QVERIFY(!Chart->testAttribute(Qt::WA_SetFont));
    QCOMPARE(Rgb32(Chart->grab().toImage()), Before);
    // Still inherited: a change of the window's font reaches the chart.
    QFont Larger = FForm->font();
    Larger.setPixelSize(20);
    FForm->setFont(Larger);
    QCOMPARE(Chart->font().pixelSize(), 20);
}

void TstExport::failedExportLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Message"); // %1: the file
    // "File too large" is the system's text for a write beyond the process's file size limit,
    // which takes the place of a full disk here. %1 stays in the text until the test knows its
    // folder.
    const QString Full = QStringLiteral("%1: cannot be written (File too large); a file already "
                                        "there is left as it was");
    QTest::newRow("png, disk full") << "old.png" << Full;
    QTest::newRow("svg, disk full") << "old.svg" << Full;
    QTest::newRow("pdf, disk full") << "old.pdf" << Full;
    QTest::newRow("csv, disk full") << "old.csv" << Full;
    QTest::newRow("wav, disk full") << "old.wav" << Full;
    // The old file bears the name that the path uses as a folder, so creating anything below it
    // fails with "Not a directory".
    QTest::newRow("wav, a file in place of the folder")
        << "old.wav/tone.wav"
        << "%1: cannot be written (Not a directory); a file already there is left as it was";
    QTest::newRow("unknown type")
        << "old.gif"
        << "%1: unknown type of export file; use .png, .svg, .pdf, .csv, .wav, .txt, .tex or .mml";
}

void TstExport::failedExportLeavesTheOldFile()
{
    QFETCH(QString, Name);
    QFETCH(QString, Message);
    const QString Path = PathOf(Name);
    // The part before the first slash is the file that exists beforehand: "old.wav/tone.wav" gives
    // "old.wav", and a plain name gives itself.
    const QString OldName = Name.section('/', 0, 0);
    const QByteArray Old = "the old file\n";
    {
        QFile File(PathOf(OldName));
        QVERIFY(File.open(QIODevice::WriteOnly) && File.write(Old) == Old.size());
    }
    QString Error;
    {
        // The old file has 13 bytes and so fits under the limit of 16, which an export does not.
        // It is written before the limit begins, and the block ends before the results are
        // compared. The row with a folder in its name has no limit, so that it fails for its own
        // reason.
        const TFileSizeLimit Limit(Name == OldName ? 16 : RLIM_INFINITY);
        QVERIFY(Limit.Active());
        try {
            ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
        } catch (const EExportError &Failure) {
            Error = QString::fromUtf8(Failure.what());
        }
    }
    // Error stays empty when nothing is thrown, so an export that wrongly reports success fails
    // here as well.
    QCOMPARE(Error, Message.arg(QDir::toNativeSeparators(Path)));
    QCOMPARE(FileBytes(PathOf(OldName)), Old);
    // The old file must also be alone: a half-written temporary file left beside it would make the
    // list longer.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList { OldName });
}

void TstExport::commandsHaveTheirShortcuts_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QKeySequence>("Shortcut");
    QTest::newRow("open") << "OpenSetupCommand" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << "SaveSetupCommand" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("copy") << "CopyImageCommand" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("export") << "ExportCommand" << QKeySequence(Qt::CTRL | Qt::Key_E);
    QTest::newRow("print") << "PrintCommand" << QKeySequence(Qt::CTRL | Qt::Key_P);
}

void TstExport::commandsHaveTheirShortcuts()
{
    QFETCH(QString, Name);
    QFETCH(QKeySequence, Shortcut);
    QAction *Command = FForm->CommandList()->Find(Name);
    QVERIFY(Command);
    QCOMPARE(Command->shortcut(), Shortcut);
    QVERIFY(FForm->CommandList()->Menu().contains(Command));
    // A shortcut works in the window only if the action belongs to it, so being listed in the menu
    // is not enough.
    QVERIFY(FForm->actions().contains(Command));
}

void TstExport::writeKeepsWhatTheTargetIs_data()
{
    QTest::addColumn<QString>("Suffix"); // fsetup: Save Setup
    QTest::addColumn<QByteArray>("Start");
    QTest::addColumn<QString>("Kind");
    // The first bytes of each format are enough to tell new content from the old text. Six formats
    // by eight kinds of target make 48 rows.
    const QList<QPair<QString, QByteArray>> Formats
        = { { "png", "\x89PNG\r\n" }, { "svg", "<?xml" }, { "pdf", "%PDF-" },
              { "csv", "# Fourier" }, { "wav", "RIFF" }, { "fsetup", "{\n    \"format\"" } };
    for (const auto &[Suffix, Start] : Formats)
        for (const char *Kind :
            { "regular", "symlink to regular", "dangling symlink", "fifo with a reader",
                "null device behind a link", "directory", "socket", "read-only" })
            QTest::newRow(qPrintable(Suffix + ", " + Kind)) << Suffix << Start << Kind;
}

// Runs in three steps: build a target of the given kind, write to it once by Save or export, then
// check the message, the content and that the name still stands for the same kind of thing.
void TstExport::writeKeepsWhatTheTargetIs()
{
    QFETCH(QString, Suffix);
    QFETCH(QByteArray, Start);
    QFETCH(QString, Kind);
    const QString Path = PathOf("target." + Suffix);
    const QString Real = PathOf(QStringLiteral("real-file"));
    const QByteArray Old = "the old file\n";
    // The permissions are set last, because the file could not be opened for writing once it is
    // read-only.
    const auto MakeFile = [&](const QString &Name, QFile::Permissions Mode) {
        QFile File(Name);
        QVERIFY(File.open(QIODevice::WriteOnly) && File.write(Old) == Old.size());
        File.close();
        QVERIFY(File.setPermissions(Mode));
    };
    // This is 0640, while a new file under the common umask of 022 gets 0644, so a replacement
    // that forgets to carry the mode over is noticed. ReadOnly below is 0444.
    const QFile::Permissions Mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    const QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QByteArray Received;
    std::thread Reader;
    int Socket = -1;
    if (Kind == QLatin1String("regular")) {
        MakeFile(Path, Mode);
    } else if (Kind == QLatin1String("symlink to regular")) {
        MakeFile(Real, Mode);
        QVERIFY(QFile::link(QStringLiteral("real-file"), Path));
    } else if (Kind == QLatin1String("dangling symlink")) {
        QVERIFY(QFile::link(QStringLiteral("real-file"), Path));
    } else if (Kind == QLatin1String("fifo with a reader")) {
        QVERIFY(mkfifo(QFile::encodeName(Path).constData(), 0600) == 0);
        // Opening a FIFO for reading waits until someone opens it for writing, so the reader needs
        // a thread of its own. Received belongs to that thread until it is joined.
        Reader = std::thread([&] {
            const int Fifo = open(QFile::encodeName(Path).constData(), O_RDONLY);
            char Buffer[65536];
            // read returns 0 once the last writer has closed the FIFO, which ends the loop.
            for (ssize_t Count; Fifo >= 0 && (Count = read(Fifo, Buffer, sizeof Buffer)) > 0;)
                Received.append(Buffer, Count);
            close(Fifo);
        });
    } else if (Kind == QLatin1String("null device behind a link")) {
        // Device 1, 3 is the null device on Linux. A node of the test's own is used so that a
        // wrong write replaces that one and not the system's; creating it needs privileges, hence
        // the skip.
        if (mknod(QFile::encodeName(Real).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("mknod is not permitted here");
        QVERIFY(QFile::link(QStringLiteral("real-file"), Path));
    } else if (Kind == QLatin1String("directory")) {
        QVERIFY(QDir(FDir->path()).mkdir("target." + Suffix));
    } else if (Kind == QLatin1String("socket")) {
        Socket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un Address {};
        Address.sun_family = AF_UNIX;
        const QByteArray Name = QFile::encodeName(Path);
        // The name must be shorter than the array, because the zero that ends it comes from the
        // initialised structure and is not copied.
        QVERIFY(Socket >= 0 && size_t(Name.size()) < sizeof Address.sun_path);
        std::memcpy(Address.sun_path, Name.constData(), size_t(Name.size()));
        // Binding is what creates the socket's entry in the folder; it needs no listener.
        QVERIFY(bind(Socket, reinterpret_cast<sockaddr *>(&Address), sizeof Address) == 0);
    } else if (Kind == QLatin1String("read-only")) {
        MakeFile(Path, ReadOnly);
    }

    QString Error;
    try {
        if (Suffix == QLatin1String("fsetup"))
            SaveSetup(*FForm->Model(), *FForm->PlotChart1, Path);
        else
            ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    } catch (const Exception &Failure) {
        Error = QString::fromUtf8(Failure.what());
    }
    // Opening and closing the write end releases a reader still waiting in open, and its read then
    // returns 0. If the reader has already finished, the non-blocking open fails at once instead
    // of waiting for a new one.
    if (Reader.joinable()) {
        // A write that never opened the FIFO must not leave the reader waiting for good.
        close(open(QFile::encodeName(Path).constData(), O_WRONLY | O_NONBLOCK));
        Reader.join();
    }
    if (Socket >= 0)
        close(Socket);

    // arg fills the lowest number left, so the path takes %1 here and the reason given in the
    // branches below takes %2.
    const QString Refused = QStringLiteral("%1: cannot be written (%2); a file already there is "
                                           "left as it was")
                                .arg(QDir::toNativeSeparators(Path));
    // Made after the write, so it describes what the write left behind.
    const QFileInfo Target(Path);
    // stat follows links, so this is the mode of the file reached. The mask drops the type bits
    // and keeps the permissions; a name that leads nowhere gives -1, which equals no expected
    // mode.
    const auto ModeOf = [](const QString &Name) {
        TFileStatus Mode {};
        return stat(QFile::encodeName(Name).constData(), &Mode) == 0 ? int(Mode.st_mode & 07777)
                                                                     : -1;
    };
    TFileStatus Info {};
    // lstat does not follow links, so this describes the entry "real-file" itself. Kinds without
    // one leave Info zeroed, and the FIFO and socket branches fill it again for the target.
    lstat(QFile::encodeName(Real).constData(), &Info);
    if (Kind == QLatin1String("regular")) {
        QCOMPARE(Error, QString());
        QVERIFY(FileBytes(Path).startsWith(Start));
        QCOMPARE(ModeOf(Path), 0640);
    } else if (Kind == QLatin1String("symlink to regular")
        || Kind == QLatin1String("dangling symlink")) {
        QCOMPARE(Error, QString());
        QVERIFY(Target.isSymLink());
        QVERIFY(FileBytes(Real).startsWith(Start));
        // A dangling link had no file behind it, so there is no earlier mode to keep.
        if (Kind == QLatin1String("symlink to regular"))
            QCOMPARE(ModeOf(Real), 0640);
    } else if (Kind == QLatin1String("fifo with a reader")) {
        QCOMPARE(Error, QString());
        QVERIFY2(Received.startsWith(Start), Received.left(16).constData());
        QVERIFY(lstat(QFile::encodeName(Path).constData(), &Info) == 0 && S_ISFIFO(Info.st_mode));
    } else if (Kind == QLatin1String("null device behind a link")) {
        QCOMPARE(Error, QString());
        QVERIFY(Target.isSymLink());
        QVERIFY(S_ISCHR(Info.st_mode));
    } else if (Kind == QLatin1String("directory")) {
        QCOMPARE(Error, Refused.arg(QStringLiteral("it is a directory")));
        QVERIFY(Target.isDir());
    } else if (Kind == QLatin1String("socket")) {
        QCOMPARE(Error, Refused.arg(QStringLiteral("it is a socket")));
        QVERIFY(lstat(QFile::encodeName(Path).constData(), &Info) == 0 && S_ISSOCK(Info.st_mode));
    } else if (Kind == QLatin1String("read-only")) {
        // Root may replace it, and it stays read-only; anyone else is told.
        if (geteuid() == 0) {
            QCOMPARE(Error, QString());
            QVERIFY(FileBytes(Path).startsWith(Start));
        } else {
            QCOMPARE(Error, Refused.arg(QStringLiteral("the file is read-only")));
            QCOMPARE(FileBytes(Path), Old);
        }
        QCOMPARE(ModeOf(Path), 0444);
    }
    // No temporary file is left beside the target.
    for (const QString &Name : QDir(FDir->path()).entryList(QDir::Files | QDir::System))
        QVERIFY2(Name == QLatin1String("real-file") || Name == Target.fileName(), qPrintable(Name));
}

void TstExport::pngBeyondTheSizeLimitIsRefused()
{
    // A chart of 16,385 pixels a side at ratio 1 is over the limit, as 441 pixels at 37.2 are.
    TPlotChart *Chart = FForm->PlotChart1;
    const QSize Screen = Chart->size();
    // 16385 by 10 is only 163,850 pixels, so it is the limit on a side that refuses it and not the
    // one on the area.
    Chart->resize(ChartExport::MaxImageSide + 1, 10);
    const QString Path = PathOf(QStringLiteral("huge.png"));
    QString Error;
    try {
        ExportChart(*FForm->Model(), *Chart, Path);
    } catch (const EExportError &Failure) {
        Error = QString::fromUtf8(Failure.what());
    }
    QCOMPARE(Error,
        QStringLiteral("%1: cannot be written (the image would be 16385 x 10 pixels, more than "
                       "16384 a side or 100 megapixels; a smaller QT_SCALE_FACTOR gives a smaller "
                       "image); a file already there is left as it was")
            .arg(QDir::toNativeSeparators(Path)));
    QVERIFY(!QFile::exists(Path));
    // 10000 by 10001 is 100,010,000 pixels, just over the limit. The next size is exactly
    // 100,000,000 and gives an empty message, so the limit itself is still allowed.
    Chart->resize(10000, 10001); // within the sides, but over 100 megapixels
    QVERIFY(!ChartImageTooLarge(*Chart).isEmpty());
    Chart->resize(10000, 10000);
    QCOMPARE(ChartImageTooLarge(*Chart), QString());
    Chart->resize(Screen);
}

void TstExport::printedPageHasVectorsATitleAndThePositions()
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    const QString Path = PathOf(QStringLiteral("printed.pdf"));
    Printer.setOutputFileName(Path);
    FForm->SetPositions(Mixed);
    const QImage Screen = Rgb32(FForm->PlotChart1->grab().toImage());
    PrintChart(*FForm->Model(), *FForm->PlotChart1, Printer, QStringLiteral("mystery.fsetup"));
    // The white surround of the page is not left on the screen.
    QCOMPARE(Rgb32(FForm->PlotChart1->grab().toImage()), Screen);
    // pdfimages lists a header of two lines and then one line per image.
    const QByteArray Images
        = RunTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), Path });
    // The trimmed header has one newline between its two lines, and each image would add another,
    // so exactly one means that the page holds no bitmap.
    QCOMPARE(Images.trimmed().count('\n'), 1);
    // "-" sends the text to standard output, and -layout keeps what stands in one row of the page
    // on one line, which the patterns for the table rely on.
    const QString Text = QString::fromUtf8(RunTool(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), Path, QStringLiteral("-") }));
    QVERIFY2(Text.trimmed().startsWith(QLatin1String("mystery.fsetup")), qPrintable(Text));
    // The table is text: its header and both rows in order.
    QVERIFY2(Text.contains(QRegularExpression(
                 QStringLiteral("x0\\s+x1\\s+x2\\s+x3\\s+x4\\s+x5\\s+x6\\s+x7"))),
        qPrintable(Text));
    QVERIFY2(Text.contains(QRegularExpression(
                 QStringLiteral("real\\s+63\\s+-100\\s+42\\s+0\\s+-8\\s+1\\s+4\\s+100"))),
        qPrintable(Text));
    QVERIFY2(Text.contains(QRegularExpression(
                 QStringLiteral("imaginary\\s+-1\\s+100\\s+50\\s+-33\\s+25\\s+0\\s+16\\s+-14"))),
        qPrintable(Text));
}

void TstExport::fileDialogsAreBuiltOncePerCommand()
{
    // Whatever dialog opens is cancelled as soon as it shows.
    QTimer Cancel;
    // trigger does not return while its modal dialog is open, so the dialog has to be closed from
    // within its own event loop, where this timer still fires.
    connect(&Cancel, &QTimer::timeout, this, [] {
        if (auto *Dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            Dialog->reject();
    });
    Cancel.start(10);
    for (const char *Name : { "ExportCommand", "OpenSetupCommand", "SaveSetupCommand" })
        for (int Time = 0; Time < 3; ++Time)
            FForm->CommandList()->Find(QLatin1String(Name))->trigger();
    // Nine triggers leave three dialogs, one for each command; built anew each time and kept by
    // the window, there would be nine.
    QCOMPARE(FForm->findChildren<QFileDialog *>().size(), 3);
}

void TstExport::printCommandAsksForAPrinter()
{
    QString Shown;
    QTimer Cancel;
    connect(&Cancel, &QTimer::timeout, this, [&Shown] {
        // Only a print dialog is recorded, so Shown stays empty and the comparison fails if the
        // command opens none.
        if (auto *Dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            Shown = Dialog->windowTitle();
            Dialog->reject();
        }
    });
    Cancel.start(10);
    FForm->CommandList()->Find(QStringLiteral("PrintCommand"))->trigger();
    QCOMPARE(Shown, QStringLiteral("Print Chart"));
}

void TstExport::svgWithoutTheExportModuleFailsClearly()
{
    if (QFile::exists(QStringLiteral(FS_INSTALLED_EXPORT_MODULE)))
        QSKIP("the export module is installed on this machine, so a lone program finds it");
    // The program alone in a folder: the module is neither beside it nor installed.
    const QString Program = PathOf(QStringLiteral("fourier-synthesis"));
    // QFile::copy carries the permissions over, so the copy can be started.
    QVERIFY(QFile::copy(QStringLiteral(FS_EXECUTABLE), Program));
    const QString Path = PathOf(QStringLiteral("old.svg"));
    {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write("old");
    }
    QProcess Process;
    Process.setProcessChannelMode(QProcess::SeparateChannels);
    Process.start(Program,
        { QStringLiteral("--preset"), QStringLiteral("saw"), QStringLiteral("--export"), Path });
    QVERIFY(Process.waitForFinished(60000));
    // A crash is told apart from a refusal first, since the exit code means something only after a
    // normal exit.
    QCOMPARE(Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Process.exitCode(), 1);
    const QString Error = QString::fromLocal8Bit(Process.readAllStandardError());
    QVERIFY2(Error.contains(QLatin1String("cannot be written (the export module could not be "
                                          "loaded: there is no fourier-synthesis-export.so in ")),
        qPrintable(Error));
    QCOMPARE(FileBytes(Path), QByteArray("old"));
}

// Supplies a main with a QApplication, which the widgets, the clipboard and the dialogs need.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
