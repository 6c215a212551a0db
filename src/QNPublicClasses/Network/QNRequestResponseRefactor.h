#pragma once
// The app's hooks of the request engine: every request becomes a signed request of the
// platform's gateway (common parameters, identity blocks, "token" and "sign" headers, token
// refresh) and every answer a response with a code and a message (envelope, network log,
// session-ending codes, store-closed notice, error toast). Stateless apart from the session
// record it reads on every call. Installed at launch with install(). Main thread.

#include "PZNetworkRequestResponseRefactor.h"

#include <QJsonObject>
#include <QStringList>

class QNRequestResponseRefactor : public PZNetworkRequestResponseRefactor
{
public:
    static void install();

    QJsonObject refactorPOSTParams(const QJsonObject &businessParams, const QJsonObject &commonParams) override;
    // Written straight from the parts refactorPOSTParams() would assemble: the same bytes.
    QByteArray refactorPOSTBody(const QJsonObject &businessParams, const QJsonObject &commonParams,
                                QJsonValue &timestamp) override;
    bool isExecuteRefreshToken() override;
    PZNetworkRequestModelPtr refreshTokenModelWithFinish(RefreshCompletion completion) override;
    void refactorRequestHeaderWithRequestModel(const PZNetworkRequestModelPtr &model) override;
    QString makeSignWithParams(const QByteArray &body) override;
    void responseModelUpdateFinishStatus(PZNetworkResponseModel &response) override;
    void requestFinishRequestModel(const PZNetworkRequestModelPtr &model, PZNetworkResponseModel &response,
                                   QNetworkReply *task) override;

    // {"osType", "osVersion", "appVersion", "deviceType"}.
    static QJsonObject baseCommonParams();
    // "+0800" style: sign, two-digit whole hours toward zero, "00".
    static QString timeZoneText(int utcOffsetSeconds);
    // The signature of a body: md5hex(md5hex(body + token + timestamp) + salt).
    static QString signature(const QByteArray &body, const QString &token, const QString &timestamp,
                             const QString &salt);
    static const QStringList &sessionEndingCodes();

    // Gateway operations whose answers carry what must not reach a log (printed receipts): the
    // debug log and the network-log viewer then keep only the envelope's code, message and the
    // answer's length. Any thread.
    static void keepAnswersOutOfLogs(const QString &apiName);
    static bool isAnswerKeptOutOfLogs(const QString &apiName);
};
