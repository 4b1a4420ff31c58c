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

    ~TFirstPaintExit() override { PrintPeakMemory(); }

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
        QCoreApplication::quit();
    }

    // VmHWM of this process image, in kB: the peak resident set since exec.
    static void PrintPeakMemory()
    {
        if (std::FILE *Status = std::fopen("/proc/self/status", "r")) {
            char Line[256];
            while (std::fgets(Line, sizeof Line, Status))
                if (std::strncmp(Line, "VmHWM:", 6) == 0)
                    std::printf("vmhwm-kb %ld\n", std::atol(Line + 6));
            std::fclose(Status);
        }
        std::fflush(stdout);
    }

    QWidget *FWindow;
    bool FSeen = false;
};
