#pragma once
// The install-attribution SDK: ties an installation (its device id) to the channel it came
// from and to the accounts that sign in or register on it.
//
// The desktop implementation keeps a random device id in the file "attribution-device-id" of
// the app data folder (made on first use, stable across runs) and records the reports in
// memory: there is no attribution service for desktop installs. RecordingInstallAttribution is
// the double tests install. Main thread only.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class InstallAttribution
{
public:
    struct Report
    {
        enum class Kind { Login, Register };
        static constexpr Kind Login = Kind::Login;
        static constexpr Kind Register = Kind::Register;
        Kind kind = Kind::Login;
        QString accountId;
        QString type; // "Default", "SY_Quick", ...
        bool operator==(const Report &other) const = default;
    };

    virtual ~InstallAttribution() = default;

    virtual void init(const QString &appKey, const QString &channel) = 0;
    virtual QString deviceId() = 0;
    virtual void reportLogin(const QString &accountId, const QString &type) = 0;
    virtual void reportRegister(const QString &accountId, const QString &type) = 0;
    // A custom event of the app's own ("event_4": the distribution market was opened).
    virtual void reportCustomEvent(const QString &eventName) = 0;

    // The process-wide SDK: the desktop implementation unless one was installed.
    static InstallAttribution &instance();
    // Replaces it (tests install RecordingInstallAttribution); nullptr brings back the desktop one.
    static void setInstance(std::unique_ptr<InstallAttribution> attribution);
};

// Records everything it is told; its device id is the one given.
class RecordingInstallAttribution : public InstallAttribution
{
public:
    explicit RecordingInstallAttribution(QString deviceId = QStringLiteral("recording-device-id"));

    void init(const QString &appKey, const QString &channel) override;
    QString deviceId() override { return m_deviceId; }
    void reportLogin(const QString &accountId, const QString &type) override;
    void reportRegister(const QString &accountId, const QString &type) override;
    void reportCustomEvent(const QString &eventName) override;
    QStringList customEvents() const { return m_customEvents; }

    int initCount() const { return m_initCount; }
    QString appKey() const { return m_appKey; }
    QString channel() const { return m_channel; }
    QList<Report> reports() const { return m_reports; }
    void clearReports()
    {
        m_reports.clear();
        m_customEvents.clear();
    }

protected:
    QString m_deviceId;

private:
    int m_initCount = 0;
    QString m_appKey;
    QString m_channel;
    QList<Report> m_reports;
    QStringList m_customEvents;
};

// The desktop SDK. `directory` defaults to the app data folder.
std::unique_ptr<InstallAttribution> makeDesktopInstallAttribution(const QString &directory = QString());

} // namespace platform
