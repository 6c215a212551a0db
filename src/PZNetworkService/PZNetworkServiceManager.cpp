#include "PZNetworkServiceManager.h"

#include "PZNetworkOperateManager.h"
#include "PZNetworkTool.h"
#include "NetworkAccess.h"
#include "PZNetworkTransfer.h"
#include "QNBuildSettings.h"
#include "QNModelMapper.h"
#include "Reachability.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace {
const QByteArray kContentType = QByteArrayLiteral("application/json; encoding=utf-8");
// Set on a reply cut off because its answer passed the JSON answer limit.
constexpr char kTooLargeProperty[] = "qn_answerTooLarge";
constexpr char kFinishedProperty[] = "qn_finished";

// A connection closed after the headers can end a transfer without an error when the close
// is seen before any body byte: the body is then shorter than its declared length. Such an
// answer is a lost connection, whichever way the close was noticed. (A compressed body is
// measured after decompression, so its declared length says nothing here.)
bool bodyCutShort(const QNetworkReply *reply, qint64 received)
{
    if (!reply->rawHeader("Content-Encoding").isEmpty())
        return false;
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    return declared.isValid() && received < declared.toLongLong();
}

QNetworkAccessManager *makeClient(QObject *parent)
{
    auto *client = platform::NetworkAccess::make(parent);
    // Redirects never carry the session's headers to another host.
    client->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    return client;
}

QUrl withQuery(const QString &address, const QJsonValue &params)
{
    QUrl url(address);
    if (!params.isObject())
        return url;
    QUrlQuery query(url);
    const QJsonObject object = params.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue v = it.value();
        QString text;
        if (v.isObject() || v.isArray())
            text = PZNetworkTool::jsonStringEncodedWithDic(v).value_or(QString());
        else
            text = QNModelMapper::textOf(v);
        query.addQueryItem(it.key(), text);
    }
    url.setQuery(query);
    return url;
}
} // namespace

PZNetworkServiceManager::PZNetworkServiceManager()
    : m_hooks(std::make_shared<PZNetworkRequestResponseRefactor>())
{
    // Reachability starts with the first request (networkStatus), not at launch: its backend is
    // a plugin the first scene does not need; the status is -1 (unknown) until its first report.
}

qint64 PZNetworkServiceManager::jsonAnswerLimitFromSetting(QByteArrayView text)
{
    const QByteArrayView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return kDefaultJsonAnswerLimitBytes;
    bool ok = std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const qint64 bytes = ok ? trimmed.toLongLong(&ok) : 0;
    if (ok && bytes > 0)
        return bytes;
    qWarning().noquote() << QStringLiteral("QNJsonAnswerLimitBytes \"%1\" is not a whole positive number of bytes; %2 is used")
                                .arg(QString::fromUtf8(trimmed))
                                .arg(kDefaultJsonAnswerLimitBytes);
    return kDefaultJsonAnswerLimitBytes;
}

qint64 PZNetworkServiceManager::configuredJsonAnswerLimitBytes()
{
    static const qint64 configured = jsonAnswerLimitFromSetting(QByteArrayView(QNBuildSettings::QNJsonAnswerLimitBytes));
    return configured;
}

PZNetworkServiceManager &PZNetworkServiceManager::sharedManager()
{
    static auto *manager = new PZNetworkServiceManager();
    return *manager;
}

qint64 PZNetworkServiceManager::networkStatus() const { return platform::Reachability::instance().status(); }

PZNetworkRequestResponseRefactor &PZNetworkServiceManager::hooks() { return *m_hooks; }

void PZNetworkServiceManager::setHooks(std::shared_ptr<PZNetworkRequestResponseRefactor> hooks)
{
    m_hooks = hooks ? std::move(hooks) : std::make_shared<PZNetworkRequestResponseRefactor>();
}

QNetworkAccessManager *PZNetworkServiceManager::normalManager()
{
    if (!m_normal)
        m_normal = makeClient(this);
    return m_normal;
}

QNetworkAccessManager *PZNetworkServiceManager::downloadManager()
{
    if (!m_download)
        m_download = makeClient(this);
    return m_download;
}

void PZNetworkServiceManager::POST(const QString &business, const QString &path, const QString &requestVCName,
                                   const QVariantMap &businessParams, FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::POST, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    {}, true, true, 0, std::move(finish));
}

void PZNetworkServiceManager::POST(const QString &business, const QString &path, const QString &requestVCName,
                                   const QVariantMap &businessParams, const QVariantMap &commonParams,
                                   FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::POST, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    QJsonObject::fromVariantMap(commonParams), true, true, 0, std::move(finish));
}

void PZNetworkServiceManager::POST(const QString &business, const QString &path, const QString &requestVCName,
                                   const QVariantMap &businessParams, const QVariantMap &commonParams,
                                   quint64 encryptType, FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::POST, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    QJsonObject::fromVariantMap(commonParams), true, true, encryptType, std::move(finish));
}

void PZNetworkServiceManager::POST(const QString &business, const QString &path, const QString &requestVCName,
                                   const QVariantMap &businessParams, const QVariantMap &commonParams,
                                   bool needAutoRecycle, bool autoShowErrorMessage, quint64 encryptType,
                                   FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::POST, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    QJsonObject::fromVariantMap(commonParams), needAutoRecycle, autoShowErrorMessage, encryptType,
                    std::move(finish));
}

void PZNetworkServiceManager::GET(const QString &business, const QString &path, const QString &requestVCName,
                                  const QVariantMap &businessParams, FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::GET, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    {}, true, true, 0, std::move(finish));
}

void PZNetworkServiceManager::GET(const QString &business, const QString &path, const QString &requestVCName,
                                  const QVariantMap &businessParams, const QVariantMap &commonParams,
                                  bool needAutoRecycle, bool autoShowErrorMessage, quint64 encryptType,
                                  FinishBlock finish)
{
    requestBusiness(business, PZNetworkRequestModel::GET, path, requestVCName, QJsonObject::fromVariantMap(businessParams),
                    QJsonObject::fromVariantMap(commonParams), needAutoRecycle, autoShowErrorMessage, encryptType,
                    std::move(finish));
}

void PZNetworkServiceManager::requestBusiness(const QString &business, quint64 methodType, const QString &path,
                                              const QString &requestVCName, const QJsonObject &businessParams,
                                              const QJsonObject &commonParams, bool needAutoRecycle,
                                              bool autoShowErrorMessage, quint64 encryptType, FinishBlock finish)
{
    auto &hooks = sharedManager().hooks();
    auto model = PZNetworkRequestModel::create();
    model->business = business;
    model->methodType = methodType;
    model->path = path;
    model->requestVCName = requestVCName;
    const bool encrypted = encryptType == 1 || encryptType == 2;
    // A plain POST gets its body bytes straight from the hook (no params object on the way);
    // an encrypted one encrypts the parameters' text, a GET puts them in the query.
    if (methodType == PZNetworkRequestModel::POST && !encrypted)
        model->bodyData = hooks.refactorPOSTBody(businessParams, commonParams, model->bodyTimestamp);
    else
        model->params = methodType == PZNetworkRequestModel::POST ? hooks.refactorPOSTParams(businessParams, commonParams)
                                                                  : hooks.refactorGETParams(businessParams, commonParams);
    model->needAutoRecycle = needAutoRecycle;
    model->autoShowErrorMessage = autoShowErrorMessage;
    if (const QJsonValue id = commonParams.value(QLatin1String(kRequestIdKey)); id.isString())
        model->requestId = id.toString();
    model->encryptType = encryptType;
    model->finishBlock = std::move(finish);

    if (encrypted) {
        const QString pretty = PZNetworkTool::prettyJson(model->params);
        const auto cipher = PZNetworkTool::AESKeyEncrypt(pretty);
        if (!cipher) {
            // Without a session key nothing may go out in clear text in place of the cipher.
            const auto response = hooks.requestFinishRequestModelResponseDictionary(
                model, std::nullopt,
                PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("请求加密失败，请重新登录")), nullptr);
            sharedManager().deliver(model, response);
            return;
        }
        model->params = *cipher;
    }
    requestWithModel(model);
}

QString PZNetworkServiceManager::makeRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool PZNetworkServiceManager::isAnswerLost(const PZNetworkResponseModel &response)
{
    if (response.succeed())
        return false;
    switch (response.error.code) {
    case PZNetworkErrors::kTimedOut:
    case PZNetworkErrors::kCannotConnect:
    case PZNetworkErrors::kBadServerResponse:
    case PZNetworkErrors::kDataLengthExceedsMaximum:
        return true;
    default:
        break;
    }
    if (!response.error.isNull())
        return false; // cancelled, no network, no address: nothing went out
    // An envelope that parsed but whose code holds no number (a broken answer).
    return response.errcode.trimmed().isEmpty() || !PZNetworkResponseModel::leadingInteger(response.errcode);
}

void PZNetworkServiceManager::requestWithModel(const PZNetworkRequestModelPtr &model)
{
    auto &self = sharedManager();
    if (!self.hooks().isExecuteRefreshToken()) {
        sendRequestWithModel(model);
        return;
    }
    PZNetworkOperateManager::cachedRequestForTokenExpire(model);
    bool expected = false;
    if (!self.m_lock.compare_exchange_strong(expected, true))
        return; // a refresh is running; the record waits for it

    auto refresh = self.hooks().refreshTokenModelWithFinish(
        [](bool success, const PZNetworkResponseModel &response) { sharedManager().refreshFinished(success, response); });
    if (!refresh) {
        self.refreshFinished(false, PZNetworkResponseModel::modelWithError(PZNetworkErrors::make(
                                        PZNetworkErrors::kTokenRefreshFailed, QStringLiteral("登录凭证刷新失败，请稍后重试"))));
        return;
    }
    sendRequestWithModel(refresh);
}

void PZNetworkServiceManager::refreshFinished(bool success, const PZNetworkResponseModel &response)
{
    // Take the held records and free the gate before answering: a finish callback that sends
    // again must find the gate open, never wait behind a refresh that already ended.
    const auto held = PZNetworkOperateManager::cachedRequestsForTokenExpire();
    PZNetworkOperateManager::removeCachedRequestForTokenExpire();
    m_lock.store(false);
    if (success) {
        for (const auto &model : held)
            // answer unjudged: a held record sent again after the refresh; the finish block its caller set reads the answer
            sendRequestWithModel(model);
        return;
    }
    // Every held request learns of the failure exactly once.
    for (const auto &model : held)
        deliver(model, response);
}

void PZNetworkServiceManager::performCachedOperationsForTokenExpire()
{
    const auto held = PZNetworkOperateManager::cachedRequestsForTokenExpire();
    PZNetworkOperateManager::removeCachedRequestForTokenExpire();
    for (const auto &model : held)
        // answer unjudged: a held record sent again; the finish block its caller set reads the answer
        sendRequestWithModel(model);
}

void PZNetworkServiceManager::holdTransfers() { sharedManager().m_transfersHeld = true; }

void PZNetworkServiceManager::releaseTransfers()
{
    auto &self = sharedManager();
    self.m_transfersHeld = false;
    // Signed and sent now, in the order they were asked for.
    const QList<PZNetworkRequestModelPtr> held = std::exchange(self.m_heldTransfers, {});
    for (const PZNetworkRequestModelPtr &model : held)
        // answer unjudged: a held record sent at the release; the finish block its caller set reads the answer
        sendRequestWithModel(model);
}

bool PZNetworkServiceManager::isHoldingTransfers() { return sharedManager().m_transfersHeld; }

void PZNetworkServiceManager::cancelHeldTransfers(const QString &requestVCName)
{
    auto &self = sharedManager();
    QList<PZNetworkRequestModelPtr> cancelled;
    for (auto it = self.m_heldTransfers.begin(); it != self.m_heldTransfers.end();) {
        const PZNetworkRequestModelPtr &model = *it;
        const bool owned = model->needAutoRecycle && !model->requestVCName.isEmpty();
        if (requestVCName.isEmpty() ? owned : (owned && model->requestVCName == requestVCName)) {
            cancelled.append(model);
            it = self.m_heldTransfers.erase(it);
        } else {
            ++it;
        }
    }
    for (const PZNetworkRequestModelPtr &model : std::as_const(cancelled)) {
        const PZNetworkResponseModel response = self.hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt, PZNetworkErrors::fromReply(QNetworkReply::OperationCanceledError, 0, true), nullptr);
        QMetaObject::invokeMethod(
            &self, [model, response] { sharedManager().deliver(model, response); }, Qt::QueuedConnection);
    }
}

void PZNetworkServiceManager::sendRequestWithModel(const PZNetworkRequestModelPtr &model)
{
    auto &self = sharedManager();
    if (!model)
        return;
    if (self.m_transfersHeld) {
        self.m_heldTransfers.append(model);
        return;
    }
    if (model->waitsForRefreshOnly) {
        if (model->finishBlock)
            model->finishBlock(true, PZNetworkResponseModel());
        return;
    }
    if (self.networkStatus() == 0) {
        const auto response = self.hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt,
            PZNetworkErrors::make(PZNetworkErrors::kNoNetwork, QString(), PZNetworkErrors::noNetworkText()), nullptr);
        self.deliver(model, response);
        return;
    }
    if (model->methodType != PZNetworkRequestModel::POST && model->methodType != PZNetworkRequestModel::GET)
        return;
    if (model->url().isEmpty()) {
        const auto response = self.hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt,
            PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("服务地址未配置，请稍后重试")), nullptr);
        self.deliver(model, response);
        return;
    }

    if (model->params.isString())
        model->bodyData = '"' + model->params.toString().toUtf8() + '"'; // encrypted body
    else if (!(model->params.isNull() || model->params.isUndefined()) || model->bodyData.isEmpty())
        model->bodyData = PZNetworkTool::jsonDataEncoded(model->params).value_or(QByteArrayLiteral("{}"));
    // else: the body the hook wrote (a resend after a token refresh sends it again unchanged)
    model->requestHeaders.clear();
    self.hooks().refactorRequestHeaderWithRequestModel(model);

    QNetworkReply *reply = self.startTransfer(model);
    if (reply && model->needAutoRecycle && !model->requestVCName.isEmpty())
        PZNetworkOperateManager::cacheSessionTask(reply, model);
}

QNetworkReply *PZNetworkServiceManager::startTransfer(const PZNetworkRequestModelPtr &model)
{
    const bool isPost = model->methodType == PZNetworkRequestModel::POST;
    QNetworkRequest request(isPost ? QUrl(model->url()) : withQuery(model->url(), model->params));
    request.setHeader(QNetworkRequest::ContentTypeHeader, kContentType);
    request.setTransferTimeout(m_jsonTimeoutMs);
    for (auto it = model->requestHeaders.cbegin(); it != model->requestHeaders.cend(); ++it)
        request.setRawHeader(it.key(), it.value());

    QNetworkReply *reply = isPost ? normalManager()->post(request, model->bodyData) : normalManager()->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, model, reply] { finishTransfer(model, reply); });
    // An answer past the limit is never buffered whole: the announced length stops it before a
    // byte is read, a body without one as soon as what has arrived passes the limit.
    const qint64 limit = m_jsonAnswerLimitBytes;
    const auto stopIfTooLarge = [reply, limit](qint64 bytes) {
        if (bytes > limit && reply->isRunning() && !reply->property(kTooLargeProperty).toBool()) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopIfTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            stopIfTooLarge(length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [stopIfTooLarge](qint64 received, qint64) { stopIfTooLarge(received); });
    // A server that trickles its answer never lets the idle time-out fire; the deadline ends
    // such a request as timed out (an abort not marked as cancelled).
    // The timer is the reply's child, so it goes with the reply: a single-shot aimed at the reply
    // would stay pending for the whole deadline after every answer (hundreds over a day of
    // counter sales).
    if (m_jsonDeadlineMs > 0) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(m_jsonDeadlineMs);
    }
    return reply;
}

void PZNetworkServiceManager::finishTransfer(const PZNetworkRequestModelPtr &model, QNetworkReply *reply)
{
    // A caller hears of its request once: a reply aborted while its transfer was already ending
    // can report its end a second time before it is deleted.
    if (reply->property(kFinishedProperty).toBool())
        return;
    reply->setProperty(kFinishedProperty, true);
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool cancelled = reply->property("qn_cancelled").toBool();
    const bool statusOk = status >= 200 && status <= 299;

    PZNetworkResponseModel response;
    if (reply->property(kTooLargeProperty).toBool()) {
        response = hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt,
            PZNetworkErrors::make(PZNetworkErrors::kDataLengthExceedsMaximum, PZNetworkErrors::tooLargeText()), reply);
    } else if (cancelled || reply->error() != QNetworkReply::NoError || !statusOk) {
        response = hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt, PZNetworkErrors::fromReply(reply->error(), status, cancelled), reply);
    } else if (const QByteArray body = reply->readAll(); bodyCutShort(reply, body.size())) {
        response = hooks().requestFinishRequestModelResponseDictionary(
            model, std::nullopt, PZNetworkErrors::fromReply(QNetworkReply::RemoteHostClosedError, status, false), reply);
    } else {
        const auto dictionary = hooks().responseDictionaryWithResponseObject(body, model->encryptType);
        if (dictionary) {
            response = hooks().requestFinishRequestModelResponseDictionary(model, dictionary, PZNetworkError(), reply);
            response.rawBody = body;
        } else {
            // A 2xx answer that is not a JSON object is a broken answer, not a success.
            response = hooks().requestFinishRequestModelResponseDictionary(
                model, std::nullopt,
                PZNetworkErrors::make(PZNetworkErrors::kBadServerResponse, PZNetworkErrors::serviceErrorText()), reply);
        }
    }
    PZNetworkOperateManager::removeCacheSessionTask(reply, model);
    if (cancelled) {
        // A page cancels its transfers from its destructor, and aborting finishes them at once:
        // told there, the callbacks would find their page half destroyed. A cancellation is
        // reported on a later turn of the event loop, when guards see the page gone.
        QMetaObject::invokeMethod(
            this, [this, model, response] { deliver(model, response); }, Qt::QueuedConnection);
        return;
    }
    deliver(model, response);
}

void PZNetworkServiceManager::deliver(const PZNetworkRequestModelPtr &model, const PZNetworkResponseModel &response)
{
    if (model && model->finishBlock)
        model->finishBlock(response.succeed(), response);
}

void PZNetworkServiceManager::downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                              PZNetworkRequestModel::ProgressBlock progress, FinishBlock finish)
{
    PZNetworkTransfer::downloadWithUrl(sharedManager().downloadManager(), url, saveToPath, useSuggestedFilename, std::move(progress), std::move(finish));
}

QNetworkReply *PZNetworkServiceManager::download(const PZNetworkRequestModelPtr &model)
{
    return PZNetworkTransfer::download(sharedManager().downloadManager(), model);
}

void PZNetworkServiceManager::uploadWithUrl(const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                                            const QString &fileName, const QString &mimeType,
                                            PZNetworkRequestModel::ProgressBlock progress, FinishBlock finish)
{
    PZNetworkTransfer::uploadWithUrl(sharedManager().downloadManager(), url, accessKey, fileDatas, fileName, mimeType,
                                     std::move(progress), std::move(finish));
}

QNetworkReply *PZNetworkServiceManager::upload(const PZNetworkRequestModelPtr &model)
{
    return PZNetworkTransfer::upload(sharedManager().downloadManager(), model);
}

#include "moc_PZNetworkServiceManager.cpp"
