/*
 * Supplies the default hooks, which send the common parameters alone, add no headers or signature
 * and never ask for a token refresh. On the way back, the bytes are parsed into a dictionary,
 * decrypted first if need be, and the answer builder turns that or the error into a response. The
 * two hooks it then calls are empty here and exist to be replaced.
 */
#include "PZNetworkRequestResponseRefactor.h"

#include "PZNetworkTool.h"

#include <QJsonDocument>
#include <QJsonObject>

// The business parameters are dropped by default; a provider that needs them in the body has to
// merge them here.
QJsonObject PZNetworkRequestResponseRefactor::refactorPOSTParams(const QJsonObject &, const QJsonObject &commonParams)
{
    return commonParams;
}

QByteArray PZNetworkRequestResponseRefactor::refactorPOSTBody(const QJsonObject &businessParams,
                                                              const QJsonObject &commonParams, QJsonValue &timestamp)
{
    const QJsonObject params = refactorPOSTParams(businessParams, commonParams);
    // Undefined when the parameters have no such key.
    timestamp = params.value(QStringLiteral("timestamp"));
    return QJsonDocument(params).toJson(QJsonDocument::Compact);
}

QJsonObject PZNetworkRequestResponseRefactor::refactorGETParams(const QJsonObject &, const QJsonObject &commonParams)
{
    return commonParams;
}

bool PZNetworkRequestResponseRefactor::isExecuteRefreshToken() { return false; }

// The completion is not called; with isExecuteRefreshToken() false there is no refresh to finish.
PZNetworkRequestModelPtr PZNetworkRequestResponseRefactor::refreshTokenModelWithFinish(RefreshCompletion)
{
    return nullptr;
}

void PZNetworkRequestResponseRefactor::refactorRequestHeaderWithRequestModel(const PZNetworkRequestModelPtr &) {}

QString PZNetworkRequestResponseRefactor::makeSignWithParams(const QByteArray &) { return QString(); }

std::optional<QJsonObject> PZNetworkRequestResponseRefactor::responseDictionaryWithResponseObject(const QByteArray &bytes,
                                                                                                  quint64 encryptType)
{
    QJsonParseError error{};
    // Plain JSON is tried first whatever the encrypt type, so an unencrypted object is accepted
    // even under type 2.
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && document.isObject())
        return document.object();

    // An encrypted answer arrives as the cipher text itself (possibly as a JSON string).
    if (encryptType == 2) {
        QString text = QString::fromUtf8(bytes).trimmed();
        // Strips the quotes of a JSON string: "abcd" has 6 characters, and mid(1, 4) leaves abcd.
        // The size check keeps a lone quote from counting as both ends.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            text = text.mid(1, text.size() - 2);
        const auto plain = PZNetworkTool::AESKeyDecrypt(text);
        if (!plain)
            return std::nullopt;
        const QJsonDocument inner = QJsonDocument::fromJson(plain->toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && inner.isObject())
            return inner.object();
    }
    // Also reached by a JSON array or other non-object, before or after decryption.
    return std::nullopt;
}

PZNetworkResponseModel PZNetworkRequestResponseRefactor::requestFinishRequestModelResponseDictionary(
    const PZNetworkRequestModelPtr &model, const std::optional<QJsonObject> &responseDictionary,
    const PZNetworkError &error, QNetworkReply *task)
{
    // With no error and no dictionary the response is built from an empty object.
    PZNetworkResponseModel response = error.isNull()
        ? PZNetworkResponseModel::modelWithResponseDictionary(responseDictionary.value_or(QJsonObject()))
        : PZNetworkResponseModel::modelWithError(error);
    // Both hooks get the response by reference and in this order, so the second sees what the
    // first set, and the caller receives the changes of both.
    responseModelUpdateFinishStatus(response);
    requestFinishRequestModel(model, response, task);
    return response;
}

void PZNetworkRequestResponseRefactor::responseModelUpdateFinishStatus(PZNetworkResponseModel &) {}

void PZNetworkRequestResponseRefactor::requestFinishRequestModel(const PZNetworkRequestModelPtr &,
                                                                 PZNetworkResponseModel &, QNetworkReply *)
{
}
