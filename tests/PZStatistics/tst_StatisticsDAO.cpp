// The local event store: a real SQLite file in a temporary folder.

#include "QNTestMain.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNStorageFailure.h"
#include "QNTestStorage.h"
#include "StatisticsConfiguration.h"
#include "StatisticsDAO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>
#include <QTest>

namespace {
StatisticsObject makeStoredEvent(const QString &id, qint64 failCount, const QVariantMap &params = {{"k", "v"}})
{
    StatisticsObject object = StatisticsObject::makeObjectWithParams(params);
    object.setIdentityID(id);
    object.setFailCount(failCount);
    return object;
}

QStringList ids(const QList<StatisticsObject> &objects)
{
    QStringList out;
    for (const auto &object : objects)
        out << object.identityID();
    return out;
}
} // namespace

class tst_StatisticsDAO : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init() { QFile::remove(m_dir.filePath(StatisticsDAO::FileName)); }

    void storesAndReadsFewestFailuresFirst()
    {
        {
            StatisticsDAO dao(m_dir.path());
            QVERIFY(dao.isOpen());
            QCOMPARE(dao.databasePath(), m_dir.filePath(StatisticsDAO::FileName));
            QVERIFY(dao.insertOneStatistics(makeStoredEvent("A", 2)) > 0);
            QVERIFY(dao.insertOneStatistics(makeStoredEvent("B", 0, {{"nested", QVariantMap{{"x", 1}}}})) > 0);
            QVERIFY(dao.insertOneStatistics(makeStoredEvent("C", 1)) > 0);
            // Same key again replaces the row.
            QVERIFY(dao.insertOneStatistics(makeStoredEvent("C", 1, {{"k", "new"}})) > 0);
        }
        // Rows survive the store object (a relaunch).
        StatisticsDAO dao(m_dir.path());
        const auto rows = dao.queryAllStatistics();
        QCOMPARE(ids(rows), QStringList({"B", "C", "A"}));
        QCOMPARE(rows.at(0).requestParams().value("nested").toMap().value("x").toInt(), 1);
        QCOMPARE(rows.at(1).requestParams().value("k").toString(), QStringLiteral("new"));
        QCOMPARE(rows.at(2).failCount(), qint64(2));
        QVERIFY(rows.at(0).url().isEmpty());
    }

    void updateAndRemoveInTransactions()
    {
        StatisticsDAO dao(m_dir.path());
        for (const char *id : {"A", "B", "C"})
            dao.insertOneStatistics(makeStoredEvent(id, 0));
        QVERIFY(dao.updateStatisticsDataFailCount({makeStoredEvent("A", 3), makeStoredEvent("B", 1)}));
        QCOMPARE(ids(dao.queryAllStatistics()), QStringList({"C", "B", "A"}));
        QVERIFY(dao.removeStatistics({"A", "C"}));
        QCOMPARE(ids(dao.queryAllStatistics()), QStringList({"B"}));
        QVERIFY(dao.removeStatistics({})); // nothing to do is no failure
    }

    void unreadableRecordComesBackWithoutParams()
    {
        StatisticsDAO dao(m_dir.path());
        dao.insertOneStatistics(makeStoredEvent("A", 0));
        {
            // Damage the row from outside, as a half-written file would.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
            db.setDatabaseName(dao.databasePath());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("update StatisticsLog set params = '{broken' where identityID = 'A'"));
            QSqlQuery columns(db);
            QVERIFY(columns.exec("select createtime from StatisticsLog")); // filled by SQLite
            QVERIFY(columns.next() && !columns.value(0).toString().isEmpty());
            db.close();
        }
        QSqlDatabase::removeDatabase("damage");
        const auto rows = dao.queryAllStatistics();
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows.first().hasRequestParams());
    }

    void readsAtMostOneThousand()
    {
        StatisticsDAO dao(m_dir.path());
        // Inserted from several threads at once: statements are serialised on the store's thread.
        std::vector<std::thread> writers;
        for (int block = 0; block < 4; ++block) {
            writers.emplace_back([&dao, block] {
                for (int i = 0; i < 260; ++i)
                    dao.insertOneStatistics(makeStoredEvent(QStringLiteral("%1-%2").arg(block).arg(i), block == 3 ? 0 : 1));
            });
        }
        for (auto &writer : writers)
            writer.join();
        const auto rows = dao.queryAllStatistics();
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.first().failCount(), qint64(0)); // the 260 least-failed come first
        QCOMPARE(rows.at(259).failCount(), qint64(0));
        QCOMPARE(rows.at(260).failCount(), qint64(1));
    }

    // A store file that SQLite cannot use is moved aside under a name with the time, a new one
    // takes the events that come after, and the log says what happened.
    void brokenFileIsMovedAsideAndANewStoreTakesEvents_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("damaged page") << "page";
        QTest::newRow("cut short") << "truncate";
    }
    void brokenFileIsMovedAsideAndANewStoreTakesEvents()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath(StatisticsDAO::FileName);
        {
            StatisticsDAO dao(dir.path());
            // Enough rows for several pages, so a damaged page leaves the header intact.
            for (int i = 0; i < 400; ++i)
                QVERIFY(dao.insertOneStatistics(makeStoredEvent(QStringLiteral("old-%1").arg(i), 0,
                                                                {{"pad", QString(200, QLatin1Char('p'))}}))
                        > 0);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray original = file.readAll();
        QVERIFY(original.size() > 8 * 4096);
        if (damage == QLatin1String("garbage")) {
            file.resize(0);
            file.write(QByteArray(4096 * 3, '\x5a'));
        } else if (damage == QLatin1String("page")) {
            file.seek(4096 * 2);
            file.write(QByteArray(4096 * 3, '\xa5'));
        } else {
            file.resize(original.size() / 3);
        }
        file.close();

        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        const QDateTime at(QDate(2024, 3, 5), QTime(10, 15, 30));
        QNClock::setFixed(at.toMSecsSinceEpoch());
        {
            StatisticsDAO dao(dir.path());
            QVERIFY(dao.isOpen());
            QVERIFY(dao.insertOneStatistics(makeStoredEvent("new", 0)) > 0);
            QCOMPARE(ids(dao.queryAllStatistics()), QStringList({"new"}));
        }
        QNClock::reset();
        QNLogging::setSink({});

        const QString kept = path + QStringLiteral(".corrupt-20240305-101530");
        QVERIFY2(QFile::exists(kept), qPrintable(QDir(dir.path()).entryList(QDir::Files).join(u' ')));
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.size() > 0, true); // the broken file is kept, not emptied
        const QString said = lines.join(u'\n');
        QVERIFY2(said.contains(kept), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("new store")));

        // The new store keeps its events across a relaunch.
        StatisticsDAO again(dir.path());
        QCOMPARE(ids(again.queryAllStatistics()), QStringList({"new"}));
        QVERIFY(!QFile::exists(kept + QStringLiteral("-2")));
    }

    // A sound file passes the check as it is: nothing is moved.
    void soundFileIsKept()
    {
        QTemporaryDir dir;
        {
            StatisticsDAO dao(dir.path());
            dao.insertOneStatistics(makeStoredEvent("A", 0));
        }
        StatisticsDAO dao(dir.path());
        QCOMPARE(ids(dao.queryAllStatistics()), QStringList({"A"}));
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QVERIFY2(!name.contains(QLatin1String("corrupt")), qPrintable(name));
    }

    // A folder the store cannot be made in: every event that cannot be kept is reported as the
    // statistics' failure, naming the file; nothing crashes, and a store in a writable folder
    // takes the next event without a report.
    void eventsThatCannotBeKeptAreReported()
    {
        const QNTestStorage::UnwritableFolder unwritable;
        const QString folder = unwritable.path();
        QVERIFY(!folder.isEmpty());
        QNTestStorage::NoticeSpy spy;
        {
            StatisticsDAO dao(folder);
            QVERIFY(!dao.isOpen());
            QCOMPARE(dao.insertOneStatistics(makeStoredEvent("A", 0)), qint64(-1));
            QTRY_COMPARE(spy.count(), 1);
            QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("statistics"));
            QCOMPARE(spy.lastUserInfo().value(QStringLiteral("path")).toString(), dao.databasePath());
            QVERIFY(dao.queryAllStatistics().isEmpty());
        }
        QNStorageFailure::resetForTesting();
        StatisticsDAO dao(m_dir.path());
        QVERIFY(dao.insertOneStatistics(makeStoredEvent("B", 0)) > 0);
        QCOMPARE(ids(dao.queryAllStatistics()), QStringList({"B"}));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.count(), 1);
    }

    // A disk that takes no more than a little past the store's files: an event too large for
    // what is left fails its insert (told as the statistics' failure), and every event queued
    // before is still there, after a relaunch too; with room the same event is kept.
    void fullDiskKeepsTheQueuedEvents()
    {
        QStringList queued;
        {
            StatisticsDAO dao(m_dir.path());
            for (int i = 0; i < 20; ++i) {
                queued << QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'));
                QVERIFY(dao.insertOneStatistics(makeStoredEvent(queued.last(), 0)) > 0);
            }
        }
        StatisticsDAO dao(m_dir.path());
        QVERIFY(dao.isOpen());
        qint64 largest = 0;
        for (const QFileInfo &file : QDir(m_dir.path()).entryInfoList(QDir::Files))
            largest = std::max(largest, file.size());
        const StatisticsObject big = makeStoredEvent(QStringLiteral("big"), 0, {{"k", QString(300000, u'x')}});
        QNTestStorage::NoticeSpy spy;
        {
            const QNTestStorage::FileSizeLimit limit(largest + 1000);
            QVERIFY(limit.isSet());
            QCOMPARE(dao.insertOneStatistics(big), qint64(-1));
        }
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("statistics"));
        QStringList found = ids(dao.queryAllStatistics());
        found.sort();
        QCOMPARE(found, queued);
        QVERIFY(dao.insertOneStatistics(big) > 0);
        QCOMPARE(dao.queryAllStatistics().size(), queued.size() + 1);
    }

    void limitCountZeroStoresOne()
    {
        StatisticsConfiguration configuration;
        QCOMPARE(configuration.limitCount(), quint64(1));
        configuration.setLimitCount(0);
        QCOMPARE(configuration.limitCount(), quint64(1));
        configuration.setLimitCount(7);
        QCOMPARE(configuration.limitCount(), quint64(7));
        QCOMPARE(configuration.httpMethod, QStringLiteral("POST"));
        QVERIFY(!configuration.requestBodyGZiped);
        QCOMPARE(configuration.maxRetryCount, quint64(5));
    }
};

QN_TEST_GUILESS_MAIN(tst_StatisticsDAO)
#include "tst_StatisticsDAO.moc"
