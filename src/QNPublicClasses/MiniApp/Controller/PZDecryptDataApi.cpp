/*
 * Decrypts the text in paramsString for a caller that passes the in-house policy and answers it as
 * a plain string. Without a completion handler nothing is done.
 */
#include "PZDecryptDataApi.h"

#include "PZNetworkTool.h"
#include "QNMiniAppCallerPolicy.h"

void PZDecryptDataApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    if (!completionHandler)
        return;
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    QString cipher = params.value(QStringLiteral("paramsString")).toString();
    // A page that passes one JSON string sends the cipher text in quotes.
    const qsizetype open = cipher.indexOf(QLatin1Char('"'));
    if (open >= 0) {
        const qsizetype close = cipher.indexOf(QLatin1Char('"'), open + 1);
        // For "abc" in quotes the marks are at 0 and 4, so mid(1, 3) yields abc; with no closing
        // mark the rest is taken.
        cipher = close >= 0 ? cipher.mid(open + 1, close - open - 1) : cipher.mid(open + 1);
    }
    const std::optional<QString> plain = PZNetworkTool::AESKeyDecrypt(cipher);
    completionHandler(plain ? QVariant(*plain) : QVariant(), QVariant());
}

#include "moc_PZDecryptDataApi.cpp"
