#pragma once
// request and its task APIs, and the network-status listener. A page's requests are plain
// (unsigned) calls to the addresses it names, sent only inside its mini program's request
// domains. A task named by "requestTag" can be aborted, and the header listener gets the header
// fields of the next request to finish, once.

#include "PZPAppApi.h"

#include <QJsonObject>
#include <QUrl>

#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The times and byte counts of one transfer, as its reply reports them (milliseconds since
// 1970 from QNClock, 0 while unknown).
struct PZPTransferTimes
{
    qint64 fetchStart = 0;
    qint64 requestStart = 0;
    qint64 requestEnd = 0;
    qint64 responseStart = 0;
    qint64 responseEnd = 0;
    qint64 sent = 0;
    qint64 received = 0;
};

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
    static QJsonObject headerFieldsOf(QNetworkReply *reply);
    // Times of `reply` from its start (now) on: the request's end, the response's start and,
    // once finished, its end; `sent` bytes go out. The caller adds the received count.
    static std::shared_ptr<PZPTransferTimes> watchTimes(QNetworkReply *reply, qint64 sent);
    // The timing profile a page is given with a transfer's answer.
    static QVariantMap timingProfile(const PZPTransferTimes &times);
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
