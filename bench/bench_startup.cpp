// Start-up time and peak memory of the program against Qt windows of the same size, all run
// offscreen as whole processes, alternately, so that the machine's noise hits them alike. The
// start-up yardstick is the window with one label: any window that draws text pays for the font
// database's population, which this program cannot avoid. The bare window without text is the
// second yardstick, and the one for peak memory.
//
// Each run spawns the probe, which runs main.cpp's statements and quits once its window's first
// paint is done (FirstPaint.h). Figures per probe, medians over the runs:
//   first paint  from the spawn to the end of the first paint (the probe's own clock reading)
//   exit         from the spawn to the process's exit, teardown included (measured here)
//   peak memory  VmHWM of the probe's image, read by the probe itself: wait4's ru_maxrss would
//                also count the pages of this driver, which the child inherits until exec.
// Usage: bench_startup [--runs=N]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct TRun
{
    double FirstPaintMs = 0;
    double ExitMs = 0;
    double PeakMb = 0;
};

struct TProbe
{
    const char *Name;
    const char *Path;
    std::vector<TRun> Runs;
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
    for (std::size_t Pos = 0; Pos < Output.size();) {
        const std::size_t End = std::min(Output.find('\n', Pos), Output.size());
        const std::string Line = Output.substr(Pos, End - Pos);
        std::sscanf(Line.c_str(), "first-paint-ns %lld", &PaintNs);
        std::sscanf(Line.c_str(), "vmhwm-kb %ld", &PeakKb);
        Pos = End + 1;
    }
    if (PaintNs < 0 || PeakKb < 0) {
        std::fprintf(stderr, "bench_startup: %s reported no first paint or peak memory\n", Path);
        return false;
    }
    Run.FirstPaintMs = double(PaintNs) / 1e6;
    Run.PeakMb = double(PeakKb) / 1024.0;
    return true;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const std::size_t N = Values.size();
    return N % 2 ? Values[N / 2] : (Values[N / 2 - 1] + Values[N / 2]) / 2.0;
}

template <typename TField> double MedianOf(const std::vector<TRun> &Runs, TField Field)
{
    std::vector<double> Values;
    for (const TRun &Run : Runs)
        Values.push_back(Run.*Field);
    return Median(Values);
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

} // namespace

int main(int argc, char **argv)
{
    // Qt warns on every start without one; a session always has it.
    const TRuntimeDir RuntimeDir;

    int Runs = 20;
    for (int I = 1; I < argc; ++I) {
        if (std::strncmp(argv[I], "--runs=", 7) == 0 && std::atoi(argv[I] + 7) > 0) {
            Runs = std::atoi(argv[I] + 7);
        } else {
            std::fprintf(stderr, "usage: %s [--runs=N]\n", argv[0]);
            return 2;
        }
    }
    TProbe Program { "program", FS_STARTUP_WINDOW, {} };
    TProbe Bare { "bare window", FS_STARTUP_BARE, {} };
    TProbe Label { "with a label", FS_STARTUP_LABEL, {} };

    // One untimed run each: the page cache and the font caches are then warm for all.
    TRun Warm;
    if (!RunOnce(Program.Path, Warm) || !RunOnce(Bare.Path, Warm) || !RunOnce(Label.Path, Warm))
        return 1;
    for (int I = 0; I < Runs; ++I)
        for (TProbe *Probe : { &Program, &Bare, &Label }) {
            TRun Run;
            if (!RunOnce(Probe->Path, Run))
                return 1;
            Probe->Runs.push_back(Run);
        }

    std::printf("%-12s %16s %10s %16s   (medians of %d runs, offscreen)\n", "", "first paint ms",
        "exit ms", "peak memory MB", Runs);
    for (const TProbe *Probe : { &Program, &Bare, &Label })
        std::printf("%-12s %16.1f %10.1f %16.1f\n", Probe->Name,
            MedianOf(Probe->Runs, &TRun::FirstPaintMs), MedianOf(Probe->Runs, &TRun::ExitMs),
            MedianOf(Probe->Runs, &TRun::PeakMb));
    const double PaintRatio = MedianOf(Program.Runs, &TRun::FirstPaintMs)
        / MedianOf(Bare.Runs, &TRun::FirstPaintMs);
    const double ExitRatio
        = MedianOf(Program.Runs, &TRun::ExitMs) / MedianOf(Bare.Runs, &TRun::ExitMs);
    const double PeakDiff
        = MedianOf(Program.Runs, &TRun::PeakMb) - MedianOf(Bare.Runs, &TRun::PeakMb);
    std::printf("%-12s %15.2fx %9.2fx %+15.1f\n", "program/bare", PaintRatio, ExitRatio, PeakDiff);
    const double LabelRatio = MedianOf(Program.Runs, &TRun::FirstPaintMs)
        / MedianOf(Label.Runs, &TRun::FirstPaintMs);
    std::printf("%-12s %15.2fx %9.2fx %+15.1f\n", "program/label", LabelRatio,
        MedianOf(Program.Runs, &TRun::ExitMs) / MedianOf(Label.Runs, &TRun::ExitMs),
        MedianOf(Program.Runs, &TRun::PeakMb) - MedianOf(Label.Runs, &TRun::PeakMb));

    // For scripts/bench's summary.
    std::printf("FIGURE startup_program_ms %.2f\n", MedianOf(Program.Runs, &TRun::FirstPaintMs));
    std::printf("FIGURE startup_bare_ms %.2f\n", MedianOf(Bare.Runs, &TRun::FirstPaintMs));
    std::printf("FIGURE startup_label_ms %.2f\n", MedianOf(Label.Runs, &TRun::FirstPaintMs));
    std::printf("FIGURE startup_ratio %.3f\n", PaintRatio);
    std::printf("FIGURE startup_label_ratio %.3f\n", LabelRatio);
    std::printf("FIGURE exit_ratio %.3f\n", ExitRatio);
    std::printf("FIGURE peak_program_mb %.2f\n", MedianOf(Program.Runs, &TRun::PeakMb));
    std::printf("FIGURE peak_bare_mb %.2f\n", MedianOf(Bare.Runs, &TRun::PeakMb));
    std::printf("FIGURE peak_diff_mb %.2f\n", PeakDiff);
    std::printf("FIGURE peak_label_mb %.2f\n", MedianOf(Label.Runs, &TRun::PeakMb));
    return 0;
}
