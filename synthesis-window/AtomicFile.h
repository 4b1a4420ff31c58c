#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file through a temporary one beside it, renamed over Path only once everything is
// written: a failure anywhere (a directory that is not writable, a full disk, a writer that
// gives up) leaves a file already at Path as it was. Write gets the open device and returns
// false when it failed; ErrorText, if any, is what it reports.
// Returns an empty string on success, otherwise the reason (the system's error text).
QString WriteFileAtomically(
    const QString &Path, const std::function<bool(QIODevice &Device, QString &ErrorText)> &Write);
