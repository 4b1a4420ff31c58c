#include "AtomicFile.h"

#include <QSaveFile>

QString WriteFileAtomically(const QString &Path, const QByteArray &Bytes)
{
    QSaveFile File(Path);
    // Unbuffered: Qt 6.4's commit() does not see a failure of its own final flush (a write cut
    // short by a full disk) and would rename a truncated file into place. Written directly, a
    // short write shows in write()'s count and a failed one in commit().
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return File.errorString();
    qint64 Written = 0;
    while (Written < Bytes.size()) {
        const qint64 Count = File.write(Bytes.constData() + Written, Bytes.size() - Written);
        if (Count <= 0) {
            const QString Error = File.error() != QFileDevice::NoError
                ? File.errorString()
                : QStringLiteral("the disk is full");
            File.cancelWriting();
            return Error;
        }
        Written += Count;
    }
    if (!File.commit())
        return File.errorString();
    return QString();
}
