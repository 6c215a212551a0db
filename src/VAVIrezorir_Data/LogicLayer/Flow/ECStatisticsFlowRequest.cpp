#include "ECStatisticsFlowRequest.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNLog.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ECStatisticsFlowRequest {

namespace {
bool flowNamesUserId(const QString &key)
{
    return key.endsWith(QLatin1String("wid"), Qt::CaseInsensitive);
}
} // namespace

QString logText(const QVariantMap &params)
{
    QJsonObject shown = QJsonObject::fromVariantMap(params);
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (flowNamesUserId(it.key()))
            it.value() = QStringLiteral("***");
    }
    return QNLogging::maskSecrets(QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact)));
}

void post(const QString &path, const QString &vcName, const QVariantMap &params, std::function<bool()> isCurrent,
          DataBlock success, FailBlock fail)
{
    ECService::postWithUrl(
        path, vcName, params,
        [isCurrent, success, fail](const PZNetworkResponseModel &response) {
            if (!isCurrent())
                return;
            if (ECOrderOpReply::refused(response)) {
                if (fail)
                    fail(ECOrderOpReply::failureText(response, QStringLiteral("数据加载失败，请稍后重试")), false);
                return;
            }
            if (success)
                success(response.data);
        },
        [isCurrent, fail](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!isCurrent())
                return;
            if (fail)
                fail(response.message, true);
        });
}

} // namespace ECStatisticsFlowRequest
