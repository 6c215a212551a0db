#pragma once
// request and its task APIs, and the network-status listener. A page's requests are plain
// (unsigned) calls to the addresses it names, sent only inside its mini program's request
// domains. A task named by "requestTag" can be aborted, and the header listener gets the header
// fields of the next request to finish, once.

#include "PZPAppApi.h"

#include <QJsonObject>
#include <QUrl>

class QNetworkAccessManager;

class PZRequestApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRequestApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    // Cancels the running request of that tag; answers whether there was one.
    static bool cancelRequest(const QString &tag);
    // The network manager of the page's own transfers (requests, downloads, uploads).
    static QNetworkAccessManager &manager();
    // Whether an answer's content type counts as one a page may be given.
    static bool isAcceptableContentType(const QString &contentType, qint64 bodySize);
    // The header fields of a reply, names as the server wrote them.
    static QJsonObject headerFieldsOf(class QNetworkReply *reply);
};

class PZRequestTaskAbortApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRequestTaskAbortApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZRequestTaskOnHeadersReceivedApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRequestTaskOnHeadersReceivedApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZRequestTaskOffHeadersReceivedApi : public PZRequestTaskAbortApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRequestTaskOffHeadersReceivedApi() = default;
};

class PZOnNetworkStatusChangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnNetworkStatusChangeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZOffNetworkStatusChangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffNetworkStatusChangeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

namespace PZRequestApis {
void registerClasses();
// Back to no listener and no running task (tests).
void resetForTesting();
}
