#pragma once
// The app's one loader of server pictures. Memory cache (decoded images, by cost) → disk cache
// (the downloaded bytes, QNetworkDiskCache under the app's cache folder) → HTTP GET with a
// transfer time-out and a byte cap. Bytes are read from the disk cache and decoded on worker
// threads (QThreadPool) with an allocation limit, and made ready to paint there (the painter's
// pixel format; scaled to the size it is drawn at when the caller names one, see Drawn). The
// transfers run on the loader's own thread, behind the GUI thread like the workers: the GUI
// thread only keeps the caches and the waiting callers, decides which transfers may start, and
// delivers results. Concurrent requests for one address share one transfer and one decode.
//
// Addresses: https, or plain http to a loopback host (127.0.0.1, localhost, ::1) only.
//
// Thread: every member function is for the GUI thread; completions run on the GUI thread,
// never after their context object is gone and never after cancel(). The GUI thread and the
// loader's threads share no lock while pictures load (see Task in the .cpp). shared() lives as
// long as the application; tests may create their own instances (with their own cache folder).

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QThread;
class QThreadPool;
struct QNImageDiskStore;

// Where a picture is drawn: its size in device pixels, how the picture fills it and the
// device-pixel ratio the delivered image carries. A load that names one gets the picture scaled
// to it, smoothly, on a worker thread (and kept in the memory cache at that size).
struct QNImageLoaderDrawn
{
    QSize pixels;
    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
    qreal devicePixelRatio = 1;
    bool isValid() const
    {
        return pixels.width() > 0 && pixels.height() > 0 && pixels.width() <= 8192 && pixels.height() <= 8192;
    }
    bool operator==(const QNImageLoaderDrawn &other) const
    {
        return pixels == other.pixels && mode == other.mode && devicePixelRatio == other.devicePixelRatio;
    }
};

class QNImageLoader : public QObject
{
    Q_OBJECT
public:
    // image is null exactly when error is not empty (a Chinese message fit to show).
    using Completion = std::function<void(const QImage &image, const QString &error)>;
    // 0 is never a ticket.
    using Ticket = quint64;

    struct Limits
    {
        qint64 maxDownloadBytes = 20 * 1024 * 1024; // a body past this is refused while it arrives
        int allocationLimitMB = 128; // QImageReader's limit for one decoded image
        int timeoutMs = 15000; // transfer time-out (no bytes for this long)
        int memoryCacheKB = 64 * 1024; // decoded images kept, by their byte size
        qint64 diskCacheBytes = 100 * 1024 * 1024;
    };

    // The loader of the process, caching under QStandardPaths::CacheLocation + "/images".
    static QNImageLoader *shared();

    // cacheDirectory empty: no disk cache.
    explicit QNImageLoader(const QString &cacheDirectory, QObject *parent = nullptr);
    explicit QNImageLoader(const QString &cacheDirectory, const Limits &limits, QObject *parent = nullptr);
    ~QNImageLoader() override;

    using Drawn = QNImageLoaderDrawn;

    // Starts loading; done runs later (never inside this call), on the GUI thread, unless the
    // context (when given) is destroyed first or the ticket is cancelled. A refused address
    // (see isAllowedUrl) completes with an error without any traffic.
    Ticket load(const QUrl &url, QObject *context, Completion done);
    // As load, delivering the picture as drawn (an invalid Drawn: as decoded).
    Ticket load(const QUrl &url, QObject *context, Completion done, const Drawn &drawn);
    // As load, with its own transfer time-out (for callers that are not image views, such as
    // share thumbnails that must not hold a sheet for long).
    // `progress` (optional) hears the bytes received and expected while the transfer runs
    // (nothing for an answer from the caches).
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    Ticket downloadImage(const QUrl &url, QObject *context, Completion done, int timeoutMs,
                         Progress progress = nullptr);
    // Drops the completion; a transfer nobody waits for any more is aborted.
    void cancel(Ticket ticket);

    // The decoded image when it is in the memory cache (no disk or network access).
    QImage cachedImage(const QUrl &url) const;
    // The memory cache, then the disk cache (read and decoded on the calling thread).
    QImage cachedImageInMemoryOrDisk(const QUrl &url) const;
    // The downloaded bytes the disk cache holds for an address (read on the calling thread), for
    // a caller that shows every frame of a picture; empty when there are none.
    QByteArray cachedBytes(const QUrl &url) const;
    void clearMemoryCache();
    void clearDiskCache();
    // What the caches hold, in bytes: the decoded pictures kept, and the files on disk.
    qint64 memoryCacheCostBytes() const;
    qint64 diskCacheCostBytes() const;

    Limits limits() const { return m_limits; }
    // Completions run per turn of the event loop at most.
    static constexpr int DeliveriesPerTurn = 8;
    // Transfers running at once (more wait in the loader's queue, first come first served).
    static constexpr int MaxConcurrentTransfers = 8;
    // Transfers started since creation (cache hits start none).
    int networkRequestCount() const { return m_networkRequests; }

    // https, or http to 127.0.0.1 / localhost / ::1; nothing else (no file:, data:, ftp:).
    static bool isAllowedUrl(const QUrl &url);

    // Decodes downloaded or cached bytes under an allocation limit (MB for one image): the
    // image, or a null image and the message saying why (too large, or no picture). Any thread.
    struct Decoded
    {
        QImage image;
        QString error;
    };
    static Decoded decode(const QByteArray &bytes, int allocationLimitMB);

    // Messages of the completions.
    static QString refusedAddressMessage(); // "图片地址无效"
    static QString downloadFailedMessage(); // "图片下载失败"
    static QString tooLargeMessage(); // "图片过大"
    static QString decodeFailedMessage(); // "图片格式错误"

private:
    struct Waiter
    {
        Ticket ticket = 0;
        QPointer<QObject> context;
        bool hasContext = false;
        Completion done;
        Progress progress;
        Drawn drawn;
        QMetaObject::Connection destroyedConnection;
    };
    struct Prepared; // a decoded picture and its renderings at the waiters' drawn sizes
    struct Job; // one address in flight: its waiters and the work under way for it
    struct Task; // one unit of work handed to the loader's threads, and its outcome
    // Reading the disk cache, a transfer (then its decode), scaling a kept picture.
    enum class TaskKind { Disk, Fetch, Scale };
    struct Exchange; // the lock-free hand-over between the GUI thread and the loader's threads
    class BackEnd; // the loader's own thread: transfers, and the workers' jobs

    Ticket enqueue(const QUrl &url, QObject *context, Completion done, int timeoutMs, Progress progress = nullptr,
                   const Drawn &drawn = Drawn());
    Task *newTask(TaskKind kind, const QString &key, const QUrl &url);
    void handOver(Task *task);
    void abandon(Task *task);
    void takeNews();
    void settleNews();
    void settle(Task *task, unsigned news);
    void readFromDisk(const QString &key, const std::shared_ptr<Job> &job);
    void startTransfer(const QString &key, const std::shared_ptr<Job> &job);
    void sendRequest(const QString &key, const std::shared_ptr<Job> &job);
    void transferEnded();
    void finish(const QString &key, const Prepared &prepared, const QString &error);
    // Scales a decoded picture to the waiter's drawn size on a worker, then delivers it.
    void prepareAndDeliver(Waiter waiter, const QString &key, const QImage &image);
    void deliver(Waiter &waiter, const QImage &image, const QString &error);
    void deliverLater(Waiter waiter, const QImage &image, const QString &error);
    void drainOutbox();

    Limits m_limits;
    // Decoding and disk access; waited for on destruction, since workers hand results back.
    std::unique_ptr<QThreadPool> m_pool;
    // Used on worker threads, behind its own lock (the GUI thread only for the calls that say so).
    std::shared_ptr<QNImageDiskStore> m_disk;
    std::unique_ptr<Exchange> m_exchange;
    // Started with the first task; stopped (and its transfers ended) on destruction.
    std::unique_ptr<QThread> m_backEndThread;
    BackEnd *m_backEnd = nullptr;
    // Every task not yet told final, whoever holds it: the GUI thread frees them, never a loader
    // thread (see Task).
    QSet<Task *> m_tasks;
    // Tasks with news, settled a few per turn of the event loop.
    QList<Task *> m_news;
    bool m_settleScheduled = false;
    QCache<QString, QImage> m_memory;
    QHash<QString, std::shared_ptr<Job>> m_jobs;
    QHash<Ticket, QString> m_ticketKeys;
    // Completions waiting to run, handed out a few per turn of the event loop so that a burst of
    // answers (a list scrolled into view, a page of cache hits) never holds the GUI thread long.
    struct Delivery
    {
        Waiter waiter;
        QImage image;
        QString error;
    };
    QList<Delivery> m_outbox;
    bool m_drainScheduled = false;
    // Transfers beyond this many wait here, so that a long list does not start (and the network
    // stack does not book-keep) hundreds of requests in one turn of the event loop.
    struct QueuedTransfer
    {
        QString key;
        std::weak_ptr<Job> job;
    };
    QList<QueuedTransfer> m_transferQueue;
    int m_activeTransfers = 0;
    Ticket m_nextTicket = 1;
    int m_networkRequests = 0;
};
