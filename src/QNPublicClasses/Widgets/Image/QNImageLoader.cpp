#include "QNImageLoader.h"
#include "NetworkAccess.h"

#include "QNStorageFailure.h"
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

#include <algorithm>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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
        bool stored = false;
        if (device && device->write(bytes) == bytes.size()) {
            cache->insert(device);
            // insert() moves the file into place and says nothing when that fails.
            stored = cache->metaData(url).isValid();
        } else if (device) {
            cache->remove(url);
        }
        // A picture larger than the whole cache is dropped by the cache itself: not a failure.
        if (!stored && bytes.size() < cache->maximumCacheSize())
            QNStorageFailure::report(QNStorageFailure::kCache, cache->cacheDirectory());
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

struct QNImageLoader::Prepared
{
    QImage image; // as decoded
    QList<std::pair<Drawn, QImage>> drawn; // at the sizes the waiters asked for when it was decoded
};

struct QNImageLoader::Job
{
    QUrl url;
    int timeoutMs = 0;
    QList<Waiter> waiters;
    // The number of its transfer while one runs, else 0.
    quint64 transfer = 0;
    QByteArray body;

    // The distinct drawn sizes the waiters ask for, for the worker that decodes.
    QList<Drawn> drawnSizes() const
    {
        QList<Drawn> sizes;
        for (const Waiter &waiter : waiters) {
            if (waiter.drawn.isValid() && !sizes.contains(waiter.drawn))
                sizes.append(waiter.drawn);
        }
        return sizes;
    }
};

struct QNImageLoader::TransferOutcome
{
    // A 2xx answer arrived whole, within the byte cap: its body.
    bool ok = false;
    bool tooLarge = false;
    QByteArray body;
};

// The transfers, on their own thread: making a request (its proxy query, the reply's set-up)
// costs a good part of a millisecond, which a list taking in a page of pictures spent on the
// GUI thread. Told what to start and what to abort by queued calls; hands progress and outcomes
// back to the loader by queued calls. The loader ends the thread before it goes, so nothing is
// handed to it afterwards; the network manager and its replies go with this object, on its
// thread.
class QNImageLoader::Transfers : public QObject
{
public:
    explicit Transfers(QNImageLoader *loader)
        : m_loader(loader)
    {
    }

    // On the transfers' thread.
    void start(quint64 transfer, const QUrl &url, int timeoutMs, qint64 cap)
    {
        if (!m_network)
            m_network = platform::NetworkAccess::make(this);
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        // Each redirect is checked against the same address rules as the first request.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        auto state = std::make_shared<Arriving>();
        m_replies.insert(transfer, reply);

        connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &target) {
            if (isAllowedUrl(target))
                Q_EMIT reply->redirectAllowed();
            else
                reply->abort();
        });
        // Oversized bodies are refused from their declared length, before they arrive...
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply, state, cap] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (!state->tooLarge && length.isValid() && length.toLongLong() > cap) {
                state->tooLarge = true;
                reply->abort();
            }
        });
        // ...and, without one, as soon as they grow past the cap.
        connect(reply, &QNetworkReply::readyRead, this, [reply, state, cap] {
            if (state->tooLarge)
                return;
            state->body += reply->readAll();
            if (state->body.size() > cap) {
                state->tooLarge = true;
                state->body.clear();
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::downloadProgress, this, [this, transfer, state](qint64 received, qint64 expected) {
            if (state->tooLarge)
                return;
            QNImageLoader *loader = m_loader;
            QMetaObject::invokeMethod(loader, [loader, transfer, received, expected] {
                loader->transferProgress(transfer, received, expected);
            }, Qt::QueuedConnection);
        });
        connect(reply, &QNetworkReply::finished, this, [this, transfer, reply, state] {
            reply->deleteLater();
            if (m_replies.take(transfer) != reply)
                return; // aborted for the loader: it counted the end then
            TransferOutcome outcome;
            outcome.tooLarge = state->tooLarge;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!state->tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
                outcome.ok = true;
                outcome.body = std::move(state->body) + reply->readAll();
            }
            QNImageLoader *loader = m_loader;
            QMetaObject::invokeMethod(loader, [loader, transfer, outcome = std::move(outcome)] {
                loader->transferDone(transfer, outcome);
            }, Qt::QueuedConnection);
        });
    }

    // On the transfers' thread: a transfer nobody waits for any more.
    void abort(quint64 transfer)
    {
        if (QNetworkReply *reply = m_replies.take(transfer))
            reply->abort();
    }

private:
    // What a transfer has taken in so far.
    struct Arriving
    {
        QByteArray body;
        bool tooLarge = false;
    };

    QNImageLoader *const m_loader;
    QNetworkAccessManager *m_network = nullptr;
    QHash<quint64, QNetworkReply *> m_replies;
};

namespace {

struct ImageLoaderDecoded
{
    QImage image;
    QString error;
};

// The raster painter's own formats, so that showing the picture converts nothing on the GUI
// thread: premultiplied alpha when the picture has transparency, else 32-bit RGB.
QImage imageLoaderPaintReady(QImage image)
{
    if (image.isNull())
        return image;
    const QImage::Format target = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != target)
        image.convertTo(target);
    return image;
}

// Runs on a worker thread. The declared size is checked before any pixel is allocated, so a
// small file that claims huge dimensions is refused without touching memory.
ImageLoaderDecoded imageLoaderDecode(const QByteArray &bytes, int allocationLimitMB)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMB);
    // Pictures from phones carry their orientation as a flag; show them upright.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {QImage(), QNImageLoader::decodeFailedMessage()};
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(allocationLimitMB) * 1024 * 1024)
        return {QImage(), QNImageLoader::tooLargeMessage()};
    QImage image = reader.read();
    if (image.isNull()) {
        const bool tooLarge = reader.error() == QImageReader::InvalidDataError && size.isValid()
            && qint64(size.width()) * size.height() * 4 > qint64(allocationLimitMB) * 1024 * 1024;
        return {QImage(), tooLarge ? QNImageLoader::tooLargeMessage() : QNImageLoader::decodeFailedMessage()};
    }
    return {imageLoaderPaintReady(std::move(image)), QString()};
}

// The picture as drawn: scaled smoothly to the drawn size and carrying its device-pixel ratio.
// Runs on a worker thread.
QImage imageLoaderAsDrawn(const QImage &image, const QNImageLoader::Drawn &drawn)
{
    if (image.isNull() || !drawn.isValid())
        return image;
    QImage scaled = image.size() == drawn.pixels && drawn.mode == Qt::IgnoreAspectRatio
        ? image
        : image.scaled(drawn.pixels, drawn.mode, Qt::SmoothTransformation);
    scaled = imageLoaderPaintReady(std::move(scaled));
    scaled.setDevicePixelRatio(drawn.devicePixelRatio > 0 ? drawn.devicePixelRatio : 1);
    return scaled;
}

QString imageLoaderDrawnKey(const QString &key, const QNImageLoader::Drawn &drawn)
{
    return key + QStringLiteral("#drawn=%1x%2/%3/%4")
                     .arg(drawn.pixels.width())
                     .arg(drawn.pixels.height())
                     .arg(int(drawn.mode))
                     .arg(drawn.devicePixelRatio);
}

// Decoding and scaling run behind the GUI thread: a worker sharing a core with it would
// otherwise take whole time slices while a list's pictures arrive and hold up the next frame.
// On Linux the thread's own nice value is lowered once (a pool thread only ever runs loader
// work); elsewhere the pool runs as it is.
void imageLoaderBehindGui()
{
#ifdef Q_OS_LINUX
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

QString imageLoaderKey(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

} // namespace

QNImageLoader::Prepared QNImageLoader::prepare(const QImage &image, const QList<Drawn> &sizes)
{
    Prepared prepared;
    prepared.image = image;
    if (image.isNull())
        return prepared;
    for (const Drawn &drawn : sizes)
        prepared.drawn.append({drawn, imageLoaderAsDrawn(image, drawn)});
    return prepared;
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
    , m_pool(std::make_unique<QThreadPool>())
{
    m_memory.setMaxCost(qMax(1, m_limits.memoryCacheKB));
    // Decoding and scaling are CPU work; leave one core to the GUI thread (on two cores, one
    // worker: a second would take the GUI thread's core while a list's pictures arrive).
    m_pool->setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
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
    // Workers and the transfers' thread post their results to this object: none may still run
    // once it is gone. The transfers' side goes with its thread, aborting what still runs.
    m_pool->waitForDone();
    if (m_transferThread) {
        m_transferThread->quit();
        m_transferThread->wait();
    }
    for (const auto &job : std::as_const(m_jobs)) {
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

QNImageLoader::Ticket QNImageLoader::load(const QUrl &url, QObject *context, Completion done, const Drawn &drawn)
{
    return enqueue(url, context, std::move(done), m_limits.timeoutMs, nullptr, drawn);
}

QNImageLoader::Ticket QNImageLoader::downloadImage(const QUrl &url, QObject *context, Completion done, int timeoutMs,
                                                   Progress progress)
{
    return enqueue(url, context, std::move(done), timeoutMs > 0 ? timeoutMs : m_limits.timeoutMs,
                   std::move(progress));
}

QNImageLoader::Ticket QNImageLoader::enqueue(const QUrl &url, QObject *context, Completion done, int timeoutMs,
                                             Progress progress, const Drawn &drawn)
{
    Waiter waiter;
    waiter.progress = std::move(progress);
    waiter.drawn = drawn.isValid() ? drawn : Drawn();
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
    if (waiter.drawn.isValid()) {
        if (const QImage *hit = m_memory.object(imageLoaderDrawnKey(key, waiter.drawn))) {
            deliverLater(std::move(waiter), *hit, QString());
            return ticket;
        }
    }
    if (const QImage *hit = m_memory.object(key)) {
        if (waiter.drawn.isValid())
            prepareAndDeliver(std::move(waiter), key, *hit);
        else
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
    if (const quint64 transfer = std::exchange(job->transfer, 0)) {
        m_running.remove(transfer);
        Transfers *transfers = m_transfers;
        QMetaObject::invokeMethod(transfers, [transfers, transfer] { transfers->abort(transfer); }, Qt::QueuedConnection);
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
    return imageLoaderDecode(bytes, m_limits.allocationLimitMB).image;
}

void QNImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

qint64 QNImageLoader::memoryCacheCostBytes() const
{
    // The memory cache counts its cost in KB.
    return qint64(m_memory.totalCost()) * 1024;
}

qint64 QNImageLoader::diskCacheCostBytes() const
{
    if (!m_disk)
        return 0;
    QMutexLocker lock(&m_disk->mutex);
    return m_disk->cache ? m_disk->cache->cacheSize() : 0;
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
    const QList<Drawn> sizes = job->drawnSizes();
    std::weak_ptr<Job> weak = job;
    m_pool->start([this, disk, url, limitMB, key, weak, sizes] {
        imageLoaderBehindGui();
        const QByteArray bytes = disk->read(url);
        if (bytes.isEmpty()) {
            QMetaObject::invokeMethod(this, [this, key, weak] {
                const auto job = weak.lock();
                if (job && m_jobs.value(key) == job)
                    startTransfer(key, job);
            }, Qt::QueuedConnection);
            return;
        }
        ImageLoaderDecoded decoded = imageLoaderDecode(bytes, limitMB);
        if (decoded.image.isNull())
            disk->remove(url); // a damaged entry: fetch it again
        const Prepared prepared = prepare(decoded.image, sizes);
        QMetaObject::invokeMethod(this, [this, key, weak, prepared] {
            const auto job = weak.lock();
            if (!job || m_jobs.value(key) != job)
                return;
            if (prepared.image.isNull())
                startTransfer(key, job);
            else
                finish(key, prepared, QString());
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
        if (job && m_jobs.value(next.key) == job && !job->transfer)
            sendRequest(next.key, job);
    }
}

void QNImageLoader::sendRequest(const QString &key, const std::shared_ptr<Job> &job)
{
    ++m_activeTransfers;
    ++m_networkRequests;
    if (!m_transferThread) {
        m_transferThread = std::make_unique<QThread>();
        m_transferThread->setObjectName(QStringLiteral("QNImageTransfers"));
        m_transfers = new Transfers(this);
        m_transfers->moveToThread(m_transferThread.get());
        connect(m_transferThread.get(), &QThread::finished, m_transfers, &QObject::deleteLater);
        m_transferThread->start();
    }
    const quint64 transfer = m_nextTransfer++;
    job->transfer = transfer;
    m_running.insert(transfer, Running{key, job});
    Transfers *transfers = m_transfers;
    QMetaObject::invokeMethod(
        transfers,
        [transfers, transfer, url = job->url, timeoutMs = job->timeoutMs, cap = m_limits.maxDownloadBytes] {
            transfers->start(transfer, url, timeoutMs, cap);
        },
        Qt::QueuedConnection);
}

void QNImageLoader::transferProgress(quint64 transfer, qint64 received, qint64 expected)
{
    const auto running = m_running.constFind(transfer);
    if (running == m_running.constEnd())
        return;
    const auto job = running->job.lock();
    if (!job)
        return;
    // A copy: a progress callback may cancel its own or another ticket.
    const QList<Waiter> waiters = job->waiters;
    for (const Waiter &waiter : waiters) {
        if (waiter.progress)
            waiter.progress(received, expected);
    }
}

void QNImageLoader::transferDone(quint64 transfer, const TransferOutcome &outcome)
{
    const auto running = m_running.find(transfer);
    if (running == m_running.end())
        return; // cancelled: its end was counted then
    const Running ended = running.value();
    m_running.erase(running);
    transferEnded();
    const auto job = ended.job.lock();
    if (!job || m_jobs.value(ended.key) != job)
        return;
    job->transfer = 0;
    if (outcome.tooLarge) {
        finish(ended.key, QImage(), tooLargeMessage());
        return;
    }
    if (!outcome.ok) {
        finish(ended.key, QImage(), downloadFailedMessage());
        return;
    }
    job->body = outcome.body;
    decodeAndStore(ended.key, job);
}

void QNImageLoader::decodeAndStore(const QString &key, const std::shared_ptr<Job> &job)
{
    auto disk = m_disk;
    const QUrl url = job->url;
    const int limitMB = m_limits.allocationLimitMB;
    QByteArray bytes = std::exchange(job->body, QByteArray());
    const QList<Drawn> sizes = job->drawnSizes();
    std::weak_ptr<Job> weak = job;
    m_pool->start([this, disk, url, limitMB, key, weak, bytes, sizes] {
        imageLoaderBehindGui();
        const ImageLoaderDecoded decoded = imageLoaderDecode(bytes, limitMB);
        // Only pictures that decode are kept; a broken answer is asked for again next time.
        if (!decoded.image.isNull() && disk)
            disk->write(url, bytes);
        const Prepared prepared = prepare(decoded.image, sizes);
        QMetaObject::invokeMethod(this, [this, key, weak, prepared, error = decoded.error] {
            const auto job = weak.lock();
            if (job && m_jobs.value(key) == job)
                finish(key, prepared, error);
        }, Qt::QueuedConnection);
    });
}

void QNImageLoader::finish(const QString &key, const QImage &image, const QString &error)
{
    Prepared prepared;
    prepared.image = image;
    finish(key, prepared, error);
}

void QNImageLoader::finish(const QString &key, const Prepared &prepared, const QString &error)
{
    const auto job = m_jobs.take(key);
    if (!job)
        return;
    const QImage &image = prepared.image;
    if (!image.isNull()) {
        m_memory.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        for (const auto &[drawn, picture] : prepared.drawn)
            m_memory.insert(imageLoaderDrawnKey(key, drawn), new QImage(picture),
                            qMax<qsizetype>(1, picture.sizeInBytes() / 1024));
    }
    for (Waiter &waiter : job->waiters) {
        if (image.isNull() || !waiter.drawn.isValid()) {
            deliverLater(std::move(waiter), image, error);
            continue;
        }
        const auto ready = std::find_if(prepared.drawn.cbegin(), prepared.drawn.cend(),
                                        [&waiter](const auto &pair) { return pair.first == waiter.drawn; });
        if (ready != prepared.drawn.cend())
            deliverLater(std::move(waiter), ready->second, error);
        else
            prepareAndDeliver(std::move(waiter), key, image); // joined after the decode started
    }
}

void QNImageLoader::prepareAndDeliver(Waiter waiter, const QString &key, const QImage &image)
{
    // The waiter stays on this thread; the worker only scales.
    auto held = std::make_shared<Waiter>(std::move(waiter));
    const Drawn drawn = held->drawn;
    m_pool->start([this, held, key, image, drawn] {
        imageLoaderBehindGui();
        const QImage picture = imageLoaderAsDrawn(image, drawn);
        QMetaObject::invokeMethod(this, [this, held, key, picture, drawn] {
            m_memory.insert(imageLoaderDrawnKey(key, drawn), new QImage(picture),
                            qMax<qsizetype>(1, picture.sizeInBytes() / 1024));
            deliverLater(std::move(*held), picture, QString());
        }, Qt::QueuedConnection);
    });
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

QNImageLoader::Decoded QNImageLoader::decode(const QByteArray &bytes, int allocationLimitMB)
{
    ImageLoaderDecoded decoded = imageLoaderDecode(bytes, allocationLimitMB);
    return {std::move(decoded.image), std::move(decoded.error)};
}

#include "moc_QNImageLoader.cpp"
