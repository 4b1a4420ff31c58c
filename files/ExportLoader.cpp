/*
 * Finds the export module on disk, loads it and hands out its instance. ModulePlaces lists the
 * candidates in order; LoadExportModule tries them until one loads, then resolves the entry point
 * and calls it. Library and instance are kept in statics, so after a success later calls return at
 * once and ignore ModuleFile.
 */
#include "ExportModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QStringList ModulePlaces(const QString &ModuleFile)
{
    // A file named by the caller is the only place tried, with no fallback to the usual folders.
    if (!ModuleFile.isEmpty())
        return { ModuleFile };
    const QString Name = QLatin1String(ExportModule::ModuleName);
    QStringList Places;
    if (QCoreApplication::instance())
        Places << QDir(QCoreApplication::applicationDirPath()).filePath(Name);
    Places << QDir(QStringLiteral(FS_EXPORT_MODULE_DIR)).filePath(Name);
    return Places;
}

} // namespace

TExportModule *LoadExportModule(QString *Error, const QString &ModuleFile)
{
    // Never unloaded: the instance lives in the module, and a second export pays no load.
    static QLibrary Library;
    static TExportModule *Module = nullptr;
    if (Module)
        return Module;
    QString Why;
    // Only success is remembered: a failed search is repeated on the next call, while a library
    // already loaded goes straight to resolving the entry point.
    if (!Library.isLoaded()) {
        const QStringList Places = ModulePlaces(ModuleFile);
        for (const QString &Place : Places) {
            // A module that is there but cannot be loaded says why; one that is nowhere, where.
            if (!QFileInfo::exists(Place) && !QFileInfo::exists(Place + QLatin1String(".so")))
                continue;
            Library.setFileName(Place);
            Library.setLoadHints(QLibrary::PreventUnloadHint);
            if (Library.load())
                break;
            // The reason from the first place that fails is the one reported, and only if no later
            // place loads.
            if (Why.isEmpty())
                Why = Library.errorString();
        }
        if (!Library.isLoaded() && Why.isEmpty()) {
            QStringList Folders;
            for (const QString &Place : Places)
                Folders << QDir::toNativeSeparators(QFileInfo(Place).absolutePath());
            const QFileInfo First(Places.constFirst());
            Why = QCoreApplication::translate("ChartExport", "there is no %1 in %2")
                      .arg(First.suffix().isEmpty() ? First.fileName() + QLatin1String(".so")
                                                    : First.fileName(),
                          Folders.join(QCoreApplication::translate("ChartExport", " nor in ")));
        }
    }
    if (Library.isLoaded()) {
        if (const auto Entry
            = reinterpret_cast<TExportModuleEntry>(Library.resolve("FsExportModule")))
            Module = Entry();
        else
            Why = Library.errorString();
    }
    if (!Module && Error)
        *Error = QCoreApplication::translate(
            "ChartExport", "the export module could not be loaded: %1")
                     .arg(Why);
    return Module;
}
