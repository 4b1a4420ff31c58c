#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;
class TPlotChart;
class TSynthesisModel;

// What the command line asks of this run:
//   fourier-synthesis [--preset reset|square|saw|halfsine|triangle] [--terms N] [SETUP.fsetup]
//                     [--export FILE] [--export-spectrum FILE] [--presentation]
//                     [--challenge L [--seed S]]
// All empty: the plain program, which reads and writes nothing.
struct TCommandLine
{
    QString Preset; // one of the preset names, lower case
    QString SetupPath;
    QString ExportPath; // its suffix names a known export type
    QString SpectrumPath; // .csv, .png or .svg: the spectrum of the terms in the sum
    std::optional<int> Terms; // the sum up to x Terms, 0..7
    bool Presentation = false; // start in the presentation style
    std::optional<int> ChallengeLevel; // a challenge to start at, 1..5
    std::optional<quint64> ChallengeSeed; // its class seed
};

// What the checks before the application object found.
struct TEnvironmentCheck
{
    // End the run now with this status; the line has been printed.
    std::optional<int> Status;
    // The line that says why no window can open, for ParseCommandLine to print should the run
    // need a window; empty when one can.
    QByteArray MissingDisplay;
    // The connection to the X display the check made; let go of it once the application object
    // has its own. Closing the only client of an X server makes the server reset, which the next
    // connection waits for (44 ms on Xvfb against 0.14 ms for a connection with another client
    // there).
    std::shared_ptr<void> HeldDisplay;
};

// Checks made before the application object exists, on the raw arguments and the environment,
// so that Qt never aborts. A scale factor that is not a positive finite number is dropped with
// one line on stderr. A platform named (-platform, QT_QPA_PLATFORM) must have its plugin, else
// one line and status 2. A request answered without a window (--help, --help-all, --version,
// --export) runs on the offscreen platform unless a usable one is named. A window needs a
// display that answers: with none set, one that does not answer (an X server that cannot be
// reached), or a platform whose display is missing, the run needs one line on stderr and exit
// status 1. The arguments are checked first, on the offscreen platform, so that a wrong one is
// a usage error, and ParseCommandLine prints the line (MissingDisplay); only a -platform
// argument, which would win over the offscreen platform, ends the run here.
TEnvironmentCheck CheckEnvironment(int argc, char **argv);

// Parses the program's own options from Arguments (QCoreApplication::arguments(), Qt's own
// options already taken out). --help and --version are answered on stdout with status 0, and
// --help-all with Qt's options as well; a wrong option or value prints the error and the usage
// on stderr with status 2; a run that needs a window while MissingDisplay (from
// CheckEnvironment) says why none can open prints that line with status 1. Nothing: go on with
// Out. --preset takes a name or a button's caption, in any case; --terms a whole number 0..7.
std::optional<int> ParseCommandLine(
    const QStringList &Arguments, const QByteArray &MissingDisplay, TCommandLine &Out);

// Applies the preset or the setup and then the terms to the built window, turns the window's
// presentation style on when asked (its command PresentationStyleCommand), then exports if
// asked. For an export, a
// setup that cannot be read or a file that cannot be written prints the message on stderr with
// status 1, and an export ends the run with status 0. For the window, a setup that cannot be
// read leaves it as at a plain start, and a message box over it names the file and the reason
// once it shows. Nothing: show the window. An empty command line does nothing at all.
std::optional<int> RunCommandLine(TSynthesisModel &Model, TPlotChart &Chart, QWidget *Window,
    const TCommandLine &CommandLine);

// "fourier-synthesis: Message" on stderr; the error reporter of a run without a window.
void PrintError(const QString &Caption, const QString &Message);

// Application name, version, organisation domain and desktop file name.
void SetProgramIdentity();
