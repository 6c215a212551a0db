/*
 * Encrypts paramsString for a caller that passes the in-house policy and hands the cipher text
 * back inside a JSON object, written as a string.
 */
#include "PZEncryptDataApi.h"

#include "PZNetworkTool.h"
#include "QNMiniAppCallerPolicy.h"

#include <QJsonObject>

void PZEncryptDataApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    if (!completionHandler)
        return;
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    // A failed encryption becomes an empty string, so the answer keeps its encryptedParam key
    // either way.
    const QString cipher = PZNetworkTool::AESKeyEncrypt(params.value(QStringLiteral("paramsString")).toString())
                               .value_or(QString());
    const QJsonObject answer{{QStringLiteral("encryptedParam"), cipher}};
    completionHandler(PZNetworkTool::jsonStringEncodedWithDic(QJsonValue(answer)).value_or(QString()), QVariant());
}

#include "moc_PZEncryptDataApi.cpp"
