/*
 * Sends the container's signed JSON calls to its server, renews the access token they need and
 * downloads packages into a folder. postWithUrl() checks the stored token first; without a usable
 * one it queues the call and lets a single initialisation release or fail the whole queue.
 * _postWithUrl() builds, signs and sends the body, and responseJson() picks the callback. The
 * queue and the counters are plain static variables without a lock, so calls must stay on one
 * thread.
 */
#include "PZPHttpTool.h"

#include "KeptFile.h"

#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPLog.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include "DeviceInfo.h"
#include "SecureStorage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr int kPzpTransferTimeoutMs = 30000;
// A token is renewed this long before its end, so it does not run out during a call: 599 seconds
// left ask for a new one, 600 do not.
constexpr int kPzpTokenMarginSeconds = 600;

// A call parked until the initialisation ends. Its `url` holds the path as given to postWithUrl(),
// without the server's address.
struct PZPRequest
{
    QString url;
    QVariantMap params;
    PZPHttpTool::Success success;
    PZPHttpTool::Failure failure;
};

// This queue is also the sign that an initialisation is under way: postWithUrl() starts one only
// when its call is the first in here.
QList<PZPRequest> &pzpWaitingRequests()
{
    static QList<PZPRequest> waiting;
    return waiting;
}

// Posts and downloads share this count. It rises when a request is sent and falls first thing in
// its finished handler, so each path through a handler is covered.
int &pzpRunning()
{
    static int running = 0;
    return running;
}

quint64 &pzpTransferCounter()
{
    static quint64 counter = 0;
    return counter;
}

QString pzpUpperUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString pzpOrNull(const QString &text)
{
    // Only a null string is replaced; an empty one that is not null stays empty. The two therefore
    // give different signatures.
    return text.isNull() ? QStringLiteral("(null)") : text;
}

QString pzpHex(QCryptographicHash::Algorithm algorithm, const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

QByteArray pzpBodyText(const QVariantMap &params)
{
    // The signature covers these exact bytes, so the text that is signed must also be the text
    // that is sent. Serialising a second time from a changed map would break the match.
    return QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
}

QString pzpAppVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

QString pzpBundleId()
{
    const QString name = QCoreApplication::organizationName().isEmpty() ? QCoreApplication::applicationName()
                                                                        : QCoreApplication::organizationName();
    // Organisation "Foo" with application "Bar" gives "com.foo.bar"; without an organisation the
    // application's name is used twice, "com.bar.bar".
    return QStringLiteral("com.") + name.toLower() + QLatin1Char('.') + QCoreApplication::applicationName().toLower();
}

// The body as a log line may show it: the key masked, the init's signature left out.
QString pzpLoggable(const QVariantMap &params)
{
    QVariantMap shown = params;
    if (shown.contains(QStringLiteral("sdkKey")))
        shown.insert(QStringLiteral("sdkKey"), PZPSDKInfo::masked(QNModelMapper::textOf(shown.value(QStringLiteral("sdkKey")))));
    if (shown.contains(QStringLiteral("signature")))
        shown.insert(QStringLiteral("signature"), QStringLiteral("***"));
    return QString::fromUtf8(pzpBodyText(shown));
}

// Follows a redirect only to an address the tool would have called itself.
void pzpGuardRedirects(QNetworkReply *reply)
{
    // The manager's policy holds a redirect until redirectAllowed is emitted. Aborting instead
    // ends the reply with an error, so the caller hears of it through the usual finished handler.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &url) {
        if (PZPHttpTool::isAllowedAddress(url.toString()))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
}

QMap<QString, QString> pzpHeadersForBody(const QByteArray &body, const QVariantMap &params)
{
    const PZPSDKInfo &info = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
    // An empty token or salt is made null here so that pzpOrNull() writes "(null)" into the signed
    // text.
    const QString token = info.accessToken.isEmpty() ? QString() : info.accessToken;
    const QString salt = info.signSalt.isEmpty() ? QString() : info.signSalt;
    const QString timestamp = QNModelMapper::textOf(params.value(QStringLiteral("timestamp")));
    // The sign is md5(md5(body + token + timestamp) + salt) in hex. With body {"a":1}, no token
    // and timestamp 5 the inner text is {"a":1}(null)5. The timestamp is taken from `params`,
    // which must be the map the body was made from.
    const QString inner = pzpHex(QCryptographicHash::Md5, (QString::fromUtf8(body) + pzpOrNull(token) + timestamp).toUtf8());
    QMap<QString, QString> headers;
    if (!token.isEmpty())
        headers.insert(QStringLiteral("token"), token);
    headers.insert(QStringLiteral("sign"), pzpHex(QCryptographicHash::Md5, (inner + pzpOrNull(salt)).toUtf8()));
    return headers;
}
} // namespace

QNetworkAccessManager &PZPHttpTool::manager()
{
    // Created on first use as a child of the application object, so the application must exist by
    // then and no call may follow its end.
    static QNetworkAccessManager *nam = [] {
        auto *created = new QNetworkAccessManager(QCoreApplication::instance());
        // The limit applies to a transfer that makes no progress, so a long download goes on as
        // long as data keeps arriving.
        created->setTransferTimeout(kPzpTransferTimeoutMs);
        created->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        return created;
    }();
    return *nam;
}

// Accepts https to any host, but plain http only to this machine: "localhost" or a loopback IP
// passes, another host does not. Posts, downloads and redirects all ask here.
bool PZPHttpTool::isAllowedAddress(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = parsed.host();
    if (host == QLatin1String("localhost"))
        return true;
    // A host name does not parse as an IP and gives a null address. No name is looked up, so one
    // that merely resolves to this machine is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString PZPHttpTool::saveNameFor(quint64 transfer)
{
    // Never a name from the server or its address: one such as "index.html" would replace a
    // file of the installed package, which a digest mismatch would then delete.
    return QStringLiteral("pzp_package_%1.zip").arg(transfer);
}

QVariantMap PZPHttpTool::publicParameters()
{
    QString deviceId = QNUserDefaults::strForKey(QStringLiteral("deviceId")).value_or(QString());
    // The id is made once and stored, so later calls and later runs report the same device.
    if (deviceId.isEmpty()) {
        deviceId = pzpUpperUuid();
        QNUserDefaults::setStr(deviceId, QStringLiteral("deviceId"));
    }
    const PZPSDKInfo &info = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
    return {
        {QStringLiteral("osType"), QStringLiteral("ios")},
        {QStringLiteral("timestamp"), QString::number(QNClock::nowMs())},
        {QStringLiteral("deviceId"), deviceId},
        {QStringLiteral("osVersion"), platform::DeviceInfo::osVersion()},
        {QStringLiteral("deviceType"), platform::DeviceInfo::machineModel()},
        {QStringLiteral("appVersion"), pzpAppVersion()},
        {QStringLiteral("sdkVersion"), PZPAppConfig::sharedConfig().sdkVersion()},
        {QStringLiteral("bundleId"), info.bundleId.isEmpty() ? pzpBundleId() : info.bundleId},
        {QStringLiteral("sdkKey"), info.sdkKey},
    };
}

QString PZPHttpTool::mainBundleId() { return pzpBundleId(); }

// Builds the body itself, so the sign fits only a request that sends exactly these parameters;
// nothing public is added here.
QMap<QString, QString> PZPHttpTool::headersWithParams(const QVariantMap &params)
{
    return pzpHeadersForBody(pzpBodyText(params), params);
}

std::optional<PZPSDKInfo> PZPHttpTool::storedSdkInfo()
{
    const QString key = QString::fromLatin1(PZPVantorSdkInfoKey);
    std::optional<QString> text = platform::SecureStorage::instance().read(key);
    // A record an earlier version kept in the user defaults moves into secure storage: it is
    // read once more from there, copied, and then leaves the defaults (it stays there only
    // while secure storage refuses the copy, so nothing is lost).
    const QVariant inDefaults = QNUserDefaults::idForKey(key);
    if (inDefaults.isValid()) {
        QString legacy;
        // A dictionary is turned into the JSON text that secure storage uses. A value of another
        // kind leaves `legacy` empty, which the check below treats as no record.
        if (inDefaults.typeId() == QMetaType::QVariantMap)
            legacy = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(inDefaults.toMap())).toJson(QJsonDocument::Compact));
        else if (inDefaults.typeId() == QMetaType::QString || inDefaults.typeId() == QMetaType::QByteArray)
            legacy = inDefaults.toString();
        // A record already in secure storage wins, and the one in the defaults is dropped unread.
        if (text) {
            QNUserDefaults::removeObjectForKey(key);
        } else if (QJsonDocument::fromJson(legacy.toUtf8()).isObject()) {
            if (platform::SecureStorage::instance().write(key, legacy))
                QNUserDefaults::removeObjectForKey(key);
            text = legacy;
        } else {
            // Not a record at all: nothing to keep.
            QNUserDefaults::removeObjectForKey(key);
        }
    }
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return PZPSDKInfo::fromJson(document.object());
}

bool PZPHttpTool::storeSdkInfo(const PZPSDKInfo &info)
{
    return platform::SecureStorage::instance().write(
        QString::fromLatin1(PZPVantorSdkInfoKey),
        QString::fromUtf8(QJsonDocument(info.toJson()).toJson(QJsonDocument::Compact)));
}

// Answers true when a new token is needed: nothing stored, stored for other credentials, or too
// little time left. It reads the stored record rather than the one in memory, so a new token
// counts once it has been stored.
bool PZPHttpTool::checkTokenWillExpiresIn()
{
    const PZPSDKInfo stored = storedSdkInfo().value_or(PZPSDKInfo());
    if (stored.accessToken.isEmpty())
        return true;
    const PZPSDKInfo &current = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
    // After the host registers another key or secret, the old token must not be used for it.
    if (stored.sdkKey != current.sdkKey || stored.sdkSecret != current.sdkSecret)
        return true;
    // The timestamp is in milliseconds and the lifetime in seconds. Issued at 1000000 with 7200
    // seconds and read at 1600000, the token has (1000000 + 7200000 - 1600000) / 1000 = 6600
    // seconds left and is kept.
    const double remaining = (stored.timestamp.toDouble() + double(stored.expiresIn) * 1000.0 - double(QNClock::nowMs())) / 1000.0;
    // Cut toward zero into 32 bits; a lifetime past that range (or no number at all) is held
    // at the range's edge rather than converted out of range.
    const double cut = std::isnan(remaining) ? 0.0 : std::trunc(remaining);
    const qint32 seconds = qint32(std::clamp(cut, double(std::numeric_limits<qint32>::min()),
                                             double(std::numeric_limits<qint32>::max())));
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("token还有 %1 秒过期").arg(seconds));
    return seconds < kPzpTokenMarginSeconds;
}

void PZPHttpTool::postWithUrl(const QString &path, const QVariantMap &params, Success success, Failure fail)
{
    if (!checkTokenWillExpiresIn()) {
        _postWithUrl(path, params, std::move(success), std::move(fail));
        return;
    }
    QList<PZPRequest> &waiting = pzpWaitingRequests();
    waiting.append({path, params, std::move(success), std::move(fail)});
    // Of three calls made without a token, the first starts the initialisation and the other two
    // only wait. All three are then sent in the order they came.
    if (waiting.size() > 1)
        return;
    sdkInitWithCompletion([](bool stored) {
        // The queue is emptied before any callback runs. A callback that calls postWithUrl() again
        // then finds it empty and can start a new initialisation, instead of changing the list
        // being walked.
        const QList<PZPRequest> calls = std::exchange(pzpWaitingRequests(), {});
        for (const PZPRequest &call : calls) {
            if (stored)
                _postWithUrl(call.url, call.params, call.success, call.failure);
            else if (call.failure)
                call.failure(std::nullopt, QStringLiteral("小程序服务初始化失败，请稍后重试"));
        }
    });
}

void PZPHttpTool::sdkInitWithCompletion(std::function<void(bool stored)> completion)
{
    QVariantMap params = publicParameters();
    params.insert(QStringLiteral("nonce"), pzpUpperUuid());
    // The secret goes only into the hash below and is never added to the parameters.
    const QString secret = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.sdkSecret;
    auto piece = [&params](const char *key) {
        return params.contains(QLatin1String(key)) ? QNModelMapper::textOf(params.value(QLatin1String(key))) : QStringLiteral("(null)");
    };
    // The pieces are joined in this fixed order without separators, and a missing one counts as
    // "(null)". Changing the order changes the signature.
    const QString signed_ = piece("sdkKey") + piece("deviceId") + piece("bundleId") + piece("timestamp") + piece("nonce")
        + (secret.isNull() ? QStringLiteral("(null)") : secret);
    params.insert(QStringLiteral("signature"), pzpHex(QCryptographicHash::Sha256, signed_.toUtf8()));
    // The token's life is counted from when the request was built, not from the answer, so it is
    // taken a little too short rather than too long.
    const QString timestamp = params.value(QStringLiteral("timestamp")).toString();
    // It must be sent directly: through postWithUrl() the initialisation would wait for a token
    // that only it can bring.
    _postWithUrl(
        QString::fromLatin1(HTTP_API_SDKINIT), params,
        [completion, timestamp](const PZPResponse &response) {
            // A success without a record is no token: the waiting calls are told, not kept. A
            // record is stored as the server gave it, an empty token too (the next call then
            // asks for a new one).
            // A record of the wrong kinds, without its salt or with markup in its texts would be
            // stored and sign every later call wrongly: no token either.
            static const QNModelShape::Needs needs{
                {QStringLiteral("accessToken"), QStringLiteral("signSalt"), QStringLiteral("expiresIn")},
                {QStringLiteral("expiresIn")},
                {QStringLiteral("accessToken"), QStringLiteral("signSalt")}};
            if (!QNModelShape::readable<PZPSDKInfo>(response.data, needs)) {
                completion(false);
                return;
            }
            PZPSDKInfo info = PZPSDKInfo::fromJson(response.data.toObject());
            const PZPSDKInfo &current = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
            // The credentials come from memory, not from the answer, because
            // checkTokenWillExpiresIn() compares them with the stored ones. They are copied before
            // the assignment below, as `current` refers to the very object it replaces.
            info.sdkKey = current.sdkKey;
            info.sdkSecret = current.sdkSecret;
            info.timestamp = timestamp;
            PZPAppGlobal::sharedPZPAppGlobal().sdkInfo = info;
            storeSdkInfo(info);
            // Completion comes last because the waiting calls are signed with the token and salt
            // that were just put in place.
            completion(true);
        },
        [completion](const std::optional<PZPResponse> &, const QString &) { completion(false); });
}

void PZPHttpTool::_postWithUrl(const QString &path, const QVariantMap &params, Success success, Failure fail)
{
    const QString url = PZPAppConfig::sharedConfig().serverAddress() + path;
    if (!isAllowedAddress(url)) {
        const QString error = QStringLiteral("小程序服务地址不安全，已拒绝请求");
        // The refusal is queued, so the callback runs after this function has returned, as it does
        // for a network failure.
        QMetaObject::invokeMethod(
            &manager(), [fail, error] { if (fail) fail(std::nullopt, error); }, Qt::QueuedConnection);
        return;
    }
    // The caller's values replace the public ones of the same name. The initialisation depends on
    // this: the timestamp it signed is sent, not the newer one made here.
    QVariantMap body = publicParameters();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        body.insert(it.key(), it.value());
    const QByteArray text = pzpBodyText(body);
    const QMap<QString, QString> headers = pzpHeadersForBody(text, body);
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toLatin1(), it.value().toUtf8());
    // The bytes posted are the same `text` the headers were signed over.
    QNetworkReply *reply = manager().post(request, text);
    ++pzpRunning();
    pzpGuardRedirects(reply);
    const bool isInit = path == QLatin1String(HTTP_API_SDKINIT);
    const QString loggedBody = pzpLoggable(body);
    // The headers as sent, the token left out; the log's own masking covers the sign.
    QJsonObject shownHeaders;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key() != QLatin1String("token"))
            shownHeaders.insert(it.key(), it.value());
    }
    const QString loggedHeaders = QString::fromUtf8(QJsonDocument(shownHeaders).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, &manager(), [reply, path, params, url, loggedBody, loggedHeaders, isInit, success, fail] {
        // The reply is still emitting its signal here, so it may only be deleted later.
        reply->deleteLater();
        --pzpRunning();
        const QByteArray answer = reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any transport error, an HTTP error status with a body included, is a failure of the
        // call: (none, error).
        if (reply->error() != QNetworkReply::NoError) {
            if (PZPLog::enabled())
                PZPLog::write(QStringLiteral("\n收到失败的响应 %1\n请求接口：%2,请求参数：%3")
                                  .arg(reply->errorString(), path, pzpLoggable(params)));
            responseJson(std::nullopt, success, fail, reply->errorString().isEmpty() ? QStringLiteral("网络连接失败") : reply->errorString());
            return;
        }
        if (PZPLog::enabled()) {
            // The token header and the initialisation's answer (token and salt) stay out.
            PZPLog::write(QStringLiteral("\n收到响应：%1\n接口名：%2\n返回值：%3\n请求参数：%4\n请求头：%5")
                              .arg(status)
                              .arg(url, isInit ? QStringLiteral("<省略>") : QString::fromUtf8(answer), loggedBody, loggedHeaders));
        }
        const QByteArray trimmed = answer.trimmed();
        // An empty body counts as no answer at all, while a body that is not a JSON object goes on
        // as a JSON null for PZPResponse::fromJson() to judge.
        if (trimmed.isEmpty()) {
            responseJson(std::nullopt, success, fail, QString());
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(answer);
        responseJson(document.isObject() ? std::optional<QJsonValue>(document.object()) : std::optional<QJsonValue>(QJsonValue()),
                     success, fail, QString());
    });
}

void PZPHttpTool::responseJson(const std::optional<QJsonValue> &answer, const Success &success, const Failure &fail,
                               const QString &error)
{
    // At most one callback runs. An answer the server marks as failed reaches `fail` with the
    // response and an empty error text, so the caller must look at the response as well as the
    // error.
    const std::optional<PZPResponse> response = answer ? PZPResponse::fromJson(*answer) : std::nullopt;
    if (response && response->succeed()) {
        if (success)
            success(*response);
        return;
    }
    if (fail)
        fail(response, error);
}

quint64 PZPHttpTool::downloadWithUrl(const QString &url, const QString &folder, bool isUseSuggestedFilename,
                                     Progress progress, Success success, Failure fail)
{
    // The name is the container's own, whatever the server suggests.
    Q_UNUSED(isUseSuggestedFilename)
    const quint64 number = ++pzpTransferCounter();
    // A refused download has still used up a number, so the caller gets a valid one either way.
    // The numbers start at 1 in each run.
    if (!isAllowedAddress(url)) {
        const QString error = QStringLiteral("下载地址不安全，已拒绝下载");
        QMetaObject::invokeMethod(
            &manager(), [fail, error] { if (fail) fail(std::nullopt, error); }, Qt::QueuedConnection);
        return number;
    }
    QNetworkRequest request{QUrl(url)};
    QNetworkReply *reply = manager().get(request);
    ++pzpRunning();
    pzpGuardRedirects(reply);
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, &manager(),
                         [progress](qint64 done, qint64 total) { progress(done, total); });
    }
    // Written to a temporary file beside its final name, so a broken transfer leaves nothing;
    // a transfer that grows past the cap is stopped.
    struct Download
    {
        std::unique_ptr<platform::KeptFile::Writer> file;
        qint64 received = 0;
        bool tooLarge = false;
    };
    // Both handlers below share this state; it lives as long as one of their connections does.
    auto out = std::make_shared<Download>();
    const QString target = QDir(folder).filePath(saveNameFor(number));
    // Moves what has arrived into the file. It runs for each readyRead and once more at the end.
    const auto keep = [reply, out, folder, target] {
        if (out->tooLarge)
            return;
        const QByteArray bytes = reply->readAll();
        out->received += bytes.size();
        // A missing length header reads as 0, and then only the bytes counted so far can reach the
        // cap. An announced length past it stops the transfer at the first part.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (out->received > kLargestDownload || announced > kLargestDownload) {
            // The flag is set before abort(), which can bring on the finished handler before it
            // returns; that handler must already see why the transfer ended.
            out->tooLarge = true;
            if (out->file)
                out->file->cancel();
            reply->abort();
            return;
        }
        // The file is opened with the first part. The last call from the finished handler creates
        // it for an empty body too.
        if (!out->file) {
            QDir().mkpath(folder);
            out->file = std::make_unique<platform::KeptFile::Writer>(target);
            out->file->open();
        }
        // A part that cannot be written fails the writer: its commit then answers false.
        out->file->write(bytes);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &manager(), keep);
    QObject::connect(reply, &QNetworkReply::finished, &manager(), [reply, out, keep, success, fail] {
        reply->deleteLater();
        --pzpRunning();
        if (out->tooLarge) {
            if (fail)
                fail(std::nullopt, QStringLiteral("小程序包过大，已停止下载"));
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A failed transfer may already have written parts, possibly of an error page, so the
        // writer is cancelled instead of committed.
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            if (out->file)
                out->file->cancel();
            if (fail)
                fail(std::nullopt, reply->errorString().isEmpty() ? QStringLiteral("下载失败") : reply->errorString());
            return;
        }
        // Bytes can remain that no readyRead announced, and they must be written before the
        // commit.
        keep();
        // Those last bytes may be the ones that pass the cap. The reply has finished by now and
        // will not call this handler again, so the failure is reported here.
        if (out->tooLarge) {
            if (fail)
                fail(std::nullopt, QStringLiteral("小程序包过大，已停止下载"));
            return;
        }
        const QString path = out->file ? out->file->fileName() : QString();
        // Success is reported only after the commit, so the path handed over names a complete
        // file.
        if (!out->file || !out->file->commit()) {
            if (fail)
                fail(std::nullopt, QStringLiteral("下载的文件无法保存"));
            return;
        }
        PZPResponse response;
        response.saveFullPath = path;
        if (success)
            success(response);
    });
    return number;
}

int PZPHttpTool::waitingCount()
{
    return int(pzpWaitingRequests().size());
}

int PZPHttpTool::runningCount()
{
    return pzpRunning();
}

void PZPHttpTool::resetForTesting()
{
    // The waiting calls are dropped without running their callbacks, and requests already sent go
    // on. As the queue is empty again, the next call that lacks a token starts its own
    // initialisation.
    pzpWaitingRequests().clear();
}
