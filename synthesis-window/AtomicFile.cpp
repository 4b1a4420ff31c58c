#include "AtomicFile.h"

#include <QSaveFile>

QString WriteFileAtomically(
    const QString &Path, const std::function<bool(QIODevice &Device, QString &ErrorText)> &Write)
{
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        return File.errorString();
    QString WriterError;
    if (!Write(File, WriterError)) {
        File.cancelWriting();
        return !WriterError.isEmpty() ? WriterError
            : File.error() != QFileDevice::NoError ? File.errorString()
                                                   : QStringLiteral("the file could not be written");
    }
    // The data reaches the disk here: a full disk shows up as a failed commit.
    if (!File.commit())
        return File.errorString();
    return QString();
}
