/*
 * Sends a page's HTTP request, checked against its mini program's domain list, and answers with
 * the body, header fields and timings, or with a failure text. A call first validates its address,
 * data, headers and timeout, then hands one reply to a shared network manager; the rest happens in
 * handlers connected to that reply. Two tables keyed by the request's tag link the calls: one lets
 * the abort handler find a running reply, the other keeps header fields for the headers listener.
 * The listener slot, the tables and the network monitor's off switch are shared by every handler
 * object and have no lock, so all of this has to run on one thread.
 */
#include "PZRequestApi.h"

#include "PZNetworkReachabilityManager.h"
#include "PZPDomainCheck.h"
#include "PZPLog.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

namespace {
// One slot for all requests: registering again replaces the listener before, and the next request
// to finish empties it.
PZPAppApi::CompletionHandler headersReceivedCompletionHandler;
// Read on each network change, so switching off works without taking the callback out of the
// reachability manager.
bool cancelMonitor = false;
// Running requests by tag, and the header fields of finished ones (a finished task stays
// findable by its tag until another of that tag finishes).
QHash<QString, QPointer<QNetworkReply>> requestRunning;
QHash<QString, QJsonObject> requestFinishedHeaders;

qint64 requestNow() { return QNClock::nowMs(); }

QVariantMap requestMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

// Matches without regard to case. A missing or unknown method becomes GET, so "patch" is sent as
// GET and its data goes into the address instead of the body.
QByteArray requestVerb(const QString &method)
{
    const QString lower = method.toLower();
    if (lower == QLatin1String("post"))
        return "POST";
    if (lower == QLatin1String("put"))
        return "PUT";
    if (lower == QLatin1String("delete"))
        return "DELETE";
    if (lower == QLatin1String("head"))
        return "HEAD";
    return "GET";
}

// The text "data" stands for: text as it is, an object or array as compact JSON; nothing for
// any other value.
std::optional<QByteArray> requestDataText(const QVariant &data)
{
    if (data.typeId() == QMetaType::QString)
        return data.toString().toUtf8();
    if (data.typeId() == QMetaType::QVariantMap)
        return QJsonDocument(QJsonObject::fromVariantMap(data.toMap())).toJson(QJsonDocument::Compact);
    if (data.typeId() == QMetaType::QVariantList)
        return QJsonDocument(QJsonArray::fromVariantList(data.toList())).toJson(QJsonDocument::Compact);
    // Numbers, booleans and null end here. The caller keeps "no usable text" apart from an empty
    // text, which is valid and adds nothing to the request.
    return std::nullopt;
}

} // namespace

// The throughput is the received bits over the reading time plus two thirds of the waiting time,
// in kilobits per second. It stays 0 unless the end of sending, the start and the end of the
// response were all recorded, as when a request fails before any header arrives.
QVariantMap PZRequestApi::timingProfile(const PZPTransferTimes &times)
{
    qint64 throughput = 0;
    if (times.requestEnd > 0 && times.responseStart > 0 && times.responseEnd > 0) {
        const double r = double(times.responseEnd - times.responseStart) / 1000.0;
        const double w = double(times.responseStart - times.requestEnd) / 1000.0;
        // With 100000 bytes received, sending ended at 1000 ms, headers at 1300 ms and the end at
        // 1800 ms: r is 0.5, w is 0.3, seconds is 0.7, and 800000 / 700 gives 1142. The test below
        // avoids dividing by zero when everything falls in the same millisecond.
        const double seconds = r + 2.0 * w / 3.0;
        if (seconds > 0)
            throughput = qint64(double(times.received) * 8.0 / (1000.0 * seconds));
    }
    const std::optional<QString> type = PZNetworkReachabilityManager::sharedManager().networkType();
    // The platform's client gives no name-lookup, connection or secure-connection times, and
    // no connection's local address or port: "peerIP" and "port" stay absent, as on a platform
    // that cannot tell them.
    return {{QStringLiteral("fetchStart"), times.fetchStart},
            {QStringLiteral("domainLookupStart"), 0},
            {QStringLiteral("domainLookupEnd"), 0},
            {QStringLiteral("connectStart"), 0},
            {QStringLiteral("connectEnd"), 0},
            {QStringLiteral("SSLconnectionStart"), 0},
            {QStringLiteral("SSLconnectionEnd"), 0},
            {QStringLiteral("requestStart"), times.requestStart},
            {QStringLiteral("requestEnd"), times.requestEnd},
            {QStringLiteral("responseStart"), times.responseStart},
            {QStringLiteral("responseEnd"), times.responseEnd},
            {QStringLiteral("socketReused"), false},
            {QStringLiteral("sendBytesCount"), times.sent},
            {QStringLiteral("receivedBytedCount"), times.received},
            {QStringLiteral("estimate_nettype"), type.value_or(QString())},
            {QStringLiteral("throughputKbps"), throughput}};
}

// Has to be called right after sending, since the start time is taken here, and before the caller
// connects its own finished handler: slots run in the order they were connected, so responseEnd is
// then already set when that handler builds the profile. The lambdas share ownership of the times,
// which therefore live at least as long as the reply's connections.
std::shared_ptr<PZPTransferTimes> PZRequestApi::watchTimes(QNetworkReply *reply, qint64 sent)
{
    auto times = std::make_shared<PZPTransferTimes>();
    times->fetchStart = times->requestStart = requestNow();
    times->sent = sent;
    connect(reply, &QNetworkReply::uploadProgress, reply, [times](qint64 done, qint64 total) {
        if (total <= 0 || done == total)
            times->requestEnd = requestNow();
    });
    // Only the first header arrival counts as the response start; later changes, such as those
    // after a redirect, keep it. A request without a body may report no upload progress, so
    // requestEnd then takes the same moment and the waiting time comes out as 0.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [times] {
        if (times->responseStart == 0)
            times->responseStart = requestNow();
        if (times->requestEnd == 0)
            times->requestEnd = times->responseStart;
    });
    connect(reply, &QNetworkReply::finished, reply, [times] { times->responseEnd = requestNow(); });
    return times;
}

// Created on the first call and owned by the application object, which has to exist by then. With
// this redirect policy a reply waits at each redirect until redirectAllowed is emitted or it is
// aborted, so whoever sends through this manager must handle the redirected signal.
QNetworkAccessManager &PZRequestApi::manager()
{
    static QNetworkAccessManager *nam = [] {
        auto *created = new QNetworkAccessManager(QCoreApplication::instance());
        created->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        return created;
    }();
    return *nam;
}

bool PZRequestApi::isAcceptableContentType(const QString &contentType, qint64 bodySize)
{
    // The media type as the platform's response gives it: without its parameters
    // ("application/json;charset=utf-8" is JSON), and in lower case, since media types are
    // case-insensitive; "image/*" stands for every picture type.
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    // An answer without a type passes only when it has no body either, as a 204 does.
    if (type.isEmpty())
        return bodySize == 0;
    static const QStringList accepted{QStringLiteral("text/html"), QStringLiteral("application/json"), QStringLiteral("text/json"),
                                      QStringLiteral("text/plain"), QStringLiteral("text/javascript"), QStringLiteral("text/xml"),
                                      QStringLiteral("multipart/form-data"), QStringLiteral("application/octet-stream"),
                                      QStringLiteral("application/zip")};
    return accepted.contains(type) || type.startsWith(QLatin1String("image/"));
}

// A null reply gives an empty object. Names keep the spelling the reply reports, and a name met
// again replaces the value before it.
QJsonObject PZRequestApi::headerFieldsOf(QNetworkReply *reply)
{
    QJsonObject fields;
    if (!reply)
        return fields;
    for (const QNetworkReply::RawHeaderPair &pair : reply->rawHeaderPairs())
        fields.insert(QString::fromLatin1(pair.first), QString::fromUtf8(pair.second));
    return fields;
}

// Returns false for an unknown tag, a finished reply or one already deleted, which the QPointer
// shows as null. An empty tag is never stored, so it finds nothing. Aborting makes the reply emit
// finished, and that handler removes the table entry and answers the page with a failure.
bool PZRequestApi::cancelRequest(const QString &tag)
{
    const QPointer<QNetworkReply> reply = requestRunning.value(tag);
    if (!reply || reply->isFinished())
        return false;
    reply->abort();
    return true;
}

void PZRequestApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // The handler is moved away here, so the parameter must not be used afterwards; answers go
    // through success() and fail().
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    const QVariant address = page.value(QStringLiteral("url"));
    // A missing "url" gives an invalid variant, which fails this test just as a number does.
    if (address.typeId() != QMetaType::QString) {
        fail()(requestMessage(QStringLiteral("request:fail parameter error: parameter.url should be String instead of Undefined;")));
        return;
    }
    QUrl url = PZPDomainCheck::parse(address.toString());
    if (!url.isValid()) {
        fail()(requestMessage(QStringLiteral("request:fail 请求地址无效")));
        return;
    }
    // The list of the calling page's own mini program, not of the one on screen.
    const QString appId = PZPDomainCheck::appIdOfPage(currentVC());
    // Nothing has been sent yet, so a refused address causes no traffic. The app id is kept as a
    // text and copied into the redirect handler, so later checks use the same list even if another
    // page is on screen by then.
    if (!PZPDomainCheck::allowsForApp(url, appId, PZPDomainCheck::kRequestDomain)) {
        fail()(requestMessage(QStringLiteral("request:fail 请求地址 %1 不在小程序的合法域名列表中").arg(url.host())));
        return;
    }
    const QByteArray verb = requestVerb(page.value(QStringLiteral("method")).toString());
    QByteArray body;
    if (page.contains(QStringLiteral("data"))) {
        const std::optional<QByteArray> data = requestDataText(page.value(QStringLiteral("data")));
        if (!data) {
            fail()(requestMessage(QStringLiteral("request:fail parameter error: parameter.data should be Object, Array or String;")));
            return;
        }
        // Only POST and PUT carry the data as a body; for GET, HEAD and DELETE it becomes part of
        // the query.
        if (verb == "POST" || verb == "PUT") {
            body = *data;
        } else if (!data->isEmpty()) {
            // The text joins the address as it is, read as tolerantly: its escapes stay.
            const QString joined = address.toString().trimmed() + (url.hasQuery() ? QLatin1Char('&') : QLatin1Char('?')) + QString::fromUtf8(*data);
            const QUrl withQuery = PZPDomainCheck::parse(joined);
            if (!withQuery.isValid() || withQuery.host() != url.host()) {
                fail()(requestMessage(QStringLiteral("request:fail 请求地址无效")));
                return;
            }
            url = withQuery;
        }
    }

    QNetworkRequest request(url);
    bool typed = false;
    const QVariantMap header = page.value(QStringLiteral("header")).toMap();
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // A name or value with a line break could add headers of its own.
        const QString value = QNModelMapper::textOf(it.value());
        if (name.isEmpty() || name.contains('\r') || name.contains('\n') || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
            continue;
        // Set only for a header that was really added: a Content-Type skipped above for a line
        // break still gets the JSON default below.
        typed = typed || it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0;
        request.setRawHeader(name, value.toUtf8());
    }
    if (!typed)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (page.contains(QStringLiteral("timeout"))) {
        bool ok = false;
        // Reading through text accepts both 1500 and "1500", in milliseconds. Text that is no
        // number, zero, negative values and values too large for an int are ignored, and the
        // request then runs without a timeout of its own.
        const double timeout = page.value(QStringLiteral("timeout")).toString().toDouble(&ok);
        if (ok && timeout > 0 && timeout < double(std::numeric_limits<int>::max()))
            request.setTransferTimeout(int(timeout));
    }
    const bool json = page.value(QStringLiteral("dataType"), QStringLiteral("json")).toString().contains(QLatin1String("json"), Qt::CaseInsensitive);
    const QString tag = page.value(QStringLiteral("requestTag")).toString();

    QNetworkReply *reply = manager().sendCustomRequest(request, verb, body);
    const std::shared_ptr<PZPTransferTimes> times = watchTimes(reply, body.size());
    // A second request with the same tag takes over the entry, and the first can then no longer be
    // aborted by tag.
    if (!tag.isEmpty())
        requestRunning.insert(tag, reply);
    // Keeps this handler for the answer, paired with release() at the end of the finished handler.
    // The connections below use the reply as their context, not this object, so the tables and the
    // listener are served even if the handler is gone.
    holdUntilReleased();
    QPointer<PZRequestApi> self(this);
    // An abort here ends in the finished handler like any other failure, so the page still gets
    // its answer.
    connect(reply, &QNetworkReply::redirected, reply, [reply, appId](const QUrl &target) {
        // A redirect goes on only inside the same domains.
        if (PZPDomainCheck::allowsForApp(target, appId, PZPDomainCheck::kRequestDomain))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // The log shows the header fields' names, never their values.
    QJsonObject loggedHeaders;
    for (const QByteArray &name : request.rawHeaderList())
        loggedHeaders.insert(QString::fromLatin1(name), QStringLiteral("***"));
    const QString loggedData = page.contains(QStringLiteral("data"))
                                   ? QString::fromUtf8(requestDataText(page.value(QStringLiteral("data"))).value_or(QByteArray()))
                                   : QString();
    const QString loggedHeaderText = QString::fromUtf8(QJsonDocument(loggedHeaders).toJson(QJsonDocument::Compact));
    // Order matters inside: the body is read once and its size stored before the profile is built,
    // and the header fields are stored before the listener looks them up. deleteLater only takes
    // effect back in the event loop, so the reply stays usable throughout.
    connect(reply, &QNetworkReply::finished, reply, [self, reply, tag, json, times, url, loggedData, loggedHeaderText] {
        reply->deleteLater();
        const QByteArray bytes = reply->readAll();
        times->received = bytes.size();
        const QJsonObject fields = headerFieldsOf(reply);
        if (!tag.isEmpty()) {
            // The entry may already belong to a newer request with this tag, which must stay
            // abortable, so only the reply's own entry is removed.
            if (requestRunning.value(tag) == reply)
                requestRunning.remove(tag);
            requestFinishedHeaders.insert(tag, fields);
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        // All three have to hold: a 404 fails, and so does a 200 with "text/css". Without any HTTP
        // answer the status is 0.
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299
                        && isAcceptableContentType(type, bytes.size());
        if (PZPLog::enabled()) {
            // The texts go into one multi-argument arg() call, which fills all places in one pass;
            // chained calls would take a "%20" in the address for a placeholder. The logged body
            // is cut to 4096 bytes.
            if (reply->error() != QNetworkReply::NoError)
                PZPLog::write(QStringLiteral("\n收到失败的响应 %1\n请求接口：%2,请求参数：%3").arg(reply->errorString(), url.toString(), loggedData));
            else
                PZPLog::write(QStringLiteral("\n收到响应：%1\n接口名：%2\n返回值：%3\n请求参数：%4\n请求头：%5")
                                  .arg(status)
                                  .arg(url.toString(), QString::fromUtf8(bytes.left(4096)), loggedData, loggedHeaderText));
        }
        if (self) {
            if (ok) {
                QVariant data;
                if (json) {
                    QJsonParseError error{};
                    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
                    // A body that does not parse, or is not an object or array, leaves "data"
                    // empty, but the call still succeeds.
                    if (error.error == QJsonParseError::NoError && (document.isObject() || document.isArray()))
                        data = document.toVariant();
                }
                QVariantMap answer{{QStringLiteral("errMsg"), QStringLiteral("request:ok")},
                                   {QStringLiteral("data"), data},
                                   {QStringLiteral("statusCode"), status},
                                   {QStringLiteral("header"), fields.toVariantMap()},
                                   {QStringLiteral("profile"), timingProfile(*times)}};
                if (reply->hasRawHeader("Set-Cookie"))
                    answer.insert(QStringLiteral("cookies"), QString::fromUtf8(reply->rawHeader("Set-Cookie")));
                self->success()(answer);
            } else {
                self->fail()(requestMessage(QStringLiteral("request: failed")));
            }
        }
        if (headersReceivedCompletionHandler) {
            // The slot is emptied before the call, so a listener that registers a new one while
            // running does not have it wiped afterwards. Each registration is answered once, after
            // failed requests too.
            const CompletionHandler listener = std::exchange(headersReceivedCompletionHandler, CompletionHandler());
            // Found by the call's tag; a call without one names no request: {}.
            const QJsonObject found = tag.isEmpty() ? QJsonObject() : requestFinishedHeaders.value(tag);
            listener(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("header"), found}}).toJson(QJsonDocument::Compact)), QVariant());
        }
        // Checked again because the callbacks above may have destroyed the handler. Releasing
        // comes last, since nothing may use the object after it.
        if (self)
            self->release();
    });
}

void PZRequestTaskAbortApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    PZRequestApi::cancelRequest(vueParams().value(QStringLiteral("requestTag")).toString());
    // Answers the same way whether or not a request was found. The parameter hides the method of
    // that name, hence "this->".
    if (this->completionHandler())
        this->completionHandler()(QString(), QVariant());
}

void PZRequestTaskOnHeadersReceivedApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    headersReceivedCompletionHandler = this->completionHandler();
}

void PZOnNetworkStatusChangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Cleared first, or an earlier switch-off would keep the new listener silent.
    cancelMonitor = false;
    const CompletionHandler listener = this->completionHandler();
    PZNetworkReachabilityManager &manager = PZNetworkReachabilityManager::sharedManager();
    manager.monitorNetworkType();
    // The callback holds its own copy of the listener and never touches this handler, so it can
    // outlive it.
    manager.setOnNetworkTypeChange([listener](bool isConnected, const QString &networkType) {
        if (cancelMonitor || !listener)
            return;
        listener(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("isConnected"), isConnected},
                                                             {QStringLiteral("networkType"), networkType}})
                                       .toJson(QJsonDocument::Compact)),
                 QVariant());
    });
}

void PZOffNetworkStatusChangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    cancelMonitor = true;
}

void PZRequestApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZRequestApi>();
    registry.registerClass<PZRequestTaskAbortApi>();
    registry.registerClass<PZRequestTaskOnHeadersReceivedApi>();
    registry.registerClass<PZRequestTaskOffHeadersReceivedApi>();
    registry.registerClass<PZOnNetworkStatusChangeApi>();
    registry.registerClass<PZOffNetworkStatusChangeApi>();
}

// The listener goes first, so that the aborted requests cannot call it. Their finished handlers
// can still write header fields, which is why the tables are cleared only after the loop.
void PZRequestApis::resetForTesting()
{
    headersReceivedCompletionHandler = {};
    cancelMonitor = false;
    for (const QPointer<QNetworkReply> &reply : std::as_const(requestRunning)) {
        if (reply)
            reply->abort();
    }
    requestRunning.clear();
    requestFinishedHeaders.clear();
}

#include "moc_PZRequestApi.cpp"
