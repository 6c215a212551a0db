#include "PZPPackageManager.h"

#include "PZFileSystemManager.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPHttpTool.h"
#include "PZPLog.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNotificationCenter.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "QNZipReader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace {
// The appIds whose answers are cached, so an environment change can drop every one of them.
constexpr char kPzpCachedAppIdsKey[] = "PZPCachedAppIds";

// An answer is kept under its appId inside the container's own group: a bare appId could
// name any other setting ("deviceId" would overwrite the device id).
QString pzpCachedAnswerKey(const QString &appId) { return QStringLiteral("Vantor/") + appId; }

qint64 pzpIdOf(const QVariant &value)
{
    bool ok = false;
    const qint64 id = QNModelMapper::textOf(value).toLongLong(&ok);
    return ok ? id : 0;
}

void pzpDropCachedAnswers(const QString &appId)
{
    QStringList ids = QVariant(QNUserDefaults::arrayForKey(QString::fromLatin1(kPzpCachedAppIdsKey))).toStringList();
    // Package folders on disk name cached apps too (answers cached before the index existed).
    ids += QDir(PZFileSystemManager::packageRootPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ids.append(appId);
    ids.removeDuplicates();
    for (const QString &id : std::as_const(ids)) {
        if (PZFileSystemManager::isValidAppId(id))
            QNUserDefaults::removeObjectForKey(pzpCachedAnswerKey(id));
    }
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(kPzpCachedAppIdsKey));
}

void pzpStoreCachedAnswer(const QString &appId, const QVariantMap &order)
{
    // Values the store cannot hold (JSON nulls) are dropped; only "id" is read back.
    QVariantMap kept;
    for (auto it = order.cbegin(); it != order.cend(); ++it) {
        if (!it.value().isNull() && it.value().isValid())
            kept.insert(it.key(), it.value());
    }
    QStringList ids = QVariant(QNUserDefaults::arrayForKey(QString::fromLatin1(kPzpCachedAppIdsKey))).toStringList();
    if (!ids.contains(appId))
        ids.append(appId);
    QNUserDefaults::setDict(kept, pzpCachedAnswerKey(appId));
    QNUserDefaults::setArray(QVariant(ids).toList(), QString::fromLatin1(kPzpCachedAppIdsKey));
}
const char *const kPzpVersionUnreadable = "小程序版本信息有误，请稍后重试";

// The version's id, the package's digest and its address, each a plain value.
bool versionInfoReadable(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!(id.isString() || id.isDouble()) || !object.value(QLatin1String("md5Key")).isString()
        || !object.value(QLatin1String("url")).isString())
        return false;
    return QNModelShape::meets(object, {{}, {QStringLiteral("id")}, {QStringLiteral("md5Key"), QStringLiteral("url")}});
}
} // namespace

bool PZPPackageManager::digestMatches(const QString &digest, const QString &md5Key)
{
    return !digest.isEmpty() && digest.compare(md5Key.trimmed(), Qt::CaseInsensitive) == 0;
}

bool PZPPackageManager::needsDownload(qint64 serverId, qint64 cachedId, bool packageOnDisk)
{
    if (serverId != cachedId)
        return true;
    return serverId != 0 && !packageOnDisk;
}

qint64 PZPPackageManager::cachedVersionId(const QString &appId)
{
    if (!PZFileSystemManager::isValidAppId(appId))
        return 0;
    const std::optional<QVariantMap> cached = QNUserDefaults::dictForKey(pzpCachedAnswerKey(appId));
    return cached ? pzpIdOf(cached->value(QStringLiteral("id"))) : 0;
}

void PZPPackageManager::downloadPackageWithApp(const PZPAppPtr &app)
{
    if (!app)
        return;
    const QString appId = app->appInfo.appId;
    if (!PZFileSystemManager::isValidAppId(appId))
        return;
    const qint64 envType = PZPAppConfig::sharedConfig().envType();
    if (QNUserDefaults::integerForKey(QString::fromLatin1(PZPAppEnvKey)) != envType) {
        // Packages of another environment are of no use here, nor any answer cached for them.
        pzpDropCachedAnswers(appId);
        QDir(PZFileSystemManager::packageRootPath()).removeRecursively();
    }
    QNUserDefaults::setInt(envType, QString::fromLatin1(PZPAppEnvKey));
    const qint64 cachedId = cachedVersionId(appId);
    const QVariantMap params{{QStringLiteral("appId"), appId},
                             {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()}};
    PZPHttpTool::postWithUrl(
        QString::fromLatin1(HTTP_API_GETPACKAGE), params,
        [app, cachedId](const PZPResponse &response) {
            // A version it cannot read names no package to fetch or open: told, nothing fetched.
            if (!versionInfoReadable(response.data)) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kPzpVersionUnreadable));
                return;
            }
            const QVariantMap data = response.data.toObject().toVariantMap();
            const qint64 serverId = pzpIdOf(data.value(QStringLiteral("id")));
            if (!needsDownload(serverId, cachedId, app->isPackageExist()))
                return;
            downloadZipWithResponseDic(data, app);
        },
        [](const std::optional<PZPResponse> &response, const QString &error) {
            if (response && !response->errmsg.isEmpty())
                PZToastPresenter::makeToastWithMessage(response->errmsg);
            // No error and no answer: the bytes were no answer at all.
            else if (!response && error.isEmpty())
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kPzpVersionUnreadable));
        });
}

void PZPPackageManager::downloadZipWithResponseDic(const QVariantMap &order, const PZPAppPtr &app)
{
    if (!app)
        return;
    const QString md5Key = QNModelMapper::textOf(order.value(QStringLiteral("md5Key")));
    const QString url = QNModelMapper::textOf(order.value(QStringLiteral("url")));
    const QString appId = app->appInfo.appId;
    const QString folder = app->packageBaseDir();
    if (folder.isEmpty())
        return;
    // Without a digest nothing could be checked, without an address nothing fetched.
    if (md5Key.isEmpty() || url.isEmpty()) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("版本信息缺少 md5Key 或 url：%1").arg(appId));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        QFile::remove(folder);
        QDir().mkpath(folder);
    }
    if (PZPLog::enabled())
        PZPLog::write(folder);
    QHash<QString, QString> &tasks = PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks;
    if (tasks.contains(md5Key))
        return;
    tasks.insert(md5Key, url);
    PZPHttpTool::downloadWithUrl(
        url, folder, true,
        [md5Key, appId](qint64 completed, qint64 total) {
            if (PZPLog::enabled() && total > 0)
                PZPLog::write(QStringLiteral("%1------%2------%3")
                                  .arg(QString::number(double(completed) / double(total), 'f', 6), appId,
                                       PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.value(md5Key)));
        },
        [md5Key, order, app, appId](const PZPResponse &response) {
            const QString path = response.saveFullPath;
            if (PZPLog::enabled())
                PZPLog::write(QStringLiteral("response:%1").arg(path));
            const QString digest = calculateFileMd5WithFilePath(path);
            if (digestMatches(digest, md5Key)) {
                if (app->preDownload) {
                    app->unzipWithCompletion();
                } else if (!app->isPackageExist()) {
                    app->unzipWithCompletion([appId](bool success) {
                        if (success)
                            QNNotificationCenter::defaultCenter().postNotificationName(
                                QString::fromLatin1(PZPPackageDidDownloadNotification), QVariant(),
                                {{QStringLiteral("appId"), appId}});
                        else
                            PZToastPresenter::makeToastWithMessage(QStringLiteral("小程序解压失败,请重新打开"));
                    });
                }
                // Else the open page keeps its package; the archive waits for the page to close.
                pzpStoreCachedAnswer(appId, order);
            } else {
                QFile::remove(path);
                if (PZPLog::enabled())
                    PZPLog::write(QStringLiteral("文件MD5与服务端不一致，已删除：%1").arg(path));
            }
            PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.remove(md5Key);
        },
        [md5Key](const std::optional<PZPResponse> &, const QString &error) {
            if (PZPLog::enabled())
                PZPLog::write(QStringLiteral("error:%1 response:(null)").arg(error));
            PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.remove(md5Key);
        });
}

QString PZPPackageManager::calculateFileMd5WithFilePath(const QString &filePath)
{
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    // Read in pieces: a package may be large, and the digest is the same.
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    const QString digest = QString::fromLatin1(hash.result().toHex());
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("生成的文件MD5为:%1").arg(digest));
    return digest;
}

void PZPPackageManager::unZipArchiveWithFilePath(const QString &filePath, const QString &destination)
{
    const QNZipReader::Result result = QNZipReader::extract(filePath, destination);
    if (!result.ok) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("解压失败：%1").arg(result.error));
        return;
    }
    QFile::remove(filePath);
    QNNotificationCenter::defaultCenter().postNotificationName(QString::fromLatin1(PZPPackageDidDownloadNotification));
}

void PZPPackageManager::obtainZipSubsetWithFilePath(const QString &folderPath)
{
    const QDir folder(folderPath);
    if (!folder.exists())
        return;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("文件名:%1").arg(name));
    }
}
