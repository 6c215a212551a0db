// The local event store: a real SQLite file in a temporary folder.

#include "QNTestMain.h"
#include "StatisticsConfiguration.h"
#include "StatisticsDAO.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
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
