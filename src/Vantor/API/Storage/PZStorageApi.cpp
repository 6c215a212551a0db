#include "PZStorageApi.h"

#include "PZFileSystemManager.h"
#include "PZPAppManager.h"
#include "PZStorageUtil.h"
#include "QNClassRegistry.h"
#include "QNClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QAtomicInt>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QWaitCondition>

#include <optional>


#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
QVariantMap storageMessage(const QString &text)
{
    return {{QStringLiteral("errMsg"), text}};
}

// What identifies one state of a store file on disk. An atomic replace (ours, or anybody's)
// gives a new file; an in-place write changes the size or the modification time.
struct StoreStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 file = 0;
    quint64 device = 0;

    bool operator==(const StoreStamp &other) const
    {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
            && changedNs == other.changedNs && file == other.file && device == other.device;
    }
};

StoreStamp stampOf(const QString &path)
{
    StoreStamp stamp;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.file = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

// The last store read, kept while its file is unchanged: a page that reads many keys in a row
// parses the file once. Every call still looks at the file, so a change made outside is read
// at the next call. Calls arrive on the main thread only.
struct StoreCache
{
    QString path;
    StoreStamp stamp;
    QVariantMap store;
    bool valid = false;
};

StoreCache &storeCache()
{
    static StoreCache cache;
    return cache;
}

void forgetStore() { storeCache() = StoreCache(); }

// File times tick coarsely: a write in the same tick as the one read could keep both the size
// and the modification time. A file last modified longer ago than this when it is read gets
// another time from any later write, so only such a read is kept. The app's clock follows the
// system clock the file system stamps with (a test that moves it only changes what is kept).
constexpr qint64 kSettledNs = 100 * 1000000LL;

QVariantMap storageRead(const QString &path)
{
    if (path.isEmpty())
        return QVariantMap();
    StoreCache &cache = storeCache();
    const StoreStamp stamp = stampOf(path);
    if (!stamp.exists) {
        forgetStore();
        return QVariantMap();
    }
    if (cache.valid && cache.path == path && cache.stamp == stamp)
        return cache.store;
    const qint64 readAtNs = QNClock::nowMs() * 1000000;
    QVariantMap store = PZStorageUtil::dictionaryWithFilePath(path).value_or(QVariantMap());
    // Kept only when nothing moved the file while it was read, and its time is settled.
    if (stampOf(path) == stamp && readAtNs - stamp.modifiedNs > kSettledNs) {
        cache.path = path;
        cache.stamp = stamp;
        cache.store = store;
        cache.valid = true;
    } else {
        forgetStore();
    }
    return store;
}

// Store files are written behind the calls. A store being changed lives in memory (on the main
// thread, where the calls run) and is handed to one worker thread, which writes it while the
// calls go on; the changes made meanwhile go into the next write. So a burst of calls costs a
// few writes, none of them on the calling thread. Once its newest state is in its file, the
// store leaves memory and is read from its file again.
class StoreWriter
{
public:
    struct Live
    {
        QVariantMap store;
        // The file's size once written, by the size rule's estimate.
        qint64 estimate = 0;
        bool dirty = false;
    };

    static StoreWriter &shared()
    {
        static StoreWriter *writer = [] {
            auto *made = new StoreWriter;
            // What the calls were told is stored reaches the disk before the process ends.
            if (QCoreApplication *app = QCoreApplication::instance())
                QObject::connect(app, &QCoreApplication::aboutToQuit, app, [made] { made->waitForWrites(); });
            return made;
        }();
        return *writer;
    }

    // The store of `path` in memory, or null when its file holds its newest state.
    Live *live(const QString &path)
    {
        settle();
        const auto it = m_live.find(path);
        return it == m_live.end() ? nullptr : &*it;
    }

    // Takes the store of `path` into memory (from its file's content) to change it.
    Live &take(const QString &path, const QVariantMap &store, qint64 estimate)
    {
        Live &entry = m_live[path];
        entry.store = store;
        entry.estimate = estimate;
        return entry;
    }

    // The store `entry` (of live() or take()) was changed in memory: it is written soon, from
    // the next turn of the event loop on. The changes one turn brings (the page's messages that
    // arrived together) so go into one write, and the calls of that turn share no store with
    // the worker (each write that starts in between has the next change copy the whole store).
    void changed(Live &entry)
    {
        entry.dirty = true;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            handOff();
            return;
        }
        if (m_handOffQueuedFor == app)
            return;
        m_handOffQueuedFor = app;
        QMetaObject::invokeMethod(app, [this] {
            m_handOffQueuedFor = nullptr;
            handOff();
        }, Qt::QueuedConnection);
    }

    // Forgets the store of `path` (its file is about to go) and waits for a write of it under way.
    void drop(const QString &path)
    {
        m_live.remove(path);
        QMutexLocker lock(&m_mutex);
        while (m_running && m_job.path == path)
            m_idle.wait(&m_mutex);
    }

    // Writes the newest state of every store changed in memory, here: its bytes are made while
    // the worker finishes the older state it may be writing, and go to the file once it has.
    // A caller so waits about one write, not the worker's (already stale) one and then another.
    void waitForWrites()
    {
        settle();
        QList<std::pair<QString, std::optional<QByteArray>>> newest;
        for (auto it = m_live.begin(); it != m_live.end(); ++it) {
            if (!it->dirty)
                continue;
            it->dirty = false;
            newest.append({it.key(), PZStorageUtil::dataWithDictionary(it->store)});
        }
        {
            QMutexLocker lock(&m_mutex);
            // A state the worker is writing that a newer one here replaces need not reach the disk.
            for (const auto &written : std::as_const(newest)) {
                if (m_running && written.first == m_job.path)
                    m_jobSuperseded.storeRelaxed(1);
            }
            while (m_running)
                m_idle.wait(&m_mutex);
        }
        for (const auto &[path, bytes] : std::as_const(newest)) {
            if (bytes)
                PZStorageUtil::saveData(*bytes, path);
        }
        settle();
        // Nothing changed them meanwhile (the calls run on this thread): their files hold them.
        // A big store's memory is given back on the worker, not while the caller waits.
        QList<QVariantMap> released;
        for (const auto &written : std::as_const(newest)) {
            const auto it = m_live.find(written.first);
            if (it == m_live.end())
                continue;
            released.append(std::move(it->store));
            m_live.erase(it);
        }
        if (!released.isEmpty())
            m_pool.start([released = std::move(released)]() mutable { released.clear(); });
    }

private:
    struct Job
    {
        QString path;
        QVariantMap store;
    };

    StoreWriter() { m_pool.setMaxThreadCount(1); }

    // Gives the worker, when it is idle, the next store whose newest state is not written.
    void handOff()
    {
        QMutexLocker lock(&m_mutex);
        if (m_running)
            return;
        settleLocked();
        for (auto it = m_live.begin(); it != m_live.end(); ++it) {
            if (!it->dirty)
                continue;
            it->dirty = false;
            m_job = Job{it.key(), it->store};
            m_running = true;
            m_pool.start([this] { work(); });
            return;
        }
    }

    void work()
    {
        const std::optional<QByteArray> bytes = PZStorageUtil::dataWithDictionary(m_job.store);
        if (bytes && !m_jobSuperseded.loadRelaxed())
            PZStorageUtil::saveData(*bytes, m_job.path);
        QMutexLocker lock(&m_mutex);
        m_jobSuperseded.storeRelaxed(0);
        m_job.store = QVariantMap();
        m_running = false;
        m_idle.wakeAll();
        // The changes made while it wrote go next, from the main thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [this] { handOff(); }, Qt::QueuedConnection);
    }

    // A store whose write is done and that was not changed since leaves memory.
    void settle()
    {
        QMutexLocker lock(&m_mutex);
        settleLocked();
    }
    void settleLocked()
    {
        if (m_running || m_job.path.isEmpty())
            return;
        const auto it = m_live.find(m_job.path);
        if (it != m_live.end() && !it->dirty)
            m_live.erase(it);
        m_job.path.clear();
    }

    // Main thread only.
    QHash<QString, Live> m_live;
    // The application a hand-off is posted to, not yet run (a new application posts anew).
    QPointer<QCoreApplication> m_handOffQueuedFor;
    // Shared with the worker.
    QMutex m_mutex;
    QWaitCondition m_idle;
    Job m_job;
    bool m_running = false;
    // Set while the job runs: a newer state of its store is being written by the waiting thread.
    QAtomicInt m_jobSuperseded;
    QThreadPool m_pool;
};

// The store as the calls see it: in memory while its newest state waits for its file.
QVariantMap storageCurrent(const QString &path)
{
    if (const StoreWriter::Live *live = StoreWriter::shared().live(path))
        return live->store;
    return storageRead(path);
}
} // namespace

void PZStorageApis::waitForWrites() { StoreWriter::shared().waitForWrites(); }

namespace {
// The store file of an app and its user as last worked out, per app: the data folder comes
// from the system's standard paths, whose answer changes only with the application's names or
// the test mode, and a page's burst of calls asks for it every call.
struct StorePath
{
    QString userId;
    bool userIsNull = false;
    bool testMode = false;
    QString applicationName;
    QString organizationName;
    QString path;
};

QString workOutStorePath(const QString &appId, const QString &userId)
{
    const QString folder = PZFileSystemManager::appStorageDirPath(appId);
    // The user id becomes part of a file name: one that could name another folder has no store.
    const QString user = userId.isNull() ? QStringLiteral("(null)") : userId;
    if (folder.isEmpty() || user.contains(QLatin1Char('/')) || user.contains(QLatin1Char('\\')) || user.contains(QChar(0)))
        return {};
    return QStringLiteral("%1/storage_%2").arg(folder, user);
}
} // namespace

QString PZSetStorageApi::storeFilePath()
{
    // The store of the app whose page called, never merely the one on screen.
    const PZPAppManager &manager = PZPAppManager::sharedManager();
    const std::optional<QString> calling = PZPAppApi::CallingApp::appId();
    const PZPAppPtr app = calling ? manager.runningApp(*calling) : manager.currentApp();
    if (!app)
        return {};
    const QString &appId = app->appInfo.appId;
    const QString &userId = app->appInfo.userId;
    thread_local QHash<QString, StorePath> known;
    const bool testMode = QStandardPaths::isTestModeEnabled();
    const QString applicationName = QCoreApplication::applicationName();
    const QString organizationName = QCoreApplication::organizationName();
    const auto it = known.constFind(appId);
    if (it != known.cend() && it->userId == userId && it->userIsNull == userId.isNull() && it->testMode == testMode
        && it->applicationName == applicationName && it->organizationName == organizationName)
        return it->path;
    StorePath entry{userId, userId.isNull(), testMode, applicationName, organizationName, workOutStorePath(appId, userId)};
    known.insert(appId, entry);
    return entry.path;
}

void PZSetStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key")) || !page.contains(QStringLiteral("data"))) {
        answerFail(storageMessage(QStringLiteral("setStorage:fail key is empty")));
        return;
    }
    const QVariant key = page.value(QStringLiteral("key"));
    const QVariant data = page.value(QStringLiteral("data"));
    const QString path = storeFilePath();
    if (path.isEmpty() || key.typeId() != QMetaType::QString) {
        answerFail(storageMessage(QStringLiteral("setStorage:failed")));
        return;
    }
    // A value the file cannot hold (a null) fails here, as the whole store's write would.
    const std::optional<qint64> entry = PZStorageUtil::sizeWithEntry(key.toString(), data);
    if (!entry) {
        answerFail(storageMessage(QStringLiteral("setStorage:failed")));
        return;
    }
    StoreWriter &writer = StoreWriter::shared();
    StoreWriter::Live *live = writer.live(path);
    // The file's size, or what it will be once the store in memory is written.
    qint64 current = 0;
    bool exists = live != nullptr;
    if (!live) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QFileInfo file(path);
        exists = file.exists();
        current = exists ? file.size() : 0;
    } else {
        current = live->estimate;
    }
    const qint64 estimate = current + *entry;
    if (exists && double(estimate) > double(STORAGE_LIMIT_SIZE)) {
        answerFail(storageMessage(QStringLiteral("setStorage:failed")));
        return;
    }
    if (!live) {
        forgetStore();
        live = &writer.take(path, storageRead(path), current);
    }
    live->store.insert(key.toString(), data);
    live->estimate = estimate;
    writer.changed(*live);
    static const QVariant stored = storageMessage(QStringLiteral("setStorage:ok"));
    answerSuccess(stored);
}

void PZGetStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key"))) {
        answerFail(storageMessage(QStringLiteral("getStorage:fail key is empty")));
        return;
    }
    const QVariantMap store = storageCurrent(PZSetStorageApi::storeFilePath());
    const QString key = page.value(QStringLiteral("key")).toString();
    if (page.value(QStringLiteral("key")).typeId() != QMetaType::QString || !store.contains(key)) {
        answerFail(storageMessage(QStringLiteral("getStorage:fail data not found")));
        return;
    }
    answerSuccess(store.value(key));
}

void PZRemoveStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    if (!page.contains(QStringLiteral("key"))) {
        answerFail(storageMessage(QStringLiteral("removeStorage:fail key is empty")));
        return;
    }
    const QString path = PZSetStorageApi::storeFilePath();
    const QString key = page.value(QStringLiteral("key")).toString();
    if (page.value(QStringLiteral("key")).typeId() != QMetaType::QString || !storageCurrent(path).contains(key)) {
        answerFail(storageMessage(QStringLiteral("getStorage:fail data not found")));
        return;
    }
    StoreWriter &writer = StoreWriter::shared();
    StoreWriter::Live *live = writer.live(path);
    if (!live) {
        forgetStore();
        live = &writer.take(path, storageRead(path), QFileInfo(path).size());
    }
    live->store.remove(key);
    writer.changed(*live);
    answerSuccess(storageMessage(QStringLiteral("removeStorage:ok")));
}

void PZClearStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
    StoreWriter::shared().drop(path);
    forgetStore();
    if (path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path))
        answerSuccess(storageMessage(QStringLiteral("clearStorage:ok")));
    else
        answerFail(storageMessage(QStringLiteral("clearStorage:failed")));
}

void PZGetStorageInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
    // The size is the file's: the writes waiting for it land first.
    StoreWriter::shared().waitForWrites();
    const QVariantMap store = storageRead(path);
    QVariant currentSize = 0;
    if (!store.isEmpty()) {
        // Kilobytes to two decimals, read back as a single-precision number: 1536 bytes are 1.5.
        const QString twoDecimals = QString::asprintf("%.2f", double(QFileInfo(path).size()) / 1024.0);
        currentSize = double(twoDecimals.toFloat());
    }
    answerSuccess(QVariantMap{{QStringLiteral("keys"), QVariant(QStringList(store.keys()))},
                          {QStringLiteral("currentSize"), currentSize},
                          {QStringLiteral("limitSize"), qulonglong(STORAGE_LIMIT_SIZE / 1024)}});
}

void PZStorageApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZSetStorageApi>();
    registry.registerClass<PZSetStorageSyncApi>();
    registry.registerClass<PZGetStorageApi>();
    registry.registerClass<PZGetStorageSyncApi>();
    registry.registerClass<PZRemoveStorageApi>();
    registry.registerClass<PZRemoveStorageSyncApi>();
    registry.registerClass<PZClearStorageApi>();
    registry.registerClass<PZClearStorageSyncApi>();
    registry.registerClass<PZGetStorageInfoApi>();
    registry.registerClass<PZGetStorageInfoSyncApi>();
}

#include "moc_PZStorageApi.cpp"
