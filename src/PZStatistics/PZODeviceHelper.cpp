/*
 * Answers device and app facts from one slot per fact, filled by a reader function on the first
 * question or by a setter. Every getter goes through cached and every setter through store, and
 * both take the same mutex, so a fact is never seen half written.
 */
#include "PZODeviceHelper.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <sys/utsname.h>

namespace {
QString readAppVersion() { return QCoreApplication::applicationVersion(); }
// Joins domain and name with a dot, so "a.b" and "Tool" give "a.b.Tool"; without a domain the name
// stands alone.
QString readIdentifier()
{
    const QString domain = QCoreApplication::organizationDomain();
    const QString name = QCoreApplication::applicationName();
    return domain.isEmpty() ? name : domain + QLatin1Char('.') + name;
}
QString readSystemVersion() { return QSysInfo::productVersion(); }
QString readHardware()
{
    utsname info{};
    // When uname fails the answer is a null string, and cached keeps it like any other value, so
    // the call is not tried again.
    if (uname(&info) != 0)
        return QString();
    return QString::fromLatin1(info.machine);
}
QString readDeviceName() { return QSysInfo::machineHostName(); }
// The desktop build has no phone model; the product type names the system family instead.
QString readDeviceModel() { return QSysInfo::productType(); }
} // namespace

PZODeviceHelper *PZODeviceHelper::shared()
{
    static PZODeviceHelper instance;
    return &instance;
}

// The reader runs with the mutex held, so it must not call back into this class: the mutex is not
// recursive. Whatever it returns is kept, even an empty text, so the application's name, domain
// and version have to be set before the first question.
QString PZODeviceHelper::cached(std::optional<QString> &slot, QString (*read)())
{
    QMutexLocker lock(&m_mutex);
    if (!slot)
        slot = read();
    return *slot;
}

void PZODeviceHelper::store(std::optional<QString> &slot, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    slot = value;
}

QString PZODeviceHelper::appVersion() { return cached(m_appVersion, readAppVersion); }
// Has the same source as appVersion but a slot of its own, so setting one leaves the other as it
// was.
QString PZODeviceHelper::bundleVersion() { return cached(m_bundleVersion, readAppVersion); }
QString PZODeviceHelper::systemVersion() { return cached(m_systemVersion, readSystemVersion); }
QString PZODeviceHelper::identifier() { return cached(m_identifier, readIdentifier); }
QString PZODeviceHelper::hardware() { return cached(m_hardware, readHardware); }
QString PZODeviceHelper::deviceName() { return cached(m_deviceName, readDeviceName); }
QString PZODeviceHelper::deviceModel() { return cached(m_deviceModel, readDeviceModel); }

void PZODeviceHelper::setAppVersion(const QString &value) { store(m_appVersion, value); }
void PZODeviceHelper::setBundleVersion(const QString &value) { store(m_bundleVersion, value); }
void PZODeviceHelper::setSystemVersion(const QString &value) { store(m_systemVersion, value); }
// PZStatistics builds the key of the stored cuid from this value, so changing it makes the core
// look under another key.
void PZODeviceHelper::setIdentifier(const QString &value) { store(m_identifier, value); }
void PZODeviceHelper::setHardware(const QString &value) { store(m_hardware, value); }
void PZODeviceHelper::setDeviceName(const QString &value) { store(m_deviceName, value); }
void PZODeviceHelper::setDeviceModel(const QString &value) { store(m_deviceModel, value); }
