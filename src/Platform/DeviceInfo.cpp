#include "DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <optional>

namespace platform {

namespace {

struct State
{
    QMutex mutex;
    std::optional<DeviceFacts> override;
    QString osVersion;
    QString machineModel;
    QString installUuid;
};

State &state()
{
    static State s;
    return s;
}

// Reads the id kept in the app data folder, or makes and keeps a new one. When the folder is
// not writable the new id still serves this run.
QString loadOrCreateInstallUuid()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = dir + QStringLiteral("/install-id");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QUuid stored = QUuid::fromString(QString::fromLatin1(file.readAll().trimmed()));
        if (!stored.isNull())
            return stored.toString(QUuid::WithoutBraces);
    }
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(fresh.toLatin1());
            out.commit();
        }
    }
    return fresh;
}

} // namespace

QString DeviceInfo::osVersion()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.override && !s.override->osVersion.isEmpty())
        return s.override->osVersion;
    // Read once: the system reads its release file on every call, and every request asks.
    if (s.osVersion.isEmpty())
        s.osVersion = QSysInfo::productVersion();
    return s.osVersion;
}

QString DeviceInfo::machineModel()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.override && !s.override->machineModel.isEmpty())
        return s.override->machineModel;
    if (s.machineModel.isEmpty())
        s.machineModel = QSysInfo::currentCpuArchitecture();
    return s.machineModel;
}

QString DeviceInfo::installUuid()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.override && !s.override->installUuid.isEmpty())
        return s.override->installUuid;
    if (s.installUuid.isEmpty())
        s.installUuid = loadOrCreateInstallUuid();
    return s.installUuid;
}

void DeviceInfo::overrideFacts(const DeviceFacts &facts)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.override = facts;
}

void DeviceInfo::resetFacts()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.override.reset();
    // Forget cached values too, so the next call reads the install id file again.
    s.machineModel.clear();
    s.installUuid.clear();
}

} // namespace platform
