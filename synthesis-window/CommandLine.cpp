/*
 * Decides, before any window opens, whether the program can run and what it should answer on the
 * command line. CheckEnvironment works on the raw arguments and the environment, because it must
 * act before Qt picks a platform and reads its scale factor. ParseCommandLine comes later, on the
 * arguments Qt has left over. Both return an exit status to end with, or nothing to go on.
 */
#include "CommandLine.h"

#include "ProgramInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A variable that is set but empty counts as missing, so DISPLAY= is treated like no display at
// all.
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

// The platform asked for, as Qt reads it: -platform NAME (also --platform, -platform=NAME) wins
// over QT_QPA_PLATFORM. Empty: none named.
QByteArray NamedPlatform(int argc, char **argv)
{
    // The scan begins at 1 to skip the program's name and stops at the first match, so the
    // environment is read only if no argument names a platform.
    for (int Index = 1; Index < argc; ++Index) {
        if (IsArgument(argv[Index], { "-platform", "--platform" }))
            return Index + 1 < argc ? QByteArray(argv[Index + 1]) : QByteArray();
        for (const char *Prefix : { "-platform=", "--platform=" })
            if (std::strncmp(argv[Index], Prefix, std::strlen(Prefix)) == 0)
                return QByteArray(argv[Index] + std::strlen(Prefix));
    }
    return qgetenv("QT_QPA_PLATFORM");
}

// Whether one of the platforms in Spec ("xcb", "wayland;xcb", "offscreen:fontengine=...") can
// start here: X and Wayland need their display, the others (offscreen, vnc, eglfs...) none.
bool PlatformUsable(const QByteArray &Spec)
{
    // One usable entry is enough. For "wayland;xcb" with only DISPLAY set, the first entry fails
    // and the second gives true. Text after a colon is options and is cut off before the name is
    // compared; empty entries are skipped.
    for (const QByteArray &Entry : Spec.split(';')) {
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
    for (int Index = 1; Index < argc; ++Index)
        if (IsArgument(argv[Index], { "-h", "--help", "--help-all", "-v", "--version" }))
            return true;
    return false;
}

// An unset variable is left alone. A value such as "abc", "0", "-1" or an empty one is reported
// and removed from the environment, so that Qt starts unscaled.
void DropBadScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray Text = qgetenv("QT_SCALE_FACTOR");
    bool Ok = false;
    const double Factor = Text.toDouble(&Ok);
    // The finite test is needed besides the sign test, as "inf" can be read as a number above
    // zero.
    if (Ok && std::isfinite(Factor) && Factor > 0.0)
        return;
    std::fprintf(stderr, "%s: ignoring QT_SCALE_FACTOR=%s: not a positive number\n",
        ProgramInfo::ExecutableName, Text.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace

// The order matters: a usable named platform is accepted first, then help and version requests,
// and only after those can a missing display end the program.
std::optional<int> CheckEnvironment(int argc, char **argv)
{
    DropBadScaleFactor();
    const QByteArray Platform = NamedPlatform(argc, argv);
    if (!Platform.isEmpty() && PlatformUsable(Platform))
        return std::nullopt;
    if (WindowlessRequest(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    }
    // With no platform named the choice is left to Qt, and either display variable is enough to go
    // on.
    if (Platform.isEmpty()) {
        if (HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY"))
            return std::nullopt;
        std::fprintf(stderr,
            "%s: needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
            "start it from a desktop session, or try it headless with: xvfb-run %s\n",
            ProgramInfo::ExecutableName, ProgramInfo::ExecutableName);
        return EXIT_FAILURE;
    }
    // Qt would abort here too, saying that reinstalling might help.
    const char *Variable = Platform.startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    // The message names one variable, chosen by how the platform text begins, so "wayland;xcb"
    // with neither display set speaks of WAYLAND_DISPLAY.
    std::fprintf(stderr,
        "%s: the platform \"%s\" needs a graphical display, and %s is not set; "
        "start it from a desktop session, or try it headless with: xvfb-run %s\n",
        ProgramInfo::ExecutableName, Platform.constData(), Variable, ProgramInfo::ExecutableName);
    return EXIT_FAILURE;
}

std::optional<int> ParseCommandLine(const QStringList &Arguments, TCommandLine &)
{
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral(
        "%1: sets the Fourier coefficients of a periodic waveform and draws it.\n"
        "Qt's standard options (-platform, -style, -reverse, ...) work as well.")
                                         .arg(QLatin1String(ProgramInfo::Title)));
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption Version = Parser.addVersionOption();

    // Status 2 tells a wrong command line apart from the missing display, which gives
    // EXIT_FAILURE. The usage goes to stderr, while help that was asked for goes to stdout.
    const auto UsageError = [&Parser](const QString &Message) {
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramInfo::ExecutableName, qPrintable(Message),
            qPrintable(Parser.helpText()));
        return 2;
    };
    // parse only reports, where QCommandLineParser's process would print and exit by itself; the
    // caller thus keeps control of the exit status.
    if (!Parser.parse(Arguments))
        return UsageError(Parser.errorText());
    // Help is tested before version, so it wins if both are given.
    if (Parser.isSet(Help)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return EXIT_SUCCESS;
    }
    if (Parser.isSet(Version)) {
        std::printf("%s %s\n", ProgramInfo::ExecutableName, ProgramInfo::Version);
        return EXIT_SUCCESS;
    }
    // The program takes no file names or other plain arguments. With "a b" only the first is named
    // in the error.
    if (!Parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unexpected argument '%1'")
                              .arg(Parser.positionalArguments().constFirst()));
    return std::nullopt;
}

// These setters are static and need no application object.
void SetProgramIdentity()
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramInfo::ExecutableName));
    QCoreApplication::setApplicationVersion(QLatin1String(ProgramInfo::Version));
    QCoreApplication::setOrganizationDomain(QStringLiteral("fourier-synthesis.github.io"));
    QGuiApplication::setDesktopFileName(QLatin1String(ProgramInfo::ApplicationId));
}
