// The program in other languages: the catalogues reach every open window and come back to the
// exact English, shown numbers follow the language while written files never do, the command
// line speaks the language asked for, and captions 40% longer than the English still fit.
#include "CoefficientsWindow.h"
#include "Language.h"
#include "PlotChart.h"
#include "SetupFile.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The path is a string literal from the build, so the tests run the built program itself.
QString ProgramPath()
{
    return QStringLiteral(FS_EXECUTABLE);
}

// What one run of the program left behind. Status keeps its -1 when the program could not start,
// crashed or ran out of time, a value that matches neither the 0 nor the 2 the tests expect.
struct TRun
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// The real program without a display, Environment ("NAME=value") on top of a plain C locale.
TRun RunProgram(const QStringList &Arguments, const QStringList &Environment)
{
    // Starts from the caller's environment so that library paths and the like survive, then takes
    // out what would change the language or give the program a display. LC_ALL has to go because
    // it outranks LANG, which would make the C set below count for nothing.
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
             "LC_MESSAGES", "LC_NUMERIC" })
        Variables.remove(QLatin1String(Name));
    Variables.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // Splits at the first equals sign, so "LANG=de_DE.UTF-8" gives LANG and de_DE.UTF-8, and a
    // value may hold further equals signs. Coming last, these entries replace the plain C ones.
    for (const QString &Variable : Environment)
        Variables.insert(Variable.section('=', 0, 0), Variable.section('=', 1));
    QProcess Process;
    Process.setProcessEnvironment(Variables);
    Process.start(ProgramPath(), Arguments);
    TRun Run;
    // A start that failed ends here too, as the wait then returns false. The process is killed and
    // waited for before Process is destroyed, and the caller gets the untouched TRun with empty
    // output.
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit) {
        Process.kill();
        Process.waitForFinished();
        return Run;
    }
    Run.Status = Process.exitCode();
    Run.Out = Process.readAllStandardOutput();
    Run.Err = Process.readAllStandardError();
    return Run;
}

// Every widget of Window's that is shown and has text, with that text (mnemonics left out).
QList<QPair<QWidget *, QString>> Captions(QWidget *Window)
{
    QList<QPair<QWidget *, QString>> Result;
    for (QWidget *Widget : Window->findChildren<QWidget *>()) {
        // Asks whether the widget would show if Window did, so pages and controls hidden inside
        // Window are left out whatever the state of Window itself.
        if (!Widget->isVisibleTo(Window))
            continue;
        QString Text;
        // Labels that wrap or hold rich text are left out, since the width of their text on one
        // line says nothing about whether it fits. Widgets of other kinds leave Text empty and
        // drop out below.
        if (auto *Button = qobject_cast<QAbstractButton *>(Widget))
            Text = Button->text();
        else if (auto *Label = qobject_cast<QLabel *>(Widget);
                 Label && !Label->wordWrap() && Label->textFormat() != Qt::RichText)
            Text = Label->text();
        // Removes each ampersand that no other follows: "&Open" becomes "Open", and "A && B"
        // becomes "A & B", which is what the screen shows and what has to be measured.
        Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (!Text.isEmpty())
            Result.append({ Widget, Text });
    }
    return Result;
}

} // namespace

// QObject stands first among the bases because moc requires it. The fixture supplies the window,
// FForm, which is built anew for each test and each data row.
class TstLanguage : public QObject, protected TWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void englishComesBackExactly();
    void languageMenuChoosesAndRemembers();
    void shownNumbersFollowTheLanguage();
    void typedNumbersReadInTheShownLocale();
    void setupIsTheSameInEveryLanguage();
    void writtenFilesAreTheSameInEveryLanguage_data();
    void writtenFilesAreTheSameInEveryLanguage();
    void commandLineSpeaksTheLanguage_data();
    void commandLineSpeaksTheLanguage();
    void longerTextsStillFit_data();
    void longerTextsStillFit();

private:
    // Shared by all rows of the written files test, and deleted with its contents when the test
    // object goes.
    QTemporaryDir FFolder;
};

// Runs once before the first init, so the choice of font is made before a window exists and holds
// for the whole run.
void TstLanguage::initTestCase()
{
    // As on a machine without MS Sans Serif: the window falls back to a font that fits.
    if (!qEnvironmentVariableIsEmpty("FS_TEST_HIDE_FONT"))
        TForm::SetShippedFontFile(QString());
}

void TstLanguage::init()
{
    // The language is set before the window is built, so its constructor already reads English
    // texts and each test has the same starting point.
    QVERIFY(SetLanguage(QStringLiteral("en")));
    BuildWindow();
}

void TstLanguage::cleanup()
{
    // The window goes first, so the change back to English has no open window to reach. The reset
    // matters after a check that failed halfway, which returns from its test with another language
    // still set.
    DestroyWindow();
    SetLanguage(QStringLiteral("en"));
}

void TstLanguage::windowSpeaksTheLanguage_data()
{
    // Name is an object name, not a caption, so one table can cover buttons, sliders and commands.
    // Expected keeps the mnemonic ampersand where the command has one.
    QTest::addColumn<QString>("Code");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Expected");
    // Captions from the stored layout, commands from the list, names filled in from a template.
    QTest::newRow("de button") << "de"
                               << "BButSquare" << QString::fromUtf8("Rechteck");
    QTest::newRow("de saw") << "de"
                            << "BButSaw" << QString::fromUtf8("Sägezahn");
    QTest::newRow("fr button") << "fr"
                               << "BButTriangle" << QString::fromUtf8("Triangle");
    QTest::newRow("es saw") << "es"
                            << "BButSaw" << QString::fromUtf8("Diente de sierra");
    QTest::newRow("de command") << "de"
                                << "CoefficientsCommand" << QString::fromUtf8("&Koeffizienten...");
    QTest::newRow("fr submenu") << "fr"
                                << "LanguageCommand" << QString::fromUtf8("Langue");
    QTest::newRow("es templated command") << "es"
                                          << "TermsUpTo3Command" << QString::fromUtf8("Hasta x3");
    QTest::newRow("de slider name") << "de"
                                    << "ScrollBar2" << QString::fromUtf8("x1 Realteil");
    QTest::newRow("fr slider name") << "fr"
                                    << "ScrollBar10" << QString::fromUtf8("x1 partie imaginaire");
}

// A text set once in a constructor stays English after a change of language.
void TstLanguage::windowSpeaksTheLanguage()
{
    QFETCH(QString, Code);
    QFETCH(QString, Name);
    QFETCH(QString, Expected);
    QVERIFY(SetLanguage(Code));
    // Delivers what the change of language left in the event queue. Without it the texts could be
    // read before the window has replaced them.
    QCoreApplication::sendPostedEvents();
    QString Actual;
    // The first match wins: button, slider, action, then the title of a menu found through its
    // action. A slider has no text of its own, so its accessible name is compared. A name found
    // nowhere leaves Actual empty, and the comparison fails.
    if (auto *Button = FForm->findChild<QAbstractButton *>(Name))
        Actual = Button->text();
    else if (auto *Slider = FForm->findChild<TScrollBar *>(Name))
        Actual = Slider->accessibleName();
    else if (QAction *Action = FForm->findChild<QAction *>(Name))
        Actual = Action->text();
    else
        for (QMenu *Each : FForm->findChildren<QMenu *>())
            if (Each->menuAction()->objectName() == Name)
                Actual = Each->title();
    QCOMPARE(Actual, Expected);
}

// Back in English every text is byte for byte what the window started with.
void TstLanguage::englishComesBackExactly()
{
    // Reads the texts afresh at each call, which lets the retry at the end see later changes. The
    // object name leads each entry, so a difference tells which widget or action it belongs to.
    const auto Texts = [this] {
        QStringList Result { FForm->windowTitle() };
        for (QWidget *Widget : FForm->findChildren<QWidget *>())
            Result << Widget->objectName() + QLatin1Char('|') + Widget->accessibleName() + '|'
                    + Widget->accessibleDescription() + '|' + Widget->toolTip() + '|'
                    + (qobject_cast<QAbstractButton *>(Widget)
                            ? qobject_cast<QAbstractButton *>(Widget)->text()
                            : QString());
        for (QAction *Action : FForm->findChildren<QAction *>())
            Result << Action->objectName() + QLatin1Char('|') + Action->text() + '|'
                    + Action->toolTip();
        return Result;
    };
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    // The chart names its ranges once it has drawn.
    QTRY_VERIFY(FForm->PlotChart1->accessibleName().contains(QLatin1String("512")));
    // Taken after the chart has named its ranges. Taken earlier, the list would hold a name the
    // chart gives up on its first drawing, and the last comparison could not succeed.
    const QStringList English = Texts();
    QVERIFY(SetLanguage(QStringLiteral("de")));
    QCoreApplication::sendPostedEvents();
    const QStringList German = Texts();
    // Without this a change of language that did nothing would pass, as the texts would trivially
    // be equal at the end.
    QVERIFY(German != English);
    QVERIFY(SetLanguage(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents();
    // Retried rather than compared once, because the chart renames itself when it draws and that
    // may come after the posted events.
    QTRY_COMPARE(Texts(), English);
}

// The menu's choice takes effect at once and is there at the next start; System comes first.
void TstLanguage::languageMenuChoosesAndRemembers()
{
    QAction *Language = FForm->findChild<QAction *>(QStringLiteral("LanguageCommand"));
    QVERIFY(Language && Language->menu());
    const QList<QAction *> Entries = Language->menu()->actions();
    QVERIFY(!Entries.isEmpty());
    QCOMPARE(Entries.constFirst()->objectName(), QStringLiteral("LanguageCommandSystem"));
    QAction *French = FForm->findChild<QAction *>(QStringLiteral("LanguageCommandFr"));
    QVERIFY(French);
    French->trigger();
    QCoreApplication::sendPostedEvents();
    // From here the one choice is checked in four places: the current language, the stored
    // setting, the language a new start would take, and a button of the window already open.
    QCOMPARE(CurrentLanguage(), QStringLiteral("fr"));
    // Kept in the file of the other remembered settings, which Restore Defaults empties.
    const QSettings Kept(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("fourier-synthesis"), QStringLiteral("fourier-synthesis"));
    QCOMPARE(Kept.value(QLatin1String(LanguageKey)).toString(), QStringLiteral("fr"));
    QCOMPARE(StartLanguage(QString()), QStringLiteral("fr"));
    QCOMPARE(FForm->findChild<QAbstractButton *>(QStringLiteral("BButExit"))->text(),
        QStringLiteral("Quitter"));
    // Choosing System must undo the stored French, otherwise the next start would still come up in
    // it.
    FForm->findChild<QAction *>(QStringLiteral("LanguageCommandSystem"))->trigger();
    QCOMPARE(StartLanguage(QString()), QString());
}

// A number in the chart's name keeps its decimal point in German.
void TstLanguage::shownNumbersFollowTheLanguage()
{
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    // The square wave brings fractions into the formula and the chart's name. Whole numbers would
    // look alike in both languages and prove nothing.
    FForm->findChild<QAbstractButton *>(QStringLiteral("BButSquare"))->click();
    // Both patterns want a digit on each side of the sign, so punctuation does not count: "1,27"
    // matches Comma, while "0, 512" does not, and a full stop at the end of a sentence does not
    // match Point.
    const QRegularExpression Point(QStringLiteral("\\d\\.\\d"));
    const QRegularExpression Comma(QStringLiteral("\\d,\\d"));
    QTRY_VERIFY(FForm->PlotChart1->accessibleName().contains(Point));
    const QString English = FForm->PlotChart1->accessibleName();
    QVERIFY(SetLanguage(QStringLiteral("de")));
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY2(FForm->PlotChart1->accessibleName().contains(Comma),
        qPrintable(FForm->PlotChart1->accessibleName()));
    // A comma somewhere is not enough: a name with one number converted and another left as "1.27"
    // passes the check above and fails here.
    QVERIFY2(!FForm->PlotChart1->accessibleName().contains(Point),
        qPrintable(FForm->PlotChart1->accessibleName()));
    // The formula over the chart: "f(t) = 1,27 cos t - 0,42 cos 3t ..." in German.
    auto *Formula = FForm->findChild<QLabel *>(QStringLiteral("FormulaLabel"));
    QVERIFY(Formula);
    QVERIFY2(Formula->text().contains(Comma) && !Formula->text().contains(Point),
        qPrintable(Formula->text()));
    QVERIFY(SetLanguage(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents();
    // The whole name is compared, not just its decimal sign, so a German word left behind fails as
    // well.
    QTRY_COMPARE(FForm->PlotChart1->accessibleName(), English);
    QVERIFY2(Formula->text().contains(Point) && !Formula->text().contains(Comma),
        qPrintable(Formula->text()));
}

// A German reader types 0,5 into the Coefficients window, and it is read as a half.
void TstLanguage::typedNumbersReadInTheShownLocale()
{
    // The language changes before the command opens the window, so this covers boxes that are
    // created under German, not ones switched while open.
    QVERIFY(SetLanguage(QStringLiteral("de")));
    FForm->findChild<QAction *>(QStringLiteral("CoefficientsCommand"))->trigger();
    TCoefficientsWindow *Window = FForm->CoefficientsWindow();
    QVERIFY(Window);
    auto *Box = Window->findChild<QDoubleSpinBox *>();
    QVERIFY(Box);
    // Three separate things: the locale the box holds, reading typed text, and writing a value
    // back. A box could show a comma and still fail to read one.
    QCOMPARE(Box->locale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(Box->valueFromText(QStringLiteral("0,5")), 0.5);
    QVERIFY(Box->textFromValue(0.5).contains(QLatin1Char(',')));
}

// A setup written in German reads exactly as one written in English.
void TstLanguage::setupIsTheSameInEveryLanguage()
{
    // Built once and then only serialized again, so a difference can come from nothing but the
    // writing. The zoom has fractions on purpose, since whole numbers carry no decimal sign.
    TSetup Setup;
    Setup.Positions = FForm->Model()->Positions();
    Setup.Positions[1] = -63;
    Setup.Zoom = TPlotRanges { 0.5, 256.25, -1.125, 1.75 };
    const QByteArray English = SetupToJson(Setup);
    for (const char *Code : { "de", "fr", "es" }) {
        QVERIFY(SetLanguage(QLatin1String(Code)));
        // A number written the German way would turn 256.25 into 256,25, and in JSON that comma
        // separates two values.
        QCOMPARE(SetupToJson(Setup), English);
    }
    // Guards the comparisons above, which would also hold if the zoom were missing from all the
    // texts alike.
    QVERIFY(English.contains("256.25"));
}

void TstLanguage::writtenFilesAreTheSameInEveryLanguage_data()
{
    // The rows with --export differ in the file name alone, so the name has to decide which format
    // is written.
    QTest::addColumn<QString>("Option");
    QTest::addColumn<QString>("FileName");
    QTest::newRow("curve csv") << "--export"
                               << "curve.csv";
    QTest::newRow("formula text") << "--export"
                                  << "formula.txt";
    QTest::newRow("latex") << "--export"
                           << "formula.tex";
    QTest::newRow("mathml") << "--export"
                            << "formula.mml";
    QTest::newRow("spectrum csv") << "--export-spectrum"
                                  << "spectrum.csv";
}

// The real program under a German locale writes the very bytes it writes under C.
void TstLanguage::writtenFilesAreTheSameInEveryLanguage()
{
    QFETCH(QString, Option);
    QFETCH(QString, FileName);
    QVERIFY(FFolder.isValid());
    // Index 0 is the run under plain C, index 1 the one under German. The empty list adds nothing
    // to what RunProgram sets.
    QByteArray Written[2];
    const QStringList Environments[2] = { {},
        { QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=de_DE.UTF-8"),
            QStringLiteral("LC_ALL=de_DE.UTF-8") } };
    for (int Run = 0; Run < 2; ++Run) {
        // The run number leads the name, giving 0curve.csv and 1curve.csv, so the second run
        // cannot overwrite the first or pass by finding its file.
        const QString Path = FFolder.filePath(QString::number(Run) + FileName);
        const TRun Result
            = RunProgram({ QStringLiteral("--preset"), QStringLiteral("halfsine"), Option, Path },
                Environments[Run]);
        QVERIFY2(Result.Status == 0, Result.Err.constData());
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        Written[Run] = File.readAll();
    }
    // Two empty files would be equal too. The files are opened without text mode, so line ends are
    // compared as they were written.
    QVERIFY(!Written[0].isEmpty());
    QCOMPARE(Written[1], Written[0]);
}

void TstLanguage::commandLineSpeaksTheLanguage_data()
{
    // Status is 0 where help is printed and 2 where an argument is refused. LANG stays C in these
    // rows, so German can come from LANGUAGE alone.
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QStringList>("Environment");
    QTest::addColumn<QString>("Expected");
    QTest::addColumn<int>("Status");
    QTest::newRow("french by option")
        << QStringList { "--language", "fr", "--help" } << QStringList()
        << QString::fromUtf8("Démarrer avec un signal enregistré") << 0;
    QTest::newRow("german from the desktop")
        << QStringList { "--help" } << QStringList { "LANGUAGE=de" }
        << QString::fromUtf8("Mit einer gespeicherten Schwingung beginnen") << 0;
    QTest::newRow("option wins over the desktop")
        << QStringList { "--language=es", "--help" } << QStringList { "LANGUAGE=de" }
        << QString::fromUtf8("Empezar con una onda guardada") << 0;
    QTest::newRow("english under C") << QStringList { "--help" } << QStringList()
                                     << QString::fromUtf8("Start from a stored waveform") << 0;
    // The 9 lies outside the 0 to 7 the message names. The refusal has to be in Spanish, so the
    // language must be in force before the other arguments are judged.
    QTest::newRow("error in spanish")
        << QStringList { "--language", "es", "--terms", "9" } << QStringList()
        << QString::fromUtf8("no es un número entero de 0 a 7") << 2;
    QTest::newRow("unknown language")
        << QStringList { "--language", "qq" } << QStringList()
        << QString::fromUtf8("--language: unknown language 'qq'; use de, es, fr, or en") << 2;
}

// --help and its errors speak the language of --language, else the desktop's.
void TstLanguage::commandLineSpeaksTheLanguage()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QStringList, Environment);
    QFETCH(QString, Expected);
    QFETCH(int, Status);
    const TRun Run = RunProgram(Arguments, Environment);
    QCOMPARE(Run.Status, Status);
    // Both streams are searched together, so a row need not say whether its text goes to standard
    // output or to standard error.
    const QString Said = QString::fromUtf8(Run.Out + Run.Err);
    QVERIFY2(Said.contains(Expected), qPrintable(Said));
}

void TstLanguage::longerTextsStillFit_data()
{
    // An empty code stands for the lengthened texts, which are no language SetLanguage could be
    // asked for.
    QTest::addColumn<QString>("Code");
    QTest::newRow("pseudo") << QString();
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
    QTest::newRow("es") << "es";
}

// Captions 40% longer than the English, with accents, are cut nowhere: in the window (fixed
// geometry) nor in the tool windows and the help window (laid out); nor are the real
// translations'.
void TstLanguage::longerTextsStillFit()
{
    QFETCH(QString, Code);
    // Built with the tests from the German catalogue (pseudo-translate).
    QTranslator Pseudo;
    if (Code.isEmpty()) {
        QVERIFY(Pseudo.load(QStringLiteral(FS_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(&Pseudo);
    }
    QVERIFY(SetLanguage(Code.isEmpty() ? QStringLiteral("en") : Code)); // every text asks again
    QCoreApplication::sendPostedEvents();
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    // Makes sure the lengthened texts are really in use by looking for an accented letter the
    // English caption lacks. Otherwise the row would measure plain English and pass.
    if (Code.isEmpty())
        QVERIFY(FForm->findChild<QAbstractButton *>(QStringLiteral("BButSquare"))
                    ->text()
                    .contains(QChar(0x00E9)));
    // Opens the tool windows and the help window so that the loop over top-level widgets finds
    // them. A command that does not exist is passed over.
    for (const char *Command : { "CoefficientsCommand", "SpectrumCommand", "HelpCommand" })
        if (QAction *Action = FForm->findChild<QAction *>(QLatin1String(Command)))
            Action->trigger();
    QCoreApplication::sendPostedEvents();
    // Collects all misfits before failing, so one run names each caption that needs work.
    QStringList Cut;
    for (QWidget *Window : QApplication::topLevelWidgets()) {
        if (!Window->isVisible())
            continue;
        for (const auto &[Widget, Text] : Captions(Window)) {
            // The names under the sliders are placed one by one, by their own rule.
            if (const auto *Fit = dynamic_cast<const TTextFit *>(Widget)) {
                // These widgets answer for themselves, with the font they have now. The plain
                // width test below is skipped for them, as it does not know their rule.
                if (!Fit->TextFits(Widget->font()))
                    Cut << QStringLiteral("%1 \"%2\" does not fit").arg(Widget->objectName(), Text);
                continue;
            }
            // Measured in the widget's own font, because widgets of one window may differ in it.
            const QFontMetrics Metrics(Widget->font());
            const int Width = Metrics.horizontalAdvance(Text);
            int Room = Widget->contentsRect().width();
            if (auto *Button = qobject_cast<QAbstractButton *>(Widget)) {
                // A button with 90 pixels of contents has 82 for its text, and with a 16 pixel
                // icon 90 - 8 - 20 = 62.
                Room -= 8; // the button's frame and bevel
                if (!Button->icon().isNull())
                    Room -= Button->iconSize().width() + 4;
            }
            // Catches a widget that its parent's layout has squeezed below the width it asks for.
            // Widgets placed by fixed geometry have no such layout and are judged by the text
            // width alone. One widget can be listed for both reasons.
            if (Widget->layout() == nullptr && Widget->parentWidget()
                && Widget->parentWidget()->layout()
                && Widget->size().width() < Widget->sizeHint().width())
                Cut << QStringLiteral("%1: %2 wide, wants %3")
                           .arg(Widget->objectName(), QString::number(Widget->width()),
                               QString::number(Widget->sizeHint().width()));
            // A text exactly as wide as the room still passes.
            if (Width > Room)
                Cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(Widget->objectName(), Text, QString::number(Width),
                               QString::number(Room));
        }
    }
    // Taken out before the final check, which returns from the function when it fails. Pseudo is a
    // local object, and the tests that follow must not see its texts.
    if (Code.isEmpty())
        QCoreApplication::removeTranslator(&Pseudo);
    QVERIFY2(Cut.isEmpty(), qPrintable(Cut.join(QLatin1Char('\n'))));
}

// Creates the QApplication the widgets need, then runs the slots, with init and cleanup around
// each data row.
QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
