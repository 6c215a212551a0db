#pragma once
// A client of the gateway for its own tests: one request sent the way the app sends it, signed
// with the gateway's current session, waited for in a local event loop. GUI thread.

#include "SandboxGateway.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace SandboxTestClient {
// Posts `body` (its "timestamp" added) to `path`, with the session's token and the sign the
// gateway expects; answers the reply's JSON (empty when it is none).
inline QJsonObject signedPost(SandboxGateway &gateway, const QString &path, QJsonObject body)
{
    const SandboxGateway::Session session = gateway.session();
    body.insert(QStringLiteral("timestamp"), QStringLiteral("1700000000000"));
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(gateway.baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("token", session.token.toUtf8());
    request.setRawHeader("sign", SandboxGateway::expectedSign(bytes, session.token, QStringLiteral("1700000000000"),
                                                              session.signSalt).toUtf8());
    QNetworkReply *reply = manager.post(request, bytes);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}
} // namespace SandboxTestClient
