#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TForm1;

// What the command line asks of this run:
//   fourier-synthesis [--preset reset|square|saw|halfsine|triangle] [SETUP.fsetup] [--export FILE]
// All empty: the plain program, which reads and writes nothing.
struct TCommandLine
{
    QString Preset; // one of the preset names, lower case
    QString SetupPath;
    QString ExportPath; // its suffix names a known export type
};

// Checks made before the application object exists, on the raw arguments and the environment.
// A scale factor that is not a positive finite number is dropped with one line on stderr. A
// request answered without a window (--help, --version, --export) runs on the offscreen
// platform unless a usable one is named. With no display and no platform named, or a platform
// named (-platform, QT_QPA_PLATFORM) whose display is missing (xcb without DISPLAY, wayland
// without WAYLAND_DISPLAY), the run needs one line on stderr and exit status 1 before Qt would
// abort. The arguments are checked first, on the offscreen platform, so that a wrong one is a
// usage error and ParseCommandLine prints the line; only for a -platform argument, which would
// win over the offscreen platform, the line and the status come from here.
std::optional<int> CheckEnvironment(int argc, char **argv);

// Parses the program's own options from Arguments (QCoreApplication::arguments(), Qt's own
// options already taken out). --help and --version are answered on stdout with status 0; a
// wrong option or value prints the error and the usage on stderr with status 2; a run that
// needs a window and has no display prints one line with status 1. Nothing: go on with Out.
std::optional<int> ParseCommandLine(const QStringList &Arguments, TCommandLine &Out);

// Applies the preset or the setup to the built window, then exports if asked. A setup that
// cannot be read or a file that cannot be written prints the message on stderr with status 1;
// an export ends the run with status 0. Nothing: show the window. An empty command line does
// nothing at all.
std::optional<int> RunCommandLine(TForm1 &Form, const TCommandLine &CommandLine);

// "fourier-synthesis: Message" on stderr; the error reporter of a run without a window.
void PrintError(const QString &Caption, const QString &Message);

// Application name, version, organisation domain and desktop file name.
void SetProgramIdentity();
