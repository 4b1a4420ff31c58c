#pragma once

// For the start-up probes: ends the event loop once the window's first paint has reached the
// backing store, and reports to bench_startup when that was and the peak resident memory.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Watches every paint event in the application; after the first one that belongs to Window, asks
// the event loop to quit. The quit is queued, so it runs only when the whole repaint, every widget
// of the window and the flush, has finished. Then it prints "first-paint-ns N": nanoseconds since
// the spawn time that bench_startup passes in FS_BENCH_SPAWN_NS (CLOCK_MONOTONIC).
class TFirstPaintExit : public QObject
{
public:
    explicit TFirstPaintExit(QWidget *Window)
        : FWindow(Window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~TFirstPaintExit() override
    {
        PrintPeakMemory();
        // For finding where the memory goes: FS_BENCH_SMAPS=FILE gets a copy of the mappings.
        if (const char *Copy = std::getenv("FS_BENCH_SMAPS"))
            CopyFile("/proc/self/smaps", Copy);
    }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (!FSeen && Event->type() == QEvent::Paint && Watched->isWidgetType()
            && static_cast<QWidget *>(Watched)->window() == FWindow) {
            FSeen = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { Painted(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static long long Now()
    {
        timespec T {};
        clock_gettime(CLOCK_MONOTONIC, &T);
        return T.tv_sec * 1000000000LL + T.tv_nsec;
    }

    static void Painted()
    {
        if (const char *Spawn = std::getenv("FS_BENCH_SPAWN_NS"))
            std::printf("first-paint-ns %lld\n", Now() - std::atoll(Spawn));
        PrintStatusField("Threads:", "threads");
        QCoreApplication::quit();
    }

    // Prints "Key N" for the number after Field in /proc/self/status.
    static void PrintStatusField(const char *Field, const char *Key)
    {
        if (std::FILE *Status = std::fopen("/proc/self/status", "r")) {
            char Line[256];
            const std::size_t Length = std::strlen(Field);
            while (std::fgets(Line, sizeof Line, Status))
                if (std::strncmp(Line, Field, Length) == 0)
                    std::printf("%s %ld\n", Key, std::atol(Line + Length));
            std::fclose(Status);
        }
        std::fflush(stdout);
    }

    static void CopyFile(const char *From, const char *To)
    {
        std::FILE *In = std::fopen(From, "r");
        std::FILE *Out = In ? std::fopen(To, "w") : nullptr;
        char Buffer[4096];
        for (std::size_t N; Out && (N = std::fread(Buffer, 1, sizeof Buffer, In)) > 0;)
            std::fwrite(Buffer, 1, N, Out);
        if (Out)
            std::fclose(Out);
        if (In)
            std::fclose(In);
    }

    // VmHWM of this process image, in kB: the peak resident set since exec.
    static void PrintPeakMemory() { PrintStatusField("VmHWM:", "vmhwm-kb"); }

    QWidget *FWindow;
    bool FSeen = false;
};
