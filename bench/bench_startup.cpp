// Start-up time and peak memory of the program against Qt windows of the same size, all run
// offscreen as whole processes, in interleaved rounds: each round runs every probe once, in one
// order and then in the reverse, and a ratio is the median of its per-round ratios
// (RoundFigures.h), printed with its spread. The start-up yardstick is the window with one label:
// any window that draws text pays for the font database's population, which this program cannot
// avoid. The bare window without text is the second yardstick, and the one for peak memory.
//
// Each run spawns the probe, which runs main.cpp's statements and quits once its window's first
// paint is done (FirstPaint.h). Figures per probe:
//   first paint  from the spawn to the end of the first paint (the probe's own clock reading)
//   exit         from the spawn to the process's exit, teardown included (measured here)
//   peak memory  VmHWM of the probe's image, read by the probe itself: wait4's ru_maxrss would
//                also count the pages of this driver, which the child inherits until exec.
//   threads      the threads the probe runs at its first paint (a thread pool shows here)
// Usage: bench_startup [--runs=N] [--also=NAME=PATH]...
//   --also adds a probe to every round, printed with its ratios to the label window and to the
//   program: for measuring a change against the build before it.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RoundFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct TRun
{
    double FirstPaintMs = 0;
    double ExitMs = 0;
    double PeakMb = 0;
    double Threads = 0;
};

struct TProbe
{
    std::string Name;
    std::string Path;
    std::vector<TRun> Runs;

    std::vector<double> Values(double TRun::*Field) const
    {
        std::vector<double> Result;
        for (const TRun &Run : Runs)
            Result.push_back(Run.*Field);
        return Result;
    }
};

long long Now()
{
    timespec T {};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return T.tv_sec * 1000000000LL + T.tv_nsec;
}

bool RunOnce(const char *Path, TRun &Run)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return false;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addclose(&Actions, Pipe[1]);

    const long long Start = Now();
    const std::string SpawnVar = "FS_BENCH_SPAWN_NS=" + std::to_string(Start);
    std::vector<char *> Env;
    for (char **E = environ; *E; ++E)
        if (std::strncmp(*E, "FS_BENCH_SPAWN_NS=", 18) != 0
            && std::strncmp(*E, "QT_QPA_PLATFORM=", 16) != 0)
            Env.push_back(*E);
    std::string Platform = "QT_QPA_PLATFORM=offscreen";
    Env.push_back(Platform.data());
    Env.push_back(const_cast<char *>(SpawnVar.c_str()));
    Env.push_back(nullptr);
    char *Argv[] = { const_cast<char *>(Path), nullptr };

    pid_t Pid = 0;
    const int Error = posix_spawn(&Pid, Path, &Actions, nullptr, Argv, Env.data());
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Error != 0) {
        close(Pipe[0]);
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", Path, std::strerror(Error));
        return false;
    }
    std::string Output;
    char Buffer[512];
    for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, std::size_t(N));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    Run.ExitMs = double(Now() - Start) / 1e6;
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        std::fprintf(stderr, "bench_startup: %s failed (status %d)\n", Path, Status);
        return false;
    }
    long long PaintNs = -1;
    long PeakKb = -1;
    long Threads = 0;
    for (std::size_t Pos = 0; Pos < Output.size();) {
        const std::size_t End = std::min(Output.find('\n', Pos), Output.size());
        const std::string Line = Output.substr(Pos, End - Pos);
        std::sscanf(Line.c_str(), "first-paint-ns %lld", &PaintNs);
        std::sscanf(Line.c_str(), "vmhwm-kb %ld", &PeakKb);
        std::sscanf(Line.c_str(), "threads %ld", &Threads);
        Pos = End + 1;
    }
    if (PaintNs < 0 || PeakKb < 0) {
        std::fprintf(stderr, "bench_startup: %s reported no first paint or peak memory\n", Path);
        return false;
    }
    Run.FirstPaintMs = double(PaintNs) / 1e6;
    Run.PeakMb = double(PeakKb) / 1024.0;
    Run.Threads = double(Threads);
    return true;
}

// A private XDG_RUNTIME_DIR for the probes when the environment has none, removed at the end.
class TRuntimeDir
{
public:
    TRuntimeDir()
    {
        if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(FPath))
            setenv("XDG_RUNTIME_DIR", FPath, 1);
        else
            FPath[0] = 0;
    }
    ~TRuntimeDir()
    {
        if (FPath[0])
            rmdir(FPath);
    }
    TRuntimeDir(const TRuntimeDir &) = delete;
    TRuntimeDir &operator=(const TRuntimeDir &) = delete;

private:
    char FPath[32] = "/tmp/fs-bench-runtime-XXXXXX";
};

void PrintFigure(const char *Name, const TRoundFigure &Figure, int Digits)
{
    std::printf("FIGURE %s %.*f\n", Name, Digits, Figure.Median);
    std::printf("FIGURE %s_lo %.*f\n", Name, Digits, Figure.Low);
    std::printf("FIGURE %s_hi %.*f\n", Name, Digits, Figure.High);
}

// One row of the comparison table: first paint and exit as per-round ratios, peak memory as
// per-round differences.
void PrintComparison(const char *Name, const TProbe &Side, const TProbe &Yardstick)
{
    const TRoundFigure Paint = FigureOf(
        RoundRatios(Side.Values(&TRun::FirstPaintMs), Yardstick.Values(&TRun::FirstPaintMs)));
    const TRoundFigure Exit
        = FigureOf(RoundRatios(Side.Values(&TRun::ExitMs), Yardstick.Values(&TRun::ExitMs)));
    const TRoundFigure Peak
        = FigureOf(RoundDifferences(Side.Values(&TRun::PeakMb), Yardstick.Values(&TRun::PeakMb)));
    std::printf("%-22s %6.2fx (%.2f-%.2f) %6.2fx (%.2f-%.2f) %+7.2f (%+.2f..%+.2f)\n", Name,
        Paint.Median, Paint.Low, Paint.High, Exit.Median, Exit.Low, Exit.High, Peak.Median,
        Peak.Low, Peak.High);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt warns on every start without one; a session always has it.
    const TRuntimeDir RuntimeDir;

    int Runs = 20;
    std::vector<TProbe> Probes { { "program", FS_STARTUP_WINDOW, {} },
        { "bare window", FS_STARTUP_BARE, {} }, { "with a label", FS_STARTUP_LABEL, {} } };
    for (int I = 1; I < argc; ++I) {
        const char *Also = std::strncmp(argv[I], "--also=", 7) == 0 ? argv[I] + 7 : nullptr;
        const char *Equals = Also ? std::strchr(Also, '=') : nullptr;
        if (std::strncmp(argv[I], "--runs=", 7) == 0 && std::atoi(argv[I] + 7) > 0) {
            Runs = std::atoi(argv[I] + 7);
        } else if (Equals && Equals != Also && Equals[1]) {
            Probes.push_back({ std::string(Also, Equals), Equals + 1, {} });
        } else {
            std::fprintf(stderr, "usage: %s [--runs=N] [--also=NAME=PATH]...\n", argv[0]);
            return 2;
        }
    }
    const TProbe &Program = Probes[0];
    const TProbe &Bare = Probes[1];
    const TProbe &Label = Probes[2];

    // One untimed run each: the page cache and the font caches are then warm for all.
    for (const TProbe &Probe : Probes) {
        TRun Warm;
        if (!RunOnce(Probe.Path.c_str(), Warm))
            return 1;
    }
    for (int Round = 0; Round < Runs; ++Round)
        for (std::size_t I = 0; I < Probes.size(); ++I) {
            TProbe &Probe = Probes[Round % 2 ? Probes.size() - 1 - I : I];
            TRun Run;
            if (!RunOnce(Probe.Path.c_str(), Run))
                return 1;
            Probe.Runs.push_back(Run);
        }

    std::printf("%-22s %16s %10s %16s %8s   (medians of %d interleaved rounds, offscreen)\n", "",
        "first paint ms", "exit ms", "peak memory MB", "threads", Runs);
    for (const TProbe &Probe : Probes)
        std::printf("%-22s %16.1f %10.1f %16.1f %8.0f\n", Probe.Name.c_str(),
            Median(Probe.Values(&TRun::FirstPaintMs)), Median(Probe.Values(&TRun::ExitMs)),
            Median(Probe.Values(&TRun::PeakMb)), Median(Probe.Values(&TRun::Threads)));
    std::printf("\nPer-round ratios and differences: median (10th-90th percentile)\n");
    std::printf("%-22s %-20s %-20s %s\n", "", "first paint", "exit", "peak memory MB");
    PrintComparison("program/label", Program, Label);
    PrintComparison("program/bare", Program, Bare);
    for (std::size_t I = 3; I < Probes.size(); ++I) {
        PrintComparison((Probes[I].Name + "/label").c_str(), Probes[I], Label);
        PrintComparison(("program/" + Probes[I].Name).c_str(), Program, Probes[I]);
    }

    // For scripts/bench's summary.
    std::printf("FIGURE startup_program_ms %.2f\n", Median(Program.Values(&TRun::FirstPaintMs)));
    std::printf("FIGURE startup_bare_ms %.2f\n", Median(Bare.Values(&TRun::FirstPaintMs)));
    std::printf("FIGURE startup_label_ms %.2f\n", Median(Label.Values(&TRun::FirstPaintMs)));
    PrintFigure("startup_ratio",
        FigureOf(
            RoundRatios(Program.Values(&TRun::FirstPaintMs), Bare.Values(&TRun::FirstPaintMs))),
        3);
    PrintFigure("startup_label_ratio",
        FigureOf(
            RoundRatios(Program.Values(&TRun::FirstPaintMs), Label.Values(&TRun::FirstPaintMs))),
        3);
    PrintFigure("exit_ratio",
        FigureOf(RoundRatios(Program.Values(&TRun::ExitMs), Bare.Values(&TRun::ExitMs))), 3);
    std::printf("FIGURE peak_program_mb %.2f\n", Median(Program.Values(&TRun::PeakMb)));
    std::printf("FIGURE peak_bare_mb %.2f\n", Median(Bare.Values(&TRun::PeakMb)));
    std::printf("FIGURE peak_label_mb %.2f\n", Median(Label.Values(&TRun::PeakMb)));
    PrintFigure("peak_diff_mb",
        FigureOf(RoundDifferences(Program.Values(&TRun::PeakMb), Bare.Values(&TRun::PeakMb))), 2);
    std::printf("FIGURE startup_program_threads %.0f\n", Median(Program.Values(&TRun::Threads)));
    std::printf("FIGURE startup_label_threads %.0f\n", Median(Label.Values(&TRun::Threads)));
    return 0;
}
