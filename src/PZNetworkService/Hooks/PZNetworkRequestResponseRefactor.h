#pragma once
// The engine's hook set: everything that depends on the platform's envelope, signing and
// session. The engine holds one provider; the application installs a subclass that replaces
// some hooks. Hooks call each other through the provider (virtual), so a replaced hook is also
// used when another hook calls it. Main thread.

#include "PZNetworkRequestModel.h"
#include "PZNetworkResponseModel.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZNetworkRequestResponseRefactor
{
public:
    using RefreshCompletion = std::function<void(bool success, const PZNetworkResponseModel &response)>;

    virtual ~PZNetworkRequestResponseRefactor() = default;

    // Parameters stay JSON objects from the caller to the body bytes.
    virtual QJsonObject refactorPOSTParams(const QJsonObject &businessParams, const QJsonObject &commonParams);
    // The body bytes of a POST, exactly the compact JSON of refactorPOSTParams(), and the
    // "timestamp" at its top level. The default serialises refactorPOSTParams(); a provider
    // may write the bytes without building the object.
    virtual QByteArray refactorPOSTBody(const QJsonObject &businessParams, const QJsonObject &commonParams,
                                        QJsonValue &timestamp);
    virtual QJsonObject refactorGETParams(const QJsonObject &businessParams, const QJsonObject &commonParams);
    virtual bool isExecuteRefreshToken();
    virtual PZNetworkRequestModelPtr refreshTokenModelWithFinish(RefreshCompletion completion);
    // Chooses the headers of this one request (model->requestHeaders) from its exact body bytes.
    virtual void refactorRequestHeaderWithRequestModel(const PZNetworkRequestModelPtr &model);
    virtual QString makeSignWithParams(const QByteArray &body);
    // None when the answer is not usable (bytes that are not a JSON object, or an encrypted
    // answer that does not decrypt); the engine then reports a failure.
    virtual std::optional<QJsonObject> responseDictionaryWithResponseObject(const QByteArray &bytes, quint64 encryptType);
    // The answer builder: a response from the error when there is one, else from the
    // dictionary; then the envelope parser and the after-answer hook run.
    virtual PZNetworkResponseModel requestFinishRequestModelResponseDictionary(
        const PZNetworkRequestModelPtr &model, const std::optional<QJsonObject> &responseDictionary,
        const PZNetworkError &error, QNetworkReply *task);
    virtual void responseModelUpdateFinishStatus(PZNetworkResponseModel &response);
    virtual void requestFinishRequestModel(const PZNetworkRequestModelPtr &model, PZNetworkResponseModel &response,
                                           QNetworkReply *task);
};
