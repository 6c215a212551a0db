#include "PZFileManager.h"

#include "PZDownFileManager.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppHttpTool.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QCoreApplication>

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
QString recordKey(const QString &appKey) { return QString::fromLatin1(PZMiniAppRecordPrefix) + appKey; }

QString versionKey(const QString &appKey) { return appKey + QStringLiteral("_packageVersion"); }

bool isTrue(const QJsonValue &value) { return value.isBool() && value.toBool(); }

// A version answer says whether there is an update; one that announces it names the package by
// its address, digest and version, each a plain value. Anything less names no package to fetch.
bool versionReadable(const QJsonValue &entry)
{
    if (!entry.isObject() || !entry.toObject().value(QStringLiteral("isUpdate")).isBool())
        return false;
    const QJsonObject object = entry.toObject();
    if (!isTrue(object.value(QStringLiteral("isUpdate"))))
        return true;
    if (!object.value(QStringLiteral("packageUrl")).isString() || !object.value(QStringLiteral("packageMd5")).isString())
        return false;
    static const QNModelShape::Needs needs{{QStringLiteral("updateVersion")},
                                           {QStringLiteral("updateVersion")},
                                           {QStringLiteral("packageUrl"), QStringLiteral("packageMd5"), QStringLiteral("appKey")}};
    return QNModelShape::meets(object, needs);
}
} // namespace

QString PZFileManager::documentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
}

QString PZFileManager::cacheRoot() { return documentsPath() + QStringLiteral("/PZMiniApp"); }

QString PZFileManager::appFolder(const QString &appKey) { return cacheRoot() + QLatin1Char('/') + appKey; }

bool PZFileManager::isSafePagePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')) || path.contains(QChar(0)))
        return false;
    const QStringList pieces = path.split(QLatin1Char('/'));
    for (const QString &piece : pieces) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return false;
    }
    return true;
}

QString PZFileManager::pageFilePath(const QString &path)
{
    const QString appKey = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
    if (appKey.isEmpty() || !isSafePagePath(path) || !isSafePagePath(appKey))
        return QString();
    return appFolder(appKey) + QLatin1Char('/') + path + QStringLiteral(".html");
}

bool PZFileManager::checkFile(const QString &path)
{
    const QString file = pageFilePath(path);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

QString PZFileManager::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? PZMiniAppConfig::sdkVersion() : version;
}

std::optional<QVariantMap> PZFileManager::packageRecord(const QString &appKey)
{
    if (appKey.isEmpty())
        return std::nullopt;
    platform::SecureStorage &storage = platform::SecureStorage::instance();
    if (const std::optional<QString> text = storage.read(recordKey(appKey))) {
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
        if (document.isObject())
            return document.object().toVariantMap();
        return std::nullopt;
    }
    // An older install kept the record in user defaults under the bare app key: moved in once.
    if (const std::optional<QVariantMap> old = QNUserDefaults::dictForKey(appKey)) {
        if (setPackageRecord(appKey, *old))
            QNUserDefaults::removeObjectForKey(appKey);
        return old;
    }
    return std::nullopt;
}

bool PZFileManager::setPackageRecord(const QString &appKey, const QVariantMap &record)
{
    if (appKey.isEmpty())
        return false;
    const QString text = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(record)).toJson(QJsonDocument::Compact));
    return platform::SecureStorage::instance().write(recordKey(appKey), text);
}

void PZFileManager::removePackageRecord(const QString &appKey)
{
    if (appKey.isEmpty())
        return;
    platform::SecureStorage::instance().remove(recordKey(appKey));
    QNUserDefaults::removeObjectForKey(appKey);
}

void PZFileManager::clearCache()
{
    QDir(cacheRoot()).removeRecursively();
    removePackageRecord(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey);
}

void PZFileManager::checkEnvironment(bool store)
{
    const int current = PZMiniAppConfig::sharedConfig().envType();
    const qint64 stored = QNUserDefaults::integerForKey(QString::fromLatin1(PZMiniAppEnvKey));
    if (stored != current) {
        QDir(cacheRoot()).removeRecursively();
        removePackageRecord(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey);
    }
    if (store)
        QNUserDefaults::setInt(current, QString::fromLatin1(PZMiniAppEnvKey));
}

void PZFileManager::loadModule() { loadModuleWithUrl(QString()); }

void PZFileManager::loadModuleWithUrl(const QString &url)
{
    const QString appKey = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
    if (appKey.isEmpty())
        return; // no SDK app key: there is no folder or record to act on
    checkEnvironment(true);
    if (!url.isEmpty()) {
        if (!PZDownFileManager::debugDownloadAvailable()) {
            HBLog(QStringLiteral("调试下载不可用"));
            return;
        }
        const QVariantMap debug{{QStringLiteral("bizSign"), appKey},
                                {QStringLiteral("packageUrl"), url},
                                {QStringLiteral("packageMd5"), QString::fromLatin1(scanDebug)},
                                {QStringLiteral("updateVersion"), 1000}};
        setPackageRecord(appKey, debug);
        PZDownFileManager::downloadZipWithResponseDic(debug, true);
        return;
    }
    QVariantMap body{{QStringLiteral("env"), PZMiniAppConfig::sharedConfig().envType()},
                     {QStringLiteral("appKey"), appKey},
                     {QStringLiteral("appVersion"), appVersion()}};
    const std::optional<QVariantMap> record = packageRecord(appKey);
    if (record && record->contains(QStringLiteral("updateVersion")))
        body.insert(QStringLiteral("packageVersion"), record->value(QStringLiteral("updateVersion")));
    PZMiniAppNetWorkService::postWithUrl(
        QStringLiteral("sdkPublish/publishNewestVersion"), body,
        [](const PZResponse &response) {
            if (!versionReadable(response.data)) {
                HBLog(QStringLiteral("版本信息数据有误"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            if (!isTrue(data.value(QStringLiteral("isUpdate"))))
                return;
            QVariantMap answer = data.toVariantMap();
            answer.insert(QStringLiteral("bizSign"), PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey);
            PZDownFileManager::downloadZipWithResponseDic(answer);
        },
        [](const std::optional<PZResponse> &response, const std::optional<QString> &error) {
            HBLog(error ? *error : (response ? response->message : QString()));
        });
}

void PZFileManager::getPublishNewestVersionAppKeys(const QStringList &appKeys)
{
    const QString own = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
    if (own.isEmpty() || appKeys.isEmpty())
        return;
    checkEnvironment(false);
    const QVariantMap record = packageRecord(own).value_or(QVariantMap());
    QVariantList items;
    for (const QString &key : appKeys) {
        QVariantMap item{{QStringLiteral("appkey"), key},
                         {QStringLiteral("env"), PZMiniAppConfig::sharedConfig().envType()},
                         {QStringLiteral("appVersion"), appVersion()}};
        if (record.contains(versionKey(key)))
            item.insert(QStringLiteral("packageVersion"), record.value(versionKey(key)));
        items.append(item);
    }
    getPublishNewestVersionParams({{QStringLiteral("sdkRequestList"), items}});
}

void PZFileManager::getPublishNewestVersionParams(const QVariantMap &params)
{
    // The answer names at most the apps asked for: a longer list is no answer to this batch.
    const qsizetype asked = params.value(QStringLiteral("sdkRequestList")).toList().size();
    PZMiniAppNetWorkService::postWithUrl(
        QStringLiteral("sdkPublish/publishNewestVersionBatch"), params,
        [asked](const PZResponse &response) {
            // One entry it cannot read makes the whole answer unreadable: none of it is fetched.
            const QJsonValue entries = response.data.toObject().value(QStringLiteral("sdkResponseList"));
            const QJsonArray list = entries.toArray();
            if (!entries.isArray() || list.size() > asked || !std::all_of(list.begin(), list.end(), [](const QJsonValue &entry) {
                    return versionReadable(entry) && entry.toObject().value(QStringLiteral("appKey")).isString();
                })) {
                HBLog(QStringLiteral("版本信息数据有误"));
                return;
            }
            const QString own = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
            for (const QJsonValue &value : list) {
                const QJsonObject entry = value.toObject();
                if (!isTrue(entry.value(QStringLiteral("isUpdate"))))
                    continue;
                const QString appKey = entry.value(QStringLiteral("appKey")).toString();
                if (appKey.isEmpty())
                    continue;
                QVariantMap answer = entry.toVariantMap();
                answer.insert(versionKey(appKey), answer.value(QStringLiteral("updateVersion")));
                answer.insert(QStringLiteral("bizSign"), own);
                PZDownFileManager::downloadZipWithResponseDic(answer);
            }
        },
        [](const std::optional<PZResponse> &response, const std::optional<QString> &error) {
            HBLog(error ? *error : (response ? response->message : QString()));
        });
}
