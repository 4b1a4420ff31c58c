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
    // Loaded once and never unloaded: Qt Multimedia keeps global state that must outlive every
    // output, up to the end of the process.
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
        *Error = QStringLiteral("The sound module could not be loaded: %1")
                     .arg(Reasons.isEmpty() ? Module.errorString() : Reasons);
    return nullptr;
}
