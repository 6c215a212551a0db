#include "ECStatisticsFlowRequest.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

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

void send(const QNBaseViewModel *owner, QNLatestRequest &kind, const char *path, const QVariantMap &params,
          DataBlock keep, bool *errorShown, DoneBlock done, MessageBlock failed)
{
    const QNLatestRequest::Ticket number = kind.next();
    QPointer<const QNBaseViewModel> guard(owner);
    post(
        QString::fromLatin1(path), owner->requestVCName(), params,
        [guard, number] { return guard && number.isLatest(); },
        [keep, done](const QJsonValue &data) {
            keep(data);
            if (done)
                done(nullptr);
        },
        [errorShown, failed](const QString &message, bool shown) {
            *errorShown = shown;
            if (failed)
                failed(message);
        });
}

} // namespace ECStatisticsFlowRequest
