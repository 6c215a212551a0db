#include "QNUserAuthViewModel.h"

#include "AMSelAccountModel.h"
#include "PZNetworkServiceManager.h"
#include "QNMiniAppService.h"
#include "QNUserDefaults.h"

#include <QPointer>

namespace {
// The permission text of an answer's data: {"keys": "a;b"}; a list of codes is taken as the
// same text joined with ";".
QString keysOf(const QVariant &data)
{
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariant keys = data.toMap().value(QStringLiteral("keys"));
        return keys.typeId() == QMetaType::QString ? keys.toString() : QString();
    }
    if (data.typeId() == QMetaType::QVariantList) {
        QStringList codes;
        for (const QVariant &code : data.toList()) {
            if (code.typeId() == QMetaType::QString)
                codes << code.toString();
        }
        return codes.join(QLatin1Char(';'));
    }
    return QString();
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
            const QString keys = keysOf(response.data.toVariant());
            if (!keys.isEmpty()) {
                QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
                if (keys.split(QLatin1Char(';')).contains(QString::fromLatin1(kPluginPaymentCode)))
                    QNMiniAppService::shared()->getPublishNewestVersionAppKeys({QString::fromLatin1(kPluginPaymentAppKey)});
            }
            if (completeBlock)
                completeBlock(true);
        });
}
