#include "Application.h"
#include "ChallengeCommands.h"
#include "CommandLine.h"
#include "Language.h"
#include "ProgramInfo.h"
#include "Settings.h"
#include "umainfrm.h"

#include <csignal>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    // Beyond a file-size limit (ulimit -f) a write then fails with "File too large", which is
    // reported as a full disk is, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TEnvironmentCheck Environment = CheckEnvironment(argc, argv);
    if (Environment.Status)
        return *Environment.Status;
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    Environment.HeldDisplay.reset();
    SetProgramIdentity();
    // Before the command line is read, so that --help and its errors speak the language too.
    if (!SetLanguage(StartLanguage(LanguageArgument(Application.arguments()))))
        SetLanguage(StartLanguage(QString()));
    TCommandLine CommandLine;
    if (const std::optional<int> Status
        = ParseCommandLine(Application.arguments(), Environment.MissingDisplay, CommandLine))
        return *Status;
    // An export shows no window, so no message box either.
    if (!CommandLine.ExportPath.isEmpty() || !CommandLine.SpectrumPath.isEmpty())
        Application.SetExceptionReporter(&PrintError);

    // A window that cannot be built (no memory for the transform's buffer, say) is reported in
    // the usual box, and the program ends instead of aborting.
    std::unique_ptr<TForm1> Form1;
    Guarded([&] { Form1 = std::make_unique<TForm1>(); });
    if (!Form1)
        return EXIT_FAILURE;
    // A window on screen starts as the last one ended; an export draws as a fresh start, and
    // what the command line asks for wins over what was kept.
    if (CommandLine.ExportPath.isEmpty() && CommandLine.SpectrumPath.isEmpty())
        Form1->Settings()->Remember();
    if (const std::optional<int> Status = RunCommandLine(*Form1->Model(), *Form1->PlotChart1, Form1.get(), CommandLine))
        return *Status;
    if (CommandLine.ChallengeLevel) {
        if (CommandLine.ChallengeSeed)
            Form1->ChallengeCommands()->SetSeed(*CommandLine.ChallengeSeed);
        Form1->ChallengeCommands()->Start(*CommandLine.ChallengeLevel);
    }
    Form1->show();
    return Application.exec();
}
