/*
 * Wraps requests in a common body, signs them, posts them as JSON and keeps the access token they
 * need. A request enters through requestWithModel, which either posts it or queues it while
 * determineJurisdictionRequest fetches a token and salt. Queued requests then go out through post,
 * and responseJson hands an answer to success or failure, or sends the request round again after a
 * re-authorisation code. The token, salt and queue are shared between requests and changed without
 * a lock, so calls and callbacks belong on one thread.
 */
#include "PZAppConfigHttpTool.h"
#include "NetworkAccess.h"

#include "DeviceInfo.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigLog.h"
#include "PZAppConfigSDK.h"
#include "QNClock.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

#include <utility>

namespace {
const QByteArray kContentType = QByteArrayLiteral("application/json; encoding=utf-8");
// Given to setTransferTimeout, which aborts when no bytes move for this long; a slow but moving
// answer may take more than 10 seconds in all.
constexpr int kTimeoutMs = 10000;

void insertPresent(QVariantMap &map, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        map.insert(key, value);
}

QString jsonText(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

QString headersText(const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    QJsonObject object;
    for (const auto &[name, value] : headers)
        object.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString requestHeadersText(const QNetworkRequest &request)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    for (const QByteArray &name : request.rawHeaderList())
        headers.append({name, request.rawHeader(name)});
    return headersText(headers);
}

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A status outside 200 to 299 fails even when Qt reports no error: 304 fails, 204 passes. A reply
// that got no HTTP answer has status 0 and fails too.
bool isTransportFailure(QNetworkReply *reply)
{
    const int status = statusOf(reply);
    return reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
}

PZNetworkError transportError(QNetworkReply *reply)
{
    PZNetworkError error = PZNetworkErrors::fromReply(reply->error(), statusOf(reply), false);
    if (error.localizedDescription.isEmpty())
        error.localizedDescription = reply->errorString();
    return error;
}

// A JSON object answer mapped into the envelope; nullopt for anything else.
std::optional<PZAppConfigResponse> envelopeOf(const QByteArray &bytes, QJsonObject *object = nullptr)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // An empty body, malformed text and a JSON array all end here; the callers treat nullopt as a
    // failed answer.
    if (!document.isObject())
        return std::nullopt;
    if (object)
        *object = document.object();
    return QNModelMapper::map<PZAppConfigResponse>(document.object());
}
} // namespace

PZAppConfigHttpTool &PZAppConfigHttpTool::sharedInstance()
{
    static auto *tool = new PZAppConfigHttpTool();
    return *tool;
}

QNetworkAccessManager *PZAppConfigHttpTool::normalManager()
{
    if (!m_manager) {
        m_manager = platform::NetworkAccess::make(this);
        // Redirects are followed only within the same origin, so the token and sign headers don't
        // travel on to another host.
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return m_manager;
}

QString PZAppConfigHttpTool::deviceTypeForMachine(const QString &machine)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("iPhone9,1"), QStringLiteral("iPhone 7")},
        {QStringLiteral("iPhone9,3"), QStringLiteral("iPhone 7")},
        {QStringLiteral("iPhone9,2"), QStringLiteral("iPhone 7 Plus")},
        {QStringLiteral("iPhone9,4"), QStringLiteral("iPhone 7 Plus")},
        {QStringLiteral("iPhone10,1"), QStringLiteral("iPhone 8")},
        {QStringLiteral("iPhone10,4"), QStringLiteral("iPhone 8")},
        {QStringLiteral("iPhone10,2"), QStringLiteral("iPhone 8 Plus")},
        {QStringLiteral("iPhone10,5"), QStringLiteral("iPhone 8 Plus")},
        {QStringLiteral("iPhone10,3"), QStringLiteral("iPhone X")},
        {QStringLiteral("iPhone10,6"), QStringLiteral("iPhone X")},
        {QStringLiteral("iPhone11,2"), QStringLiteral("iPhone XS")},
        {QStringLiteral("iPhone11,8"), QStringLiteral("iPhone XR")},
        {QStringLiteral("iPhone12,1"), QStringLiteral("iPhone 11")},
        {QStringLiteral("iPhone13,2"), QStringLiteral("iPhone 12")},
        {QStringLiteral("iPhone14,5"), QStringLiteral("iPhone 13")},
        {QStringLiteral("i386"), QStringLiteral("Simulator")},
        {QStringLiteral("x86_64"), QStringLiteral("Simulator")},
    };
    // An identifier missing from the table goes out unchanged: "iPhone9,3" becomes "iPhone 7",
    // while "iPad8,1" stays "iPad8,1".
    return names.value(machine, machine);
}

// Builds a two-level body: device facts and the timestamp outside, the caller's parameters plus
// the SDK's own inside "param". With isDetermineJurisdiction the inner part also gets a signature;
// other requests carry their sign in a header that post adds.
QVariantMap PZAppConfigHttpTool::basicParams(const QVariantMap &params, bool isDetermineJurisdiction)
{
    const auto &config = PZAppConfigClass::sharedInstance();
    const QString appVersion = QCoreApplication::applicationVersion();
    // Read once for both levels: the signature covers the inner timestamp, which is then removed,
    // so only the outer copy tells which number was hashed.
    const qint64 timestamp = QNClock::nowMs();

    QVariantMap body;
    insertPresent(body, QStringLiteral("osType"), QSysInfo::productType());
    insertPresent(body, QStringLiteral("osVersion"), platform::DeviceInfo::osVersion());
    insertPresent(body, QStringLiteral("deviceType"), deviceTypeForMachine(platform::DeviceInfo::machineModel()));
    insertPresent(body, QStringLiteral("appVersion"), appVersion);
    body.insert(QStringLiteral("timestamp"), timestamp);

    QVariantMap param = params;
    param.insert(QStringLiteral("sdkVersion"), PZAppConfigClass::sdkVersion());
    insertPresent(param, QStringLiteral("wid"), config.wid);
    if (isDetermineJurisdiction) {
        insertPresent(param, QStringLiteral("appVersion"), appVersion);
        param.insert(QStringLiteral("timestamp"), timestamp);
        insertPresent(param, QStringLiteral("sdkKey"), config.sdkKey);
        insertPresent(param, QStringLiteral("sdkSecret"), config.sdkSecret);
        insertPresent(param, QStringLiteral("packageName"), config.bundleId);
        param = getSignatureWithParams(param);
    }
    body.insert(QStringLiteral("param"), param);
    return body;
}

// Joins sdkKey, timestamp, sdkVersion, appVersion and sdkSecret in this order, without separators,
// and adds the SHA-256 hex as "signature". Key "k", time 5, versions "1" and "2" and secret "s"
// give the text "k512s". A missing value adds nothing.
QVariantMap PZAppConfigHttpTool::getSignatureWithParams(const QVariantMap &params)
{
    const QString text = params.value(QStringLiteral("sdkKey")).toString()
        + QNModelMapper::textOf(params.value(QStringLiteral("timestamp")))
        + params.value(QStringLiteral("sdkVersion")).toString() + params.value(QStringLiteral("appVersion")).toString()
        + params.value(QStringLiteral("sdkSecret")).toString();
    QVariantMap signedParams = params;
    signedParams.insert(QStringLiteral("signature"),
                        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex()));
    // Removed only after hashing: the secret takes part in the signature but doesn't travel in the
    // body, and the other two are already at the body's outer level.
    signedParams.remove(QStringLiteral("timestamp"));
    signedParams.remove(QStringLiteral("appVersion"));
    signedParams.remove(QStringLiteral("sdkSecret"));
    return signedParams;
}

// The sign and the sent body both use this function, and QJsonObject keeps its keys sorted, so
// equal maps give equal bytes. Writing the body differently in one place would break the sign.
QByteArray PZAppConfigHttpTool::compactJson(const QVariantMap &body)
{
    return QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact);
}

// Takes the MD5 of body, token and timestamp, then the MD5 of that result plus the salt. The inner
// result is joined as 32 lower-case hex characters, not as 16 raw bytes.
QString PZAppConfigHttpTool::settingSign(const QVariantMap &body, const QString &token, const QString &signSalt)
{
    const auto md5 = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    };
    const QByteArray inner = md5(compactJson(body) + token.toUtf8()
                                 + QNModelMapper::textOf(body.value(QStringLiteral("timestamp"))).toUtf8());
    return QString::fromLatin1(md5(inner + signSalt.toUtf8()));
}

bool PZAppConfigHttpTool::isReauthorisationCode(const QString &errcode)
{
    return errcode == QLatin1String("1010920125003") || errcode == QLatin1String("1010920125007")
        || errcode == QLatin1String("1010920125008") || errcode == QLatin1String("1010920125009");
}

QNetworkReply *PZAppConfigHttpTool::requestWithModel(const PZAppConfigRequestPtr &model)
{
    const auto &self = sharedInstance();
    return requestWithModel(model, self.token.isEmpty() || self.authorising());
}

QNetworkReply *PZAppConfigHttpTool::requestNoDetermineJurisdictionWithModel(const PZAppConfigRequestPtr &model)
{
    // Asking for no authorisation of its own still never sends without a token: the server
    // refuses a request with none (or with the one an authorisation in flight is replacing), and
    // the re-authorisation that refusal leads to would void the token of that authorisation. So
    // the request waits for the authorisation under way, or starts the first one after a start.
    const auto &self = sharedInstance();
    return requestWithModel(model, self.token.isEmpty() || self.authorising());
}

// Returns null for a null model and for a request that joined an authorisation in flight. When the
// request starts the authorisation itself, the reply returned is the authorisation's, so aborting
// it fails every queued request.
QNetworkReply *PZAppConfigHttpTool::requestWithModel(const PZAppConfigRequestPtr &model, bool isDetermineJurisdiction)
{
    if (!model)
        return nullptr;
    PZAppConfigSDK::followReachability();
    // Wrapped once per request: a resend comes through here again, and a second wrapping would put
    // the whole body inside "param". The resend keeps its first timestamp, while post works out a
    // new sign.
    if (!model->isHandleParams) {
        model->params = basicParams(model->params, false);
        model->isHandleParams = true;
    }
    if (isDetermineJurisdiction)
        return determineJurisdictionRequest(model);

    auto &self = sharedInstance();
    PZAppConfigDebugOutsideLog(QStringLiteral("开始请求:\nURL:%1,\nParams:%2,\n").arg(model->url, jsonText(model->params)));
    return self.post(model, true, [model](QNetworkReply *reply) { sharedInstance().responseJson(reply, model); });
}

// Queues the request under the current server address and starts an authorisation only if none is
// running for it. Three requests made before the first token cause one sdkInit call, then go out
// in the order they were queued.
QNetworkReply *PZAppConfigHttpTool::determineJurisdictionRequest(const PZAppConfigRequestPtr &waiting)
{
    auto &self = sharedInstance();
    if (!waiting)
        return nullptr;
    waiting->authorisations += 1;
    const QString server = PZAppConfigClass::sharedInstance().serverAddress();
    // Asked before the append, because operator[] creates the entry and contains would then be
    // true for the first request too.
    const bool inFlight = self.m_waitingForToken.contains(server);
    self.m_waitingForToken[server].append(waiting);
    if (inFlight)
        return nullptr; // goes out with the token of the authorisation in flight
    auto auth = PZAppConfigRequest::create();
    auth->url = server + QStringLiteral("/sdk/auth/sdkInit");
    auth->params = basicParams({}, true);
    auth->isHandleParams = true;
    PZAppConfigDebugOutsideLog(QStringLiteral("开始请求:\nURL: %1, \nParams: %2,\n").arg(auth->url, jsonText(auth->params)));

    // Sent without token and sign headers, since the token and salt are what it is to fetch; the
    // signature inside "param" stands in for them.
    return self.post(auth, false, [auth, server](QNetworkReply *reply) {
        auto &tool = sharedInstance();
        // Taken out before any callback runs, so a request made from a failure block can start a
        // fresh authorisation instead of joining a queue already served.
        const QList<PZAppConfigRequestPtr> waiters = tool.m_waitingForToken.take(server);
        // Waiters learn of a failure in one of three forms: an error alone, a response alone, or
        // neither, for an unreadable answer or a changed server. A failure block must cope with
        // both being empty.
        const auto failAll = [&waiters](const std::optional<PZAppConfigResponse> &response,
                                        const std::optional<PZNetworkError> &error) {
            for (const PZAppConfigRequestPtr &request : waiters) {
                if (request->failure)
                    request->failure(response, error);
            }
        };
        const int status = statusOf(reply);
        if (isTransportFailure(reply)) {
            const PZNetworkError error = transportError(reply);
            PZAppConfigDebugOutsideLog(QStringLiteral("收到失败的响应: %1(%2), \n接口名: %3, \n请求参数: %4")
                                           .arg(status)
                                           .arg(error.localizedDescription, auth->url, jsonText(auth->params)));
            failAll(std::nullopt, error);
            return;
        }
        const QByteArray bytes = reply->readAll();
        PZAppConfigDebugOutsideLog(QStringLiteral("收到成功的响应: %1, \n接口名: %2, \n请求参数: %3, \n返回值: %4")
                                       .arg(status)
                                       .arg(auth->url, jsonText(auth->params), QString::fromUtf8(bytes)));
        const std::optional<PZAppConfigResponse> response = envelopeOf(bytes);
        if (!response || !response->succeed()) {
            failAll(response, std::nullopt);
            return;
        }
        // A server the app has left since: its token is of no use, and its requests are over.
        if (server != PZAppConfigClass::sharedInstance().serverAddress()) {
            failAll(std::nullopt, std::nullopt);
            return;
        }
        const QJsonObject data = response->data.toObject();
        // Token and salt are both set before the waiters go out, because post reads them as it
        // sends. The waiters are resent with false, as true would queue them for another
        // authorisation.
        tool.token = data.value(QStringLiteral("accessToken")).toString();
        tool.signSalt = data.value(QStringLiteral("signSalt")).toString();
        for (const PZAppConfigRequestPtr &request : waiters)
            requestWithModel(request, false);
    });
}

QNetworkReply *PZAppConfigHttpTool::post(const PZAppConfigRequestPtr &model, bool signed_,
                                         std::function<void(QNetworkReply *)> done)
{
    QNetworkRequest request{QUrl(model->url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, kContentType);
    request.setTransferTimeout(kTimeoutMs);
    if (signed_) {
        if (!token.isEmpty())
            request.setRawHeader("token", token.toUtf8());
        // Remembered for responseJson, which compares it with the current token to see whether a
        // refusal concerns an older one.
        model->sentToken = token;
        request.setRawHeader("sign", settingSign(model->params, token, signSalt).toLatin1());
    }
    QNetworkReply *reply = normalManager()->post(request, compactJson(model->params));
    reply->setProperty("qn_request_headers", requestHeadersText(request));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // Deletion waits for the event loop, so done can still read the reply, but must not keep
        // the pointer for later.
        reply->deleteLater();
        done(reply);
    });
    return reply;
}

void PZAppConfigHttpTool::responseJson(QNetworkReply *reply, const PZAppConfigRequestPtr &model)
{
    const int status = statusOf(reply);
    if (isTransportFailure(reply)) {
        const PZNetworkError error = transportError(reply);
        PZAppConfigDebugOutsideLog(QStringLiteral("收到失败的响应: %1(%2), \n接口名: %3, \n请求参数: %4")
                                       .arg(status)
                                       .arg(error.localizedDescription, model->url, jsonText(model->params)));
        if (model->failure)
            model->failure(std::nullopt, error);
        return;
    }
    const QByteArray bytes = reply->readAll();
    PZAppConfigDebugOutsideLog(
        QStringLiteral("收到成功的响应: %1, \n接口名: %2, \n请求头: %3, \n请求参数: %4, \n返回头: %5, \n返回值: %6")
            .arg(status)
            .arg(model->url, reply->property("qn_request_headers").toString(), jsonText(model->params),
                 headersText(reply->rawHeaderPairs()), QString::fromUtf8(bytes)));

    const std::optional<PZAppConfigResponse> response = envelopeOf(bytes);
    if (response && response->succeed()) {
        if (model->success)
            model->success(*response);
        return;
    }
    // The server decides how often a request is re-authorised; a bound keeps a server that
    // always answers with a re-authorisation code from looping forever.
    if (response && isReauthorisationCode(response->errcode) && model->authorisations < kMaxAuthorisations) {
        // Sent with a token an authorisation has replaced since: that one's token is the answer
        // (a round all the same, so the bound holds).
        if (!authorising() && !token.isEmpty() && model->sentToken != token) {
            // Two requests go out with token A; the first refusal brings token B, and the second
            // refusal arrives after that. Its sentToken A differs from B, so it is resent with B
            // and no second sdkInit call is made.
            model->authorisations += 1;
            requestWithModel(model, false);
            return;
        }
        determineJurisdictionRequest(model);
        return;
    }
    // Reached by an ordinary refusal, by an unreadable body, where response is empty, and by a
    // re-authorisation code once the bound is used up.
    if (model->failure)
        model->failure(response, std::nullopt);
}

#include "moc_PZAppConfigHttpTool.cpp"
