/*
 * Holds one attribution object for the whole process, built the first time it is asked for, which
 * records in memory what it is told. The desktop variant adds a device id that is read from a
 * small file, or made and stored there, on the first request for it. Later requests answer from
 * memory.
 */
#include "InstallAttribution.h"

#include "KeptFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

namespace platform {

namespace {

// Existing installations are recognised by this name; under another name each would get a new id.
const QString DeviceIdFile = QStringLiteral("attribution-device-id");

// A damaged or foreign file is replaced: the id must stay a plain UUID text.
QString loadOrCreateDeviceId(const QString &directory)
{
    const QString path = QDir(directory).filePath(DeviceIdFile);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // At most 64 bytes are read, enough for the 36 characters of a UUID or 38 with braces.
        // Text that does not parse gives a null UUID and falls through to a fresh id.
        const QUuid stored = QUuid::fromString(QString::fromLatin1(file.read(64).trimmed()));
        if (!stored.isNull())
            return stored.toString(QUuid::WithoutBraces);
    }
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // When the folder is not writable the id still serves this run.
    if (!directory.isEmpty() && QDir().mkpath(directory)) {
        KeptFile::write(path, fresh.toLatin1());
    }
    return fresh;
}

// Hands the base an empty id, which marks it as not loaded yet; deviceId() fills it once.
class DesktopInstallAttribution : public RecordingInstallAttribution
{
public:
    explicit DesktopInstallAttribution(QString directory)
        : RecordingInstallAttribution(QString()), m_directory(std::move(directory))
    {
    }

    QString deviceId() override
    {
        if (m_deviceId.isEmpty())
            m_deviceId = loadOrCreateDeviceId(m_directory);
        return m_deviceId;
    }

private:
    const QString m_directory;
};

std::unique_ptr<InstallAttribution> &installedAttribution()
{
    static std::unique_ptr<InstallAttribution> attribution;
    return attribution;
}

} // namespace

InstallAttribution &InstallAttribution::instance()
{
    std::unique_ptr<InstallAttribution> &attribution = installedAttribution();
    if (!attribution)
        attribution = makeDesktopInstallAttribution();
    return *attribution;
}

// After nullptr the next instance() call builds a new desktop object with no reports. References
// taken from instance() earlier dangle once the object is replaced.
void InstallAttribution::setInstance(std::unique_ptr<InstallAttribution> attribution)
{
    installedAttribution() = std::move(attribution);
}

RecordingInstallAttribution::RecordingInstallAttribution(QString deviceId) : m_deviceId(std::move(deviceId)) {}

void RecordingInstallAttribution::init(const QString &appKey, const QString &channel)
{
    m_initCount += 1;
    m_appKey = appKey;
    m_channel = channel;
}

void RecordingInstallAttribution::reportLogin(const QString &accountId, const QString &type)
{
    m_reports.append({Report::Kind::Login, accountId, type});
}

void RecordingInstallAttribution::reportRegister(const QString &accountId, const QString &type)
{
    m_reports.append({Report::Kind::Register, accountId, type});
}

void RecordingInstallAttribution::reportCustomEvent(const QString &eventName)
{
    m_customEvents.append(eventName);
}

std::unique_ptr<InstallAttribution> makeDesktopInstallAttribution(const QString &directory)
{
    const QString folder =
        directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : directory;
    return std::make_unique<DesktopInstallAttribution>(folder);
}

} // namespace platform
