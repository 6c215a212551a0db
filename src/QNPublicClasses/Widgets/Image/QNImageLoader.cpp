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
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// The downloaded bytes on disk. QNetworkDiskCache is not thread-safe; it is only touched from
// worker threads, one at a time, so reading and writing files never stalls the GUI thread.
struct QNImageDiskStore
{
    QMutex mutex;
    // own write: Qt's disk cache writes its entries; write() reads each one back and drops it when cut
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
            // insert() writes and moves the file into place and says nothing when that fails
            // (a full disk leaves a cut entry): what is kept is what reads back whole.
            std::unique_ptr<QIODevice> back(cache->data(url));
            stored = back && back->readAll() == bytes;
            if (!stored)
                cache->remove(url);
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
    // At the sizes the waiters asked for when the work was handed over: the sizes are set on the
    // GUI thread, the pictures filled in on a worker (a vector, so that filling them in never
    // reallocates what the GUI thread will free).
    std::vector<std::pair<Drawn, QImage>> drawn;
};

struct QNImageLoader::Job
{
    QUrl url;
    int timeoutMs = 0;
    QList<Waiter> waiters;
    Task *task = nullptr; // the disk read or transfer under way for it, if any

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

// Why the hand-over looks like this: the loader's threads run behind the GUI thread, so on a busy
// machine one of them may be kept off the processor for tens of milliseconds. Any lock the GUI
// thread shares with such a thread holds the GUI thread as long whenever that thread is
// preempted while holding it: the GUI thread's posted-event queue (taken by every queued call or
// signal from another thread), the pool's queue, and malloc's arena locks (freeing a block takes
// the lock of the arena of the thread that allocated it, so a block allocated on one side and
// freed on the other ties the two together). So while pictures load the two sides share no lock:
// - a task is allocated and freed on the GUI thread only, and the loader's threads write their
//   results into it in place (a picture they decode stays alive in the caches, and what they
//   allocate for their own work they free themselves);
// - it goes to the loader's thread through a lock-free list, exactly once, and its news comes
//   back through another (see Exchange); a bell (an eventfd on Linux) wakes the other side;
// - the GUI thread gives a task up by a flag, and frees it only once it has been told Final,
//   after which no loader thread touches it.
struct QNImageLoader::Task
{
    // News to the GUI thread, gathered until it looks; Final comes last, once.
    enum News : unsigned { Progress = 1, Ended = 2, Final = 4 };

    // Set on the GUI thread before the hand-over, read-only afterwards.
    TaskKind kind = TaskKind::Disk;
    QUrl url; // the disk cache's key
    // The transfer builds its own request from these bytes, so that nothing it keeps shares
    // memory with the GUI thread's address.
    QByteArray encodedUrl;
    int timeoutMs = 0;
    qint64 maxBytes = 0;
    int allocationLimitMB = 0;
    QImage source; // Scale: the kept picture

    // The GUI thread's only.
    QString key;
    bool holdsSlot = false; // counted among the running transfers
    std::optional<Waiter> waiter; // Scale: who gets the picture

    // Between the threads.
    std::atomic<bool> abandoned{false}; // nobody waits any more: skip or end the work
    std::atomic<bool> wantsProgress{false};
    std::atomic<qint64> received{0};
    std::atomic<qint64> expected{0};
    std::atomic<unsigned> news{0};
    Task *nextInInbox = nullptr;
    Task *nextInNews = nullptr;

    // Written by the loader's threads before Final.
    Prepared prepared;
    QString error; // one of the loader's messages (static text, nothing allocated)
    bool missed = false; // Disk: nothing usable on disk

    // The loader's thread's, while the transfer runs.
    QNetworkReply *reply = nullptr;
    QByteArray body;
    bool tooLarge = false;
};

namespace {

// A stack many threads push to and one thread empties whole: a compare-and-swap to push, an
// exchange to take everything, so neither side can be held up by the other.
template<class T>
bool imageLoaderPush(std::atomic<T *> &head, T *item, T *T::*link)
{
    T *old = head.load(std::memory_order_relaxed);
    do {
        item->*link = old;
    } while (!head.compare_exchange_weak(old, item, std::memory_order_acq_rel, std::memory_order_relaxed));
    return old == nullptr; // the taker must be woken
}

// Everything pushed so far, oldest first.
template<class T>
T *imageLoaderTakeAll(std::atomic<T *> &head, T *T::*link)
{
    T *items = head.exchange(nullptr, std::memory_order_acq_rel);
    T *ordered = nullptr;
    while (items) {
        T *next = items->*link;
        items->*link = ordered;
        ordered = items;
        items = next;
    }
    return ordered;
}

// Wakes one thread's event loop from any thread. On Linux an eventfd watched by a socket
// notifier: ringing is one write to the kernel, with no lock in user space that the woken
// thread could wait on. Elsewhere a queued call (which does take the woken thread's event-queue
// lock).
class ImageLoaderBell
{
public:
    // `context` lives on the thread to wake; `rung` runs there.
    ImageLoaderBell(QObject *context, std::function<void()> rung)
        : m_context(context)
        , m_rung(std::move(rung))
    {
#ifdef Q_OS_LINUX
        m_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
#endif
    }
    ~ImageLoaderBell()
    {
        delete m_notifier; // unless it went with its context already
#ifdef Q_OS_LINUX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    ImageLoaderBell(const ImageLoaderBell &) = delete;
    ImageLoaderBell &operator=(const ImageLoaderBell &) = delete;

    // On the context's thread, once, before its event loop runs; rings before it are kept.
    void listen()
    {
        if (m_fd < 0)
            return;
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, m_context);
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_context, [this] {
            // Cleared before the lists are looked at: a ring after this wakes the thread again.
#ifdef Q_OS_LINUX
            quint64 count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_fd, &count, sizeof count);
#endif
            m_rung();
        });
    }

    void ring()
    {
#ifdef Q_OS_LINUX
        if (m_fd >= 0) {
            const quint64 one = 1;
            // own write: a count added to the wake-up event descriptor, not a file
            [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
            return;
        }
#endif
        QMetaObject::invokeMethod(m_context, m_rung, Qt::QueuedConnection);
    }

private:
    QObject *m_context;
    std::function<void()> m_rung;
    QPointer<QSocketNotifier> m_notifier;
    int m_fd = -1;
};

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

// Transfers, decoding and scaling run behind the GUI thread: a loader thread sharing a core with
// it would otherwise take whole time slices while a list's pictures arrive and hold up the next
// frame. On Linux the thread's own nice value is lowered once (the loader's thread and the pool's
// only ever run loader work); elsewhere they run as they are.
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

// The lists and bells between the GUI thread and the loader's threads, and what the workers use.
struct QNImageLoader::Exchange
{
    Exchange(QNImageLoader *loader, QThreadPool *workers, QNImageDiskStore *diskStore)
        : pool(workers)
        , disk(diskStore)
        , guiBell(loader, [loader] { loader->takeNews(); })
    {
    }

    QThreadPool *pool;
    QNImageDiskStore *disk; // null: no disk cache
    std::atomic<Task *> inbox{nullptr}; // to the loader's thread
    std::atomic<Task *> news{nullptr}; // to the GUI thread
    ImageLoaderBell guiBell;
    std::unique_ptr<ImageLoaderBell> backEndBell; // made with the loader's thread

    // Any loader thread. After telling Final the caller must not touch the task again.
    void tell(Task *task, unsigned what)
    {
        // Pushed only by the news that finds none waiting: a task is never twice in the list.
        if (task->news.fetch_or(what, std::memory_order_acq_rel) == 0 && imageLoaderPush(news, task, &Task::nextInNews))
            guiBell.ring();
    }
};

// Runs on the loader's own thread: starts the workers' jobs for the tasks it is handed and runs
// the transfers. Its network manager lives there, so the replies' signals, the HTTP thread's
// messages and the bodies' bytes never reach the GUI thread. Created by the loader, deleted on
// its own thread.
class QNImageLoader::BackEnd : public QObject
{
public:
    explicit BackEnd(Exchange *exchange)
        : m_exchange(exchange)
    {
    }

    ~BackEnd() override
    {
        for (Task *task : std::as_const(m_transfers)) {
            task->reply->disconnect(this);
            task->reply->abort();
        }
    }

    // On the loader's thread, as it starts. The HTTP thread and the workers it starts inherit
    // its lowered priority.
    void begin()
    {
        imageLoaderBehindGui();
        m_network = platform::NetworkAccess::make(this);
        m_exchange->backEndBell->listen();
    }

    void takeInbox()
    {
        Task *task = imageLoaderTakeAll(m_exchange->inbox, &Task::nextInInbox);
        while (task) {
            Task *next = task->nextInInbox; // read first: the task may be final (and freed) after start()
            start(task);
            task = next;
        }
        endAbandonedTransfers();
    }

private:
    void start(Task *task)
    {
        if (task->abandoned.load(std::memory_order_acquire)) {
            m_exchange->tell(task, Task::Final);
            return;
        }
        switch (task->kind) {
        case TaskKind::Disk:
            onWorker(&readFromDisk, task);
            return;
        case TaskKind::Scale:
            onWorker(&scale, task);
            return;
        case TaskKind::Fetch:
            sendRequest(task);
            return;
        }
    }

    void sendRequest(Task *task)
    {
        QNetworkRequest request(QUrl::fromEncoded(task->encodedUrl));
        request.setTransferTimeout(task->timeoutMs);
        // Each redirect is checked against the same address rules as the first request.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        task->reply = reply;
        m_transfers.append(task);
        const qint64 cap = task->maxBytes;

        connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &target) {
            if (isAllowedUrl(target))
                Q_EMIT reply->redirectAllowed();
            else
                reply->abort();
        });
        // Oversized bodies are refused from their declared length, before they arrive...
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply, task, cap] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > cap) {
                task->tooLarge = true;
                reply->abort(); // finishes the task: nothing may touch it after this
            }
        });
        // ...and, without one, as soon as they grow past the cap.
        connect(reply, &QNetworkReply::readyRead, this, [reply, task, cap] {
            if (task->tooLarge)
                return;
            task->body += reply->readAll();
            if (task->body.size() > cap) {
                task->tooLarge = true;
                task->body.clear();
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::downloadProgress, this, [this, task](qint64 received, qint64 expected) {
            if (task->tooLarge || !task->wantsProgress.load(std::memory_order_relaxed))
                return;
            task->expected.store(expected, std::memory_order_relaxed);
            task->received.store(received, std::memory_order_relaxed);
            m_exchange->tell(task, Task::Progress);
        });
        connect(reply, &QNetworkReply::finished, this, [this, task] { transferFinished(task); });
    }

    void transferFinished(Task *task)
    {
        QNetworkReply *reply = std::exchange(task->reply, nullptr);
        m_transfers.removeOne(task);
        reply->deleteLater();
        if (task->abandoned.load(std::memory_order_acquire)) {
            // Given up before the back end ended it: neither decoded nor stored, as if aborted.
            task->body.clear();
            m_exchange->tell(task, Task::Ended | Task::Final);
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!task->tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            task->body += reply->readAll();
            // Told before the worker has the task: once it has, the task may be final any moment.
            m_exchange->tell(task, Task::Ended);
            onWorker(&decodeAndStore, task);
            return;
        }
        task->error = task->tooLarge ? tooLargeMessage() : downloadFailedMessage();
        task->body.clear();
        m_exchange->tell(task, Task::Ended | Task::Final);
    }

    void endAbandonedTransfers()
    {
        for (qsizetype i = m_transfers.size() - 1; i >= 0; --i) {
            Task *task = m_transfers.at(i);
            if (!task->abandoned.load(std::memory_order_acquire))
                continue;
            m_transfers.removeAt(i);
            QNetworkReply *reply = std::exchange(task->reply, nullptr);
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            task->body.clear();
            m_exchange->tell(task, Task::Final);
        }
    }

    void onWorker(void (*job)(Exchange *, Task *), Task *task)
    {
        m_exchange->pool->start([exchange = m_exchange, job, task] {
            imageLoaderBehindGui();
            job(exchange, task); // the task may be freed from here on
            // A worker with a backlog would run through it for the whole time slice it is given,
            // holding a core the GUI thread may be waiting for; it makes way after each picture
            // instead (and goes straight on when nothing else wants the core).
            QThread::yieldCurrentThread();
        });
    }

    // Worker threads.
    static void readFromDisk(Exchange *exchange, Task *task)
    {
        const QByteArray bytes = exchange->disk->read(task->url);
        if (bytes.isEmpty()) {
            task->missed = true;
            exchange->tell(task, Task::Final);
            return;
        }
        const ImageLoaderDecoded decoded = imageLoaderDecode(bytes, task->allocationLimitMB);
        if (decoded.image.isNull()) {
            exchange->disk->remove(task->url); // a damaged entry: fetch it again
            task->missed = true;
        } else {
            prepare(task, decoded.image);
        }
        exchange->tell(task, Task::Final);
    }

    static void scale(Exchange *exchange, Task *task)
    {
        auto &[drawn, picture] = task->prepared.drawn.front();
        picture = imageLoaderAsDrawn(task->source, drawn);
        exchange->tell(task, Task::Final);
    }

    static void decodeAndStore(Exchange *exchange, Task *task)
    {
        // Freed here, off the GUI thread: the loader's threads allocated it.
        const QByteArray bytes = std::exchange(task->body, QByteArray());
        const ImageLoaderDecoded decoded = imageLoaderDecode(bytes, task->allocationLimitMB);
        // Only pictures that decode are kept; a broken answer is asked for again next time.
        if (!decoded.image.isNull() && exchange->disk)
            exchange->disk->write(task->url, bytes);
        task->error = decoded.error;
        prepare(task, decoded.image);
        exchange->tell(task, Task::Final);
    }

    // The picture as decoded and at each drawn size; nothing when nobody waits any more (freed
    // here rather than on the GUI thread).
    static void prepare(Task *task, const QImage &image)
    {
        if (image.isNull() || task->abandoned.load(std::memory_order_acquire))
            return;
        task->prepared.image = image;
        for (auto &[drawn, picture] : task->prepared.drawn)
            picture = imageLoaderAsDrawn(image, drawn);
    }

    Exchange *m_exchange;
    QNetworkAccessManager *m_network = nullptr;
    QList<Task *> m_transfers; // running
};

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
        // own write: the entries are read back after each write (QNImageDiskStore::write)
        m_disk->cache = std::make_unique<QNetworkDiskCache>();
        QDir().mkpath(cacheDirectory);
        m_disk->cache->setCacheDirectory(cacheDirectory);
        m_disk->cache->setMaximumCacheSize(m_limits.diskCacheBytes);
    }
    m_exchange = std::make_unique<Exchange>(this, m_pool.get(), m_disk.get());
    m_exchange->guiBell.listen();
}

QNImageLoader::~QNImageLoader()
{
    for (Task *task : std::as_const(m_tasks))
        task->abandoned.store(true, std::memory_order_release);
    if (m_backEndThread) {
        // The back end goes with its thread's end, on that thread (see handOver), ending its
        // transfers; then nothing starts new work, and the workers already started finish.
        // Not a queued call: while the application itself is being destroyed those are dropped.
        m_backEndThread->quit();
        m_backEndThread->wait();
    }
    m_pool->waitForDone();
    qDeleteAll(m_tasks);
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
        if (waiter.progress && job->task)
            job->task->wantsProgress.store(true, std::memory_order_relaxed);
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
    if (Task *task = std::exchange(job->task, nullptr)) {
        abandon(task);
        if (std::exchange(task->holdsSlot, false))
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

QByteArray QNImageLoader::cachedBytes(const QUrl &url) const
{
    if (!m_disk || !isAllowedUrl(url))
        return {};
    return m_disk->read(url);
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
    // Workers may be reading or writing: let those started finish, then clear behind the same
    // lock.
    m_pool->waitForDone();
    m_disk->clear();
}

QNImageLoader::Task *QNImageLoader::newTask(TaskKind kind, const QString &key, const QUrl &url)
{
    auto *task = new Task;
    task->kind = kind;
    task->key = key;
    task->url = url;
    task->allocationLimitMB = m_limits.allocationLimitMB;
    m_tasks.insert(task);
    return task;
}

void QNImageLoader::handOver(Task *task)
{
    if (!m_backEndThread) {
        m_backEndThread = std::make_unique<QThread>();
        m_backEndThread->setObjectName(QStringLiteral("QNImageLoader"));
        m_backEnd = new BackEnd(m_exchange.get());
        m_exchange->backEndBell = std::make_unique<ImageLoaderBell>(m_backEnd, [backEnd = m_backEnd] { backEnd->takeInbox(); });
        m_backEnd->moveToThread(m_backEndThread.get());
        // Both run on the loader's thread, as it starts and as it ends.
        QThread *thread = m_backEndThread.get();
        connect(thread, &QThread::started, thread, [backEnd = m_backEnd] { backEnd->begin(); }, Qt::DirectConnection);
        connect(thread, &QThread::finished, thread, [backEnd = m_backEnd] { delete backEnd; }, Qt::DirectConnection);
        m_backEndThread->start();
    }
    if (imageLoaderPush(m_exchange->inbox, task, &Task::nextInInbox))
        m_exchange->backEndBell->ring();
}

void QNImageLoader::abandon(Task *task)
{
    task->abandoned.store(true, std::memory_order_release);
    // A running transfer is ended by the back end when it next looks.
    if (task->kind == TaskKind::Fetch)
        m_exchange->backEndBell->ring();
}

void QNImageLoader::takeNews()
{
    for (Task *task = imageLoaderTakeAll(m_exchange->news, &Task::nextInNews); task; task = task->nextInNews)
        m_news.append(task);
    if (!m_settleScheduled)
        settleNews(); // else the turn already scheduled settles them

}

void QNImageLoader::settleNews()
{
    m_settleScheduled = false;
    // A few per turn, like the deliveries: a burst of finished work never holds the GUI thread.
    constexpr qsizetype kPerTurn = 16;
    const qsizetype count = std::min(kPerTurn, m_news.size());
    const QList<Task *> batch = m_news.first(count);
    m_news.remove(0, count);
    if (!m_news.isEmpty()) {
        m_settleScheduled = true;
        QTimer::singleShot(0, this, &QNImageLoader::settleNews);
    }
    for (Task *task : batch)
        settle(task, task->news.exchange(0, std::memory_order_acq_rel));
}

void QNImageLoader::settle(Task *task, unsigned news)
{
    const auto jobOf = [this, task] {
        const auto job = task->kind == TaskKind::Scale ? nullptr : m_jobs.value(task->key);
        return job && job->task == task ? job : nullptr;
    };
    if (news & Task::Progress) {
        if (const auto job = jobOf()) {
            const qint64 received = task->received.load(std::memory_order_relaxed);
            const qint64 expected = task->expected.load(std::memory_order_relaxed);
            // A copy: a progress callback may cancel its own or another ticket.
            const QList<Waiter> waiters = job->waiters;
            for (const Waiter &waiter : waiters) {
                if (waiter.progress)
                    waiter.progress(received, expected);
            }
        }
    }
    if ((news & Task::Ended) && std::exchange(task->holdsSlot, false))
        transferEnded();
    if (!(news & Task::Final))
        return;
    // No loader thread touches the task any more.
    std::unique_ptr<Task> owned(task);
    m_tasks.remove(task);
    if (std::exchange(task->holdsSlot, false))
        transferEnded();
    if (task->kind == TaskKind::Scale) {
        const auto &[drawn, picture] = task->prepared.drawn.front();
        if (picture.isNull())
            return;
        m_memory.insert(imageLoaderDrawnKey(task->key, drawn), new QImage(picture),
                        qMax<qsizetype>(1, picture.sizeInBytes() / 1024));
        deliverLater(std::move(*task->waiter), picture, QString());
        return;
    }
    const auto job = jobOf();
    if (!job)
        return; // nobody waits for it any more
    job->task = nullptr;
    if (task->kind == TaskKind::Disk && task->missed)
        startTransfer(task->key, job);
    else
        finish(task->key, task->prepared, task->error);
}

void QNImageLoader::readFromDisk(const QString &key, const std::shared_ptr<Job> &job)
{
    Task *task = newTask(TaskKind::Disk, key, job->url);
    for (const Drawn &drawn : job->drawnSizes())
        task->prepared.drawn.emplace_back(drawn, QImage());
    job->task = task;
    handOver(task);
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
        if (job && m_jobs.value(next.key) == job && !job->task)
            sendRequest(next.key, job);
    }
}

void QNImageLoader::sendRequest(const QString &key, const std::shared_ptr<Job> &job)
{
    ++m_activeTransfers;
    ++m_networkRequests;
    Task *task = newTask(TaskKind::Fetch, key, job->url);
    task->encodedUrl = job->url.toEncoded();
    task->timeoutMs = job->timeoutMs;
    task->maxBytes = m_limits.maxDownloadBytes;
    task->holdsSlot = true;
    task->wantsProgress.store(std::any_of(job->waiters.cbegin(), job->waiters.cend(),
                                          [](const Waiter &waiter) { return bool(waiter.progress); }),
                              std::memory_order_relaxed);
    for (const Drawn &drawn : job->drawnSizes())
        task->prepared.drawn.emplace_back(drawn, QImage());
    job->task = task;
    handOver(task);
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
    Task *task = newTask(TaskKind::Scale, key, QUrl());
    task->source = image;
    task->prepared.drawn.emplace_back(waiter.drawn, QImage());
    task->waiter = std::move(waiter);
    handOver(task);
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
