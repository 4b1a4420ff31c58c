#include "SafeFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// POSIX names the type and the function alike "stat".
using TFileStatus = struct stat;

class TFileText
{
    Q_DECLARE_TR_FUNCTIONS(FileText)
};

// How long one wait for a FIFO or terminal lasts before the caller's WhileWaiting runs again.
constexpr int WaitSliceMs = 50;
// Links followed before the name counts as a loop, as the kernel counts them.
constexpr int MaxLinkHops = 40;

QString SystemReason(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

QString CannotWrite(const QString &Path, const QString &Reason)
{
    return TFileText::tr("%1: cannot be written (%2); a file already there is left as it was")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

QByteArray Folder(const QByteArray &Name)
{
    const qsizetype Slash = Name.lastIndexOf('/');
    if (Slash < 0)
        return QByteArray(".");
    return Slash == 0 ? QByteArray("/") : Name.left(Slash);
}

// The name a write through Name lands on: Name with its links followed, the last of which need
// not exist (a dangling link). False with Error set on a loop or an unreadable link.
bool FinalName(QByteArray &Name, int &Error)
{
    for (int Hop = 0; Hop < MaxLinkHops; ++Hop) {
        TFileStatus Info {};
        if (lstat(Name.constData(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return true;
        char Target[PATH_MAX];
        const ssize_t Length = readlink(Name.constData(), Target, sizeof Target);
        if (Length < 0 || Length >= ssize_t(sizeof Target)) {
            Error = Length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const QByteArray Next(Target, Length);
        Name = Next.startsWith('/') ? Next : Folder(Name) + '/' + Next;
    }
    Error = ELOOP;
    return false;
}

bool WriteAll(int File, const QByteArray &Bytes, int &Error)
{
    qint64 Written = 0;
    while (Written < Bytes.size()) {
        const ssize_t Count
            = write(File, Bytes.constData() + Written, size_t(Bytes.size() - Written));
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count <= 0) {
            Error = Count < 0 ? errno : ENOSPC;
            return false;
        }
        Written += Count;
    }
    return true;
}

// Replaces (or creates) the regular file Final through a temporary file beside it.
QString ReplaceRegular(const QString &Path, const QByteArray &Final, const QByteArray &Bytes)
{
    TFileStatus Old {};
    const bool Exists = stat(Final.constData(), &Old) == 0;
    // rename() would replace a file the user may not write to; cp would not, and nor does this.
    if (Exists && access(Final.constData(), W_OK) != 0)
        return CannotWrite(Path, TFileText::tr("the file is read-only"));
    int File = -1;
    QByteArray Temporary;
    for (int Attempt = 0; Attempt < 100 && File < 0; ++Attempt) {
        Temporary = Final + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 and the umask, as a new file gets; an old one's mode is set below.
        File = open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (File < 0 && errno != EEXIST)
            break;
    }
    if (File < 0)
        return CannotWrite(Path, SystemReason(errno));
    int Error = 0;
    bool Done = WriteAll(File, Bytes, Error);
    if (Done && Exists) {
        // The new file takes the old one's owner where the system lets it (root), and its mode.
        if (Old.st_uid != geteuid() || Old.st_gid != getegid())
            (void)!fchown(File, Old.st_uid, Old.st_gid);
        if (fchmod(File, Old.st_mode & 07777) != 0) {
            Done = false;
            Error = errno;
        }
    }
    if (Done && fsync(File) != 0) {
        Done = false;
        Error = errno;
    }
    if (close(File) != 0 && Done) {
        Done = false;
        Error = errno;
    }
    if (Done && rename(Temporary.constData(), Final.constData()) != 0) {
        Done = false;
        Error = errno;
    }
    if (!Done) {
        unlink(Temporary.constData());
        return CannotWrite(Path, SystemReason(Error));
    }
    return QString();
}

// Standard output, a FIFO or a device: opened as it is and written into. A FIFO with no reader
// yet is retried until WaitMs have passed; a reader that stops taking data is given as long.
QString WriteStraight(
    const QString &Path, const QByteArray &Name, const QByteArray &Bytes, int WaitMs)
{
    QDeadlineTimer Deadline(WaitMs);
    int File = -1;
    for (;;) {
        File = open(Name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (File >= 0 || errno != ENXIO)
            break;
        if (Deadline.hasExpired())
            return CannotWrite(Path, TFileText::tr("no program reads from it"));
        usleep(WaitSliceMs * 1000);
    }
    if (File < 0)
        return CannotWrite(Path, SystemReason(errno));
    // A reader that goes away must give an error here, not end the program with SIGPIPE.
    sigset_t Pipe;
    sigemptyset(&Pipe);
    sigaddset(&Pipe, SIGPIPE);
    sigset_t OldMask;
    pthread_sigmask(SIG_BLOCK, &Pipe, &OldMask);
    QString Message;
    qint64 Written = 0;
    Deadline.setRemainingTime(WaitMs);
    while (Written < Bytes.size()) {
        const ssize_t Count
            = write(File, Bytes.constData() + Written, size_t(Bytes.size() - Written));
        if (Count > 0) {
            Written += Count;
            Deadline.setRemainingTime(WaitMs);
            continue;
        }
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count < 0 && errno == EAGAIN && !Deadline.hasExpired()) {
            pollfd Wait { File, POLLOUT, 0 };
            poll(&Wait, 1, int(std::min<qint64>(WaitSliceMs, Deadline.remainingTime())));
            continue;
        }
        const int Error = Count < 0 ? errno : ENOSPC;
        const QString Reason
            = Error == EAGAIN ? TFileText::tr("the reader took no more data") : SystemReason(Error);
        if (Error == EPIPE) {
            const timespec Now {};
            sigtimedwait(&Pipe, nullptr, &Now);
        }
        Message = Written == 0
            ? CannotWrite(Path, Reason)
            : TFileText::tr("%1: cannot be written (%2); only part of it was written")
                  .arg(QDir::toNativeSeparators(Path), Reason);
        break;
    }
    pthread_sigmask(SIG_SETMASK, &OldMask, nullptr);
    close(File);
    return Message;
}

} // namespace

bool NameKeepsItsBytes(const QString &Path)
{
    return !Path.contains(QChar::ReplacementCharacter);
}

QString WriteFileSafely(const QString &Path, const QByteArray &Bytes, int WaitMs)
{
    if (!NameKeepsItsBytes(Path))
        return CannotWrite(Path,
            TFileText::tr("its name is not valid UTF-8, and the file would get another name"));
    const QByteArray Name = QFile::encodeName(Path);
    if (Name.isEmpty())
        return CannotWrite(Path, SystemReason(ENOENT));
    TFileStatus Info {};
    if (stat(Name.constData(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode))
            return CannotWrite(Path, TFileText::tr("it is a directory"));
        if (S_ISSOCK(Info.st_mode))
            return CannotWrite(Path, TFileText::tr("it is a socket"));
        if (!S_ISREG(Info.st_mode))
            return WriteStraight(Path, Name, Bytes, WaitMs);
    } else if (errno != ENOENT) {
        return CannotWrite(Path, SystemReason(errno));
    }
    QByteArray Final = Name;
    int Error = 0;
    if (!FinalName(Final, Error))
        return CannotWrite(Path, SystemReason(Error));
    return ReplaceRegular(Path, Final, Bytes);
}

QString ReadFileBounded(const QString &Path, qint64 MaxBytes, QByteArray &Out, int WaitMs,
    const std::function<void()> &WhileWaiting)
{
    if (!NameKeepsItsBytes(Path))
        return TFileText::tr("its name is not valid UTF-8, so another file would be read");
    const int File = open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (File < 0)
        return SystemReason(errno);
    TFileStatus Info {};
    if (fstat(File, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        const int Error = S_ISDIR(Info.st_mode) ? EISDIR : errno;
        close(File);
        return SystemReason(Error);
    }
    // A pipe or FIFO reads as empty until a writer comes: only the end after data, or after a
    // writer left, is the end. A terminal says "nothing yet" (EAGAIN) until a line is typed.
    const bool Pipe = S_ISFIFO(Info.st_mode);
    QByteArray Bytes(MaxBytes, Qt::Uninitialized);
    qint64 Total = 0;
    bool WriterLeft = false;
    QString Error;
    QDeadlineTimer Deadline(WaitMs);
    while (Total < Bytes.size()) {
        const ssize_t Count = read(File, Bytes.data() + Total, size_t(Bytes.size() - Total));
        if (Count > 0) {
            Total += Count;
            Deadline.setRemainingTime(WaitMs);
            continue;
        }
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count < 0 && errno != EAGAIN) {
            Error = SystemReason(errno);
            break;
        }
        if (Count == 0 && (!Pipe || Total > 0 || WriterLeft))
            break;
        if (Deadline.hasExpired()) {
            Error = Total == 0
                ? TFileText::tr("no data arrived within %n seconds", nullptr, (WaitMs + 999) / 1000)
                : TFileText::tr(
                    "no more data arrived within %n seconds", nullptr, (WaitMs + 999) / 1000);
            break;
        }
        pollfd Wait { File, POLLIN, 0 };
        const int Ready
            = poll(&Wait, 1, int(std::min<qint64>(WaitSliceMs, Deadline.remainingTime())));
        // A writer that came and went without a byte: the file is empty.
        if (Ready > 0 && (Wait.revents & POLLHUP) && !(Wait.revents & POLLIN))
            WriterLeft = true;
        if (WhileWaiting)
            WhileWaiting();
    }
    close(File);
    if (!Error.isEmpty())
        return Error;
    Bytes.truncate(Total);
    Out = Bytes;
    return QString();
}
