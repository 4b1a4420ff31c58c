#include "SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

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
    // Loaded on the first request and kept to the end of the process: a later P pays no load,
    // and no code of the module can be gone while one of its callbacks is still queued.
    static QLibrary Module;
    QString Reasons;
    if (!Module.isLoaded()) {
        for (const QString &Candidate : ModuleCandidates(ModuleFile)) {
            Module.setFileName(Candidate);
            Module.setLoadHints(QLibrary::PreventUnloadHint);
            if (Module.load())
                break;
            Reasons = Module.errorString();
        }
    }
    const auto Entry = Module.isLoaded()
        ? reinterpret_cast<TCreateSoundOutputEntry>(Module.resolve("FsCreateSoundOutput"))
        : nullptr;
    if (Entry)
        return std::unique_ptr<TSoundOutput>(Entry(&OnFailure));
    if (Error)
        *Error = QCoreApplication::translate(
            "TSoundOutput", "The sound module could not be loaded: %1")
                     .arg(Reasons.isEmpty() ? Module.errorString() : Reasons);
    return nullptr;
}
