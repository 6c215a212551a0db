/*
 * Keeps the extra data in a small JSON file under the app's data folder and hands it back only to
 * the app it was saved for. Saving and removing read the whole file, change one entry and write
 * everything back, so no copy stays in memory between calls.
 */
#include "PZPAppGlobal.h"

#include "KeptFile.h"
#include "QNStorageFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
// The cache's entries as one JSON object; an unreadable or broken file holds nothing.
QJsonObject readExtraDataCache()
{
    QFile file(PZPAppGlobal::extraDataCachePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? document.object() : QJsonObject();
}

void writeExtraDataCache(const QJsonObject &entries)
{
    const QString path = PZPAppGlobal::extraDataCachePath();
    // The folder may not exist before the first write, and the file cannot be created without it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A write that cannot finish keeps the entries stored before, and is told.
    if (!platform::KeptFile::write(path, QJsonDocument(entries).toJson(QJsonDocument::Compact)))
        QNStorageFailure::report(QNStorageFailure::kCache, path);
}
} // namespace

PZPAppGlobal &PZPAppGlobal::sharedPZPAppGlobal()
{
    static PZPAppGlobal global;
    return global;
}

QString PZPAppGlobal::extraDataCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Caches/%1.json").arg(QLatin1String(PZP_FILE_PZExtraData));
}

void PZPAppGlobal::saveToMiniProgramExtraData(const QVariantMap &data)
{
    // Starting from the stored object keeps any other key in the file.
    QJsonObject entries = readExtraDataCache();
    entries.insert(QLatin1String(PZP_EXTRADATA), QJsonObject::fromVariantMap(data));
    writeExtraDataCache(entries);
}

void PZPAppGlobal::removeToMiniProgramExtraData()
{
    QJsonObject entries = readExtraDataCache();
    // With no file there is nothing to remove, and returning here avoids creating one that is
    // empty.
    if (!entries.contains(QLatin1String(PZP_EXTRADATA)) && !QFileInfo::exists(extraDataCachePath()))
        return;
    entries.remove(QLatin1String(PZP_EXTRADATA));
    writeExtraDataCache(entries);
}

QVariantMap PZPAppGlobal::getToMiniProgramExtraData(const QString &appId) const
{
    const QJsonValue entry = readExtraDataCache().value(QLatin1String(PZP_EXTRADATA));
    if (!entry.isObject())
        return {};
    const QJsonObject saved = entry.toObject();
    const QString savedFor = saved.value(QStringLiteral("appId")).toString();
    // Data saved for "a1" is not given to "b2"; the entry stays in the file for "a1".
    if (!savedFor.isEmpty() && savedFor != appId)
        return {};
    return saved.value(QStringLiteral("extraData")).toObject().toVariantMap();
}

void PZPAppGlobal::resetForTesting()
{
    *this = PZPAppGlobal();
    // The assignment above resets only the members in memory, so the file needs its own step.
    removeToMiniProgramExtraData();
}
