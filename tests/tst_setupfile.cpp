/*
 * Checks setup files at three levels: ReadSetupFile and WriteSetupFile alone, OpenSetup and
 * SaveSetup against a window's model and chart, and the file commands and drops a user works with.
 * Each test gets its own temporary folder and window from init, and Write puts input bytes into
 * that folder. The data functions build JSON text from the small fragments at the top and pair it
 * with the result or the exact message expected. Faults arrive as ESetupError, whose text is
 * compared whole with the file's native path filled in.
 */
#include "CommandList.h"
#include "FileCommands.h"
#include "FileSizeLimit.h"
#include "KeyboardHelp.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "SetupFile.h"
#include "SynthesisModel.h"
#include "umainfrm.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TSliderPositions)

namespace {

// The first eight values are the real terms x0 to x7 and the last eight the imaginary ones. Square
// is what the Terms text below spells out: real x1 = 100, x3 = -33, x5 = 20, x7 = -16, and no
// imaginary part.
constexpr TSliderPositions Square = { 0, 100, 0, -33, 0, 20, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0 };
// Negative, zero and extreme values in both halves, so a swapped half, a lost sign or a clipped
// limit shows: slot 1 is real x1 = -100 and slot 9 is imaginary x1 = 100.
constexpr TSliderPositions Mixed
    = { 63, -100, 42, 0, -8, 1, 4, 100, -1, 100, 50, -33, 25, 0, 16, -14 };

// A valid file around Body: Body replaces the text after the version.
QByteArray Setup(const QByteArray &Body)
{
    return "{\"format\": \"fourier-synthesis-setup\", \"version\": 1, " + Body + '}';
}

// The same for version 2, which may hold the newer keys.
QByteArray Setup2(const QByteArray &Body)
{
    return "{\"format\": \"fourier-synthesis-setup\", \"version\": 2, " + Body + '}';
}

// 78 characters long, so the file Setup(Terms) makes has 52 + 78 + 1 = 131 bytes.
const QByteArray Terms = "\"real\": [0, 100, 0, -33, 0, 20, 0, -16], "
                         "\"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]";

// Compares the stored bytes. == would take 0.0 and -0.0 for the same value, and QCOMPARE on
// doubles accepts close neighbours, which is just what these tests must tell apart.
bool SameBits(double A, double B)
{
    return std::memcmp(&A, &B, sizeof A) == 0;
}

bool SameRanges(const TPlotRanges &A, const TPlotRanges &B)
{
    return SameBits(A.LoX, B.LoX) && SameBits(A.HiX, B.HiX) && SameBits(A.LoY, B.LoY)
        && SameBits(A.HiY, B.HiY);
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray FileBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

} // namespace

// One window and one folder per data row, made in init and dropped in cleanup, so no undo step,
// zoom or file passes from one row to the next.
class TstSetupFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Every fault is refused with its own exact message naming the file, and nothing is returned.
    void badFileIsRefused_data();
    void badFileIsRefused();
    // The newer keys are read as written, and a version-2 file without them is a plain setup.
    void newKeysAreRead_data();
    void newKeysAreRead();
    // A setup without the newer keys is written exactly as before, as version 1; with one of them
    // it says version 2, and reads back the same.
    void saveWritesVersionTwoOnlyWithNewKeys();
    // An opened setup sets the terms, the target, the window's title and the chart's notes; a
    // save writes them back; undo takes back the terms and then the positions.
    void openAppliesTermsTargetAndText();
    // A file that cannot be opened or read through is refused with the system's reason.
    void unreadableFileIsRefused_data();
    void unreadableFileIsRefused();
    // The limits themselves are fine: a file of exactly 64 KiB, -100 and 100, a "1.0".
    void validFileIsRead_data();
    void validFileIsRead();
    // Doubles written in too few digits would come back as neighbours of the values saved.
    void saveThenReadGivesTheSameSetup_data();
    void saveThenReadGivesTheSameSetup();
    // A failed save says why and leaves the old file as it was, with no temporary left behind.
    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();

    // A FIFO with no writer blocked the read for good: it gives up, with the event loop going;
    // FIFOs and pipes with data still read.
    void fifoOrPipeIsReadWithoutBlocking_data();
    void fifoOrPipeIsReadWithoutBlocking();

    // The window: a bad file changes neither positions nor zoom; a good one sets both.
    void windowKeepsItsStateOnABadFile();
    void windowRoundTripsPositionsAndZoom();
    void setupWithoutZoomRestoresTheChartsRanges();
    // A zoom so wide that the chart draws an empty frame without labels is refused.
    void zoomTooWideForTheChartIsRefused_data();
    void zoomTooWideForTheChartIsRefused();
    // Opening is one undo step named after the file; the printed title follows the setup.
    void openIsOneUndoStepAndTitlesThePrint();
    // A .fsetup dropped on the window opens; any other file is refused while dragging.
    void droppedSetupOpens();

private:
    QString Write(const QString &Name, const QByteArray &Bytes);

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TForm1> FForm;
};

void TstSetupFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FForm = std::make_unique<TForm1>();
}

void TstSetupFile::cleanup()
{
    FForm.reset();
    FDir.reset();
}

QString TstSetupFile::Write(const QString &Name, const QByteArray &Bytes)
{
    const QString Path = FDir->filePath(Name);
    QFile File(Path);
    // QVERIFY cannot be used here, because it returns without a value; a missing input file ends
    // the program instead. The file is closed by its destructor on return, so the bytes are
    // complete before a test reads the path.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(Path));
    return Path;
}

void TstSetupFile::badFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Message"); // %1: the file

    const QByteArray Zoom = ", \"zoom\": ";
    const QByteArray GoodX = "\"x\": [0, 256]";
    // White space alone counts as empty, with a message of its own instead of a JSON error.
    QTest::newRow("empty") << QByteArray("  \n") << "%1: is empty, not a setup";
    QTest::newRow("not JSON: a comma missing at the end of line 3") << QByteArray(
        "{\n  \"format\": \"fourier-synthesis-setup\",\n  \"version\": 1\n  "
        "\"real\": []\n}") << "%1: not valid JSON at line 4, column 4: unterminated object";
    QTest::newRow("not JSON: cut short")
        << QByteArray("{\"format\": \"fourier-syn")
        << "%1: not valid JSON at line 1, column 25: unterminated string";
    // Setup(Terms) ends at column 131 and a space follows, so the second opening brace is at
    // column 133.
    QTest::newRow("not JSON: text after the object")
        << Setup(Terms) + " {}"
        << "%1: not valid JSON at line 1, column 133: garbage at the end of the document";
    // The 52 characters before Body and the nine up to the opening quote of the value put the bad
    // byte at column 62.
    QTest::newRow("not UTF-8") << Setup("\"real\": \"\xff\"")
                               << "%1: not valid JSON at line 1, column 62: invalid UTF8 string";
    // 1e999 is well-formed JSON but too large for a double. It takes columns 151 to 155, and the
    // error is given just after them.
    QTest::newRow("zoom beyond a double's range")
        << Setup(Terms + Zoom + "{\"x\": [0, 1e999], \"y\": [0, 1]}")
        << "%1: not valid JSON at line 1, column 156: illegal number";
    QTest::newRow("top level an array")
        << QByteArray("[1, 2]") << "%1: not a setup (the top level is not a JSON object)";
    // The format is judged first: the files of these three rows have no terms either, yet the
    // messages speak of the format alone.
    QTest::newRow("format missing")
        << QByteArray("{\"version\": 1}") << "%1: not a setup (no \"format\" key)";
    QTest::newRow("format of another program")
        << QByteArray("{\"format\": \"fourier-synthesis-settings\", \"version\": 1}")
        << "%1: not a setup (\"format\" is not \"fourier-synthesis-setup\")";
    QTest::newRow("format not a string") << QByteArray(
        "{\"format\": 1}") << "%1: not a setup (\"format\" is not \"fourier-synthesis-setup\")";
    QTest::newRow("version missing")
        << QByteArray("{\"format\": \"fourier-synthesis-setup\", " + Terms + '}')
        << "%1: \"version\" is missing";
    QTest::newRow("version a string")
        << QByteArray("{\"format\": \"fourier-synthesis-setup\", \"version\": \"1\"}")
        << "%1: \"version\" must be a whole number";
    QTest::newRow("version a fraction")
        << QByteArray("{\"format\": \"fourier-synthesis-setup\", \"version\": 1.5}")
        << "%1: \"version\" must be a whole number";
    // The version is judged before the keys, so a file of version 3 is called newer and colour is
    // not mentioned. With version 1, two rows below, the same key is the fault.
    QTest::newRow("version newer, with a key this program does not know")
        << QByteArray("{\"format\": \"fourier-synthesis-setup\", \"version\": 3, \"colour\": 1}")
        << "%1: made by a newer version of the program (setup version 3; this one reads version 2)";
    QTest::newRow("version zero") << QByteArray(
        "{\"format\": \"fourier-synthesis-setup\", \"version\": 0}")
                                  << "%1: unknown setup version 0";
    QTest::newRow("extra key") << Setup(Terms + ", \"colour\": \"red\"")
                               << "%1: unknown key \"colour\"";
    QTest::newRow("real missing") << Setup("\"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
                                  << "%1: \"real\" is missing";
    QTest::newRow("imaginary missing")
        << Setup("\"real\": [0, 0, 0, 0, 0, 0, 0, 0]") << "%1: \"imaginary\" is missing";
    QTest::newRow("real an object")
        << Setup("\"real\": {}, \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: \"real\" must be an array of 8 whole numbers";
    QTest::newRow("real seven values")
        << Setup("\"real\": [0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: \"real\" has 7 values; it needs 8, for x0 to x7";
    QTest::newRow("imaginary nine values")
        << Setup("\"real\": [0, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: \"imaginary\" has 9 values; it needs 8, for x0 to x7";
    // The index in the message counts from x0, so the fourth value is x3. No text is converted to
    // a number, even when it reads as one.
    QTest::newRow("term a string")
        << Setup("\"real\": [0, 0, 0, \"5\", 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: \"real\" x3 is not a number";
    QTest::newRow("term null") << Setup(
        "\"real\": [0, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, null, 0, 0, 0, 0, 0, 0]")
                               << "%1: \"imaginary\" x1 is not a number";
    QTest::newRow("term a fraction")
        << Setup("\"real\": [0, 0, 0, 0, 0, 0, 0, 2.5], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: \"real\" x7 is 2.5, not a whole number";
    QTest::newRow("term 101") << Setup(
        "\"real\": [101, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]")
                              << "%1: \"real\" x0 is 101, outside -100..100";
    QTest::newRow("term -101") << Setup(
        "\"real\": [0, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, -101, 0, 0]")
                               << "%1: \"imaginary\" x5 is -101, outside -100..100";
    // The message has to quote 1e+20 itself, so the range must be judged before the value is
    // narrowed to an integer, which could not hold it.
    QTest::newRow("term far beyond a 16-bit integer")
        << Setup("\"real\": [0, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 1e20, 0, 0, 0]")
        << "%1: \"imaginary\" x4 is 1e+20, outside -100..100";
    QTest::newRow("zoom an array")
        << Setup(Terms + Zoom + "[0, 1]") << "%1: \"zoom\" must be an object with \"x\" and \"y\"";
    QTest::newRow("zoom y missing")
        << Setup(Terms + Zoom + '{' + GoodX + '}') << "%1: \"zoom.y\" is missing";
    // This zoom lacks y as well, so the row also fixes the order: an unknown key is reported ahead
    // of a missing one.
    QTest::newRow("zoom extra key")
        << Setup(Terms + Zoom + '{' + GoodX + ", \"z\": [0, 1]}") << "%1: unknown key \"zoom.z\"";
    QTest::newRow("zoom y one number")
        << Setup(Terms + Zoom + '{' + GoodX + ", \"y\": [0]}")
        << "%1: \"zoom.y\" must be an array of two numbers, [lo, hi]";
    QTest::newRow("zoom x strings")
        << Setup(Terms + Zoom + "{\"x\": [\"0\", \"1\"], \"y\": [0, 1]}")
        << "%1: \"zoom.x\" must be an array of two numbers, [lo, hi]";
    QTest::newRow("zoom x lo equals hi") << Setup(Terms + Zoom + "{\"x\": [5, 5], \"y\": [0, 1]}")
                                         << "%1: \"zoom.x\" is empty: lo 5 is not below hi 5";
    QTest::newRow("duplicate key") << Setup(Terms + ", \"real\": [0, 0, 0, 0, 0, 0, 0, 0]")
                                   << "%1: the key \"real\" is given twice";
    // The escape stands for the letter a. Keys must be compared after their escapes are decoded,
    // or this second imaginary would pass unnoticed.
    QTest::newRow("duplicate key spelt with an escape")
        << Setup(Terms + ", \"imagin\\u0061ry\": [0, 0, 0, 0, 0, 0, 0, 0]")
        << "%1: the key \"imaginary\" is given twice";
    QTest::newRow("duplicate key in the zoom")
        << Setup(Terms + Zoom + "{\"x\": [0, 1], \"y\": [0, 1], \"x\": [0, 2]}")
        << "%1: the key \"zoom.x\" is given twice";
    // A width of 1 is fine at [1, 2], as a row of validFileIsRead shows, but not at 1e15, so the
    // least width depends on the size of the bounds. The upper bound is printed with all 16
    // digits, since six would show it equal to the lower one.
    QTest::newRow("zoom y too narrow for the chart (drawn as -5..5)")
        << Setup(Terms + Zoom + '{' + GoodX + ", \"y\": [1e15, 1000000000000001]}")
        << "%1: \"zoom.y\" from 1e+15 to 1000000000000001 is too narrow for the chart to show";
    QTest::newRow("zoom x below the smallest width doubles resolve")
        << Setup(Terms + Zoom + "{\"x\": [0, 1e-300], \"y\": [0, 1]}")
        << "%1: \"zoom.x\" from 0 to 1e-300 is too narrow for the chart to show";
    QTest::newRow("zoom y lo above hi")
        << Setup(Terms + Zoom + '{' + GoodX + ", \"y\": [1.5, -0.25]}")
        << "%1: \"zoom.y\" is empty: lo 1.5 is not below hi -0.25";
    const QString Targets = QStringLiteral("none, square, saw, halfsine or triangle");
    // 3 would be valid in version 2. The version number has to match the keys used, which
    // saveWritesVersionTwoOnlyWithNewKeys checks from the writing side.
    QTest::newRow("terms in a version-1 file")
        << Setup(Terms + ", \"terms\": 3")
        << "%1: the key \"terms\" needs setup version 2, but the file says version 1";
    QTest::newRow("notes in a version-1 file")
        << Setup(Terms + ", \"notes\": \"\"")
        << "%1: the key \"notes\" needs setup version 2, but the file says version 1";
    QTest::newRow("terms a string")
        << Setup2(Terms + ", \"terms\": \"3\"") << "%1: \"terms\" must be a whole number 0..7";
    QTest::newRow("terms null") << Setup2(Terms + ", \"terms\": null")
                                << "%1: \"terms\" must be a whole number 0..7";
    QTest::newRow("terms a fraction")
        << Setup2(Terms + ", \"terms\": 2.5") << "%1: \"terms\" is 2.5, not a whole number";
    // One past the upper end, with the lower end in the next row. 0 itself is valid and is read by
    // newKeysAreRead.
    QTest::newRow("terms 8") << Setup2(Terms + ", \"terms\": 8")
                             << "%1: \"terms\" is 8, outside 0..7";
    QTest::newRow("terms -1") << Setup2(Terms + ", \"terms\": -1")
                              << "%1: \"terms\" is -1, outside 0..7";
    QTest::newRow("target unknown") << Setup2(Terms + ", \"target\": \"sine\"")
                                    << "%1: \"target\" is \"sine\"; it must be " + Targets;
    QTest::newRow("target a caption, not a name")
        << Setup2(Terms + ", \"target\": \"Saw Tooth\"")
        << "%1: \"target\" is \"Saw Tooth\"; it must be " + Targets;
    QTest::newRow("target reset, which has no waveform") << Setup2(
        Terms + ", \"target\": \"reset\"") << "%1: \"target\" is \"reset\"; it must be " + Targets;
    QTest::newRow("target a number")
        << Setup2(Terms + ", \"target\": 1") << "%1: \"target\" must be a name: " + Targets;
    QTest::newRow("title a number")
        << Setup2(Terms + ", \"title\": 1") << "%1: \"title\" must be a string";
    QTest::newRow("title 201 characters")
        << Setup2(Terms + ", \"title\": \"" + QByteArray(201, 'x') + '"')
        << "%1: \"title\" has 201 characters; it may have at most 200";
    // The doubled backslash puts a JSON escape in the file, so the line break exists only after
    // decoding and must be looked for there.
    QTest::newRow("title with a line break")
        << Setup2(Terms + ", \"title\": \"Week 3\\nSquare\"")
        << "%1: \"title\" must be one line, without a line break";
    // U+2028 breaks a line without being the newline character, so a search for newlines alone
    // would miss it.
    QTest::newRow("title with a line separator")
        << Setup2(Terms + ", \"title\": \"Week 3\\u2028Square\"")
        << "%1: \"title\" must be one line, without a line break";
    QTest::newRow("notes an array")
        << Setup2(Terms + ", \"notes\": [\"a\"]") << "%1: \"notes\" must be a string";
    QTest::newRow("notes 2,001 characters")
        << Setup2(Terms + ", \"notes\": \"" + QByteArray(2001, 'x') + '"')
        << "%1: \"notes\" has 2001 characters; they may have at most 2000";
    QTest::newRow("duplicate title") << Setup2(Terms + ", \"title\": \"a\", \"title\": \"b\"")
                                     << "%1: the key \"title\" is given twice";
    // Padding with spaces keeps the JSON valid, so only the size can be at fault: 131 bytes of
    // setup and the rest blanks. validFileIsRead fills a file to MaxBytes exactly.
    QByteArray Large = Setup(Terms);
    Large += QByteArray(SetupFile::MaxBytes + 1 - Large.size(), ' ');
    QTest::newRow("64 KiB and one byte")
        << Large << "%1: is larger than 64 KiB, too large for a setup";
}

void TstSetupFile::badFileIsRefused()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Message);
    const QString Path = Write(QStringLiteral("bad.fsetup"), Bytes);
    // QFAIL returns from the test, so a file that was read by mistake cannot reach the end as a
    // pass. Another type of exception is not caught here and fails the test too.
    try {
        ReadSetupFile(Path);
        QFAIL("the file was read");
    } catch (const ESetupError &Error) {
        QCOMPARE(QString::fromUtf8(Error.what()), Message.arg(QDir::toNativeSeparators(Path)));
    }
}

void TstSetupFile::unreadableFileIsRefused_data()
{
    QTest::addColumn<QString>("Path"); // %1: the temporary folder
    QTest::addColumn<QString>("Reason");
    QTest::newRow("missing") << "%1/missing.fsetup"
                             << "No such file or directory";
    QTest::newRow("a folder") << "%1"
                              << "Is a directory";
    // Qt decodes it with U+FFFD in place of the byte that is not UTF-8: another file.
    QTest::newRow("a name that is not UTF-8") << QStringLiteral("%1/caf\uFFFD.fsetup")
                                              << "its name is not valid UTF-8, so another file "
                                                 "would be read";
    // Opens, but the first read fails: page 0 of the process is not mapped.
    QTest::newRow("a read that fails") << "/proc/self/mem"
                                       << "Input/output error";
}

void TstSetupFile::unreadableFileIsRefused()
{
    QFETCH(QString, Path);
    QFETCH(QString, Reason);
    Path.replace(QLatin1String("%1"), FDir->path());
    try {
        ReadSetupFile(Path);
        QFAIL("the file was read");
    } catch (const ESetupError &Error) {
        // Both arguments go in at one call: filled in one after the other, a percent sign and
        // digit in the path would be taken for the second place.
        QCOMPARE(QString::fromUtf8(Error.what()),
            QStringLiteral("%1: cannot be read (%2)").arg(QDir::toNativeSeparators(Path), Reason));
    }
}

void TstSetupFile::validFileIsRead_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<bool>("Zoomed");

    QTest::newRow("without zoom") << Setup(Terms) << Square << false;
    // No key order is required: here zoom comes first and format last, and within zoom y precedes
    // x.
    QTest::newRow("with zoom, keys in any order")
        << QByteArray("{\"zoom\": {\"y\": [-1, 1], \"x\": [1, 2]}, \"imaginary\": [0, 0, 0, 0, 0, "
                      "0, 0, 0], \"real\": [0, 100, 0, -33, 0, 20, 0, -16], \"version\": 1, "
                      "\"format\": \"fourier-synthesis-setup\"}")
        << Square << true;
    // Numbers are judged by value, not spelling: 1.0 is version 1 and -1e2 is -100. The file
    // spells out Mixed, so it also pins which half goes where.
    QTest::newRow("1.0, 1e2 and -100 as whole numbers") << QByteArray(
        "{\"format\": \"fourier-synthesis-setup\", \"version\": 1.0, \"real\": [63, "
        "-1e2, 42, 0, -8, 1, 4, 100], \"imaginary\": [-1, 100, 50, -33, 25, 0, 16, "
        "-14]}") << Mixed << false;
    QByteArray Full = Setup(Terms);
    Full += QByteArray(SetupFile::MaxBytes - Full.size(), '\n');
    QTest::newRow("exactly 64 KiB") << Full << Square << false;
}

void TstSetupFile::validFileIsRead()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(TSliderPositions, Positions);
    QFETCH(bool, Zoomed);
    const TSetup Read = ReadSetupFile(Write(QStringLiteral("good.fsetup"), Bytes));
    QCOMPARE(Read.Positions, Positions);
    QCOMPARE(Read.Zoom.has_value(), Zoomed);
}

void TstSetupFile::newKeysAreRead_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<int>("TermsUpTo");
    QTest::addColumn<int>("Target");
    QTest::addColumn<QString>("Title");
    QTest::addColumn<QString>("Notes");

    // Without the keys a setup reads as 7, iwNone and empty texts in either version; these are
    // also the values the writer leaves out.
    QTest::newRow("version 1, none of them")
        << Setup(Terms) << 7 << int(iwNone) << QString() << QString();
    QTest::newRow("version 2, none of them")
        << Setup2(Terms) << 7 << int(iwNone) << QString() << QString();
    QTest::newRow("every one") << Setup2(Terms
        + ", \"terms\": 3, \"target\": \"square\", \"title\": \"Week 3: Gibbs\", "
          "\"notes\": \"Count the wiggles.\\nThen add a term.\"")
                               << 3 << int(iwSquare) << QStringLiteral("Week 3: Gibbs")
                               << QStringLiteral("Count the wiggles.\nThen add a term.");
    // 0 and none are values that could be taken for missing ones; 0 must not turn back into 7.
    QTest::newRow("terms 0, target none, empty texts")
        << Setup2(Terms + ", \"terms\": 0, \"target\": \"none\", \"title\": \"\", \"notes\": \"\"")
        << 0 << int(iwNone) << QString() << QString();
    // Characters, not UTF-16 units: 200 signs outside the basic plane are 400 units.
    QString Wide;
    for (int Index = 0; Index < 200; ++Index)
        Wide += QString::fromUcs4(U"\U0001D11E", 1);
    // Each sign is four bytes in UTF-8 and two units in a QString, so a limit of 200 counted in
    // either would refuse this title. The terms key is not given and reads as 7, and a tab is
    // allowed in the notes.
    QTest::newRow("title of 200 characters outside the basic plane, tabbed notes") << Setup2(Terms
        + ", \"target\": \"triangle\", \"title\": \"" + Wide.toUtf8()
        + "\", \"notes\": \"a\\tb\"") << 7 << int(iwTriangle) << Wide << QStringLiteral("a\tb");
}

void TstSetupFile::newKeysAreRead()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(int, TermsUpTo);
    QFETCH(int, Target);
    QFETCH(QString, Title);
    QFETCH(QString, Notes);
    const TSetup Read = ReadSetupFile(Write(QStringLiteral("good.fsetup"), Bytes));
    QCOMPARE(Read.Positions, Square);
    QCOMPARE(Read.Terms, TermsUpTo);
    QCOMPARE(int(Read.Target), Target);
    QCOMPARE(Read.Title, Title);
    QCOMPARE(Read.Notes, Notes);
}

void TstSetupFile::saveWritesVersionTwoOnlyWithNewKeys()
{
    // Only the positions are set, so the other members show what a default setup writes: no zoom,
    // no newer key, version 1. The text is compared byte for byte, indentation and final newline
    // included.
    TSetup Plain;
    Plain.Positions = Square;
    QCOMPARE(SetupToJson(Plain),
        QByteArray("{\n"
                   "    \"format\": \"fourier-synthesis-setup\",\n"
                   "    \"version\": 1,\n"
                   "    \"real\": [0, 100, 0, -33, 0, 20, 0, -16],\n"
                   "    \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0]\n"
                   "}\n"));

    // 0 is a real setting, distinct from the default 7, and has to be written. The quotes, the
    // backslash, the line break and the control character U+0001 need escapes in JSON, and the
    // accented letters need UTF-8; reading the file back shows that they survive.
    TSetup Full = Plain;
    Full.Terms = 0;
    Full.Target = iwHalfSine;
    Full.Title = QStringLiteral("Week \"3\" \u00e9t\u00e9");
    Full.Notes = QStringLiteral("Line one\nline \\two\u0001");
    const QString Path = FDir->filePath(QStringLiteral("full.fsetup"));
    WriteSetupFile(Path, Full);
    QVERIFY(FileBytes(Path).contains("\"version\": 2,"));
    const TSetup Read = ReadSetupFile(Path);
    QCOMPARE(Read.Positions, Full.Positions);
    QCOMPARE(Read.Terms, Full.Terms);
    QCOMPARE(Read.Target, Full.Target);
    QCOMPARE(Read.Title, Full.Title);
    QCOMPARE(Read.Notes, Full.Notes);

    // Only the target differs from a plain setup: still version 2.
    TSetup Target = Plain;
    Target.Target = iwSaw;
    QVERIFY(SetupToJson(Target).contains("\"version\": 2,"));
    QVERIFY(SetupToJson(Target).contains("\"target\": \"saw\""));

    // What the reader would refuse is not written, and nothing is left behind.
    TSetup Long = Plain;
    Long.Title = QString(201, QLatin1Char('x'));
    const QString LongPath = FDir->filePath(QStringLiteral("long.fsetup"));
    QVERIFY_THROWS_EXCEPTION(ESetupError, WriteSetupFile(LongPath, Long));
    QVERIFY(!QFileInfo::exists(LongPath));
}

void TstSetupFile::openAppliesTermsTargetAndText()
{
    auto *Files = FForm->findChild<TFileCommands *>();
    QVERIFY(Files);
    FForm->SetPositions(Mixed);
    const QString Path = Write(QStringLiteral("week3.fsetup"),
        Setup2(Terms
            + ", \"terms\": 3, \"target\": \"square\", \"title\": \"Week 3\", "
              "\"notes\": \"Count <the> wiggles.\""));
    Files->Open(Path);
    TSynthesisModel &Model = *FForm->Model();
    QCOMPARE(FForm->Positions(), Square);
    QCOMPARE(Model.Terms(), 3);
    QCOMPARE(Model.Target(), iwSquare);
    QCOMPARE(FForm->windowTitle(), QStringLiteral("%1 - Week 3").arg(ProgramInfo::Title));
    // The tool tip must hold the notes with their angle brackets escaped, or they would be read as
    // tags; whatsThis and the help below keep them as written.
    QVERIFY2(FForm->PlotChart1->toolTip().contains(QLatin1String("Count &lt;the&gt; wiggles.")),
        qPrintable(FForm->PlotChart1->toolTip()));
    QCOMPARE(FForm->PlotChart1->whatsThis(), QStringLiteral("Count <the> wiggles."));
    // The help window is looked up only after its command has run, and its text must begin with
    // the notes and a blank line.
    FForm->CommandList()->Find(QStringLiteral("HelpCommand"))->trigger();
    auto *Help = FForm->findChild<TKeyboardHelp *>();
    QVERIFY(Help);
    QVERIFY2(Help->Notes().startsWith(QLatin1String("Count <the> wiggles.\n\n")),
        qPrintable(Help->Notes()));

    const QString Saved = FDir->filePath(QStringLiteral("saved.fsetup"));
    Files->Save(Saved);
    const TSetup Read = ReadSetupFile(Saved);
    QCOMPARE(Read.Terms, 3);
    QCOMPARE(Read.Target, iwSquare);
    QCOMPARE(Read.Title, QStringLiteral("Week 3"));
    QCOMPARE(Read.Notes, QStringLiteral("Count <the> wiggles."));

    // Opening put two steps on the stack, positions first and terms last: the first undo returns
    // the terms from 3 to 7 and leaves Square, and the second brings Mixed back. A file without
    // terms needs just one, as openIsOneUndoStepAndTitlesThePrint shows.
    FForm->UndoStack()->undo();
    QCOMPARE(Model.Terms(), 7);
    QCOMPARE(FForm->Positions(), Square);
    FForm->UndoStack()->undo();
    QCOMPARE(FForm->Positions(), Mixed);

    // A plain setup clears the title and the notes.
    Files->Open(Write(QStringLiteral("plain.fsetup"), Setup(Terms)));
    QCOMPARE(FForm->windowTitle(), QLatin1String(ProgramInfo::Title));
    QVERIFY(!FForm->PlotChart1->toolTip().contains(QLatin1String("wiggles")));
    QCOMPARE(Model.Target(), iwNone);
}

void TstSetupFile::saveThenReadGivesTheSameSetup_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<bool>("Zoomed");
    QTest::addColumn<double>("LoX");
    QTest::addColumn<double>("HiX");
    QTest::addColumn<double>("LoY");
    QTest::addColumn<double>("HiY");

    QTest::newRow("no zoom") << Mixed << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("plain zoom") << Square << true << 100.0 << 200.0 << -1.5 << 1.5;
    // -0.1 + 0.3 gives 0.19999999999999998, not 0.2, and a third has no exact decimal, so fifteen
    // digits would not bring these back. Seventeen significant digits are enough for any finite
    // double.
    QTest::newRow("ranges a drag leaves")
        << Mixed << true << 137.37704918032787 << 288.55737704918033 << -0.1 + 0.3 << 1.0 / 3.0;
    // Each bound is one step from a round number: 0.9999999999999999 and 1.0000000000000002 would
    // both become 1 in fifteen digits, and the step below zero is about -4.9e-324.
    QTest::newRow("neighbouring doubles")
        << Mixed << true << std::nextafter(1.0, 0.0) << std::nextafter(2.0, 3.0)
        << std::nextafter(-0.0, -1.0) << std::nextafter(1.0, 2.0);
    // The width of x overflows to infinity, yet writing and reading accept it; the limit on wide
    // ranges is applied by OpenSetup, as zoomTooWideForTheChartIsRefused shows.
    QTest::newRow("extremes") << Square << true << -DBL_MAX << DBL_MAX << 1e-300 << 1e300;
}

void TstSetupFile::saveThenReadGivesTheSameSetup()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(bool, Zoomed);
    QFETCH(double, LoX);
    QFETCH(double, HiX);
    QFETCH(double, LoY);
    QFETCH(double, HiY);
    TSetup Saved;
    Saved.Positions = Positions;
    if (Zoomed)
        Saved.Zoom = TPlotRanges { LoX, HiX, LoY, HiY };
    const QString Path = FDir->filePath(QStringLiteral("saved.fsetup"));
    WriteSetupFile(Path, Saved);
    const TSetup Read = ReadSetupFile(Path);
    QCOMPARE(Read.Positions, Positions);
    QCOMPARE(Read.Zoom.has_value(), Zoomed);
    // The bits are compared, so a bound off by one step fails, and the message then shows the file
    // as written. Both zooms hold a value here, because the check above returns if they differ in
    // that.
    if (Zoomed)
        QVERIFY2(SameRanges(*Read.Zoom, *Saved.Zoom), FileBytes(Path).constData());
}

void TstSetupFile::failedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("Case");
    QTest::addColumn<QString>("Reason");
    QTest::newRow("disk full") << "full"
                               << "File too large";
    QTest::newRow("directory not there") << "missing"
                                         << "No such file or directory";
    QTest::newRow("a file in place of the directory") << "notdir"
                                                      << "Not a directory";
    QTest::newRow("directory not writable") << "readonly"
                                            << "Permission denied";
    QTest::newRow("a directory in place of the file") << "isdir"
                                                      << "it is a directory";
    QTest::newRow("a zoom the reader would refuse") << "narrowzoom"
                                                    << "the zoom is not a range the chart can show";
    QTest::newRow("a name that is not UTF-8")
        << "badname"
        << "its name is not valid UTF-8, and the file would get another name";
}

void TstSetupFile::failedSaveLeavesTheOldFile()
{
    QFETCH(QString, Case);
    QFETCH(QString, Reason);
    TSetup Setup;
    Setup.Positions = Mixed;
    Setup.Zoom = TPlotRanges { 1, 2, 3, 4 };
    const QByteArray Old = "the old file\n";
    // The old file exists in each case: full, readonly and narrowzoom save onto it, and the others
    // use another path. Either way it must come through unchanged.
    QString Path = Write(QStringLiteral("old.fsetup"), Old);
    std::unique_ptr<TFileSizeLimit> Limit;
    if (Case == QLatin1String("full")) {
        // A limit on file size plays the part of the full disk, hence the expected reason is the
        // system's File too large.
        Limit = std::make_unique<TFileSizeLimit>(16);
        QVERIFY(Limit->Active());
    } else if (Case == QLatin1String("missing")) {
        Path = FDir->filePath(QStringLiteral("no-such-folder/new.fsetup"));
    } else if (Case == QLatin1String("notdir")) {
        Path = FDir->filePath(QStringLiteral("old.fsetup/new.fsetup"));
    } else if (Case == QLatin1String("readonly")) {
        // Permissions do not hold root back, so the save would succeed and the case could not be
        // shown.
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        // Only the folder loses its write permission; old.fsetup stays writable by its owner. The
        // expected failure thus means that a save needs to make a new entry in the folder instead
        // of writing into the old file.
        QFile::setPermissions(FDir->path(), QFile::ReadOwner | QFile::ExeOwner);
    } else if (Case == QLatin1String("narrowzoom")) {
        Setup.Zoom = TPlotRanges { 1e15, 1e15 + 1, 0, 1 };
    } else if (Case == QLatin1String("badname")) {
        Path = FDir->filePath(QStringLiteral("caf\uFFFD.fsetup"));
    } else if (Case == QLatin1String("isdir")) {
        Path = FDir->filePath(QStringLiteral("folder.fsetup"));
        QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("folder.fsetup")));
    }
    QString Message;
    try {
        WriteSetupFile(Path, Setup);
    } catch (const ESetupError &Error) {
        Message = QString::fromUtf8(Error.what());
    }
    // The limit and the permissions are undone before the checks, because a failing check returns
    // at once; a folder without write permission could not be emptied by cleanup.
    Limit.reset();
    QFile::setPermissions(FDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(Message,
        QStringLiteral("%1: cannot be written (%2); a file already there is left as it was")
            .arg(QDir::toNativeSeparators(Path), Reason));
    QCOMPARE(FileBytes(FDir->filePath(QStringLiteral("old.fsetup"))), Old);
    // folder.fsetup is there only in the isdir case; removeOne does nothing in the others. What
    // the list still holds must be the old file alone.
    QStringList Left = QDir(FDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    Left.removeOne(QStringLiteral("folder.fsetup"));
    QCOMPARE(Left, QStringList { QStringLiteral("old.fsetup") });
}

void TstSetupFile::fifoOrPipeIsReadWithoutBlocking_data()
{
    QTest::addColumn<QString>("Kind");
    QTest::addColumn<QString>("Message"); // %1: the file; empty: read
    QTest::newRow("fifo without a writer")
        << "fifo, no writer"
        << "%1: cannot be read (no data arrived within 2 seconds)";
    QTest::newRow("fifo with a writer") << "fifo, writer" << QString();
    QTest::newRow("fifo whose writer leaves without a byte") << "fifo, empty writer"
                                                             << "%1: is empty, not a setup";
    QTest::newRow("pipe, as <(cat file) gives") << "pipe" << QString();
}

void TstSetupFile::fifoOrPipeIsReadWithoutBlocking()
{
    QFETCH(QString, Kind);
    QFETCH(QString, Message);
    QString Path = FDir->filePath(QStringLiteral("setup.fsetup"));
    const QByteArray Bytes = Setup(Terms);
    std::thread Writer;
    // -1 marks that no pipe was made; the steps after the read tell the two kinds apart by it.
    int Pipe[2] = { -1, -1 };
    if (Kind.startsWith(QLatin1String("fifo"))) {
        QVERIFY(mkfifo(QFile::encodeName(Path).constData(), 0600) == 0);
        if (Kind != QLatin1String("fifo, no writer"))
            Writer = std::thread([&] {
                // This open blocks until a reader opens the FIFO, so it cannot run on the test's
                // own thread, which does the reading.
                const int Fifo = open(QFile::encodeName(Path).constData(), O_WRONLY);
                // The empty writer opens and closes without a byte: the reader then sees the end
                // of the file, not silence, and must call it empty instead of timing out.
                if (Kind == QLatin1String("fifo, writer"))
                    (void)!write(Fifo, Bytes.constData(), size_t(Bytes.size()));
                close(Fifo);
            });
    } else {
        QVERIFY(pipe(Pipe) == 0);
        // /proc/self/fd names an open descriptor of this process, which is how a pipe gets a path
        // to read.
        Path = QStringLiteral("/proc/self/fd/%1").arg(Pipe[0]);
        Writer = std::thread([&] {
            (void)!write(Pipe[1], Bytes.constData(), size_t(Bytes.size()));
            // The end of the data shows only when the last writing end is closed; without this the
            // read would wait on.
            close(Pipe[1]);
        });
    }
    // The window's timers run while the read waits.
    int Waits = 0;
    bool TimerRan = false;
    // Fires only if events are processed while the read waits, since nothing else in this test
    // runs them.
    QTimer::singleShot(100, this, [&] { TimerRan = true; });
    QString Error;
    TSetup Read;
    try {
        Read = ReadSetupFile(Path, 2000, [&] {
            ++Waits;
            QCoreApplication::processEvents();
        });
    } catch (const ESetupError &Failure) {
        Error = QString::fromUtf8(Failure.what());
    }
    // Joined before the checks, because a check that fails returns, and destroying a thread not
    // yet joined ends the program. Opening the FIFO with O_NONBLOCK for reading returns at once
    // whether or not a writer is there, and frees one still stuck in its open.
    if (Writer.joinable()) {
        // A read that never opened the FIFO must not leave the writer waiting for good.
        if (Pipe[0] < 0)
            close(open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK));
        Writer.join();
    }
    if (Pipe[0] >= 0)
        close(Pipe[0]);
    QCOMPARE(Error, Message.isEmpty() ? QString() : Message.arg(QDir::toNativeSeparators(Path)));
    if (Message.isEmpty())
        QCOMPARE(Read.Positions, Square);
    // At least 11 waits in 2 seconds puts them at about 182 ms or less on average, so events are
    // handled in between. The timer, due after 100 ms, shows that they were.
    if (Kind == QLatin1String("fifo, no writer"))
        QVERIFY2(TimerRan && Waits > 10, qPrintable(QString::number(Waits)));
}

void TstSetupFile::windowKeepsItsStateOnABadFile()
{
    FForm->SetPositions(Mixed);
    const TPlotRanges Zoom { 10, 20, -1, 1 };
    FForm->PlotChart1->Zoom(Zoom);
    // Faults late in the file: the terms before them are valid and must not be applied.
    const QString Path = Write(QStringLiteral("late-fault.fsetup"),
        Setup(Terms + ", \"zoom\": {\"x\": [0, 100], \"y\": [2, 1]}"));
    // OpenSetup must read and check the whole file before it touches the model or the chart; terms
    // applied as they are read would leave Square behind.
    QVERIFY_THROWS_EXCEPTION(ESetupError, OpenSetup(*FForm->Model(), *FForm->PlotChart1, Path));
    QCOMPARE(FForm->Positions(), Mixed);
    QVERIFY(FForm->PlotChart1->IsZoomed());
    QVERIFY(SameRanges(FForm->PlotChart1->Ranges(), Zoom));
}

void TstSetupFile::windowRoundTripsPositionsAndZoom()
{
    FForm->SetPositions(Mixed);
    // A zoom as a drag leaves it: bounds with every digit used.
    const TPlotRanges Zoom { 137.37704918032787, 288.55737704918033, -0.1 + 0.3, 1.0 / 3.0 };
    FForm->PlotChart1->Zoom(Zoom);
    const QString Path = FDir->filePath(QStringLiteral("window.fsetup"));
    SaveSetup(*FForm->Model(), *FForm->PlotChart1, Path);

    // Both are put back to their start, so Mixed and the zoom found afterwards can only have come
    // from the file.
    FForm->BButResetClick(nullptr);
    FForm->PlotChart1->RestoreZoom();
    OpenSetup(*FForm->Model(), *FForm->PlotChart1, Path);
    QCOMPARE(FForm->Positions(), Mixed);
    QVERIFY(FForm->PlotChart1->IsZoomed());
    QVERIFY(SameRanges(FForm->PlotChart1->Ranges(), Zoom));
}

void TstSetupFile::setupWithoutZoomRestoresTheChartsRanges()
{
    // Kept before zooming, because a setup without a zoom means the chart's own ranges, not the
    // ranges at hand.
    const TPlotRanges Home = FForm->PlotChart1->Ranges();
    FForm->PlotChart1->Zoom(TPlotRanges { 10, 20, -1, 1 });
    OpenSetup(
        *FForm->Model(), *FForm->PlotChart1, Write(QStringLiteral("plain.fsetup"), Setup(Terms)));
    QCOMPARE(FForm->Positions(), Square);
    QVERIFY(!FForm->PlotChart1->IsZoomed());
    QVERIFY(SameRanges(FForm->PlotChart1->Ranges(), Home));
}

void TstSetupFile::zoomTooWideForTheChartIsRefused_data()
{
    QTest::addColumn<QByteArray>("Zoom");
    QTest::addColumn<QString>("Message"); // %1: the file
    // From -1e308 to 1e308 is 2e308 wide, beyond the largest double of about 1.8e308, so the width
    // is infinite although both bounds are finite.
    QTest::newRow("x of +-1e308")
        << QByteArray("{\"x\": [-1e308, 1e308], \"y\": [-1, 1]}")
        << "%1: \"zoom.x\" from -1e+308 to 1e+308 is too wide for the chart to show";
    QTest::newRow("y over more grid lines than the chart draws")
        << QByteArray("{\"x\": [0, 512], \"y\": [0, 1e6]}")
        << "%1: \"zoom.y\" from 0 to 1e+06 is too wide for the chart to show";
}

void TstSetupFile::zoomTooWideForTheChartIsRefused()
{
    QFETCH(QByteArray, Zoom);
    QFETCH(QString, Message);
    FForm->SetPositions(Mixed);
    const QString Path = Write(QStringLiteral("wide.fsetup"), Setup(Terms + ", \"zoom\": " + Zoom));
    QString Error;
    try {
        // Goes through OpenSetup and not ReadSetupFile, since this limit concerns the chart; the
        // positions must still be Mixed afterwards, although the terms in the file are valid.
        OpenSetup(*FForm->Model(), *FForm->PlotChart1, Path);
    } catch (const ESetupError &Failure) {
        Error = QString::fromUtf8(Failure.what());
    }
    QCOMPARE(Error, Message.arg(QDir::toNativeSeparators(Path)));
    QCOMPARE(FForm->Positions(), Mixed);
    QVERIFY(!FForm->PlotChart1->IsZoomed());
}

void TstSetupFile::openIsOneUndoStepAndTitlesThePrint()
{
    auto *Files = FForm->findChild<TFileCommands *>();
    QVERIFY(Files);
    FForm->SetPositions(Mixed);
    const QString Path = Write(QStringLiteral("lesson.fsetup"), Setup(Terms));
    Files->Open(Path);
    QCOMPARE(FForm->Positions(), Square);
    QCOMPARE(FForm->UndoStack()->undoText(), QStringLiteral("Open lesson.fsetup"));
    QCOMPARE(Files->LastFolder(), QFileInfo(Path).absolutePath());
    QCOMPARE(Files->PrintTitle(), QStringLiteral("lesson.fsetup"));
    FForm->UndoStack()->undo();
    QCOMPARE(FForm->Positions(), Mixed);
    // With the opening undone, the title no longer speaks of the file and falls back to the
    // program's own; a waveform button then gives its caption.
    QCOMPARE(Files->PrintTitle(), QLatin1String(ProgramInfo::Title));
    FForm->BButSawClick(nullptr);
    QCOMPARE(Files->PrintTitle(), QStringLiteral("Saw Tooth"));
}

void TstSetupFile::droppedSetupOpens()
{
    // The local name hides the function from its own initialiser on, hence ::Setup. The ending in
    // capitals checks that case does not matter.
    const QString Setup = Write(QStringLiteral("dropped.FSETUP"), ::Setup(Terms));
    const QString Other = Write(QStringLiteral("dropped.json"), ::Setup(Terms));
    const QPoint Where = FForm->PlotChart1->geometry().center();
    // The refused file comes first, while the positions are still the zeros of a new window; after
    // the good one they would be Square, and a wrongly opened file would not show.
    for (const QString &Path : { Other, Setup }) {
        QMimeData Data;
        Data.setUrls({ QUrl::fromLocalFile(Path) });
        QDragEnterEvent Enter(Where, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(FForm.get(), &Enter);
        QCOMPARE(Enter.isAccepted(), Path == Setup);
        // Sent even after the enter was refused, so the drop handler has to refuse the .json file
        // by itself.
        QDropEvent Drop(Where, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(FForm.get(), &Drop);
        QCOMPARE(FForm->Positions(), Path == Setup ? Square : TSliderPositions {});
    }
    QMimeData Two;
    // Two setups at once are refused, though each alone would open.
    Two.setUrls({ QUrl::fromLocalFile(Setup), QUrl::fromLocalFile(Setup) });
    QString Path;
    QVERIFY(!DraggedSetup(&Two, Path));
}

QTEST_MAIN(TstSetupFile)
#include "tst_setupfile.moc"
