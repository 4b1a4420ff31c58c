#pragma once

#include <QByteArray>
#include <QString>

// Writes Bytes to Path through a temporary file beside it, renamed over Path only once all of
// it is on disk: a failure (a directory that is not writable, a full disk) leaves a file already
// at Path as it was. Returns an empty string on success, otherwise the system's reason.
QString WriteFileAtomically(const QString &Path, const QByteArray &Bytes);
