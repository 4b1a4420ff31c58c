#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Sets an environment variable for the programs started in its lifetime.
class TEnvironmentSetting
{
public:
    TEnvironmentSetting(const char *Name, const QByteArray &Value);
    ~TEnvironmentSetting();
    TEnvironmentSetting(const TEnvironmentSetting &) = delete;
    TEnvironmentSetting &operator=(const TEnvironmentSetting &) = delete;

private:
    const char *FName;
};

// The Python that reads the AT-SPI tree: Debian's, where python3-pyatspi installs.
inline const char AccessibilityPython[] = "/usr/bin/python3";

// Why a program's AT-SPI tree cannot be read on this machine (the Debian package that is
// missing), or empty when it can.
QString AccessibilityMissing();

// A private D-Bus session bus, so that no other test's programs answer, and Qt's accessibility
// forced on, for the programs started in its lifetime; the bus ends with it.
class TAccessibilityBus
{
public:
    TAccessibilityBus();
    ~TAccessibilityBus();
    TAccessibilityBus(const TAccessibilityBus &) = delete;
    TAccessibilityBus &operator=(const TAccessibilityBus &) = delete;

    // Empty once the bus runs; else what dbus-launch said.
    const QString &Error() const { return FError; }

private:
    qint64 FPid = 0;
    QString FError;
    std::optional<TEnvironmentSetting> FAddress;
    std::optional<TEnvironmentSetting> FAccessibility;
};
