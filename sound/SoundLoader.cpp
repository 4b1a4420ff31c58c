#include "SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <memory>

namespace {

QStringList ModuleCandidates(const QString &ModuleFile)
{
    if (!ModuleFile.isEmpty())
        return { ModuleFile };
    QStringList Result;
    if (QCoreApplication::instance())
        Result << QDir(QCoreApplication::applicationDirPath())
                      .filePath(QLatin1String(SoundOutput::ModuleName));
    Result << QDir(QStringLiteral(FS_SOUND_MODULE_DIR))
                  .filePath(QLatin1String(SoundOutput::ModuleName));
    return Result;
}

} // namespace

std::unique_ptr<TSoundOutput> CreateSoundOutput(
    TSoundOutput::TFailureHandler OnFailure, QString *Error, const QString &ModuleFile)
{
    QString Reasons;
    for (const QString &Candidate : ModuleCandidates(ModuleFile)) {
        // Never unloaded: Qt Multimedia keeps global state that must outlive every output.
        auto Library = std::make_unique<QLibrary>(Candidate);
        Library->setLoadHints(QLibrary::PreventUnloadHint);
        const auto Entry
            = reinterpret_cast<TCreateSoundOutputEntry>(Library->resolve("FsCreateSoundOutput"));
        if (Entry) {
            Library.release();
            return std::unique_ptr<TSoundOutput>(Entry(&OnFailure));
        }
        Reasons = Library->errorString();
    }
    if (Error)
        *Error = QStringLiteral("The sound module could not be loaded: %1").arg(Reasons);
    return nullptr;
}
