/*
 * Sends the framework's signed requests and turns each answer into a success or failure callback.
 * requestWithModel() works out body and sign on the caller's thread, registers the task and queues
 * send() on the manager's thread, which is the main thread. There a request may be held, wait for
 * a free slot, or fail because it was cancelled or its address is not allowed; otherwise its reply
 * ends in responseJson(). m_lock guards the replies, the owners' task sets and the early
 * cancellations, which other threads reach through requests and stops. The running count and the
 * lists of waiting sends have no lock and belong to the manager's thread.
 */
#include "PZAPMNetWorkManager.h"

#include <QScopeGuard>

#include "PZAPMConfig.h"
#include "PZAPMLog.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrlQuery>

#include <utility>

namespace {
// Limits how long a transfer may stand still, not how long the whole request may take.
constexpr int kApmTimeoutMs = 10000;
// A server message of exactly this length still passes; a longer one is replaced in
// responseJson().
constexpr int kApmLongestMessage = 100;

// A JSON document holds only an object or an array, so null, a number or plain text gives empty
// bytes. The body is then empty and the sign covers the key part alone.
QByteArray apmJsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return {};
}

// Nested values travel as compact JSON inside their field: in {"a": 1, "b": [1,2]} the field b
// carries the text [1,2], percent-encoded. Params that are not an object give an empty body.
QByteArray apmFormText(const QJsonValue &value)
{
    QUrlQuery query;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue v = it.value();
        query.addQueryItem(it.key(), v.isObject() || v.isArray() ? QString::fromUtf8(apmJsonText(v)) : QNModelMapper::textOf(v));
    }
    return query.toString(QUrl::FullyEncoded).toUtf8();
}

// The first name wins when it is present and not null, even if its text is empty: {"errcode":
// null, "code": "0"} gives "0".
QString apmPickText(const QJsonObject &object, const char *first, const char *second)
{
    const QString a = QString::fromLatin1(first);
    if (object.contains(a) && !object.value(a).isNull())
        return QNModelMapper::textOf(object.value(a));
    return QNModelMapper::textOf(object.value(QString::fromLatin1(second)));
}
} // namespace

PZAPMResponse PZAPMResponse::fromJson(const QJsonObject &object)
{
    PZAPMResponse response;
    response.errcode = apmPickText(object, "errcode", "code");
    response.message = apmPickText(object, "errmsg", "msg");
    response.globalTicket = QNModelMapper::textOf(object.value(QStringLiteral("globalTicket")));
    response.monitorTrackId = QNModelMapper::textOf(object.value(QStringLiteral("monitorTrackId")));
    response.data = object.value(QStringLiteral("data"));
    // Compared as text, so only a code that reads exactly "0" is a success.
    response.succeed = response.errcode == QLatin1String("0");
    return response;
}

PZAPMNetWorkManager::PZAPMNetWorkManager() : QObject(QCoreApplication::instance()) {}

PZAPMNetWorkManager &PZAPMNetWorkManager::sharedManager()
{
    // Made on the main thread: the client and the completions belong there.
    static PZAPMNetWorkManager *manager = [] {
        PZAPMNetWorkManager *made = nullptr;
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            made = new PZAPMNetWorkManager;
        } else {
            // Has to block: with a plain queued call, `made` would still be null at the return
            // below.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [&made] { made = new PZAPMNetWorkManager; },
                                      Qt::BlockingQueuedConnection);
        }
        return made;
    }();
    return *manager;
}

QStringList PZAPMNetWorkManager::acceptableContentTypes()
{
    return {QStringLiteral("application/json"), QStringLiteral("text/json"), QStringLiteral("text/javascript"),
            QStringLiteral("text/html"), QStringLiteral("text/plain"), QStringLiteral("application/atom+xml"),
            QStringLiteral("application/xml"), QStringLiteral("text/xml")};
}

QNetworkAccessManager *PZAPMNetWorkManager::normalManager()
{
    // Made at the first send, on the manager's thread, because a QNetworkAccessManager may be used
    // only in the thread it lives in.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

// The hash runs over the JSON text followed by the key's first ten characters: {"a":1} with the
// key ABCDEFGHIJKLMN hashes {"a":1}ABCDEFGHIJ. A shorter key is used whole.
QString PZAPMNetWorkManager::signOf(const QByteArray &json, const QString &appKey)
{
    return QString::fromLatin1(QCryptographicHash::hash(json + appKey.left(10).toUtf8(), QCryptographicHash::Md5).toHex());
}

QJsonObject PZAPMNetWorkManager::noNetworkErrorDict()
{
    return {{QStringLiteral("errcode"), QStringLiteral("-1")}, {QStringLiteral("errmsg"), QStringLiteral("网络连接失败，请检查网络")}};
}

// Takes the place of an answer when a request failed without one. Its code is not "0", so
// responseJson() always leads it to the failure callback.
QJsonObject PZAPMNetWorkManager::requestErrorDict()
{
    return {{QStringLiteral("errcode"), QStringLiteral("-1")}, {QStringLiteral("errmsg"), QStringLiteral("网络连接超时,请稍后重试")}};
}

PZAPMTask PZAPMNetWorkManager::requestWithModel(PZAPMRequest request)
{
    // 1 is POST and 2 is GET. Anything else returns 0 and calls neither callback.
    if (request.methodType != 1 && request.methodType != 2)
        return 0;
    PZAPMNetWorkManager &self = sharedManager();
    const QByteArray json = apmJsonText(request.params);
    if (PZAPMConfig::sharedConfig().enableLog()) {
        PZAPMLog::print(QStringLiteral("\n开始请求：\nURL:\t%1\nMethod:\t%2\nParams:\t%3")
                            .arg(request.url)
                            .arg(request.methodType)
                            .arg(PZAPMLog::maskedText(json)));
    }
    const QByteArray body = request.requestType == 2 ? apmFormText(request.params) : json;
    // Signs the JSON text even when the body goes out as a form.
    const QString sign = signOf(json, PZAPMConfig::sharedConfig().appKey());
    const PZAPMTask task = self.m_nextTask.fetch_add(1);
    {
        QMutexLocker guard(&self.m_lock);
        if (request.isNeedAutoRecycle)
            self.m_allNeedAutoRecycleRequest[request.requestClassName].insert(task);
        // Registered with an empty reply before send() is queued, so a stop that comes in between
        // finds the task and can mark it as cancelled.
        self.m_replies.insert(task, {});
    }
    // Queued even on the main thread, so the caller has its task number before a callback can run.
    QMetaObject::invokeMethod(&self, [&self, task, request, body, sign] { self.send(task, request, body, sign); },
                              Qt::QueuedConnection);
    return task;
}

void PZAPMNetWorkManager::holdSending() { sharedManager().m_sendingHeld = true; }

void PZAPMNetWorkManager::releaseSending()
{
    PZAPMNetWorkManager &self = sharedManager();
    // Cleared before the held sends run; otherwise each would only put itself back on the list.
    self.m_sendingHeld = false;
    // In the order they were started; each still finds out whether it was cancelled meanwhile.
    const QList<std::function<void()>> held = std::exchange(self.m_heldSends, {});
    for (const std::function<void()> &sendHeld : held)
        sendHeld();
}

bool PZAPMNetWorkManager::isSendingHeld() { return sharedManager().m_sendingHeld; }

// The checks run in order: held, slot limit, cancelled, address. A request that was put aside
// passes through all of them again when it is called later, so a stop or a new hold in the
// meantime still counts.
void PZAPMNetWorkManager::send(PZAPMTask task, PZAPMRequest request, QByteArray body, QString sign)
{
    if (m_sendingHeld) {
        m_heldSends.append([this, task, request, body, sign] { send(task, request, body, sign); });
        return;
    }
    // At most five requests at once; the others wait their turn in order (and still learn at
    // their turn whether they were cancelled meanwhile).
    if (m_running >= kMaxOperations) {
        m_waitingSends.append([this, task, request, body, sign] { send(task, request, body, sign); });
        return;
    }
    // For requests that never reach the network. The task is forgotten before the callback runs,
    // and m_running stays as it is because the request was not counted yet.
    const auto fail = [this, task, &request](const PZAPMError &error) {
        removeRequest(task, request.requestClassName);
        responseJson(std::nullopt, request, error);
    };
    {
        QMutexLocker guard(&m_lock);
        // remove() tests and clears the mark in one step, so the set keeps no finished tasks.
        if (m_cancelledBeforeSend.remove(task)) {
            // fail() takes this lock again in removeRequest() and then runs the host's callback,
            // which may itself start or stop requests.
            guard.unlock();
            fail({PZAPMError::kCancelled, QStringLiteral("已取消")});
            return;
        }
    }
    // Records and the strategy leave only for an address the environment allows (https in
    // production; plain http to the development servers or this machine).
    if (!PZAPMConfig::sharedConfig().mayPostTo(request.url)) {
        fail({-1, QStringLiteral("监控服务地址不安全，未发送")});
        return;
    }
    QNetworkRequest networkRequest{QUrl(request.url)};
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; encoding=utf-8"));
    networkRequest.setRawHeader("sign", sign.toLatin1());
    networkRequest.setTransferTimeout(kApmTimeoutMs);
    QNetworkReply *reply = request.methodType == 1 ? normalManager()->post(networkRequest, body)
                                                   : normalManager()->get(networkRequest);
    {
        QMutexLocker guard(&m_lock);
        // From here on a stop aborts the reply instead of leaving a mark.
        m_replies.insert(task, reply);
    }
    ++m_running;
    // Task, request and body are captured by value because the reply finishes long after send()
    // has returned.
    connect(reply, &QNetworkReply::finished, this, [this, reply, task, request, body] {
        // Runs on every way out, after the callback. With a limit of five and a sixth request
        // waiting, one finish takes the count to 4 and the sixth brings it back to 5.
        const auto nextTurn = qScopeGuard([this] {
            --m_running;
            if (!m_waitingSends.isEmpty() && m_running < kMaxOperations)
                m_waitingSends.takeFirst()();
        });
        // The reply is still emitting its signal and is read below, so it may go only once control
        // is back in the event loop.
        reply->deleteLater();
        // Done before the callback, which then no longer finds this task in its owner's count.
        removeRequest(task, request.requestClassName);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        const bool cancelled = reply->error() == QNetworkReply::OperationCanceledError;
        // Answers of a type outside the accepted list fail as the client's own would.
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        // "Text/HTML; charset=utf-8" has become "text/html" and passes. An answer without a type
        // passes only if it is empty.
        const bool acceptable = type.isEmpty() ? answer.isEmpty() : acceptableContentTypes().contains(type);
        if (!cancelled && reply->error() == QNetworkReply::NoError && !acceptable) {
            const PZAPMError error{PZAPMError::kUnacceptableContentType,
                                   QStringLiteral("Request failed: unacceptable content-type: %1").arg(type)};
            responseJson(std::nullopt, request, error);
            return;
        }
        if (!cancelled && reply->error() == QNetworkReply::NoError) {
            QJsonParseError parseError{};
            const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
            if (request.methodType == 1 && PZAPMConfig::sharedConfig().enableLog()) {
                PZAPMLog::print(QStringLiteral("\n收到响应：%1\n接口名：%2\n返回值：%3\n请求参数：%4")
                                    .arg(status)
                                    .arg(request.url, PZAPMLog::maskedText(answer), PZAPMLog::maskedText(body)));
            }
            // Stays empty when the body is not a JSON object. With no error either, responseJson()
            // then calls failure with neither a response nor an error.
            std::optional<QJsonObject> json;
            if (parseError.error == QJsonParseError::NoError && document.isObject())
                json = document.object();
            responseJson(json, request, std::nullopt);
            return;
        }
        // Cancellation comes first, then the HTTP status, then Qt's own error number: a 404 answer
        // gives 404, while a refused connection has no status and gives 1.
        const PZAPMError error{cancelled ? PZAPMError::kCancelled : (status ? status : int(reply->error())),
                               reply->errorString()};
        if (request.methodType == 1 && PZAPMConfig::sharedConfig().enableLog()) {
            PZAPMLog::print(QStringLiteral("\n收到失败的响应：%1\n %2\n请求接口：%3,请求参数：%4")
                                .arg(status)
                                .arg(error.description, request.url, PZAPMLog::maskedText(body)));
        }
        responseJson(std::nullopt, request, error);
    });
}

std::optional<PZAPMResponse> PZAPMNetWorkManager::responseJson(const std::optional<QJsonObject> &json,
                                                              const PZAPMRequest &request,
                                                              const std::optional<PZAPMError> &error)
{
    std::optional<QJsonObject> source = json;
    if (!source && error)
        source = requestErrorDict();
    if (!source) {
        if (request.failure)
            request.failure(std::nullopt, error);
        return std::nullopt;
    }
    PZAPMResponse response = PZAPMResponse::fromJson(*source);
    if (response.succeed) {
        if (request.success)
            request.success(response);
        return response;
    }
    // A cancelled request keeps its code and error but carries no text, so a caller that displays
    // messages has none to display.
    if (error && error->code == PZAPMError::kCancelled)
        response.message.clear();
    if (response.message.size() > kApmLongestMessage)
        response.message = QStringLiteral("服务出错，请稍后重试");
    if (request.failure)
        request.failure(response, error);
    return response;
}

// Clears the reply and the owner's entry under one lock, so a task still listed for an owner has
// not finished. The entry goes with its last task, which keeps hasOwner() true only while
// something is listed. A task that was never listed does no harm here.
void PZAPMNetWorkManager::removeRequest(PZAPMTask task, const QString &owner)
{
    QMutexLocker guard(&m_lock);
    m_replies.remove(task);
    auto it = m_allNeedAutoRecycleRequest.find(owner);
    if (it == m_allNeedAutoRecycleRequest.end())
        return;
    it->remove(task);
    if (it->isEmpty())
        m_allNeedAutoRecycleRequest.erase(it);
}

void PZAPMNetWorkManager::stopNeedAutoRecycleRequestWithClassName(const QString &owner)
{
    PZAPMNetWorkManager &self = sharedManager();
    QList<QPointer<QNetworkReply>> replies;
    {
        QMutexLocker guard(&self.m_lock);
        // take() removes the owner at once, so runningCount() is 0 before the replies have been
        // aborted. A listed task without a reply has not been sent yet; its mark makes send() end
        // it as cancelled.
        for (PZAPMTask task : self.m_allNeedAutoRecycleRequest.take(owner)) {
            const QPointer<QNetworkReply> reply = self.m_replies.value(task);
            if (reply)
                replies << reply;
            else
                self.m_cancelledBeforeSend.insert(task);
        }
    }
    // abort() finishes the reply at once; its completion takes the lock again.
    QMetaObject::invokeMethod(&self, [replies] {
        for (const QPointer<QNetworkReply> &reply : replies) {
            // When the call was queued, the reply may have finished and been deleted in the
            // meantime; the guarded pointer is null then.
            if (reply)
                reply->abort();
        }
    }, QThread::currentThread() == self.thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

// Reaches only tasks listed for automatic recycling; a request made with isNeedAutoRecycle off
// runs on.
void PZAPMNetWorkManager::stopAllRequest()
{
    PZAPMNetWorkManager &self = sharedManager();
    QStringList owners;
    {
        QMutexLocker guard(&self.m_lock);
        // The names are copied so that the lock is free again when the call below takes it for
        // each owner.
        owners = self.m_allNeedAutoRecycleRequest.keys();
    }
    for (const QString &owner : owners)
        stopNeedAutoRecycleRequestWithClassName(owner);
}

// Counts listed tasks, including those still held or waiting for a slot. value() adds no entry for
// an unknown owner.
int PZAPMNetWorkManager::runningCount(const QString &owner) const
{
    QMutexLocker guard(&m_lock);
    return int(m_allNeedAutoRecycleRequest.value(owner).size());
}

bool PZAPMNetWorkManager::hasOwner(const QString &owner) const
{
    QMutexLocker guard(&m_lock);
    return m_allNeedAutoRecycleRequest.contains(owner);
}

namespace PZAPMService {

PZAPMTask postWithUrl(const QString &url, const QJsonValue &params, Success success, Failure fail)
{
    return postWithUrl(url, quint64(1), params, std::move(success), std::move(fail));
}

// Requests made without a class name share one owner entry, so they can only be stopped together.
PZAPMTask postWithUrl(const QString &url, quint64 requestType, const QJsonValue &params, Success success, Failure fail)
{
    return requestWithUrl(url, QString(), true, false, 1, requestType, 1, params, std::move(success), std::move(fail));
}

PZAPMTask postWithUrl(const QString &url, const QString &className, const QJsonValue &params, Success success, Failure fail)
{
    return requestWithUrl(url, className, true, false, 1, 1, 1, params, std::move(success), std::move(fail));
}

// The unnamed flag has no effect. Both callbacks are moved into the request, which owns them from
// then on.
PZAPMTask requestWithUrl(const QString &url, const QString &className, bool isNeedAutoRecycle, bool,
                         quint64 methodType, quint64 requestType, quint64 responseType, const QJsonValue &params,
                         Success success, Failure fail)
{
    PZAPMRequest request;
    request.isNeedAutoRecycle = isNeedAutoRecycle;
    request.url = url;
    request.requestClassName = className;
    request.methodType = methodType;
    request.requestType = requestType;
    request.responseType = responseType;
    // Only a POST takes the params; for any other method they are dropped here and reach neither
    // body nor sign.
    if (methodType == 1)
        request.params = params;
    request.success = std::move(success);
    request.failure = std::move(fail);
    return PZAPMNetWorkManager::requestWithModel(std::move(request));
}

void stopNeedAutoRecycleRequestWithclassName(const QString &className)
{
    PZAPMNetWorkManager::stopNeedAutoRecycleRequestWithClassName(className);
}

void stopAllRequest() { PZAPMNetWorkManager::stopAllRequest(); }

} // namespace PZAPMService

#include "moc_PZAPMNetWorkManager.cpp"
