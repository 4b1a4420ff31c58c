#include "Application.h"

#include <QMessageBox>

#include <new>

namespace {

QString ExceptionMessage(const std::exception_ptr &Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const std::bad_alloc &) {
        // what() names the C++ type ("std::bad_alloc"), which tells a user nothing.
        return QCoreApplication::translate("TApplication", "Not enough memory.");
    } catch (const std::exception &E) {
        return QString::fromLocal8Bit(E.what());
    } catch (...) {
        return QCoreApplication::translate("TApplication", "Unknown exception");
    }
}

} // namespace

TApplication::TApplication(int &argc, char **argv, const QString &Title)
    : QApplication(argc, argv)
    , FTitle(Title)
{ }

void TApplication::SetExceptionReporter(TExceptionReporter Reporter)
{
    FExceptionReporter = std::move(Reporter);
}

void TApplication::HandleException(const std::exception_ptr &Error) noexcept
{
    try {
        const QString Message = ExceptionMessage(Error);
        if (auto *Application = qobject_cast<TApplication *>(QCoreApplication::instance()))
            Application->ShowException(Message);
        else
            qWarning("%s", qUtf8Printable(Message));
    } catch (...) {
        // Showing failed too (out of memory, a throwing reporter): nothing sensible is left to do.
    }
}

bool TApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TApplication::ShowException(const QString &Message)
{
    if (FExceptionReporter) {
        FExceptionReporter(FTitle, Message);
        return;
    }
    // The title in the language in force, where a catalogue has it.
    QMessageBox::critical(activeWindow(),
        QCoreApplication::translate("ProgramInfo", FTitle.toUtf8().constData()), Message);
}
