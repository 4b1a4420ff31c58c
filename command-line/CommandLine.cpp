#include "CommandLine.h"

#include "ChartExport.h"
#include "FileCommands.h"
#include "Language.h"
#include "Presets.h"
#include "ProgramInfo.h"
#include "SafeFile.h"
#include "SetupFile.h"
#include "SpectrumExport.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPluginLoader>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool HasEnvironment(const char *Name)
{
    return !qEnvironmentVariableIsEmpty(Name);
}

bool IsArgument(const char *Argument, std::initializer_list<const char *> Names)
{
    for (const char *Name : Names)
        if (std::strcmp(Argument, Name) == 0)
            return true;
    return false;
}

// Options end at "--": what follows is a file name, however it looks.
int OptionCount(int argc, char **argv)
{
    for (int Index = 1; Index < argc; ++Index)
        if (std::strcmp(argv[Index], "--") == 0)
            return Index;
    return argc;
}

// The value of Qt's option -Name VALUE (also --Name, -Name=VALUE, --Name=VALUE) among the
// options; nullopt when it is not given.
std::optional<QByteArray> QtOption(int argc, char **argv, const char *Name)
{
    const QByteArray Single = QByteArray("-") + Name;
    const QByteArray Double = "-" + Single;
    for (int Index = 1; Index < OptionCount(argc, argv); ++Index) {
        const QByteArray Argument(argv[Index]);
        if (Argument == Single || Argument == Double)
            return Index + 1 < argc ? QByteArray(argv[Index + 1]) : QByteArray();
        for (const QByteArray &Prefix : { Single + '=', Double + '=' })
            if (Argument.startsWith(Prefix))
                return Argument.mid(Prefix.size());
    }
    return std::nullopt;
}

// The platforms asked for, as Qt reads them: -platform NAME wins over QT_QPA_PLATFORM. Empty:
// none named.
QByteArray NamedPlatform(int argc, char **argv)
{
    if (const std::optional<QByteArray> Argument = QtOption(argc, argv, "platform"))
        return *Argument;
    return qgetenv("QT_QPA_PLATFORM");
}

// The names in a platform list ("xcb", "wayland;xcb", "offscreen:fontengine=..."), options
// dropped, in the order Qt tries them.
QList<QByteArray> PlatformNames(const QByteArray &Platforms)
{
    QList<QByteArray> Names;
    for (const QByteArray &Entry : Platforms.split(';')) {
        const qsizetype Options = Entry.indexOf(':');
        const QByteArray Name = (Options < 0 ? Entry : Entry.left(Options)).trimmed();
        if (!Name.isEmpty())
            Names.append(Name);
    }
    return Names;
}

// The folders Qt looks for platform plugins in: -platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH,
// each QT_PLUGIN_PATH folder's "platforms", then Qt's own.
QStringList PlatformPluginFolders(int argc, char **argv)
{
    QStringList Folders;
    if (const std::optional<QByteArray> Path = QtOption(argc, argv, "platformpluginpath"))
        Folders.append(QString::fromLocal8Bit(*Path));
    if (HasEnvironment("QT_QPA_PLATFORM_PLUGIN_PATH"))
        Folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString &Folder :
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        Folders.append(Folder + QLatin1String("/platforms"));
    Folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms"));
    return Folders;
}

// The names the platform plugin at Path answers to, lower case; none for another file. Reads the
// plugin's metadata only; nothing is loaded.
QStringList PluginKeys(const QString &Path)
{
    const QJsonObject Data = QPluginLoader(Path).metaData();
    if (!Data.value(QLatin1String("IID"))
             .toString()
             .contains(QLatin1String("QPlatformIntegration")))
        return {};
    QStringList Keys;
    for (const QJsonValue &Key :
        Data.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
        Keys.append(Key.toString().toLower());
    return Keys;
}

// Whether a platform plugin named Name (any case) is there to load. Tries libq<name>.so first,
// as Qt's own plugins are called, so that a plain start reads one file.
bool HasPlatformPlugin(const QStringList &Folders, const QByteArray &Name)
{
    const QString Wanted = QString::fromLocal8Bit(Name).toLower();
    for (const QString &Folder : Folders) {
        const QString Likely = Folder + QLatin1String("/libq") + Wanted + QLatin1String(".so");
        if (QFileInfo::exists(Likely) && PluginKeys(Likely).contains(Wanted))
            return true;
    }
    for (const QString &Folder : Folders)
        for (const QFileInfo &File : QDir(Folder).entryInfoList(QDir::Files))
            if (PluginKeys(File.absoluteFilePath()).contains(Wanted))
                return true;
    return false;
}

// "eglfs, offscreen, xcb": every platform plugin there, for a message.
QString AvailablePlatforms(const QStringList &Folders)
{
    QStringList Names;
    for (const QString &Folder : Folders)
        for (const QFileInfo &File : QDir(Folder).entryInfoList(QDir::Files))
            Names += PluginKeys(File.absoluteFilePath());
    Names.removeDuplicates();
    Names.sort();
    return Names.join(QStringLiteral(", "));
}

// The X display the xcb platform would open: -display NAME wins over DISPLAY.
QByteArray XDisplayName(int argc, char **argv)
{
    if (const std::optional<QByteArray> Argument = QtOption(argc, argv, "display"))
        return *Argument;
    return qgetenv("DISPLAY");
}

// A connection to the X server named Display when it answers (connection and authorisation),
// else none.
std::shared_ptr<void> XDisplayConnection(const QByteArray &Display)
{
    xcb_connection_t *Connection = xcb_connect(Display.constData(), nullptr);
    // Disconnecting also frees a connection that failed.
    std::shared_ptr<void> Held(
        Connection, [](void *Held) { xcb_disconnect(static_cast<xcb_connection_t *>(Held)); });
    if (xcb_connection_has_error(Connection) != 0)
        return nullptr;
    return Held;
}

// Whether WAYLAND_DISPLAY names a socket that exists (absolute, or in XDG_RUNTIME_DIR).
bool WaylandDisplayThere()
{
    const QString Name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (Name.isEmpty())
        return false;
    if (QDir::isAbsolutePath(Name))
        return QFileInfo::exists(Name);
    return QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + Name);
}

// Requests that need no window: answered on the offscreen platform.
bool WindowlessRequest(int argc, char **argv)
{
    for (int Index = 1; Index < OptionCount(argc, argv); ++Index)
        if (IsArgument(argv[Index],
                { "-h", "--help", "--help-all", "-v", "--version", "--export", "--export-spectrum" })
            || std::strncmp(argv[Index], "--export=", 9) == 0
            || std::strncmp(argv[Index], "--export-spectrum=", 18) == 0)
            return true;
    return false;
}

QByteArray Headless()
{
    return QByteArray("start it from a desktop session, or try it headless with: xvfb-run ")
        + ProgramInfo::ExecutableName + '\n';
}

QByteArray Line(const QByteArray &Text)
{
    return QByteArray(ProgramInfo::ExecutableName) + ": " + Text;
}

// Why a window cannot open on Name (one of the platforms named, or the default xcb when
// Named is false); empty when it can. UnsetOnly: only a display that is not set at all, with no
// attempt to reach it. An X display that answers leaves its connection in Held.
QByteArray DisplayProblem(int argc, char **argv, const QByteArray &Name, bool Named, bool UnsetOnly,
    std::shared_ptr<void> &Held)
{
    const QByteArray Platform = Named ? "the platform \"" + Name + "\" " : QByteArray();
    if (Name == "xcb") {
        const QByteArray Display = XDisplayName(argc, argv);
        if (Display.isEmpty() && !Named && HasEnvironment("WAYLAND_DISPLAY"))
            return Line("needs a graphical display: DISPLAY is not set, and the Wayland display \""
                       + qgetenv("WAYLAND_DISPLAY") + "\" cannot be used here; ")
                + Headless();
        if (Display.isEmpty())
            return Named ? Line(Platform + "needs a graphical display, and DISPLAY is not set; ")
                    + Headless()
                         : Line("needs a graphical display, and neither DISPLAY nor "
                                "WAYLAND_DISPLAY is set; ")
                    + Headless();
        if (!UnsetOnly && !(Held = XDisplayConnection(Display)))
            return Line(Platform + "needs a graphical display, and the X display \"" + Display
                       + "\" does not answer; ")
                + Headless();
    } else if (Name.startsWith("wayland")) {
        if (!HasEnvironment("WAYLAND_DISPLAY"))
            return Line(Platform + "needs a graphical display, and WAYLAND_DISPLAY is not set; ")
                + Headless();
        if (!UnsetOnly && !WaylandDisplayThere())
            return Line(Platform + "needs a graphical display, and the Wayland display \""
                       + qgetenv("WAYLAND_DISPLAY") + "\" is not there; ")
                + Headless();
    }
    return QByteArray();
}

// The platform Qt picks when none is named: its default, xcb, or wayland in a Wayland session
// outside GNOME.
QByteArray DefaultPlatform()
{
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return "xcb";
    const QByteArray Desktops
        = (qgetenv("XDG_CURRENT_DESKTOP") + ':' + qgetenv("XDG_SESSION_DESKTOP")).toLower();
    return Desktops.contains("gnome") ? "xcb" : "wayland";
}

void DropBadScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray Text = qgetenv("QT_SCALE_FACTOR");
    bool Ok = false;
    const double Factor = Text.toDouble(&Ok);
    if (Ok && std::isfinite(Factor) && Factor > 0.0)
        return;
    std::fprintf(stderr, "%s: ignoring QT_SCALE_FACTOR=%s: not a positive number\n",
        ProgramInfo::ExecutableName, Text.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

TEnvironmentCheck EndRun(int Status, const QByteArray &Message)
{
    std::fputs(Message.constData(), stderr);
    return { Status, QByteArray(), nullptr };
}

} // namespace

TEnvironmentCheck CheckEnvironment(int argc, char **argv)
{
    DropBadScaleFactor();
    const bool Windowless = WindowlessRequest(argc, argv);
    const bool FromArgument = QtOption(argc, argv, "platform").has_value();
    const QByteArray Named = NamedPlatform(argc, argv);
    const QList<QByteArray> Names = PlatformNames(Named);

    if (!Names.isEmpty()) {
        const QStringList Folders = PlatformPluginFolders(argc, argv);
        // Qt tries them in order and takes the first that starts. A display that is not even
        // set is said first, whether or not the plugin is installed.
        QByteArray Problem;
        bool NoPlugin = true;
        for (const QByteArray &Name : Names) {
            const bool Present = HasPlatformPlugin(Folders, Name);
            std::shared_ptr<void> Held;
            const QByteArray Display = DisplayProblem(argc, argv, Name, true, !Present, Held);
            if (Present && Display.isEmpty())
                return { std::nullopt, QByteArray(), Held };
            if (!Display.isEmpty() || Present) {
                NoPlugin = false;
                if (Problem.isEmpty())
                    Problem = Display;
            }
        }
        if (NoPlugin) {
            Problem = Line("no Qt platform plugin \"" + Named + "\" here; the platforms are: "
                + AvailablePlatforms(Folders).toLocal8Bit() + '\n');
            // Named in the environment, it is no wrong option of a request that needs no
            // window: that one goes on, offscreen.
            if (FromArgument || !Windowless)
                return EndRun(2, Problem);
        }
        if (Windowless && !FromArgument) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return {};
        }
        // A -platform argument wins over the offscreen platform, so Qt would abort on it.
        if (FromArgument)
            return EndRun(1, Problem);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return { std::nullopt, Problem, nullptr };
    }

    if (Windowless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return {};
    }
    QByteArray Default = DefaultPlatform();
    if (Default != "xcb" && !HasPlatformPlugin(PlatformPluginFolders(argc, argv), Default)) {
        // Qt would abort on a Wayland session's plugin that is not installed; X may serve.
        Default = "xcb";
        qputenv("QT_QPA_PLATFORM", Default);
    }
    std::shared_ptr<void> Held;
    const QByteArray Problem = DisplayProblem(argc, argv, Default, false, false, Held);
    if (Problem.isEmpty())
        return { std::nullopt, QByteArray(), Held };
    // Without DISPLAY, an X server cannot be reached; a Wayland display may still serve Qt's
    // default, as it did before.
    if (Default == "xcb" && !HasEnvironment("DISPLAY") && HasEnvironment("WAYLAND_DISPLAY")
        && HasPlatformPlugin(PlatformPluginFolders(argc, argv), "wayland") && WaylandDisplayThere())
        return {};
    // The arguments are checked first, on the offscreen platform, so that a wrong one is a
    // usage error; ParseCommandLine then reports the missing display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return { std::nullopt, Problem, nullptr };
}

std::optional<int> ParseCommandLine(
    const QStringList &Arguments, const QByteArray &MissingDisplay, TCommandLine &Out)
{
    QCommandLineParser Parser;
    //: %1 is the program's title.
    Parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
            "%1: sets the Fourier coefficients of a periodic waveform and draws it.\n"
            "Qt's standard options (-platform, -style, -reverse, ...) work as well.")
            .arg(QCoreApplication::translate("CommandLine", ProgramInfo::Title)));
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption Version = Parser.addVersionOption();
    const QCommandLineOption Preset(QStringLiteral("preset"),
        QCoreApplication::translate("CommandLine",
            "Start from a stored waveform: %1 (or a button's caption, as 'Saw Tooth').")
            .arg(PresetNameList()),
        QCoreApplication::translate("CommandLine", "name"));
    Parser.addOption(Preset);
    const QCommandLineOption Export(QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
            "Write the chart to <file> in the type its extension names (%1) without "
            "opening the window, then exit.")
            .arg(ExportSuffixList()),
        QCoreApplication::translate("CommandLine", "file"));
    Parser.addOption(Export);
    const QCommandLineOption Terms(QStringLiteral("terms"),
        QCoreApplication::translate("CommandLine",
            "Sum only x0 and x1 to x<n>, 0 to 7 (7: every term, the default); the "
            "sliders keep their positions."),
        QCoreApplication::translate("CommandLine", "n"));
    Parser.addOption(Terms);
    const QCommandLineOption SpectrumExport(QStringLiteral("export-spectrum"),
        QCoreApplication::translate("CommandLine",
            "Write the spectrum of the terms in the sum to <file> (.csv: k, real, "
            "imaginary, amplitude, phase; .png, .svg: the Spectrum window's stems) "
            "without opening the window, then exit."),
        QCoreApplication::translate("CommandLine", "file"));
    Parser.addOption(SpectrumExport);
    const QCommandLineOption Presentation(QStringLiteral("presentation"),
        QCoreApplication::translate("CommandLine",
            "Start in the presentation style: thicker lines, larger labels and strong "
            "slider thumbs, for a class to follow."));
    Parser.addOption(Presentation);
    const QCommandLineOption ChallengeLevel(QStringLiteral("challenge"),
        QCoreApplication::translate("CommandLine", "Start a challenge at level <level>, 1 to 5."),
        //: The value's name in --help: --challenge <level>
        QCoreApplication::translate("CommandLine", "level"));
    Parser.addOption(ChallengeLevel);
    const QCommandLineOption ChallengeSeed(QStringLiteral("seed"),
        QCoreApplication::translate("CommandLine",
            "The challenge's class seed, a whole number from 0 to "
            "18446744073709551615: the same seed gives the same targets everywhere."),
        //: The value's name in --help: --seed <seed>
        QCoreApplication::translate("CommandLine", "seed"));
    Parser.addOption(ChallengeSeed);
    // Read before the parse as well (main), so that this help is already in that language.
    const QCommandLineOption Language(QStringLiteral("language"),
        //: %1 lists the language codes with a catalogue.
        QCoreApplication::translate("CommandLine",
            "Speak the language <code> (%1, or en) instead of the desktop's or the one chosen "
            "in the menu.")
            .arg(LanguageCodeList()),
        QCoreApplication::translate("CommandLine", "code"));
    Parser.addOption(Language);
    Parser.addPositionalArgument(QStringLiteral("setup"),
        QCoreApplication::translate("CommandLine", "A setup file (.%1) to start from.")
            .arg(QLatin1String(SetupFile::Suffix)),
        QCoreApplication::translate("CommandLine", "[SETUP.%1]")
            .arg(QLatin1String(SetupFile::Suffix)));

    const auto UsageError = [&Parser](const QString &Message) {
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramInfo::ExecutableName, qPrintable(Message),
            qPrintable(Parser.helpText()));
        return 2;
    };
    if (!Parser.parse(Arguments))
        return UsageError(Parser.errorText());
    // Qt prints this help, its own options with it, and ends the run with status 0.
    if (Parser.isSet(QStringLiteral("help-all")))
        Parser.process(Arguments);
    if (Parser.isSet(Help)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return EXIT_SUCCESS;
    }
    if (Parser.isSet(Version)) {
        std::printf("%s %s\n", ProgramInfo::ExecutableName, ProgramInfo::Version);
        return EXIT_SUCCESS;
    }

    TCommandLine CommandLine;
    for (const QCommandLineOption *Option :
        { &Preset, &Export, &Terms, &SpectrumExport, &ChallengeLevel, &ChallengeSeed, &Language })
        if (Parser.values(*Option).size() > 1)
            return UsageError(
                QCoreApplication::translate("CommandLine", "--%1 given more than once")
                    .arg(Option->names().constFirst()));
    if (Parser.isSet(Preset)) {
        const TPresetRow *Known = FindPreset(Parser.value(Preset));
        if (!Known)
            return UsageError(
                QCoreApplication::translate("CommandLine", "unknown preset '%1'; use %2")
                    .arg(Parser.value(Preset), PresetNameList()));
        CommandLine.Preset = QLatin1String(Known->Name);
    }
    CommandLine.Presentation = Parser.isSet(Presentation);
    if (Parser.isSet(Language) && !IsLanguage(Parser.value(Language)))
        //: %1 is what was given, %2 the codes that can be.
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--language: unknown language '%1'; use %2, or en")
                              .arg(Parser.value(Language), LanguageCodeList()));
    if (Parser.isSet(Terms)) {
        bool Number = false;
        const int UpTo = Parser.value(Terms).trimmed().toInt(&Number);
        if (!Number || UpTo < 0 || UpTo > Synthesis::TermCount - 1)
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--terms: '%1' is no whole number from 0 to 7 (7: every term)")
                                  .arg(Parser.value(Terms)));
        CommandLine.Terms = UpTo;
    }
    if (Parser.isSet(ChallengeLevel)) {
        bool Number = false;
        const int Level = Parser.value(ChallengeLevel).trimmed().toInt(&Number);
        if (!Number || Level < 1 || Level > 5)
            //: %1 is what was given.
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--challenge: '%1' is no level from 1 to 5")
                                  .arg(Parser.value(ChallengeLevel)));
        CommandLine.ChallengeLevel = Level;
    }
    if (Parser.isSet(ChallengeSeed)) {
        bool Number = false;
        const QString Text = Parser.value(ChallengeSeed).trimmed();
        const quint64 Seed = Text.toULongLong(&Number);
        if (!Number || Text.startsWith(QLatin1Char('-')) || Text.startsWith(QLatin1Char('+')))
            //: %1 is what was given.
            return UsageError(QCoreApplication::translate("CommandLine",
                "--seed: '%1' is no whole number from 0 to 18446744073709551615")
                                  .arg(Parser.value(ChallengeSeed)));
        if (!CommandLine.ChallengeLevel)
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--seed is the seed of a challenge: give --challenge too"));
        CommandLine.ChallengeSeed = Seed;
    }
    const QStringList Files = Parser.positionalArguments();
    if (Files.size() > 1)
        return UsageError(QCoreApplication::translate(
            "CommandLine", "unexpected argument '%1': one setup file at most")
                              .arg(Files.at(1)));
    if (!Files.isEmpty())
        CommandLine.SetupPath = Files.constFirst();
    if (!CommandLine.Preset.isEmpty() && !CommandLine.SetupPath.isEmpty())
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--preset and a setup file exclude each other: both set every slider"));
    if (Parser.isSet(Export)) {
        CommandLine.ExportPath = Parser.value(Export);
        if (!FindExportFormat(CommandLine.ExportPath))
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--export: unknown type of file '%1'; use %2")
                                  .arg(CommandLine.ExportPath, ExportSuffixList()));
    }

    if (Parser.isSet(SpectrumExport)) {
        CommandLine.SpectrumPath = Parser.value(SpectrumExport);
        if (!FindSpectrumExportFormat(CommandLine.SpectrumPath))
            //: %1 is the file given, %2 the suffixes that can be.
            return UsageError(QCoreApplication::translate("CommandLine",
                "--export-spectrum: unknown type of file '%1'; use %2")
                                  .arg(CommandLine.SpectrumPath, SpectrumSuffixList()));
    }

    if (!MissingDisplay.isEmpty() && CommandLine.ExportPath.isEmpty()
        && CommandLine.SpectrumPath.isEmpty()) {
        std::fputs(MissingDisplay.constData(), stderr);
        return EXIT_FAILURE;
    }
    Out = CommandLine;
    return std::nullopt;
}

namespace {

// A setup given to the window that cannot be read: the file manager's double-click shows no
// stderr, so a box over the window says it once the window shows. Not modal to the program.
void ShowSetupError(QWidget *Window, const QString &Message)
{
    auto *Box = new QMessageBox(QMessageBox::Warning,
        QCoreApplication::translate("CommandLine", ProgramInfo::Title), Message, QMessageBox::Ok,
        Window);
    Box->setObjectName(QStringLiteral("SetupErrorBox"));
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->setWindowModality(Qt::WindowModal);
    QTimer::singleShot(0, Box, &QWidget::show);
}

// The spectrum of the terms in the sum, as the Spectrum window shows it: its stems as a PNG or
// an SVG, or its values as CSV. Throws EExportError; an old file at Path is then left as it was.
void ExportSpectrumHeadless(TSynthesisModel &Model, QWidget *Window, const QString &Path)
{
    TSpectrumWindow Spectrum(Model, Window);
    Spectrum.SetTermsInSum(Model.Terms());
    ExportSpectrum(Model, Spectrum, Path);
}

} // namespace

std::optional<int> RunCommandLine(TSynthesisModel &Model, TPlotChart &Chart, QWidget *Window,
    const TCommandLine &CommandLine)
{
    try {
        // As a click on the preset's button: one batch, one drawing, one undo step.
        if (const TPresetRow *Preset = FindPreset(CommandLine.Preset))
            Model.RequestPositions(Preset->Positions, PresetCaption(Preset->Id));
        if (!CommandLine.SetupPath.isEmpty()) {
            if (CommandLine.ExportPath.isEmpty()) {
                try {
                    OpenSetup(Model, Chart, CommandLine.SetupPath);
                } catch (const ESetupError &Error) {
                    ShowSetupError(Window, QString::fromUtf8(Error.what()));
                }
            } else {
                OpenSetup(Model, Chart, CommandLine.SetupPath);
            }
        }
        if (CommandLine.Terms)
            Model.RequestTerms(*CommandLine.Terms);
        if (CommandLine.Presentation && Window) {
            auto *Style = Window->findChild<QAction *>(QStringLiteral("PresentationStyleCommand"));
            if (Style && !Style->isChecked())
                Style->trigger();
        }
        if (CommandLine.ExportPath.isEmpty() && CommandLine.SpectrumPath.isEmpty())
            return std::nullopt;
        if (!CommandLine.ExportPath.isEmpty())
            ExportChart(Model, Chart, CommandLine.ExportPath);
        if (!CommandLine.SpectrumPath.isEmpty())
            ExportSpectrumHeadless(Model, Window, CommandLine.SpectrumPath);
        return EXIT_SUCCESS;
    } catch (const std::exception &Error) {
        PrintError(QString(), QString::fromUtf8(Error.what()));
        return EXIT_FAILURE;
    }
}

void PrintError(const QString &, const QString &Message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramInfo::ExecutableName, qPrintable(Message));
}

void SetProgramIdentity()
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramInfo::ExecutableName));
    QCoreApplication::setApplicationVersion(QLatin1String(ProgramInfo::Version));
    QCoreApplication::setOrganizationDomain(QStringLiteral("fourier-synthesis.github.io"));
    QGuiApplication::setDesktopFileName(QLatin1String(ProgramInfo::ApplicationId));
}
