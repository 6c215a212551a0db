#include "PZNetworkLog.h"

#include "PZNetworkLogManager.h"

#include <QMutex>
#include <atomic>

namespace {
std::atomic<bool> &recording()
{
    static std::atomic<bool> on{false};
    return on;
}

QMutex &blacklistLock()
{
    static QMutex lock;
    return lock;
}

QStringList &blacklist()
{
    static QStringList list;
    return list;
}

bool isBlacklisted(const QString &url)
{
    const QMutexLocker locker(&blacklistLock());
    for (const auto &prefix : std::as_const(blacklist()))
        if (!prefix.isEmpty() && url.startsWith(prefix))
            return true;
    return false;
}
} // namespace

void PZNetworkLog::pz_saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                             int statusCode, bool isSuccess, const QString &message,
                                             const QJsonValue &reqData, const QJsonObject &respData,
                                             const std::optional<QMap<QString, QString>> &reqHeader,
                                             const std::optional<QMap<QString, QString>> &respHeader)
{
    if (!recording() || isBlacklisted(url))
        return;
    PZNetworkLogManager::saveNetworkDataWithUrl(url, apiName, vcName, statusCode, isSuccess, message, reqData, respData,
                                                reqHeader, respHeader);
}

void PZAppLogManager::setAutoRecord(bool on) { recording() = on; }

bool PZAppLogManager::autoRecord() { return recording(); }

void PZAppLogManager::setBlacklist(const QStringList &addresses)
{
    const QMutexLocker locker(&blacklistLock());
    blacklist() = addresses;
}

void PZAppLogManager::startAppLogModules() { recording() = true; }
