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

#include <array>
#include <charconv>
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
// store leaves memory and is read from its file again. A change may wait for its write: it is
// told whether the write that took it landed. A write that failed takes the store back to its
// file, and every change not in the file is told it failed: memory never holds what the file
// lacks past a failure.
class StoreWriter
{
public:
    using Done = std::function<void(bool written)>;

    struct Live
    {
        QVariantMap store;
        // The file's size once written, by the size rule's estimate.
        qint64 estimate = 0;
        bool dirty = false;
        // The changes in memory waiting for the write that takes them.
        QList<Done> waiting;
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
    void changed(Live &entry, Done done = {})
    {
        entry.dirty = true;
        if (done)
            entry.waiting.append(std::move(done));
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

    // Forgets the store of `path` (its file is about to go) and waits for a write of it under way;
    // answers the changes that waited for a write, which the caller tells by its file's fate.
    [[nodiscard]] QList<Done> drop(const QString &path)
    {
        QList<Done> waiting;
        if (const auto it = m_live.find(path); it != m_live.end())
            waiting = std::move(it->waiting);
        m_live.remove(path);
        {
            QMutexLocker lock(&m_mutex);
            while (m_running && m_job.path == path)
                m_idle.wait(&m_mutex);
        }
        settle();
        return waiting;
    }



    // Writes the newest state of every store changed in memory, here: its bytes are made while
    // the worker finishes the older state it may be writing, and go to the file once it has.
    // A caller so waits about one write, not the worker's (already stale) one and then another.
    void waitForWrites()
    {
        settle();
        struct Newest
        {
            QString path;
            std::optional<QByteArray> bytes;
            QList<Done> waiting;
        };
        QList<Newest> newest;
        for (auto it = m_live.begin(); it != m_live.end(); ++it) {
            if (!it->dirty)
                continue;
            it->dirty = false;
            newest.append({it.key(), PZStorageUtil::dataWithDictionary(it->store), std::move(it->waiting)});
            it->waiting.clear();
        }
        {
            QMutexLocker lock(&m_mutex);
            // A state the worker is writing that a newer one here replaces need not reach the disk.
            for (const Newest &written : std::as_const(newest)) {
                if (m_running && written.path == m_job.path)
                    m_jobSuperseded.storeRelaxed(1);
            }
            while (m_running)
                m_idle.wait(&m_mutex);
            // The worker's last job: a superseded one's changes are told by the newer write; a
            // failed one fails the newer state built on it too.
            if (m_finished) {
                for (Newest &written : newest) {
                    if (written.path != m_finished->path)
                        continue;
                    if (!m_finished->written && !m_finished->superseded)
                        written.bytes.reset();
                    written.waiting = m_finished->waiting + written.waiting;
                    m_finished.reset();
                    break;
                }
            }
        }
        settle();
        QList<std::pair<QList<Done>, bool>> told;
        bool released = false;
        for (Newest &written : newest) {
            const bool ok = written.bytes && PZStorageUtil::saveData(*written.bytes, written.path);
            told.append({std::move(written.waiting), ok});
            // Nothing changed it meanwhile (the calls run on this thread): its file holds it,
            // or, the write failed, its file holds what memory must go back to. Its memory is
            // given back here: freed on another thread it would contend with this one's every
            // allocation for the allocator's lock, which costs the caller more than the frees.
            const auto it = m_live.find(written.path);
            if (it == m_live.end())
                continue;
            m_live.erase(it);
            released = true;
        }
        if (released)
            forgetStore();
        for (const auto &[waiting, ok] : std::as_const(told))
            tell(waiting, ok);
    }

    // Tells changes whether their write landed.
    static void tell(const QList<Done> &waiting, bool written)
    {
        for (const Done &done : waiting)
            done(written);
    }

private:
    struct Job
    {
        QString path;
        QVariantMap store;
        QList<Done> waiting;
    };
    // A job the worker ended, until the main thread tells its changes.
    struct Finished
    {
        QString path;
        QList<Done> waiting;
        bool written = false;
        bool superseded = false;
    };

    StoreWriter() { m_pool.setMaxThreadCount(1); }

    // Gives the worker, when it is idle, the next store whose newest state is not written.
    void handOff()
    {
        settle();
        QMutexLocker lock(&m_mutex);
        if (m_running || m_finished)
            return;
        for (auto it = m_live.begin(); it != m_live.end(); ++it) {
            if (!it->dirty)
                continue;
            it->dirty = false;
            m_job = Job{it.key(), it->store, std::move(it->waiting)};
            it->waiting.clear();
            m_running = true;
            m_pool.start([this] { work(); });
            return;
        }
    }

    void work()
    {
        const std::optional<QByteArray> bytes = PZStorageUtil::dataWithDictionary(m_job.store);
        const bool superseded = m_jobSuperseded.loadRelaxed();
        const bool written = bytes && !superseded && PZStorageUtil::saveData(*bytes, m_job.path);
        QMutexLocker lock(&m_mutex);
        m_jobSuperseded.storeRelaxed(0);
        m_finished = Finished{m_job.path, std::move(m_job.waiting), written, superseded};
        m_job.waiting.clear();
        m_job.store = QVariantMap();
        m_running = false;
        m_idle.wakeAll();
        // Its changes are told, and the changes made while it wrote go next, from the main thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [this] {
                settle();
                handOff();
            }, Qt::QueuedConnection);
    }

    // A store whose write is done and that was not changed since leaves memory, and the changes
    // the write took are told; a failed write takes the store back to its file.
    void settle()
    {
        std::optional<Finished> finished;
        {
            QMutexLocker lock(&m_mutex);
            if (m_running || !m_finished)
                return;
            finished = std::move(m_finished);
            m_finished.reset();
        }
        QList<Done> failed;
        const auto it = m_live.find(finished->path);
        if (!finished->written && !finished->superseded) {
            if (it != m_live.end()) {
                failed = std::move(it->waiting);
                m_live.erase(it);
            }
            forgetStore();
        } else if (it != m_live.end() && !it->dirty) {
            m_live.erase(it);
        }
        tell(finished->waiting, finished->written);
        tell(failed, false);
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
    std::optional<Finished> m_finished;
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
    // A page's burst of calls comes through here: each entry is looked up once.
    const QVariantMap &page = vueParams();
    const auto keyAt = page.constFind(QStringLiteral("key"));
    const auto dataAt = page.constFind(QStringLiteral("data"));
    if (keyAt == page.cend() || dataAt == page.cend()) {
        answerFail(storageMessage(QStringLiteral("setStorage:fail key is empty")));
        return;
    }
    const QVariant &key = *keyAt;
    const QVariant &data = *dataAt;
    const QString path = storeFilePath();
    if (path.isEmpty() || key.typeId() != QMetaType::QString) {
        answerFail(storageMessage(QStringLiteral("setStorage:failed")));
        return;
    }
    // A value the file cannot hold (a null) fails here, as the whole store's write would.
    const QString &keyText = *static_cast<const QString *>(key.constData());
    const std::optional<qint64> entry = PZStorageUtil::sizeWithEntry(keyText, data);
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
    // The store's size once written: the value a key held leaves it, which the check above
    // still counts (a burst replacing one big value stays at its size; removals count too).
    // One search of the store finds the value replaced, or where the new key goes.
    auto at = live->store.lowerBound(keyText);
    qint64 freed = 0;
    if (at != live->store.end() && at.key() == keyText) {
        freed = PZStorageUtil::sizeWithEntry(keyText, *at).value_or(0);
        *at = data;
    } else {
        live->store.insert(at, keyText, data);
    }
    live->estimate = std::max<qint64>(0, estimate - freed);
    // Told "ok" only once the write holding the value landed: a synchronous call writes it
    // now, an asynchronous one is answered when the write behind it ends.
    static const QVariant stored = storageMessage(QStringLiteral("setStorage:ok"));
    static const QVariant failed = storageMessage(QStringLiteral("setStorage:failed"));
    if (isSyncApi()) {
        bool written = false;
        writer.changed(*live, [&written](bool ok) { written = ok; });
        writer.waitForWrites();
        if (written)
            answerSuccess(stored);
        else
            answerFail(failed);
        return;
    }
    // The answer goes with the write, not with this object: one object serves the page's next
    // calls while the write is under way.
    writer.changed(*live, answerLater(stored, failed));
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
    const qint64 freed = PZStorageUtil::sizeWithEntry(key, live->store.value(key)).value_or(0);
    live->store.remove(key);
    live->estimate = std::max<qint64>(0, live->estimate - freed);
    // Told "ok" only once the store without the key is in its file: a write that cannot
    // finish keeps the key there, and saying it went would be false.
    static const QVariant removed = storageMessage(QStringLiteral("removeStorage:ok"));
    static const QVariant failed = storageMessage(QStringLiteral("removeStorage:failed"));
    if (isSyncApi()) {
        bool written = false;
        writer.changed(*live, [&written](bool ok) { written = ok; });
        writer.waitForWrites();
        if (written)
            answerSuccess(removed);
        else
            answerFail(failed);
        return;
    }
    writer.changed(*live, answerLater(removed, failed));
}

void PZClearStorageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString path = PZSetStorageApi::storeFilePath();
    // Changes still waiting for their write end with the store: told as the clear goes.
    const QList<StoreWriter::Done> waiting = StoreWriter::shared().drop(path);
    forgetStore();
    const bool cleared = path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path);
    StoreWriter::tell(waiting, cleared);
    if (cleared)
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
        // Printed as C prints "%.2f" (a half goes to the even neighbour of the exact binary
        // value: 1.125 is 1.12), which Qt's own formatting does not do, in any locale.
        std::array<char, 64> text{};
        const auto printed = std::to_chars(text.data(), text.data() + text.size(),
                                           double(QFileInfo(path).size()) / 1024.0, std::chars_format::fixed, 2);
        const QString twoDecimals = QString::fromLatin1(text.data(), qsizetype(printed.ptr - text.data()));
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
