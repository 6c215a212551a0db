/*
 * Sends one share's parameters with two fixed keys added, and sorts the answer into success or
 * error. A present but unreadable answer goes to the error callback; the others pass through
 * filteredData before the caller sees them.
 */
#include "ECGetWateMarkViewModel.h"

#include "QNModelShape.h"

#include "ECGlobalVariable.h"
#include "ECService.h"

#include <QJsonObject>

// Works on a copy and leaves the argument alone. While web-page posters are forbidden both keys
// are present and empty in the result, even if the answer lacked them.
QVariantMap ECGetWateMarkViewModel::filteredData(const QVariantMap &data)
{
    QVariantMap out = data;
    if (ECGlobalVariable::sharedECGlobalVariable().appDonotShareH5Posters()) {
        out.insert(QStringLiteral("h5WaterMarkUrl"), QString());
        out.insert(QStringLiteral("h5QrCode"), QString());
    }
    return out;
}

void ECGetWateMarkViewModel::getWateMarkWithParam(const QVariantMap &param, Success successBlock, Error errorBlock)
{
    QVariantMap params = param;
    // Inserted after the copy, so these values win over the same keys from the caller.
    params.insert(QStringLiteral("source"), 9);
    params.insert(QStringLiteral("posterScene"), QStringLiteral("app"));
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), QString::fromLatin1(RequestName), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Posters of other kinds are no posters to share: told as a failure.
            if (!response.data.isUndefined() && !response.data.isNull()
                && !QNModelShape::readable<ECWaterMarkModel>(response.data)) {
                if (errorBlock)
                    errorBlock(ECGetWateMarkViewModel::postersUnreadableText());
                return;
            }
            // No data reads as an answer without posters: the page offers its retry.
            const QVariantMap data = filteredData(response.data.toObject().toVariantMap());
            // Absent data turns into an empty map here, so the caller has to check for its keys
            // even on success.
            if (successBlock)
                successBlock(data);
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // Passes on the response's own message; the network error object is not used.
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGetWateMarkViewModel.cpp"
