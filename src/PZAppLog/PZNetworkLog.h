#pragma once
// The network engine's door to the network log: one call per finished POST, which returns at
// once (PZNetworkLogManager builds, masks and writes the record on its own thread). Records only
// while recording is on (the app turns it on in the development and test environments only) and
// never for the addresses of the blacklist.

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "PZAppLogManager.h"

class PZNetworkLog
{
public:
    static void pz_saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                          int statusCode, bool isSuccess, const QString &message,
                                          const QJsonValue &reqData, const QJsonObject &respData,
                                          const std::optional<QMap<QString, QString>> &reqHeader,
                                          const std::optional<QMap<QString, QString>> &respHeader);
};
