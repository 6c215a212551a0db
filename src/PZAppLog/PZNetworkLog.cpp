/*
 * Drops exchanges while recording is off or their address is blacklisted, and passes the rest on
 * unchanged to be queued for writing.
 */
#include "PZNetworkLog.h"

#include "PZNetworkLogManager.h"


namespace {
bool isBlacklisted(const QString &url)
{
    // Plain case-sensitive prefixes: an entry ending in "/log" also covers "/login". An empty
    // entry would match every address and silence the log, so it is skipped.
    for (const auto &prefix : PZAppLogManager::blacklist())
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
    if (!PZAppLogManager::autoRecord() || isBlacklisted(url))
        return;
    // respData arrives as an object value, never null, so an empty answer is still recorded, as
    // {}.
    PZNetworkLogManager::saveNetworkDataWithUrl(url, apiName, vcName, statusCode, isSuccess, message, reqData, respData,
                                                reqHeader, respHeader);
}
