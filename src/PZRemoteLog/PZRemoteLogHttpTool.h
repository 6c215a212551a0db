#pragma once
// The remote log's requests: completes the body (device facts, "param" with the app key and
// the common parameters), signs it with the "sign" header and posts it as JSON with a 10-second
// limit. Plain http goes only to a loopback host. Answers arrive on the main thread. One
// process-wide instance; main thread.

#include "PZRemoteLogDeployModel.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNetworkAccessManager;

struct PZRemoteLogRequest
{
    QString url;
    QVariantMap params;
    std::function<void(const PZRemoteLogResponse &)> success;
    // The response when the server answered with an error code, the transport error otherwise.
    std::function<void(const std::optional<PZRemoteLogResponse> &, const QString &error)> failure;
};

class PZRemoteLogHttpTool
{
public:
    static PZRemoteLogHttpTool *sharedInstance();

    void requestWithModel(PZRemoteLogRequest request);
    // The body around the request's own parameters.
    static QVariantMap basicParams(const QVariantMap &params);
    // MD5 hex of the body's compact JSON text + salt + (for uploads) the switch's sign key.
    static QString settingSign(const QByteArray &bodyJson, bool isRequestDeploy);
    static void responseJson(const QByteArray &bytes, const PZRemoteLogRequest &request);
    QNetworkAccessManager *normalManager();

private:
    PZRemoteLogHttpTool() = default;
    QNetworkAccessManager *m_manager = nullptr;
};
