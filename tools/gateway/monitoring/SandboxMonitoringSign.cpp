/*
 * Checks a request's signature over the raw body bytes: refusal() computes expected() for either
 * app key and returns nothing at the first match.
 */
#include "SandboxMonitoringSign.h"

#include "QNBuildSettings.h"
#include "SandboxJsonText.h"

#include <QCryptographicHash>

namespace SandboxMonitoringSign {

QString expected(const QByteArray &body, const QString &appKey)
{
    // For the body {} and the key abcdefghijkl, {}abcdefghij is hashed. toHex() writes lower case,
    // so an upper-case sign does not match.
    return QString::fromLatin1(QCryptographicHash::hash(body + appKey.left(10).toUtf8(), QCryptographicHash::Md5).toHex());
}

std::optional<QJsonObject> refusal(const RequestContext &request)
{
    const QString sign = request.headers.value(QStringLiteral("sign"));
    for (const char *key : {QNBuildSettings::QNApmAppKeyA, QNBuildSettings::QNApmAppKeyB}) {
        if (!sign.isEmpty() && sign == expected(request.body, QString::fromLatin1(key)))
            return std::nullopt;
    }
    return SandboxJsonText::error(SignRefusedCode, QStringLiteral("签名校验失败"));
}

} // namespace SandboxMonitoringSign
