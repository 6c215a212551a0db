/*
 * Reads the stored permission text, decrypts it and answers it inside a JSON object, without using
 * the call's params.
 */
#include "PZGetBizPermissionApi.h"

#include "PZNetworkTool.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

void PZGetBizPermissionApi::extCallApiWithParams(const QVariantMap &, CompletionHandler completionHandler)
{
    if (!completionHandler)
        return;
    QJsonObject answer;
    // When nothing can be read the key is left out, and the page gets an empty object.
    if (const std::optional<QString> permissions = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)))
        answer.insert(QStringLiteral("permissions"), *permissions);
    completionHandler(PZNetworkTool::jsonStringEncodedWithDic(QJsonValue(answer)).value_or(QString()), QVariant());
}

#include "moc_PZGetBizPermissionApi.cpp"
