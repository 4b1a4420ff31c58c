#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// The program's application object. An exception that escapes an event handler is shown to the
// user in a message box (caption: Title(), text: the exception's message, "Not enough memory." for
// std::bad_alloc) and the program goes on.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Shows one unhandled exception; the default is a modal message box.
    using TExceptionReporter = std::function<void(const QString &Caption, const QString &Message)>;

    // argc must outlive the application object, as for QApplication.
    TApplication(int &argc, char **argv, const QString &Title);

    QString Title() const { return FTitle; }

    // Replaces how exceptions are shown (tests record them); an empty reporter restores the box.
    void SetExceptionReporter(TExceptionReporter Reporter);

    // Shows Error through the application object's reporter. Without a TApplication (a plain
    // QApplication) the message goes to the Qt warning output. Never throws.
    static void HandleException(const std::exception_ptr &Error) noexcept;

    // The last net: an exception thrown inside event delivery is shown and the event dropped.
    bool notify(QObject *Receiver, QEvent *Event) override;

private:
    void ShowException(const QString &Message);

    QString FTitle;
    TExceptionReporter FExceptionReporter;
};

// Runs Handler; an exception it throws goes to the application object instead of unwinding
// through Qt's signal machinery, where it would be undefined behaviour.
template <typename THandler> void Guarded(THandler &&Handler) noexcept
{
    try {
        std::forward<THandler>(Handler)();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

// Connects Signal of Sender to the event handler Receiver->Handler(Sender), run inside Guarded.
// The signal's arguments are dropped: a handler re-reads whatever state it needs.
template <typename TSender, typename TSignal, typename TReceiver>
QMetaObject::Connection ConnectEvent(
    TSender *Sender, TSignal Signal, TReceiver *Receiver, void (TReceiver::*Handler)(QObject *))
{
    return QObject::connect(Sender, Signal, Receiver,
        [Sender, Receiver, Handler] { Guarded([&] { (Receiver->*Handler)(Sender); }); });
}
