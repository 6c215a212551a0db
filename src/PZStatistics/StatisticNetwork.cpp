/*
 * Sends GET and POST through one shared path: check the address, serialize the parameters, start
 * the request, then sort the outcome into one of two callbacks. A refused address and a failed
 * serialization both leave the body unset, so they end in the same deferred failure and nothing is
 * sent.
 */
#include "StatisticNetwork.h"

#include "QNDispatch.h"
#include "QNUrlPolicy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

StatisticNetwork::StatisticNetwork(bool requestBodyGZiped, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    m_serializer.requestBodyGZiped = requestBodyGZiped;
}

StatisticNetwork::~StatisticNetwork() = default;

bool StatisticNetwork::isAllowedUrl(const QUrl &url)
{
    return QNUrlPolicy::isHttpsOrLoopbackHttp(url);
}

QPointer<QNetworkReply> StatisticNetwork::GET(const QString &url, const QVariant &parameters, Success success,
                                              Failure failure)
{
    return send("GET", url, parameters, std::move(success), std::move(failure));
}

QPointer<QNetworkReply> StatisticNetwork::POST(const QString &url, const QVariant &parameters, Success success,
                                               Failure failure)
{
    return send("POST", url, parameters, std::move(success), std::move(failure));
}

QPointer<QNetworkReply> StatisticNetwork::send(const QByteArray &method, const QString &url,
                                               const QVariant &parameters, Success success, Failure failure)
{
    const QUrl target(url);
    QString error;
    QNetworkRequest request(target);
    std::optional<QByteArray> body;
    // The query is cut from the error text, so event parameters carried in an address don't end up
    // in logs.
    if (!isAllowedUrl(target))
        error = QStringLiteral("refused address %1").arg(target.toDisplayString(QUrl::RemoveQuery));
    else
        body = m_serializer.requestBySerializingRequest(request, method, parameters, &error);
    if (!body) {
        // Failures are always reported asynchronously, like a request that never connected.
        QNDispatch::async(this, [failure, error] {
            if (failure)
                failure(nullptr, error);
        });
        // Callers get null here, and the failure callback later receives a null task too.
        return nullptr;
    }
    // Follows redirects except from https to http, which would get round the address check above.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_manager->sendCustomRequest(request, method, *body);
    connect(reply, &QNetworkReply::finished, this, [reply, success, failure] {
        // Deletion waits for the event loop, so the reply stays valid inside the callbacks; a
        // QPointer kept by the caller turns null afterwards.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError || (status >= 200 && status < 300)) {
            if (status >= 200 && status < 300) {
                if (success)
                    success(reply, reply->readAll());
                return;
            }
        }
        // Reached by transport errors and by any status outside 2xx, even one Qt reports without
        // error: 304 gives "HTTP 304", while a refused connection has status 0 and gives Qt's own
        // text.
        if (failure)
            failure(reply, status ? QStringLiteral("HTTP %1").arg(status) : reply->errorString());
    });
    return reply;
}

#include "moc_StatisticNetwork.cpp"
