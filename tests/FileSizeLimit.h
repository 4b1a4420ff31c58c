#pragma once

#include <sys/resource.h>

#include <csignal>

// A full disk, as far as the process can tell: while it lives, writing a file beyond Bytes fails
// with EFBIG (and SIGXFSZ is ignored, so the write returns the error instead of ending the run).
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit Limit = FOld;
        Limit.rlim_cur = Bytes;
        FActive = setrlimit(RLIMIT_FSIZE, &Limit) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    bool Active() const { return FActive; }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
    bool FActive = false;
};
