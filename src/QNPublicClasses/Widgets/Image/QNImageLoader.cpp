#include "QNImageLoader.h"

#include "QNUrlPolicy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

// The downloaded bytes on disk. QNetworkDiskCache is not thread-safe; it is only touched from
// worker threads, one at a time, so reading and writing files never stalls the GUI thread.
struct QNImageDiskStore
{
    QMutex mutex;
    std::unique_ptr<QNetworkDiskCache> cache;

    QByteArray read(const QUrl &url)
    {
        QMutexLocker lock(&mutex);
        std::unique_ptr<QIODevice> device(cache->data(url));
        return device ? device->readAll() : QByteArray();
    }

    void write(const QUrl &url, const QByteArray &bytes)
    {
        QMutexLocker lock(&mutex);
        QNetworkCacheMetaData meta;
        meta.setUrl(url);
        meta.setSaveToDisk(true);
        meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
        QIODevice *device = cache->prepare(meta);
        if (!device)
            return;
        if (device->write(bytes) == bytes.size())
            cache->insert(device);
        else
            cache->remove(url);
    }

    void remove(const QUrl &url)
    {
        QMutexLocker lock(&mutex);
        cache->remove(url);
    }

    void clear()
    {
        QMutexLocker lock(&mutex);
        cache->clear();
    }
};

struct QNImageLoader::Job
{
    QUrl url;
    int timeoutMs = 0;
    QList<Waiter> waiters;
    QPointer<QNetworkReply> reply;
    QByteArray body;
    bool tooLarge = false;
};

namespace {

QString imageLoaderKey(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

} // namespace

// Runs on a worker thread. The declared size is checked before any pixel is allocated, so a
// small file that claims huge dimensions is refused without touching memory.
QNImageLoader::Decoded QNImageLoader::decode(const QByteArray &bytes, int allocationLimitMB)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMB);
    // Pictures from phones carry their orientation as a flag; show them upright.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {QImage(), decodeFailedMessage()};
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(allocationLimitMB) * 1024 * 1024)
        return {QImage(), tooLargeMessage()};
    QImage image = reader.read();
    if (image.isNull()) {
        const bool tooLarge = reader.error() == QImageReader::InvalidDataError && size.isValid()
            && qint64(size.width()) * size.height() * 4 > qint64(allocationLimitMB) * 1024 * 1024;
        return {QImage(), tooLarge ? tooLargeMessage() : decodeFailedMessage()};
    }
    return {image, QString()};
}

QNImageLoader *QNImageLoader::shared()
{
    static QPointer<QNImageLoader> instance;
    if (!instance) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
        instance = new QNImageLoader(dir, QCoreApplication::instance());
    }
    return instance;
}

QNImageLoader::QNImageLoader(const QString &cacheDirectory, QObject *parent)
    : QNImageLoader(cacheDirectory, Limits(), parent)
{
}

QNImageLoader::QNImageLoader(const QString &cacheDirectory, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
    , m_pool(std::make_unique<QThreadPool>())
{
    m_memory.setMaxCost(qMax(1, m_limits.memoryCacheKB));
    // Decoding is CPU work; leave one core to the GUI thread.
    m_pool->setMaxThreadCount(qMax(2, QThread::idealThreadCount() - 1));
    if (!cacheDirectory.isEmpty()) {
        m_disk = std::make_shared<QNImageDiskStore>();
        m_disk->cache = std::make_unique<QNetworkDiskCache>();
        QDir().mkpath(cacheDirectory);
        m_disk->cache->setCacheDirectory(cacheDirectory);
        m_disk->cache->setMaximumCacheSize(m_limits.diskCacheBytes);
    }
}

QNImageLoader::~QNImageLoader()
{
    // Workers post their results to this object: none may still run once it is gone.
    m_pool->waitForDone();
    for (const auto &job : std::as_const(m_jobs)) {
        if (job->reply) {
            job->reply->disconnect(this);
            job->reply->abort();
        }
        for (const Waiter &waiter : std::as_const(job->waiters))
            QObject::disconnect(waiter.destroyedConnection);
    }
}

bool QNImageLoader::isAllowedUrl(const QUrl &url)
{
    return QNUrlPolicy::isHttpsOrLoopbackHttp(url);
}

QString QNImageLoader::refusedAddressMessage() { return QStringLiteral("图片地址无效"); }
QString QNImageLoader::downloadFailedMessage() { return QStringLiteral("图片下载失败"); }
QString QNImageLoader::tooLargeMessage() { return QStringLiteral("图片过大"); }
QString QNImageLoader::decodeFailedMessage() { return QStringLiteral("图片格式错误"); }

QNImageLoader::Ticket QNImageLoader::load(const QUrl &url, QObject *context, Completion done)
{
    return enqueue(url, context, std::move(done), m_limits.timeoutMs);
}

QNImageLoader::Ticket QNImageLoader::downloadImage(const QUrl &url, QObject *context, Completion done, int timeoutMs,
                                                   Progress progress)
{
    return enqueue(url, context, std::move(done), timeoutMs > 0 ? timeoutMs : m_limits.timeoutMs,
                   std::move(progress));
}

QNImageLoader::Ticket QNImageLoader::enqueue(const QUrl &url, QObject *context, Completion done, int timeoutMs,
                                             Progress progress)
{
    Waiter waiter;
    waiter.progress = std::move(progress);
    waiter.ticket = m_nextTicket++;
    waiter.context = context;
    waiter.hasContext = context != nullptr;
    waiter.done = std::move(done);
    const Ticket ticket = waiter.ticket;
    if (context) {
        // A context that goes away stops waiting (and so may end a transfer nobody needs).
        waiter.destroyedConnection = connect(context, &QObject::destroyed, this, [this, ticket] { cancel(ticket); });
    }

    if (!isAllowedUrl(url)) {
        m_ticketKeys.insert(ticket, QString());
        deliverLater(std::move(waiter), QImage(), refusedAddressMessage());
        return ticket;
    }
    const QString key = imageLoaderKey(url);
    m_ticketKeys.insert(ticket, key);
    if (const QImage *hit = m_memory.object(key)) {
        deliverLater(std::move(waiter), *hit, QString());
        return ticket;
    }
    if (const auto job = m_jobs.value(key)) {
        job->waiters.append(std::move(waiter));
        return ticket;
    }
    auto job = std::make_shared<Job>();
    job->url = url.adjusted(QUrl::RemoveFragment);
    job->timeoutMs = timeoutMs;
    job->waiters.append(std::move(waiter));
    m_jobs.insert(key, job);
    if (m_disk)
        readFromDisk(key, job);
    else
        startTransfer(key, job);
    return ticket;
}

void QNImageLoader::cancel(Ticket ticket)
{
    const auto keyIt = m_ticketKeys.find(ticket);
    if (keyIt == m_ticketKeys.end())
        return;
    const QString key = keyIt.value();
    m_ticketKeys.erase(keyIt);
    const auto job = m_jobs.value(key);
    if (!job)
        return; // an immediate delivery still queued: it finds the ticket gone
    for (qsizetype i = 0; i < job->waiters.size(); ++i) {
        if (job->waiters.at(i).ticket == ticket) {
            QObject::disconnect(job->waiters.at(i).destroyedConnection);
            job->waiters.removeAt(i);
            break;
        }
    }
    if (!job->waiters.isEmpty())
        return;
    m_jobs.remove(key);
    if (job->reply) {
        QNetworkReply *reply = job->reply;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        transferEnded();
    }
}

QImage QNImageLoader::cachedImage(const QUrl &url) const
{
    const QImage *hit = m_memory.object(imageLoaderKey(url));
    return hit ? *hit : QImage();
}

QImage QNImageLoader::cachedImageInMemoryOrDisk(const QUrl &url) const
{
    const QImage hit = cachedImage(url);
    if (!hit.isNull() || !m_disk || !isAllowedUrl(url))
        return hit;
    const QByteArray bytes = m_disk->read(url);
    if (bytes.isEmpty())
        return {};
    return decode(bytes, m_limits.allocationLimitMB).image;
}

void QNImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

void QNImageLoader::clearDiskCache()
{
    if (!m_disk)
        return;
    // Workers may be reading; clear on a worker too, behind the same lock, and wait for it.
    auto disk = m_disk;
    m_pool->start([disk] { disk->clear(); });
    m_pool->waitForDone();
}

void QNImageLoader::readFromDisk(const QString &key, const std::shared_ptr<Job> &job)
{
    auto disk = m_disk;
    const QUrl url = job->url;
    const int limitMB = m_limits.allocationLimitMB;
    std::weak_ptr<Job> weak = job;
    m_pool->start([this, disk, url, limitMB, key, weak] {
        const QByteArray bytes = disk->read(url);
        if (bytes.isEmpty()) {
            QMetaObject::invokeMethod(this, [this, key, weak] {
                const auto job = weak.lock();
                if (job && m_jobs.value(key) == job)
                    startTransfer(key, job);
            }, Qt::QueuedConnection);
            return;
        }
        Decoded decoded = decode(bytes, limitMB);
        if (decoded.image.isNull())
            disk->remove(url); // a damaged entry: fetch it again
        QMetaObject::invokeMethod(this, [this, key, weak, decoded] {
            const auto job = weak.lock();
            if (!job || m_jobs.value(key) != job)
                return;
            if (decoded.image.isNull())
                startTransfer(key, job);
            else
                finish(key, decoded.image, QString());
        }, Qt::QueuedConnection);
    });
}

void QNImageLoader::startTransfer(const QString &key, const std::shared_ptr<Job> &job)
{
    if (m_activeTransfers >= MaxConcurrentTransfers) {
        m_transferQueue.append(QueuedTransfer{key, job});
        return;
    }
    sendRequest(key, job);
}

void QNImageLoader::transferEnded()
{
    --m_activeTransfers;
    while (m_activeTransfers < MaxConcurrentTransfers && !m_transferQueue.isEmpty()) {
        const QueuedTransfer next = m_transferQueue.takeFirst();
        const auto job = next.job.lock();
        // Skipped when nobody waits for it any more (cancelled meanwhile).
        if (job && m_jobs.value(next.key) == job && !job->reply)
            sendRequest(next.key, job);
    }
}

void QNImageLoader::sendRequest(const QString &key, const std::shared_ptr<Job> &job)
{
    ++m_activeTransfers;
    QNetworkRequest request(job->url);
    request.setTransferTimeout(job->timeoutMs);
    // Each redirect is checked against the same address rules as the first request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    ++m_networkRequests;
    job->reply = reply;
    const qint64 cap = m_limits.maxDownloadBytes;
    std::weak_ptr<Job> weak = job;

    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &target) {
        if (isAllowedUrl(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    // Oversized bodies are refused from their declared length, before they arrive...
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, weak, cap] {
        const auto job = weak.lock();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (job && length.isValid() && length.toLongLong() > cap) {
            job->tooLarge = true;
            reply->abort();
        }
    });
    // ...and, without one, as soon as they grow past the cap.
    connect(reply, &QNetworkReply::readyRead, this, [reply, weak, cap] {
        const auto job = weak.lock();
        if (!job || job->tooLarge)
            return;
        job->body += reply->readAll();
        if (job->body.size() > cap) {
            job->tooLarge = true;
            job->body.clear();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [weak](qint64 received, qint64 expected) {
        const auto job = weak.lock();
        if (!job || job->tooLarge)
            return;
        // A copy: a progress callback may cancel its own or another ticket.
        const QList<Waiter> waiters = job->waiters;
        for (const Waiter &waiter : waiters) {
            if (waiter.progress)
                waiter.progress(received, expected);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, key, reply, weak] {
        reply->deleteLater();
        transferEnded();
        const auto job = weak.lock();
        if (!job || m_jobs.value(key) != job)
            return;
        job->reply = nullptr;
        if (job->tooLarge) {
            finish(key, QImage(), tooLargeMessage());
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            finish(key, QImage(), downloadFailedMessage());
            return;
        }
        job->body += reply->readAll();
        decodeAndStore(key, job);
    });
}

void QNImageLoader::decodeAndStore(const QString &key, const std::shared_ptr<Job> &job)
{
    auto disk = m_disk;
    const QUrl url = job->url;
    const int limitMB = m_limits.allocationLimitMB;
    QByteArray bytes = std::exchange(job->body, QByteArray());
    std::weak_ptr<Job> weak = job;
    m_pool->start([this, disk, url, limitMB, key, weak, bytes] {
        const Decoded decoded = decode(bytes, limitMB);
        // Only pictures that decode are kept; a broken answer is asked for again next time.
        if (!decoded.image.isNull() && disk)
            disk->write(url, bytes);
        QMetaObject::invokeMethod(this, [this, key, weak, decoded] {
            const auto job = weak.lock();
            if (job && m_jobs.value(key) == job)
                finish(key, decoded.image, decoded.error);
        }, Qt::QueuedConnection);
    });
}

void QNImageLoader::finish(const QString &key, const QImage &image, const QString &error)
{
    const auto job = m_jobs.take(key);
    if (!job)
        return;
    if (!image.isNull())
        m_memory.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    for (Waiter &waiter : job->waiters)
        deliverLater(std::move(waiter), image, error);
}

void QNImageLoader::deliver(Waiter &waiter, const QImage &image, const QString &error)
{
    QObject::disconnect(waiter.destroyedConnection);
    if (!m_ticketKeys.remove(waiter.ticket))
        return; // cancelled
    if (waiter.hasContext && !waiter.context)
        return;
    if (waiter.done)
        waiter.done(image, error);
}

void QNImageLoader::deliverLater(Waiter waiter, const QImage &image, const QString &error)
{
    // Never inside load(): callers may not be ready for their completion yet.
    m_outbox.append(Delivery{std::move(waiter), image, error});
    if (m_drainScheduled)
        return;
    m_drainScheduled = true;
    QMetaObject::invokeMethod(this, &QNImageLoader::drainOutbox, Qt::QueuedConnection);
}

void QNImageLoader::drainOutbox()
{
    m_drainScheduled = false;
    // Taken out first: a completion may load again (even the same address) and so add to the
    // outbox; those wait for a later turn.
    const qsizetype count = std::min<qsizetype>(DeliveriesPerTurn, m_outbox.size());
    QList<Delivery> batch(std::make_move_iterator(m_outbox.begin()), std::make_move_iterator(m_outbox.begin() + count));
    m_outbox.erase(m_outbox.begin(), m_outbox.begin() + count);
    if (!m_outbox.isEmpty()) {
        m_drainScheduled = true;
        // A zero timer, not a posted call: timers and input get their turn in between.
        QTimer::singleShot(0, this, &QNImageLoader::drainOutbox);
    }
    for (Delivery &delivery : batch)
        deliver(delivery.waiter, delivery.image, delivery.error);
}
