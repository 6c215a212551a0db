#include "PZDownFileManager.h"

#include "PZFileManager.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppHttpTool.h"
#include "PZMiniAppUnzip.h"
#include "QNDevToolsBuild.h"
#include "QNNotificationCenter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>

namespace {
// A batch brings one package per app key into the one record: each keeps its own version key,
// so the next batch check does not fetch again what the record already holds.
QVariantMap mergedRecord(const QString &bizSign, const QVariantMap &answer)
{
    QVariantMap record = answer;
    const std::optional<QVariantMap> previous = PZFileManager::packageRecord(bizSign);
    if (!previous)
        return record;
    for (auto it = previous->cbegin(); it != previous->cend(); ++it) {
        if (it.key().endsWith(QLatin1String("_packageVersion")) && !record.contains(it.key()))
            record.insert(it.key(), it.value());
    }
    return record;
}

PZDebugDownloadIndicator &indicator()
{
    static PZDebugDownloadIndicator installed;
    return installed;
}
} // namespace

bool PZDownFileManager::debugDownloadAvailable()
{
#if QN_DEV_TOOLS && !defined(NDEBUG)
    return true;
#else
    // A scanned package runs code no digest vouches for: never in a release build.
    return false;
#endif
}

void PZDownFileManager::setDebugDownloadIndicator(PZDebugDownloadIndicator value) { indicator() = std::move(value); }

QString PZDownFileManager::calculateFileMd5WithFilePath(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    const QString digest = QString::fromLatin1(hash.result().toHex());
    HBLog(QStringLiteral("生成的文件MD5为:%1").arg(digest));
    return digest;
}

void PZDownFileManager::obtainZipSubsetWithFilePath(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        HBLog(QStringLiteral("文件名:%1").arg(name));
}

bool PZDownFileManager::unzipPackageWithFilePath(const QString &zipPath, const QString &destination, QString *error)
{
    QString why;
    if (!PZMiniAppUnzip::extract(zipPath, destination, &why)) {
        HBLog(why);
        if (error)
            *error = why;
        return false;
    }
    QFile::remove(zipPath);
    QNNotificationCenter::defaultCenter().postNotificationName(QString::fromLatin1(PZDownFileCompleteNotification));
    return true;
}

void PZDownFileManager::downloadZipWithResponseDic(const QVariantMap &response, bool debugDownload)
{
    const QString expected = response.value(QStringLiteral("packageMd5")).toString();
    const QString url = response.value(QStringLiteral("packageUrl")).toString();
    const QString bizSign = response.value(QStringLiteral("bizSign")).toString();
    if (expected.isEmpty() || url.isEmpty() || !PZFileManager::isSafePagePath(bizSign)) {
        HBLog(QStringLiteral("安装包信息不完整"));
        return;
    }
    const QString folder = PZFileManager::appFolder(bizSign);
    QDir().mkpath(folder);
    HBLog(folder);
    auto &tasks = PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks;
    if (tasks.contains(expected) && tasks.value(expected))
        return; // that package is already on its way
    for (const QPointer<QObject> &task : std::as_const(tasks)) {
        if (auto *running = qobject_cast<PZMiniAppTask *>(task.data()))
            running->cancel();
    }
    tasks.clear();
    const bool isDebug = debugDownload && debugDownloadAvailable() && expected == QLatin1String(scanDebug);
    if (isDebug && indicator().started)
        indicator().started();
    auto reply = std::make_shared<QPointer<PZMiniAppTask>>();
    *reply = PZMiniAppNetWorkService::downloadWithUrl(
        url, folder, true,
        [expected, reply, isDebug](qint64 done, qint64 total) {
            // An unknown total gives no fraction.
            const double fraction = total > 0 ? double(done) / double(total) : 0.0;
            HBLog(QStringLiteral("%1------%2").arg(fraction).arg(expected));
            if (isDebug && indicator().progress)
                indicator().progress(fraction);
        },
        [response, expected, bizSign, folder, isDebug](const PZResponse &saved) {
            PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.remove(expected);
            if (isDebug && indicator().finished)
                indicator().finished(true);
            HBLog(QStringLiteral("response:%1").arg(saved.saveFullPath));
            const QString digest = calculateFileMd5WithFilePath(saved.saveFullPath);
            // Digests are hexadecimal text: the letter case says nothing about the bytes.
            if (!isDebug && digest.compare(expected, Qt::CaseInsensitive) != 0) {
                HBLog(QStringLiteral("安装包校验失败"));
                QFile::remove(saved.saveFullPath);
                return;
            }
            // The record names the new package only once it is unpacked: a broken archive
            // leaves the previous package and record in force.
            if (unzipPackageWithFilePath(saved.saveFullPath, folder))
                PZFileManager::setPackageRecord(bizSign, mergedRecord(bizSign, response));
        },
        [expected, isDebug](const std::optional<PZResponse> &, const std::optional<QString> &error) {
            if (isDebug && indicator().finished)
                indicator().finished(false);
            HBLog(QStringLiteral("error:%1 response:(null)").arg(error.value_or(QString())));
            PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.remove(expected);
        });
    // On its way from now on, before its first progress report: a newer answer stops it, the
    // same digest again does not fetch it twice. (A task that already ended is gone.)
    if (*reply)
        tasks.insert(expected, reply->data());
}
