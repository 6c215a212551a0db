/*
 * Answers what the app reports about its device: system version, machine model and a lasting
 * install id, and turns a machine identifier into a model name. The three fact getters share one
 * State behind a mutex and go through the same steps: a non-empty override wins, then the cached
 * value, and only then the real source, whose answer is cached. The override is stored apart from
 * the caches, so dropping it brings the real facts back. The model name lookup uses a constant
 * table and needs neither the State nor its lock.
 */
#include "DeviceInfo.h"

#include "KeptFile.h"

#include <QHash>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <optional>

namespace platform {

namespace {

// An empty string in a cached field means "not read yet", so no separate flags are kept. A source
// that answers with an empty string is therefore asked again on the next call. Everything after
// the mutex is read and written only while it is held.
struct State
{
    QMutex mutex;
    // Applied field by field: facts that carry only an osVersion of "14.2" change osVersion(),
    // while the model and the install id still come from their real sources.
    std::optional<DeviceFacts> override;
    QString osVersion;
    QString machineModel;
    // More than a shortcut: when the id file cannot be written, this copy is what keeps the id the
    // same for the whole run, because another load would create a different one.
    QString installUuid;
};

// A local static is built on the first call, once even with several threads, so the getters also
// work when called during another file's static initialization.
State &state()
{
    static State s;
    return s;
}

// Reads the id kept in the app data folder, or makes and keeps a new one. When the folder is
// not writable the new id still serves this run.
QString loadOrCreateInstallUuid()
{
    // Qt derives this folder from the organization and application names, so those must be set
    // before the first request for the id; otherwise the id is looked for, and kept, in another
    // folder.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = dir + QStringLiteral("/install-id");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Trimming allows for a line break at the end of the file. Empty or malformed text gives a
        // null QUuid, so a damaged file counts as no id and a new one is made below. A valid id is
        // formatted again rather than returned as read: upper-case digits or braces in the file
        // come out as the same 36 lower-case characters that a fresh id has.
        const QUuid stored = QUuid::fromString(QString::fromLatin1(file.readAll().trimmed()));
        if (!stored.isNull())
            return stored.toString(QUuid::WithoutBraces);
    }
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An empty dir means Qt knows no such location, and nothing is written then. mkpath creates
    // missing parent folders and also succeeds when the folder already exists.
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        // The outcome is not needed here: if the write fails, the id is still returned and cached
        // by installUuid(), and the next run finds no valid file and makes another.
        KeptFile::write(path, fresh.toLatin1());
    }
    return fresh;
}

} // namespace

QString DeviceInfo::osVersion()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // The override is tested before the cache and is not copied into it, so a value set by
    // overrideFacts() cannot linger there after resetFacts().
    if (s.override && !s.override->osVersion.isEmpty())
        return s.override->osVersion;
    // Read once: the system reads its release file on every call, and every request asks.
    if (s.osVersion.isEmpty())
        s.osVersion = QSysInfo::productVersion();
    // The returned copy is made before the lock is released, so the caller's string is unaffected
    // by later changes to the State.
    return s.osVersion;
}

// Without an override this is the processor architecture, not a device identifier. Passed on to
// modelName(), "x86_64" gives "iPhone Simulator", while "arm64" is not in the table and gives the
// unknown name.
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

// The whole identifier must match, including case. The numbers do not follow the names
// ("iPhone12,1" is "iPhone 11"), so a new device needs its own row. Several identifiers share a
// name, which means a name cannot be turned back into one identifier. Of two rows with the same
// key, the later one would win.
QString DeviceInfo::modelName(const QString &machineIdentifier)
{
    // Machine identifier -> model name, as mini programs know the devices.
    static const QHash<QString, QString> models{
        {QStringLiteral("iPhone1,1"), QStringLiteral("iPhone 2G")},
        {QStringLiteral("iPhone1,2"), QStringLiteral("iPhone 3G")},
        {QStringLiteral("iPhone2,1"), QStringLiteral("iPhone 3GS")},
        {QStringLiteral("iPhone3,1"), QStringLiteral("iPhone 4")},
        {QStringLiteral("iPhone3,2"), QStringLiteral("iPhone 4")},
        {QStringLiteral("iPhone3,3"), QStringLiteral("iPhone 4")},
        {QStringLiteral("iPhone4,1"), QStringLiteral("iPhone 4S")},
        {QStringLiteral("iPhone5,1"), QStringLiteral("iPhone 5")},
        {QStringLiteral("iPhone5,2"), QStringLiteral("iPhone 5")},
        {QStringLiteral("iPhone5,3"), QStringLiteral("iPhone 5c")},
        {QStringLiteral("iPhone5,4"), QStringLiteral("iPhone 5c")},
        {QStringLiteral("iPhone6,1"), QStringLiteral("iPhone 5s")},
        {QStringLiteral("iPhone6,2"), QStringLiteral("iPhone 5s")},
        {QStringLiteral("iPhone7,1"), QStringLiteral("iPhone 6 Plus")},
        {QStringLiteral("iPhone7,2"), QStringLiteral("iPhone 6")},
        {QStringLiteral("iPhone8,1"), QStringLiteral("iPhone 6s")},
        {QStringLiteral("iPhone8,2"), QStringLiteral("iPhone 6s Plus")},
        {QStringLiteral("iPhone8,4"), QStringLiteral("iPhone SE")},
        {QStringLiteral("iPhone9,1"), QStringLiteral("iPhone 7")},
        {QStringLiteral("iPhone9,3"), QStringLiteral("iPhone 7")},
        {QStringLiteral("iPhone9,2"), QStringLiteral("iPhone 7 Plus")},
        {QStringLiteral("iPhone9,4"), QStringLiteral("iPhone 7 Plus")},
        {QStringLiteral("iPhone10,1"), QStringLiteral("iPhone 8")},
        {QStringLiteral("iPhone10,4"), QStringLiteral("iPhone 8")},
        {QStringLiteral("iPhone10,2"), QStringLiteral("iPhone 8 Plus")},
        {QStringLiteral("iPhone10,5"), QStringLiteral("iPhone 8 Plus")},
        {QStringLiteral("iPhone10,3"), QStringLiteral("iPhone X")},
        {QStringLiteral("iPhone10,6"), QStringLiteral("iPhone X")},
        {QStringLiteral("iPhone11,2"), QStringLiteral("iPhone 8 XS")},
        {QStringLiteral("iPhone11,4"), QStringLiteral("iPhone XS MAX")},
        {QStringLiteral("iPhone11,6"), QStringLiteral("iPhone 8 XS MAX")},
        {QStringLiteral("iPhone11,8"), QStringLiteral("iPhone XR")},
        {QStringLiteral("iPhone12,1"), QStringLiteral("iPhone 11")},
        {QStringLiteral("iPhone12,3"), QStringLiteral("iPhone 11 Pro")},
        {QStringLiteral("iPhone12,5"), QStringLiteral("iPhone 11 Pro Max")},
        {QStringLiteral("iPhone12,8"), QStringLiteral("iPhone SE 2")},
        {QStringLiteral("iPhone13,1"), QStringLiteral("iPhone 12 mini")},
        {QStringLiteral("iPhone13,2"), QStringLiteral("iPhone 12")},
        {QStringLiteral("iPhone13,3"), QStringLiteral("iPhone 12 Pro")},
        {QStringLiteral("iPhone13,4"), QStringLiteral("iPhone 12 Pro Max")},
        {QStringLiteral("iPod1,1"), QStringLiteral("iPod Touch 1G")},
        {QStringLiteral("iPod2,1"), QStringLiteral("iPod Touch 2G")},
        {QStringLiteral("iPod3,1"), QStringLiteral("iPod Touch 3G")},
        {QStringLiteral("iPod4,1"), QStringLiteral("iPod Touch 4G")},
        {QStringLiteral("iPod5,1"), QStringLiteral("iPod Touch 5G")},
        {QStringLiteral("iPad1,1"), QStringLiteral("iPad 1G")},
        {QStringLiteral("iPad2,1"), QStringLiteral("iPad 2")},
        {QStringLiteral("iPad2,2"), QStringLiteral("iPad 2")},
        {QStringLiteral("iPad2,3"), QStringLiteral("iPad 2")},
        {QStringLiteral("iPad2,4"), QStringLiteral("iPad 2")},
        {QStringLiteral("iPad2,5"), QStringLiteral("iPad Mini 1G")},
        {QStringLiteral("iPad2,6"), QStringLiteral("iPad Mini 1G")},
        {QStringLiteral("iPad2,7"), QStringLiteral("iPad Mini 1G")},
        {QStringLiteral("iPad3,1"), QStringLiteral("iPad 3")},
        {QStringLiteral("iPad3,2"), QStringLiteral("iPad 3")},
        {QStringLiteral("iPad3,3"), QStringLiteral("iPad 3")},
        {QStringLiteral("iPad3,4"), QStringLiteral("iPad 4")},
        {QStringLiteral("iPad3,5"), QStringLiteral("iPad 4")},
        {QStringLiteral("iPad3,6"), QStringLiteral("iPad 4")},
        {QStringLiteral("iPad4,1"), QStringLiteral("iPad Air")},
        {QStringLiteral("iPad4,2"), QStringLiteral("iPad Air")},
        {QStringLiteral("iPad4,3"), QStringLiteral("iPad Air")},
        {QStringLiteral("iPad4,4"), QStringLiteral("iPad Mini 2")},
        {QStringLiteral("iPad4,5"), QStringLiteral("iPad Mini 2")},
        {QStringLiteral("iPad4,6"), QStringLiteral("iPad Mini 2")},
        {QStringLiteral("iPad4,7"), QStringLiteral("iPad Mini 3")},
        {QStringLiteral("iPad4,8"), QStringLiteral("iPad Mini 3")},
        {QStringLiteral("iPad4,9"), QStringLiteral("iPad Mini 3")},
        {QStringLiteral("iPad5,1"), QStringLiteral("iPad Mini 4")},
        {QStringLiteral("iPad5,2"), QStringLiteral("iPad Mini 4")},
        {QStringLiteral("iPad5,3"), QStringLiteral("iPad Air 2")},
        {QStringLiteral("iPad5,4"), QStringLiteral("iPad Air 2")},
        {QStringLiteral("iPad6,3"), QStringLiteral("iPad Pro 9.7")},
        {QStringLiteral("iPad6,4"), QStringLiteral("iPad Pro 9.7")},
        {QStringLiteral("iPad6,7"), QStringLiteral("iPad Pro 12.9")},
        {QStringLiteral("iPad6,8"), QStringLiteral("iPad Pro 12.9")},
        {QStringLiteral("iPad6,11"), QStringLiteral("iPad 5")},
        {QStringLiteral("iPad6,12"), QStringLiteral("iPad 5")},
        {QStringLiteral("iPad7,1"), QStringLiteral("iPad Pro 12.9 inch 2nd gen")},
        {QStringLiteral("iPad7,2"), QStringLiteral("iPad Pro 12.9 inch 2nd gen")},
        {QStringLiteral("iPad7,3"), QStringLiteral("iPad Pro 10.5 inch")},
        {QStringLiteral("iPad7,4"), QStringLiteral("iPad Pro 10.5 inch")},
        {QStringLiteral("iPad7,5"), QStringLiteral("iPad 6")},
        {QStringLiteral("iPad7,6"), QStringLiteral("iPad 6")},
        {QStringLiteral("iPad7,11"), QStringLiteral("iPad 7")},
        {QStringLiteral("iPad7,12"), QStringLiteral("iPad 7")},
        {QStringLiteral("iPad8,1"), QStringLiteral("iPad Pro 11-inch")},
        {QStringLiteral("iPad8,2"), QStringLiteral("iPad Pro 11-inch")},
        {QStringLiteral("iPad8,3"), QStringLiteral("iPad Pro 11-inch")},
        {QStringLiteral("iPad8,4"), QStringLiteral("iPad Pro 11-inch")},
        {QStringLiteral("iPad8,5"), QStringLiteral("iPad Pro 12.9-inch 3rd gen")},
        {QStringLiteral("iPad8,6"), QStringLiteral("iPad Pro 12.9-inch 3rd gen")},
        {QStringLiteral("iPad8,7"), QStringLiteral("iPad Pro 12.9-inch 3rd gen")},
        {QStringLiteral("iPad8,8"), QStringLiteral("iPad Pro 12.9-inch 3rd gen")},
        {QStringLiteral("iPad8,9"), QStringLiteral("iPad Pro 11-inch 2nd gen")},
        {QStringLiteral("iPad8,10"), QStringLiteral("iPad Pro 11-inch 2nd gen")},
        {QStringLiteral("iPad8,11"), QStringLiteral("iPad Pro 12.9-inch 4th gen")},
        {QStringLiteral("iPad8,12"), QStringLiteral("iPad Pro 12.9-inch 4th gen")},
        {QStringLiteral("iPad11,1"), QStringLiteral("iPad Mini 5")},
        {QStringLiteral("iPad11,2"), QStringLiteral("iPad Mini 5")},
        {QStringLiteral("iPad11,3"), QStringLiteral("iPad Air 3")},
        {QStringLiteral("iPad11,4"), QStringLiteral("iPad Air 3")},
        {QStringLiteral("iPad11,6"), QStringLiteral("iPad 8")},
        {QStringLiteral("iPad11,7"), QStringLiteral("iPad 8")},
        {QStringLiteral("iPad13,1"), QStringLiteral("iPad Air 4")},
        {QStringLiteral("iPad13,2"), QStringLiteral("iPad Air 4")},
        {QStringLiteral("i386"), QStringLiteral("iPhone Simulator")},
        {QStringLiteral("x86_64"), QStringLiteral("iPhone Simulator")},
    };
    // An empty or unlisted identifier gets this text, so callers never see an empty name.
    return models.value(machineIdentifier, QStringLiteral("unknown iOS Device"));
}

// The lock stays held while the file is read or created. Two threads asking for the first time
// thus get one id instead of each creating its own, and the other getters wait for that file
// access.
QString DeviceInfo::installUuid()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // With an override the install id file is neither read nor created.
    if (s.override && !s.override->installUuid.isEmpty())
        return s.override->installUuid;
    if (s.installUuid.isEmpty())
        s.installUuid = loadOrCreateInstallUuid();
    return s.installUuid;
}

// Replaces the previous override as a whole instead of merging into it. After one call with only
// an osVersion and a second with only a machineModel, osVersion() answers the real version again.
// Strings handed out earlier do not change.
void DeviceInfo::overrideFacts(const DeviceFacts &facts)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.override = facts;
}

// Ends the override under the same lock the getters take, so a getter running at the same time
// sees the State either before or after the reset, not halfway.
void DeviceInfo::resetFacts()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.override.reset();
    // Forget cached values too, so the next call reads the install id file again.
    s.machineModel.clear();
    // The file itself stays, so the next installUuid() normally loads the same id. If the id could
    // not be written, that call makes a new one.
    s.installUuid.clear();
}

} // namespace platform
