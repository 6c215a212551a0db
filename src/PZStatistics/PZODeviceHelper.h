#pragma once
// Device facts read once on first use and kept; each setter replaces the kept value (tests and
// the platform layer use them). One process-wide instance; thread-safe.

#include <QMutex>
#include <QString>
#include <optional>

class PZODeviceHelper
{
public:
    static PZODeviceHelper *shared();

    QString appVersion();
    QString bundleVersion();
    QString systemVersion();
    QString identifier();
    QString hardware();
    QString deviceName();
    QString deviceModel();

    void setAppVersion(const QString &value);
    void setBundleVersion(const QString &value);
    void setSystemVersion(const QString &value);
    void setIdentifier(const QString &value);
    void setHardware(const QString &value);
    void setDeviceName(const QString &value);
    void setDeviceModel(const QString &value);

private:
    PZODeviceHelper() = default;
    QString cached(std::optional<QString> &slot, QString (*read)());
    void store(std::optional<QString> &slot, const QString &value);

    QMutex m_mutex;
    std::optional<QString> m_appVersion, m_bundleVersion, m_systemVersion, m_identifier, m_hardware,
        m_deviceName, m_deviceModel;
};
