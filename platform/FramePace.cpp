/*
 * Merges a burst of requests into a single timer shot; direct and delayed refreshes both pass
 * through RefreshNow.
 */
#include "FramePace.h"

#include <utility>

TFramePace::TFramePace(std::function<void()> Refresh, QObject *Parent)
    : QObject(Parent)
    , FRefresh(std::move(Refresh))
{
    FLater.setSingleShot(true);
    connect(&FLater, &QTimer::timeout, this, &TFramePace::RefreshNow);
}

void TFramePace::Request()
{
    if (FLater.isActive())
        return;
    // A refresh 5 ms ago leaves 11 ms to wait.
    if (!FLast.isValid() || FLast.elapsed() >= FrameMs)
        RefreshNow();
    else
        FLater.start(int(FrameMs - FLast.elapsed()));
}

void TFramePace::RefreshNow()
{
    FLater.stop();
    FLast.start();
    FRefresh();
}
