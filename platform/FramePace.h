#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs a costly refresh (a formula rewritten and laid out) at most once per screen frame while
// requests come faster, as a held key or a dragged slider sends them: the first at once, the
// next at the end of the frame in which the last one ran, so the latest state always shows
// within a frame. A screen shows one frame in 16 ms whatever is set in between.
class TFramePace : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameMs = 16;

    TFramePace(std::function<void()> Refresh, QObject *Parent);

    // Refreshes at once if a frame has passed since the last refresh, else at the end of it.
    void Request();
    // Refreshes at once; a refresh still to come is dropped.
    void RefreshNow();
    bool Pending() const { return FLater.isActive(); }

private:
    std::function<void()> FRefresh;
    QElapsedTimer FLast;
    QTimer FLater;
};
