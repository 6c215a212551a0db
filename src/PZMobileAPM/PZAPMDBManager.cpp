#include "PZAPMDBManager.h"

#include "AppDataFolder.h"
#include "PZAPMConfig.h"
#include "PZAPMLog.h"
#include "PZAPMNetWorkManager.h"
#include "QNClock.h"
#include "QNSerialQueue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <memory>
#include <utility>

namespace {
const QString kApmTable = QStringLiteral("t_apm");

qint64 apmNowMs() { return QNClock::nowMs(); }

QString apmUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

QString apmStamp(const QString &uuid, qint64 ms) { return QStringLiteral("%1_%2").arg(uuid).arg(ms); }

struct ApmStore
{
    QMutex lock; // the one database access: every statement and the row count
    QString path;
    QThread *queue = nullptr;
    QObject *queueContext = nullptr;
    QSemaphore gate{1};
    qint64 rowCount = 0;
    bool opened = false;
    bool tableReady = false;
    QString parentId;
    QString spanPrefix;
    QMutex idLock;
    std::atomic<quint64> generation{1}; // a new one per reset: old connection names go unused
    QStringList connectionNames;
    // Records handed over and not yet taken by the queue, oldest first. The queue takes all
    // that wait at once and stores them in one transaction: a commit per record cost more than
    // the record.
    QMutex pendingLock;
    QList<std::pair<QJsonObject, int>> pending;
    bool takeQueued = false; // a take is on the queue; behind pendingLock
    QElapsedTimer sinceTake;  // behind pendingLock
};

ApmStore &apmStore()
{
    static ApmStore store;
    return store;
}

// The calling thread's own connection to the store (made on its first statement there).
QSqlDatabase apmConnection()
{
    ApmStore &store = apmStore();
    const QString name = QStringLiteral("PZAPM-%1-%2")
                             .arg(store.generation.load())
                             .arg(quintptr(QThread::currentThreadId()));
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(store.path);
    // Another connection may hold the write lock a moment (the main thread's delete).
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (database.open()) {
        QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    store.connectionNames << name;
    return database;
}

void apmOnQueue(std::function<void()> work)
{
    QMetaObject::invokeMethod(apmStore().queueContext, std::move(work), Qt::QueuedConnection);
}

void apmStorePendingAtQuit();

void apmOpen()
{
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.lock);
    if (store.opened)
        return;
    store.opened = true;
    if (store.path.isEmpty()) {
        const QString folder = platform::AppDataFolder::ensurePrivate();
        store.path = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("PZAPMSDKCache.sqlite"));
    }
    store.queue = new QThread;
    store.queue->setObjectName(QStringLiteral("APMQUEUE"));
    store.queueContext = new QObject;
    store.queueContext->moveToThread(store.queue);
    store.queue->start();
    static const bool quitStores = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, apmStorePendingAtQuit);
        return true;
    }();
    Q_UNUSED(quitStores)
    // Queued before the lock is let go: a record another thread stores meanwhile finds the store
    // opened and queues its insert behind the table's creation, not ahead of it (where it was lost).
    apmOnQueue([] {
        // Records are stored in the gaps of the app's own work.
        QNSerialQueue::yieldToAppThreads();
        ApmStore &s = apmStore();
        QMutexLocker g(&s.lock);
        QSqlDatabase database = apmConnection();
        QSqlQuery create(database);
        const bool ok = database.isOpen()
                        && create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                                      "type INTEGER NOT NULL ,item BLOB NOT NULL);")
                                           .arg(kApmTable));
        PZAPMLog::print(ok ? QStringLiteral("创建表成功") : QStringLiteral("创建表失败"));
        if (!ok)
            return;
        // The file holds only records: the owner alone may read it.
        QFile::setPermissions(s.path, QFile::ReadOwner | QFile::WriteOwner);
        s.tableReady = true;
        QSqlQuery count(database);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(kApmTable)) && count.next())
            s.rowCount = count.value(0).toLongLong();
    });
}

// Deletes rows by id on the calling thread's connection; answers how many went.
qint64 apmDelete(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return 0;
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.lock);
    QSqlDatabase database = apmConnection();
    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery remove(database);
    remove.prepare(QStringLiteral("DELETE FROM %1 WHERE id IN (%2)").arg(kApmTable, marks.join(QLatin1Char(','))));
    for (qint64 id : ids)
        remove.addBindValue(id);
    if (!remove.exec())
        return 0;
    const qint64 gone = remove.numRowsAffected();
    store.rowCount = qMax<qint64>(0, store.rowCount - gone);
    return gone;
}

// One batch: selected and sent on the queue, ended (delete, gate) on the main thread.
void apmReportFrom(int maxCount)
{
    ApmStore &store = apmStore();
    QList<qint64> sent;
    QList<qint64> unreadable;
    QJsonArray records;
    {
        QMutexLocker guard(&store.lock);
        QSqlQuery select(apmConnection());
        select.prepare(QStringLiteral("SELECT id, item FROM %1 ORDER BY id LIMIT ?").arg(kApmTable));
        select.addBindValue(maxCount);
        if (select.exec()) {
            while (select.next()) {
                const qint64 id = select.value(0).toLongLong();
                QJsonParseError error{};
                const QJsonDocument document = QJsonDocument::fromJson(select.value(1).toByteArray(), &error);
                if (error.error != QJsonParseError::NoError || !document.isObject()) {
                    unreadable << id;
                    continue;
                }
                sent << id;
                records.append(document.object());
            }
        }
    }
    if (records.isEmpty()) {
        apmDelete(unreadable);
        store.gate.release();
        return;
    }
    const QList<qint64> batch = sent + unreadable;
    // A batch that ends after the store was reopened belongs to the file of before.
    const quint64 generation = store.generation.load();
    PZAPMService::postWithUrl(
        PZAPMConfig::getTraceUrl(QStringLiteral("transaction")), quint64(1), records,
        [batch, generation](const PZAPMResponse &) {
            if (apmStore().generation.load() != generation)
                return;
            // On the main thread, with its own connection: the queue may be waiting at the gate.
            apmDelete(batch);
            apmStore().gate.release();
        },
        [generation](const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &) {
            if (apmStore().generation.load() == generation)
                apmStore().gate.release();
        });
}

// After a stored record, on the queue: waits for the gate and decides on an upload, as if the
// `later` records stored with it in the same transaction were not in the table yet.
void apmDecideAfterInsert(qint64 later)
{
    ApmStore &store = apmStore();
    store.gate.acquire();
    const auto strategy = PZAPMConfig::sharedConfig().strategy();
    const int maxCount = strategy ? strategy->maxCount : 0;
    if (maxCount <= 0) {
        // Nothing will ever be sent: keep the newest rows only, so the file cannot grow without end.
        QMutexLocker guard(&store.lock);
        if (store.rowCount > PZAPMDBManager::kRowsKeptWhenNeverSent) {
            QSqlQuery trim(apmConnection());
            trim.prepare(QStringLiteral("DELETE FROM %1 WHERE id IN (SELECT id FROM %1 ORDER BY id LIMIT ?)").arg(kApmTable));
            trim.addBindValue(store.rowCount - PZAPMDBManager::kRowsKeptWhenNeverSent);
            if (trim.exec())
                store.rowCount = qMax<qint64>(0, store.rowCount - trim.numRowsAffected());
        }
        guard.unlock();
        store.gate.release();
        return;
    }
    bool due = false;
    {
        QMutexLocker guard(&store.lock);
        due = store.rowCount - later >= maxCount;
    }
    if (due && PZAPMConfig::sharedConfig().canReport())
        apmReportFrom(maxCount);
    else
        store.gate.release();
}

// Stores `records` (oldest first) in one transaction; answers how many were stored. A record
// whose insert fails is lost, as alone.
int apmInsertRecords(const QList<std::pair<QJsonObject, int>> &records)
{
    ApmStore &store = apmStore();
    QList<QByteArray> encoded;
    encoded.reserve(records.size());
    for (const auto &[item, type] : records)
        encoded << QJsonDocument(PZAPMDBManager::assemblyParameters(item)).toJson(QJsonDocument::Compact);
    QMutexLocker guard(&store.lock);
    if (!store.tableReady)
        return 0;
    QSqlDatabase database = apmConnection();
    const bool together = records.size() > 1 && database.transaction();
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO %1 (type, item) VALUES (?, ?)").arg(kApmTable));
    int stored = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        insert.bindValue(0, records.at(i).second);
        insert.bindValue(1, encoded.at(i));
        if (insert.exec())
            ++stored;
    }
    insert.finish();
    if (together && !database.commit()) {
        database.rollback();
        stored = 0;
    }
    store.rowCount += stored;
    return stored;
}

// Records that come close behind each other (within this time of the last take) are stored
// together, a commit for all of them.
constexpr int kGatherMs = 25;

// What still waits when the app quits goes to the table at once, on the quitting thread's own
// connection: the queue may be waiting at the gate for an upload that will not end now.
void apmStorePendingAtQuit()
{
    ApmStore &store = apmStore();
    QList<std::pair<QJsonObject, int>> records;
    {
        QMutexLocker guard(&store.pendingLock);
        records = std::exchange(store.pending, {});
    }
    if (!records.isEmpty())
        apmInsertRecords(records);
}

// On the queue: stores what waits and decides once per stored record, as one record at a time
// would. While a batch is in flight (the gate taken) only one further record is stored before
// the queue waits at the gate; the others keep waiting, in order. `gathering`: a take of the
// queue's own, which the next record's wait is counted from (a test's drain is not).
void apmTake(bool gathering)
{
    ApmStore &store = apmStore();
    for (;;) {
        QList<std::pair<QJsonObject, int>> records;
        {
            QMutexLocker guard(&store.pendingLock);
            if (store.pending.isEmpty()) {
                store.takeQueued = false;
                return;
            }
            if (gathering)
                store.sinceTake.restart();
            if (store.gate.available() > 0)
                records = std::exchange(store.pending, {});
            else
                records << store.pending.takeFirst();
        }
        const int stored = apmInsertRecords(records);
        for (int i = 1; i <= stored; ++i)
            apmDecideAfterInsert(stored - i);
    }
}

void apmTakePending() { apmTake(true); }
} // namespace

void PZAPMDBManager::insertItem(const QJsonObject &item, int type)
{
    const auto strategy = PZAPMConfig::sharedConfig().strategy();
    if (!strategy || !strategy->canUpload)
        return;
    apmOpen();
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.pendingLock);
    store.pending.append({item, type});
    if (store.takeQueued)
        return;
    store.takeQueued = true;
    // A record after a quiet spell is stored at once; one close behind the last take waits a
    // moment for the records that follow it.
    const qint64 since = store.sinceTake.isValid() ? store.sinceTake.elapsed() : kGatherMs;
    const int wait = int(std::max<qint64>(0, kGatherMs - since));
    if (wait == 0)
        apmOnQueue(apmTakePending);
    else
        apmOnQueue([wait] { QTimer::singleShot(wait, apmStore().queueContext, apmTakePending); });
}

QString PZAPMDBManager::spanID()
{
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.idLock);
    if (store.spanPrefix.isEmpty())
        store.spanPrefix = apmUuid();
    return store.spanPrefix;
}

QJsonObject PZAPMDBManager::assemblyParameters(const QJsonObject &item)
{
    const qint64 now = apmNowMs();
    // The record's own values win: the stamps go only where the record has no value, which
    // leaves the record's members in place instead of copying them one by one.
    QJsonObject result = item;
    const auto stamp = [&result](const QString &key, const QJsonValue &value) {
        if (!result.contains(key))
            result.insert(key, value);
    };
    QString parentId;
    {
        ApmStore &store = apmStore();
        QMutexLocker guard(&store.idLock);
        if (store.parentId.isEmpty())
            store.parentId = apmStamp(apmUuid(), now);
        parentId = store.parentId;
    }
    stamp(QStringLiteral("parent_id"), parentId);
    if (!item.contains(QStringLiteral("trace_id")))
        result.insert(QStringLiteral("trace_id"), apmStamp(apmUuid(), now));
    stamp(QStringLiteral("span_id"), apmStamp(spanID(), now));
    stamp(QStringLiteral("service"), QStringLiteral("saas-fe-saas_ios"));
    if (!result.contains(QStringLiteral("beat"))) {
        QString version = PZAPMConfig::getSDKVersion();
        version.remove(QLatin1Char('.'));
        result.insert(QStringLiteral("beat"),
                      QJsonObject{{QStringLiteral("agent"), QStringLiteral("ios")},
                                  {QStringLiteral("environment"), PZAPMConfig::sharedConfig().envIdentifier()},
                                  {QStringLiteral("rprm_v"), QStringLiteral("ios-%1").arg(version)}});
    }
    return result;
}

QString PZAPMDBManager::databasePath()
{
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.lock);
    return store.path;
}

void PZAPMDBManager::setDatabasePathForTesting(const QString &path)
{
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.lock);
    store.path = path;
}

namespace {
// Runs `work` on the queue after everything queued before and waits for it. The main thread
// keeps its event loop turning meanwhile: a batch in flight ends there, and the queue may be
// waiting for that at the gate.
void apmRunOnQueueAndWait(std::function<void()> work)
{
    ApmStore &store = apmStore();
    if (!store.queueContext)
        return;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(store.queueContext, std::move(work), Qt::BlockingQueuedConnection);
        return;
    }
    QEventLoop loop;
    QMetaObject::invokeMethod(store.queueContext, [work, &loop] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    loop.exec();
}
} // namespace

void PZAPMDBManager::drainForTesting()
{
    apmRunOnQueueAndWait([] { apmTake(false); });
}

QList<QJsonObject> PZAPMDBManager::rowsForTesting(bool drain)
{
    if (drain)
        drainForTesting();
    ApmStore &store = apmStore();
    QList<QJsonObject> rows;
    QMutexLocker guard(&store.lock);
    if (!store.tableReady)
        return rows;
    QSqlQuery select(apmConnection());
    if (!select.exec(QStringLiteral("SELECT id, type, item FROM %1 ORDER BY id").arg(kApmTable)))
        return rows;
    while (select.next()) {
        rows << QJsonObject{{QStringLiteral("id"), select.value(0).toLongLong()},
                            {QStringLiteral("type"), select.value(1).toInt()},
                            {QStringLiteral("item"), QJsonDocument::fromJson(select.value(2).toByteArray()).object()}};
    }
    return rows;
}

qint64 PZAPMDBManager::rowCountForTesting()
{
    drainForTesting();
    ApmStore &store = apmStore();
    QMutexLocker guard(&store.lock);
    return store.rowCount;
}

void PZAPMDBManager::resetForTesting()
{
    ApmStore &store = apmStore();
    if (store.queue) {
        // The queue's connection goes with its thread.
        apmRunOnQueueAndWait([] {
            ApmStore &s = apmStore();
            const QString name = QStringLiteral("PZAPM-%1-%2").arg(s.generation.load()).arg(quintptr(QThread::currentThreadId()));
            if (QSqlDatabase::contains(name))
                QSqlDatabase::database(name, false).close();
        });
        store.queue->quit();
        store.queue->wait();
        delete store.queueContext;
        delete store.queue;
        store.queue = nullptr;
        store.queueContext = nullptr;
    }
    QMutexLocker guard(&store.lock);
    // Each connection belongs to its thread; removing it needs no handle of it here.
    for (const QString &name : std::as_const(store.connectionNames)) {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
    }
    store.connectionNames.clear();
    {
        QMutexLocker pending(&store.pendingLock);
        store.pending.clear();
        store.takeQueued = false;
    }
    store.generation.fetch_add(1);
    store.opened = false;
    store.tableReady = false;
    store.rowCount = 0;
    // A batch still in flight would release later; start the gate free.
    while (store.gate.available() < 1)
        store.gate.release();
    QMutexLocker ids(&store.idLock);
    store.parentId.clear();
    store.spanPrefix.clear();
}
