/*
 * Starts a session bus of its own for accessibility tests and sets the environment so that
 * programs started afterwards use it. AccessibilityMissing names the first prerequisite not found,
 * or gives an empty string when all are there.
 */
#include "AccessibilityBus.h"

#include "XSession.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>

TEnvironmentSetting::TEnvironmentSetting(const char *Name, const QByteArray &Value)
    : FName(Name)
{
    qputenv(Name, Value);
}

TEnvironmentSetting::~TEnvironmentSetting()
{
    qunsetenv(FName);
}

QString AccessibilityMissing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return QStringLiteral("dbus-launch missing (Debian package dbus-x11)");
    if (TXSession::Run(QLatin1String(AccessibilityPython),
            { QStringLiteral("-c"), QStringLiteral("import pyatspi") })
            .ExitCode
        != 0)
        return QStringLiteral("Debian's /usr/bin/python3 has no pyatspi (package python3-pyatspi)");
    if (!QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service")))
        return QStringLiteral("no AT-SPI bus service (package at-spi2-core)");
    return QString();
}

TAccessibilityBus::TAccessibilityBus()
{
    const TToolResult Bus = TXSession::Run(QStringLiteral("dbus-launch"), {});
    // Multiline mode lets ^ and $ match at each line, so the variable is found wherever it stands
    // in the output.
    const QRegularExpression AddressLine(
        QStringLiteral("^DBUS_SESSION_BUS_ADDRESS=(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpression PidLine(
        QStringLiteral("^DBUS_SESSION_BUS_PID=(\\d+)$"), QRegularExpression::MultilineOption);
    const QString Address = AddressLine.match(Bus.Output).captured(1);
    // Without a match the captured text is empty and converts to 0, which the next test refuses.
    FPid = PidLine.match(Bus.Output).captured(1).toLongLong();
    if (!Bus.Ok || Address.isEmpty() || FPid <= 0) {
        FError = QStringLiteral("dbus-launch: ") + Bus.Output;
        return;
    }
    // Set only once the bus is known to run, so a failed start leaves the environment alone.
    FAddress.emplace("DBUS_SESSION_BUS_ADDRESS", Address.toLocal8Bit());
    FAccessibility.emplace("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

TAccessibilityBus::~TAccessibilityBus()
{
    // The guard matters because kill with 0 or a negative number signals whole process groups.
    if (FPid > 0)
        ::kill(pid_t(FPid), SIGTERM);
}
