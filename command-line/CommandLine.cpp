#include "CommandLine.h"

#include "ChartExport.h"
#include "FileCommands.h"
#include "ProgramInfo.h"
#include "SetupFile.h"
#include "umainfrm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <array>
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

// The platform asked for, as Qt reads it: -platform NAME (also --platform, -platform=NAME) wins
// over QT_QPA_PLATFORM. Empty: none named.
QByteArray NamedPlatform(int argc, char **argv)
{
    for (int Index = 1; Index < argc; ++Index) {
        if (IsArgument(argv[Index], { "-platform", "--platform" }))
            return Index + 1 < argc ? QByteArray(argv[Index + 1]) : QByteArray();
        for (const char *Prefix : { "-platform=", "--platform=" })
            if (std::strncmp(argv[Index], Prefix, std::strlen(Prefix)) == 0)
                return QByteArray(argv[Index] + std::strlen(Prefix));
    }
    return qgetenv("QT_QPA_PLATFORM");
}

// Whether the platform comes from the command line, where it wins over the environment.
bool PlatformArgument(int argc, char **argv)
{
    for (int Index = 1; Index < OptionCount(argc, argv); ++Index)
        if (IsArgument(argv[Index], { "-platform", "--platform" })
            || std::strncmp(argv[Index], "-platform=", 10) == 0
            || std::strncmp(argv[Index], "--platform=", 11) == 0)
            return true;
    return false;
}

// Whether one of the platforms in Platforms ("xcb", "wayland;xcb", "offscreen:fontengine=...") can
// start here: X and Wayland need their display, the others (offscreen, vnc, eglfs...) none.
bool PlatformUsable(const QByteArray &Platforms)
{
    for (const QByteArray &Entry : Platforms.split(';')) {
        const qsizetype Options = Entry.indexOf(':');
        const QByteArray Name = (Options < 0 ? Entry : Entry.left(Options)).trimmed();
        if (Name == "xcb") {
            if (HasEnvironment("DISPLAY"))
                return true;
        } else if (Name.startsWith("wayland")) {
            if (HasEnvironment("WAYLAND_DISPLAY"))
                return true;
        } else if (!Name.isEmpty()) {
            return true;
        }
    }
    return false;
}

// Requests that need no window: answered on the offscreen platform.
bool WindowlessRequest(int argc, char **argv)
{
    for (int Index = 1; Index < OptionCount(argc, argv); ++Index)
        if (IsArgument(argv[Index], { "-h", "--help", "--help-all", "-v", "--version", "--export" })
            || std::strncmp(argv[Index], "--export=", 9) == 0)
            return true;
    return false;
}

// The line that says why the window cannot open, when the run found no display for it; empty
// when it can. Only a run without a window may go on without one.
QByteArray MissingDisplay;

QByteArray MissingDisplayLine(const QByteArray &Platform)
{
    if (Platform.isEmpty())
        return QByteArray(ProgramInfo::ExecutableName)
            + ": needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
              "start it from a desktop session, or try it headless with: xvfb-run "
            + ProgramInfo::ExecutableName + '\n';
    // Qt would abort here too, saying that reinstalling might help.
    const char *Variable = Platform.startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    return QByteArray(ProgramInfo::ExecutableName) + ": the platform \"" + Platform
        + "\" needs a graphical display, and " + Variable
        + " is not set; start it from a desktop session, or try it headless with: xvfb-run "
        + ProgramInfo::ExecutableName + '\n';
}

// The command line's preset names and the buttons they press.
struct TPresetName
{
    const char *Name;
    void (TForm1::*Click)(QObject *Sender);
};
const std::array<TPresetName, 5> PresetNames { {
    { "reset", &TForm1::BButResetClick },
    { "square", &TForm1::BButSquareClick },
    { "saw", &TForm1::BButSawClick },
    { "halfsine", &TForm1::BButHalfSineClick },
    { "triangle", &TForm1::BButTriangleClick },
} };

QString PresetNameList()
{
    QStringList Names;
    for (const TPresetName &Preset : PresetNames)
        Names.append(QLatin1String(Preset.Name));
    return Names.join(QStringLiteral(", "));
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

} // namespace

std::optional<int> CheckEnvironment(int argc, char **argv)
{
    DropBadScaleFactor();
    MissingDisplay.clear();
    const QByteArray Platform = NamedPlatform(argc, argv);
    if (!Platform.isEmpty() && PlatformUsable(Platform))
        return std::nullopt;
    if (WindowlessRequest(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    }
    if (Platform.isEmpty() && (HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY")))
        return std::nullopt;
    MissingDisplay = MissingDisplayLine(Platform);
    // A -platform argument wins over the environment, so Qt would abort on it: say so now.
    if (PlatformArgument(argc, argv)) {
        std::fputs(MissingDisplay.constData(), stderr);
        return EXIT_FAILURE;
    }
    // Otherwise the arguments are checked first, on the offscreen platform, so that a wrong one
    // is a usage error; ParseCommandLine then reports the missing display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::nullopt;
}

std::optional<int> ParseCommandLine(const QStringList &Arguments, TCommandLine &Out)
{
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral(
        "%1: sets the Fourier coefficients of a periodic waveform and draws it.\n"
        "Qt's standard options (-platform, -style, -reverse, ...) work as well.")
                                         .arg(QLatin1String(ProgramInfo::Title)));
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption Version = Parser.addVersionOption();
    const QCommandLineOption Preset(QStringLiteral("preset"),
        QStringLiteral("Start from a stored waveform: %1.").arg(PresetNameList()),
        QStringLiteral("name"));
    Parser.addOption(Preset);
    const QCommandLineOption Export(QStringLiteral("export"),
        QStringLiteral("Write the chart to <file> in the type its extension names (%1) without "
                       "opening the window, then exit.")
            .arg(ExportSuffixList()),
        QStringLiteral("file"));
    Parser.addOption(Export);
    Parser.addPositionalArgument(QStringLiteral("setup"),
        QStringLiteral("A setup file (.%1) to start from.").arg(QLatin1String(SetupFile::Suffix)),
        QStringLiteral("[SETUP.%1]").arg(QLatin1String(SetupFile::Suffix)));

    const auto UsageError = [&Parser](const QString &Message) {
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramInfo::ExecutableName, qPrintable(Message),
            qPrintable(Parser.helpText()));
        return 2;
    };
    if (!Parser.parse(Arguments))
        return UsageError(Parser.errorText());
    if (Parser.isSet(Help)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return EXIT_SUCCESS;
    }
    if (Parser.isSet(Version)) {
        std::printf("%s %s\n", ProgramInfo::ExecutableName, ProgramInfo::Version);
        return EXIT_SUCCESS;
    }

    TCommandLine CommandLine;
    for (const QCommandLineOption *Option : { &Preset, &Export })
        if (Parser.values(*Option).size() > 1)
            return UsageError(
                QStringLiteral("--%1 given more than once").arg(Option->names().constFirst()));
    if (Parser.isSet(Preset)) {
        CommandLine.Preset = Parser.value(Preset);
        const auto Known = std::find_if(PresetNames.begin(), PresetNames.end(),
            [&](const TPresetName &Name) { return CommandLine.Preset == QLatin1String(Name.Name); });
        if (Known == PresetNames.end())
            return UsageError(QStringLiteral("unknown preset '%1'; use %2")
                                  .arg(CommandLine.Preset, PresetNameList()));
    }
    const QStringList Files = Parser.positionalArguments();
    if (Files.size() > 1)
        return UsageError(QStringLiteral("unexpected argument '%1': one setup file at most")
                              .arg(Files.at(1)));
    if (!Files.isEmpty())
        CommandLine.SetupPath = Files.constFirst();
    if (!CommandLine.Preset.isEmpty() && !CommandLine.SetupPath.isEmpty())
        return UsageError(
            QStringLiteral("--preset and a setup file exclude each other: both set every slider"));
    if (Parser.isSet(Export)) {
        CommandLine.ExportPath = Parser.value(Export);
        if (!FindExportFormat(CommandLine.ExportPath))
            return UsageError(QStringLiteral("--export: unknown type of file '%1'; use %2")
                                  .arg(CommandLine.ExportPath, ExportSuffixList()));
    }

    if (!MissingDisplay.isEmpty() && CommandLine.ExportPath.isEmpty()) {
        std::fputs(MissingDisplay.constData(), stderr);
        return EXIT_FAILURE;
    }
    Out = CommandLine;
    return std::nullopt;
}

std::optional<int> RunCommandLine(TForm1 &Form, const TCommandLine &CommandLine)
{
    try {
        for (const TPresetName &Preset : PresetNames)
            if (CommandLine.Preset == QLatin1String(Preset.Name))
                (Form.*Preset.Click)(&Form);
        if (!CommandLine.SetupPath.isEmpty())
            OpenSetup(*Form.Model(), *Form.PlotChart1, CommandLine.SetupPath);
        if (CommandLine.ExportPath.isEmpty())
            return std::nullopt;
        ExportChart(*Form.Model(), *Form.PlotChart1, CommandLine.ExportPath);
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
