/*
 * Builds network managers that tell registered observers about each request and its reply. A
 * request gets an id, willSend goes out, the base class starts the transfer, and signal handlers
 * on the reply report the rest under that id. Observers, their count, the id counter and the clock
 * are process-wide, so managers share them. A read-write lock guards the observer list and a
 * separate mutex the clock.
 */
#include "NetworkAccess.h"

#include <QBuffer>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QMutex>
#include <QReadWriteLock>

#include <atomic>
#include <memory>

namespace platform {

namespace {

QReadWriteLock &naLock()
{
    static QReadWriteLock lock;
    return lock;
}

QList<NetworkObserver *> &naObservers()
{
    static QList<NetworkObserver *> observers;
    return observers;
}

// Mirrors the length of the observer list so createRequest can test for observers without taking
// the lock. It changes only under the write lock, together with the list.
std::atomic<int> &naObserverCount()
{
    static std::atomic<int> count{0};
    return count;
}

std::atomic<quint64> &naNextId()
{
    static std::atomic<quint64> next{1};
    return next;
}

QMutex &naClockLock()
{
    static QMutex lock;
    return lock;
}

std::function<double()> &naClock()
{
    static std::function<double()> clock;
    return clock;
}

double naNowMs()
{
    // The clock is copied under the mutex and called after it is released, so a clock that itself
    // calls setClock cannot deadlock.
    std::function<double()> clock;
    {
        QMutexLocker guard(&naClockLock());
        clock = naClock();
    }
    return clock ? clock() : double(QDateTime::currentMSecsSinceEpoch());
}

template <typename Call>
void naEach(Call call)
{
    // The read lock is held through the callbacks, so removeObserver returns only once no callback
    // is running and the observer may then be destroyed. A callback must not add or remove
    // observers: the write lock would wait for its own thread.
    QReadLocker guard(&naLock());
    for (NetworkObserver *observer : std::as_const(naObservers()))
        call(observer);
}

QByteArray naVerb(QNetworkAccessManager::Operation op, const QNetworkRequest &request)
{
    switch (op) {
    case QNetworkAccessManager::HeadOperation: return QByteArrayLiteral("HEAD");
    case QNetworkAccessManager::GetOperation: return QByteArrayLiteral("GET");
    case QNetworkAccessManager::PutOperation: return QByteArrayLiteral("PUT");
    case QNetworkAccessManager::PostOperation: return QByteArrayLiteral("POST");
    case QNetworkAccessManager::DeleteOperation: return QByteArrayLiteral("DELETE");
    case QNetworkAccessManager::CustomOperation:
        return request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    case QNetworkAccessManager::UnknownOperation: break;
    }
    return {};
}

// The body as far as it can be read without taking it from the transfer: a buffer's bytes,
// else what a random-access device holds; a stream gives nothing.
QByteArray naBody(QIODevice *outgoing)
{
    if (!outgoing)
        return {};
    if (auto *buffer = qobject_cast<QBuffer *>(outgoing))
        return buffer->data();
    // Peeking leaves the position alone, so the upload still sends everything. A 100-byte file
    // positioned at 40 gives its last 60 bytes, while a buffer above gives its whole content.
    if (!outgoing->isSequential() && outgoing->isOpen())
        return outgoing->peek(outgoing->size() - outgoing->pos());
    return {};
}

class NaTeeingManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        // A request started without observers is never connected, so an observer added while it
        // runs hears nothing of it.
        if (naObserverCount().load() == 0)
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
        const quint64 id = naNextId().fetch_add(1);
        const double start = naNowMs();
        const QByteArray body = naBody(outgoingData);
        const QByteArray verb = naVerb(op, request);
        naEach([&](NetworkObserver *o) { o->willSend(id, request, verb, body, start); });
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        // Connected before the caller can connect: these run first, and the finished one sees
        // the whole body still unread.
        auto received = std::make_shared<qint64>(0);
        // Can fire more than once per reply, so responseReceived may repeat for an id. The status
        // is 0 when the reply carries no HTTP status.
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, id] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
            const auto headers = reply->rawHeaderPairs();
            const double at = naNowMs();
            naEach([&](NetworkObserver *o) { o->responseReceived(id, status, reason, headers, at); });
        });
        // The signal carries a running total, and the shared counter turns it into increments:
        // totals of 300 and then 1000 report 300 and 700. A repeated total reports nothing.
        connect(reply, &QNetworkReply::downloadProgress, reply, [id, received](qint64 bytes, qint64) {
            const qint64 chunk = bytes - *received;
            *received = bytes;
            if (chunk > 0)
                naEach([&](NetworkObserver *o) { o->dataReceived(id, chunk); });
        });
        connect(reply, &QNetworkReply::finished, reply, [reply, id] {
            const double at = naNowMs();
            // Qt counts HTTP statuses such as 404 as errors, so those end in failed, without a
            // body, and not in finished.
            if (reply->error() != QNetworkReply::NoError) {
                const QString error = reply->errorString();
                naEach([&](NetworkObserver *o) { o->failed(id, error, at); });
                return;
            }
            const QByteArray bytes = reply->peek(reply->bytesAvailable());
            naEach([&](NetworkObserver *o) { o->finished(id, bytes, at); });
        });
        return reply;
    }
};

} // namespace

// The parent owns the manager; with a null parent the caller must delete it.
QNetworkAccessManager *NetworkAccess::make(QObject *parent) { return new NaTeeingManager(parent); }

void NetworkAccess::setClock(std::function<double()> msSinceEpoch)
{
    QMutexLocker guard(&naClockLock());
    // An empty function brings the wall clock back.
    naClock() = std::move(msSinceEpoch);
}

void NetworkAccess::addObserver(NetworkObserver *observer)
{
    QWriteLocker guard(&naLock());
    // A second registration is ignored, so the count stays right and one removal is enough. The
    // raw pointer is not owned.
    if (!naObservers().contains(observer)) {
        naObservers().append(observer);
        naObserverCount().fetch_add(1);
    }
}

void NetworkAccess::removeObserver(NetworkObserver *observer)
{
    QWriteLocker guard(&naLock());
    if (naObservers().removeAll(observer) > 0)
        naObserverCount().fetch_sub(1);
}

} // namespace platform
