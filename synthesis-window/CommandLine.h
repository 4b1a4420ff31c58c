#pragma once

#include <QStringList>

#include <optional>

// What the command line asks of this run.
struct TCommandLine
{
};

// Checks made before the application object exists, on the raw arguments and the environment.
// A scale factor that is not a positive finite number is dropped with one line on stderr. A
// request answered without a window (--help, --version) runs on the offscreen platform. With
// no display and no platform named, or a platform named (-platform, QT_QPA_PLATFORM) whose
// display is missing (xcb without DISPLAY, wayland without WAYLAND_DISPLAY), one line on stderr
// says so: the result is then the exit status 1, and the program ends before Qt would abort.
std::optional<int> CheckEnvironment(int argc, char **argv);

// Parses the program's own options from Arguments (QCoreApplication::arguments(), Qt's own
// options already taken out). --help and --version are answered on stdout with status 0; a
// wrong option prints the error and the usage on stderr with status 2. Nothing: go on with Out.
std::optional<int> ParseCommandLine(const QStringList &Arguments, TCommandLine &Out);

// Application name, version, organisation domain and desktop file name.
void SetProgramIdentity();
