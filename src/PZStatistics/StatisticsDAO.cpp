#include "StatisticsDAO.h"

#include "PZSOJSONUtil.h"
#include "QNClock.h"
#include "QNLog.h"
#include "KeptFile.h"
#include "QNStorageFailure.h"
#include "STLLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <optional>

namespace {
constexpr char kCreateTable[] =
    "create table if not exists StatisticsLog(identityID text PRIMARY KEY,url text,httpMethod text,params "
    "text,failcount integer, createtime timestamp not null default (datetime('now','localtime')))";

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
} // namespace

struct StatisticsDAO::Private
{
    QString path;
    QString connectionName;
    QThread thread;
    QObject *worker = nullptr; // lives on `thread`; the context of every statement
    std::atomic_bool open{false};
    // The insert, prepared once per connection: every event is one insert (on `thread` only).
    std::optional<QSqlQuery> insert;

    // Runs fn on the store's thread and waits for it; on that thread itself it runs directly.
    template<typename R, typename F>
    R run(F fn)
    {
        if (QThread::currentThread() == &thread)
            return fn();
        R result{};
        QMetaObject::invokeMethod(worker, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
        return result;
    }

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }

    // Opens the file and has SQLite check it. A file that does not open as a database or fails
    // the check is moved aside (kept for a look later, named with the time) and a new one made:
    // a broken file must not swallow the pending events and every later one in silence.
    bool connectDB()
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        STLLOG(QStringLiteral("打点缓存数据库记录地址 %1").arg(path));
        const bool existed = QFile::exists(path);
        QString problem;
        if (openChecked(&problem))
            return true;
        closeConnection();
        if (!existed || !QFile::exists(path)) {
            QNLog(QStringLiteral("statistics store %1 cannot be created: %2").arg(path, problem));
            return false;
        }
        const QString kept = moveAside();
        if (kept.isEmpty()) {
            QNLog(QStringLiteral("statistics store %1 is unusable (%2) and cannot be moved aside").arg(path, problem));
            return false;
        }
        QNLog(QStringLiteral("statistics store %1 is unusable (%2); kept as %3, a new store is created")
                  .arg(path, problem, kept));
        if (openChecked(&problem))
            return true;
        closeConnection();
        QNLog(QStringLiteral("new statistics store %1 cannot be opened: %2").arg(path, problem));
        return false;
    }

    bool openChecked(QString *problem)
    {
        if (!platform::KeptFile::createEmpty(path, {}, problem))
            return false;
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(path);
        if (!database.open()) {
            *problem = database.lastError().text();
            STLLOG(QStringLiteral("open failed %1").arg(*problem));
            return false;
        }
        {
            QSqlQuery check(database);
            if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
                *problem = check.lastError().text();
                return false;
            }
            const QString verdict = check.next() ? check.value(0).toString() : QString();
            if (verdict != QLatin1String("ok")) {
                *problem = verdict.isEmpty() ? QStringLiteral("quick_check gave no answer") : verdict;
                return false;
            }
        }
        QSqlQuery pragma(database);
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        return true;
    }

    void closeConnection()
    {
        insert.reset();
        {
            QSqlDatabase database = db();
            database.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }

    // Renames the file and its journal files to "<name>.corrupt-<yyyyMMdd-HHmmss>[-n]"; answers
    // the new name of the file, or an empty text when it could not be moved.
    QString moveAside()
    {
        const QString stamp = QNClock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString target = path + QStringLiteral(".corrupt-") + stamp;
        for (int n = 2; QFile::exists(target); ++n)
            target = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
        if (!QFile::rename(path, target))
            return QString();
        for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
            if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix))
                QFile::remove(path + suffix); // a journal left behind would be replayed into the new file
        }
        return target;
    }

    bool createStatisticsTable()
    {
        QSqlQuery query(db());
        return query.exec(QString::fromLatin1(kCreateTable));
    }

    // Runs one statement per item in a single transaction; the first failure rolls back.
    template<typename Items, typename Bind>
    bool inTransaction(const Items &items, const QString &sql, Bind bind)
    {
        QSqlDatabase database = db();
        if (!database.isOpen() || !database.transaction())
            return false;
        bool ok = true;
        QSqlQuery query(database);
        query.prepare(sql);
        for (const auto &item : items) {
            bind(query, item);
            ok = query.exec();
            if (!ok) {
                STLLOG(query.lastError().text());
                database.rollback();
                QNStorageFailure::report(QNStorageFailure::kStatistics, path);
                return false;
            }
        }
        if (database.commit())
            return true;
        QNStorageFailure::report(QNStorageFailure::kStatistics, path);
        return false;
    }
};

StatisticsDAO::StatisticsDAO(const QString &folder)
    : d(std::make_unique<Private>())
{
    const QString base = folder.isEmpty() ? defaultFolder() : folder;
    d->path = base + QLatin1Char('/') + QLatin1String(FileName);
    d->connectionName = QStringLiteral("PZStatistics-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->thread.setObjectName(QStringLiteral("StatisticsDatabaseQueue"));
    d->worker = new QObject;
    d->worker->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread.start();
    // Opened on the store's thread without waiting: the store is made during launch, and
    // creating the file syncs to disk. Every later statement queues behind the opening.
    QMetaObject::invokeMethod(
        d->worker, [this] { d->open.store(d->connectDB() && d->createStatisticsTable()); }, Qt::QueuedConnection);
}

StatisticsDAO::~StatisticsDAO()
{
    d->run<bool>([this] {
        d->closeConnection();
        return true;
    });
    d->thread.quit();
    d->thread.wait();
}

QString StatisticsDAO::databasePath() const { return d->path; }
bool StatisticsDAO::isOpen() const
{
    // Asked on the store's thread, so the answer comes after the opening.
    return d->run<bool>([this] { return d->open.load(); });
}

qint64 StatisticsDAO::insertOneStatistics(const StatisticsObject &object)
{
    const QString text = object.hasRequestParams() ? PZSOJSONUtil::jsonString(object.requestParams()).value_or(QString())
                                                   : QString();
    return d->run<qint64>([&]() -> qint64 {
        QSqlDatabase database = d->db();
        if (!database.isOpen()) {
            // The event is lost: the store never opened (a read-only or full folder).
            QNStorageFailure::report(QNStorageFailure::kStatistics, d->path);
            return -1;
        }
        // One insert is one implicit transaction in SQLite.
        if (!d->insert) {
            d->insert.emplace(database);
            d->insert->prepare(QStringLiteral(
                "insert or replace into StatisticsLog (identityID,url,httpMethod,params,failcount) values (?,?,?,?,?)"));
        }
        QSqlQuery &query = *d->insert;
        query.bindValue(0, object.identityID());
        query.bindValue(1, object.url().isNull() ? QStringLiteral("") : object.url());
        query.bindValue(2, object.httpMethod().isNull() ? QStringLiteral("") : object.httpMethod());
        query.bindValue(3, text.isNull() ? QStringLiteral("") : text);
        query.bindValue(4, object.failCount());
        if (!query.exec()) {
            STLLOG(query.lastError().text());
            // Prepared anew at the next event: a statement that failed is not trusted again.
            d->insert.reset();
            QNStorageFailure::report(QNStorageFailure::kStatistics, d->path);
            return -1;
        }
        const qint64 id = query.lastInsertId().toLongLong();
        query.finish();
        return id;
    });
}

QList<StatisticsObject> StatisticsDAO::queryAllStatistics()
{
    return d->run<QList<StatisticsObject>>([&] {
        QList<StatisticsObject> objects;
        QSqlDatabase database = d->db();
        if (!database.isOpen())
            return objects;
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("select * from StatisticsLog order by failcount asc limit 0, 1000")))
            return objects;
        while (query.next()) {
            StatisticsObject object;
            object.setIdentityID(query.value(QStringLiteral("identityID")).toString());
            object.setUrl(query.value(QStringLiteral("url")).toString());
            object.setHttpMethod(query.value(QStringLiteral("httpMethod")).toString());
            object.setFailCount(query.value(QStringLiteral("failcount")).toLongLong());
            const QVariant parsed = PZSOJSONUtil::jsonObject(query.value(QStringLiteral("params")).toString());
            if (parsed.metaType().id() == QMetaType::QVariantMap)
                object.setRequestParams(parsed.toMap());
            objects.append(object);
        }
        return objects;
    });
}

bool StatisticsDAO::updateStatisticsDataFailCount(const QList<StatisticsObject> &objects)
{
    return d->run<bool>([&] {
        return d->inTransaction(objects, QStringLiteral("update StatisticsLog set failcount = ? where identityID = ?"),
                                [](QSqlQuery &query, const StatisticsObject &object) {
                                    query.bindValue(0, object.failCount());
                                    query.bindValue(1, object.identityID());
                                });
    });
}

bool StatisticsDAO::removeStatistics(const QStringList &identityIDs)
{
    return d->run<bool>([&] {
        return d->inTransaction(identityIDs, QStringLiteral("delete from StatisticsLog where identityID = ?"),
                                [](QSqlQuery &query, const QString &identityID) { query.bindValue(0, identityID); });
    });
}
