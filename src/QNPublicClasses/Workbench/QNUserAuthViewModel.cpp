#include "QNUserAuthViewModel.h"
#include "QNPermissionCodes.h"

#include "AMSelAccountModel.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNLog.h"
#include "QNMiniAppService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNUserAuthKeysModel.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QPointer>
#include <QStringList>

namespace {
// What the user reads when the permission answer cannot be read.
const QString kUserAuthUnreadableMessage = QStringLiteral("数据加载失败，请稍后重试");

// The permission text of an answer's data: {"keys": "a;b"}, or a list of codes taken as the
// same text joined with ";". Nothing when the data cannot be read so (a record that is a text,
// keys that are a record, a code that is no text): such an answer says nothing about the rights.
std::optional<QString> userAuthKeysOf(const QJsonValue &data)
{
    if (data.isArray()) {
        QStringList codes;
        for (const QJsonValue &code : data.toArray()) {
            if (!code.isString())
                return std::nullopt;
            codes << code.toString();
        }
        return codes.join(QLatin1Char(';'));
    }
    if (!QNModelShape::fits<QNUserAuthKeysModel>(data))
        return std::nullopt;
    return QNModelMapper::map<QNUserAuthKeysModel>(data.toObject()).keys;
}
} // namespace

QString QNUserAuthViewModel::jurisdictionKeys()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

void QNUserAuthViewModel::requestUserAuthWithParams(const std::optional<QVariantMap> &params,
                                                    std::function<void(bool)> completeBlock)
{
    QVariantMap body = params.value_or(QVariantMap());
    body.insert(QStringLiteral("requestType"), 2);
    // No page name: the request outlives whichever page asked.
    PZNetworkServiceManager::POST(
        QString::fromLatin1(kBusiness), QString::fromLatin1(kPath), QString(), body,
        [completeBlock](bool succeed, const PZNetworkResponseModel &response) {
            if (!succeed) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            const std::optional<QString> read = userAuthKeysOf(response.data);
            if (!read) {
                // A failure the engine did not see: said as such, and the stored rights stay.
                QNLog(QStringLiteral("unreadable answer of %1").arg(QString::fromLatin1(kPath)));
                PZToastPresenter::makeToastWithMessage(kUserAuthUnreadableMessage);
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            const QString keys = *read;
            if (!keys.isEmpty()) {
                QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
                if (QNPermissionCodes::holds(keys, QString::fromLatin1(kPluginPaymentCode)))
                    QNMiniAppService::shared()->getPublishNewestVersionAppKeys({QString::fromLatin1(kPluginPaymentAppKey)});
            }
            if (completeBlock)
                completeBlock(true);
        });
}

#include "moc_QNUserAuthViewModel.cpp"
