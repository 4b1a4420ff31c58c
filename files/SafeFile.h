#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one way this program writes a file. Returns an empty string on success, otherwise the
// message for the user, which names the file and the reason:
//   "<file>: cannot be written (<reason>); a file already there is left as it was".
// What happens depends on what Path names, after following its symbolic links:
// - a regular file, or nothing yet (also the missing target of a dangling link): the bytes go to
//   a temporary file beside it, which is renamed over it only once all of it is on disk, so a
//   failure (a full disk, a folder that is not writable) leaves the old file as it was. A link
//   stays a link (its target is replaced), and a file keeps its mode; a file that may not be
//   written to (0444 for an ordinary user) is refused.
// - anything else that can be written (a FIFO, a character device, standard output): written
//   straight into, as cp does. A FIFO that no program reads from is given up on after WaitMs.
// - a directory or a socket: refused.
QString WriteFileSafely(const QString &Path, const QByteArray &Bytes, int WaitMs = 5000);

// Whether Path can be handed to the system byte for byte. Qt decodes file names as UTF-8 and
// puts U+FFFD for bytes that are not, so such a name would reach another file: refuse it.
bool NameKeepsItsBytes(const QString &Path);

// Reads at most MaxBytes of Path, without ever blocking for good: a FIFO or terminal that
// sends nothing is given up on after WaitMs since the last data arrived. While waiting,
// WhileWaiting (when set) runs every few milliseconds, so a window can keep painting. Returns an
// empty string and the bytes, or the reason ("No such file or directory", "no data arrived
// within 5 seconds").
QString ReadFileBounded(const QString &Path, qint64 MaxBytes, QByteArray &Out, int WaitMs = 5000,
    const std::function<void()> &WhileWaiting = {});
