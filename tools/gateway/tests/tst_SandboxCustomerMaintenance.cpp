// The sandbox's customer maintenance tasks on their own: the revisit tasks paged with their
// total and searched by title, the marketing tasks in progress and completed in one answer, and
// the requests refused (no session, no store, a store without customer rights, bad paging).

#include "QNTestMain.h"
#include "SandboxCustomerMaintenance.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
QJsonObject maintenanceAsk(const SandboxCustomerMaintenance &service, const char *route, QJsonObject param,
                           const QString &storeId = QStringLiteral("7002"), const QString &wid = QStringLiteral("10006"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return service.answer(QString::fromLatin1(route), QJsonObject{{"param", param}}, wid);
}

QList<qint64> maintenanceIds(const QJsonArray &rows)
{
    QList<qint64> ids;
    for (const QJsonValue &row : rows)
        ids << qint64(row.toObject().value("cyclicQuestId").toDouble());
    return ids;
}
} // namespace

class tst_SandboxCustomerMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void revisitTasksPageAndSearch_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("total");
        QTest::newRow("first page") << "7002" << 1 << QString()
                                    << QList<qint64>{97001, 97002, 97003, 97004, 97005, 97006, 97007, 97008, 97009, 97010}
                                    << 12;
        QTest::newRow("second page") << "7002" << 2 << QString() << QList<qint64>{97011, 97012} << 12;
        QTest::newRow("past the end") << "7002" << 3 << QString() << QList<qint64>{} << 12;
        QTest::newRow("part of a title") << "7002" << 1 << "生日" << QList<qint64>{97002} << 1;
        QTest::newRow("no such title") << "7002" << 1 << "不存在" << QList<qint64>{} << 0;
        QTest::newRow("the e-commerce store") << "7001" << 1 << QString() << QList<qint64>{97001, 97002, 97003} << 3;
    }
    void revisitTasksPageAndSearch()
    {
        QFETCH(QString, store);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, total);
        const SandboxCustomerMaintenance service(SandboxGateway::defaultFixturesDir());
        QJsonObject param{{"pageSize", 10}, {"pageIndex", page}};
        if (!title.isNull())
            param.insert("title", title);
        const QJsonObject answer = maintenanceAsk(service, SandboxCustomerMaintenance::VisitQuestListApi, param, store);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(maintenanceIds(data.value("pageList").toArray()), ids);
        QCOMPARE(data.value("totalCount").toInt(), total);
    }

    void revisitTaskRowsCarryTheirFields()
    {
        const SandboxCustomerMaintenance service(SandboxGateway::defaultFixturesDir());
        const QJsonArray rows = maintenanceAsk(service, SandboxCustomerMaintenance::VisitQuestListApi, {})
                                    .value("data").toObject().value("pageList").toArray();
        QVERIFY(rows.size() >= 3);
        QCOMPARE(rows.at(0).toObject().value("hasCustomers").toBool(), true);
        QCOMPARE(rows.at(1).toObject().value("hasCustomers").toBool(), true);
        QCOMPARE(rows.at(2).toObject().value("hasCustomers").toBool(), false);
        QVERIFY(!rows.at(0).toObject().value("cyclicQuestTime").toString().isEmpty());
    }

    void marketingTasksInOneAnswer_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<qint64>>("inProgress");
        QTest::addColumn<QList<qint64>>("completed");
        QTest::newRow("the guide's store") << "7002" << QString() << QList<qint64>{96001, 96002, 96003, 96004}
                                           << QList<qint64>{96005, 96006};
        QTest::newRow("searched") << "7002" << "发" << QList<qint64>{96002} << QList<qint64>{96006};
        QTest::newRow("only completed") << "7001" << QString() << QList<qint64>{} << QList<qint64>{96005, 96006};
        QTest::newRow("nothing found") << "7002" << "不存在" << QList<qint64>{} << QList<qint64>{};
    }
    void marketingTasksInOneAnswer()
    {
        QFETCH(QString, store);
        QFETCH(QString, title);
        QFETCH(QList<qint64>, inProgress);
        QFETCH(QList<qint64>, completed);
        const SandboxCustomerMaintenance service(SandboxGateway::defaultFixturesDir());
        QJsonObject param;
        if (!title.isNull())
            param.insert("title", title);
        const QJsonObject data = maintenanceAsk(service, SandboxCustomerMaintenance::MarketingQuestListApi, param, store)
                                     .value("data").toObject();
        QCOMPARE(maintenanceIds(data.value("unperformedList").toArray()), inProgress);
        QCOMPARE(maintenanceIds(data.value("performedList").toArray()), completed);
    }

    void theTaskWithoutTargetHasIndexQuantityZero()
    {
        const SandboxCustomerMaintenance service(SandboxGateway::defaultFixturesDir());
        for (const QJsonValue &task : service.marketingQuests(QStringLiteral("7002"), false)) {
            if (task.toObject().value("cyclicQuestId").toInt() == 96003) {
                QCOMPARE(task.toObject().value("indexQuantity").toInt(), 0);
                QCOMPARE(task.toObject().value("questIndex").toString(), QString());
                return;
            }
        }
        QFAIL("task 96003 missing");
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("code");
        const QString visit = QString::fromLatin1(SandboxCustomerMaintenance::VisitQuestListApi);
        const QString marketing = QString::fromLatin1(SandboxCustomerMaintenance::MarketingQuestListApi);
        QTest::newRow("no session") << visit << QJsonObject{} << "7002" << "" << "40101";
        QTest::newRow("no store") << marketing << QJsonObject{} << "" << "10006" << "40001";
        QTest::newRow("unknown store") << visit << QJsonObject{} << "7999" << "10006" << "40301";
        QTest::newRow("page size zero") << visit << QJsonObject{{"pageSize", 0}} << "7002" << "10006" << "40002";
        QTest::newRow("page as text") << visit << QJsonObject{{"pageIndex", "2"}} << "7002" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, wid);
        QFETCH(QString, code);
        const SandboxCustomerMaintenance service(SandboxGateway::defaultFixturesDir());
        QJsonObject body = param;
        if (!store.isEmpty())
            body.insert("storeId", store);
        const QJsonObject answer = service.answer(route, QJsonObject{{"param", body}}, wid);
        QCOMPARE(answer.value("errcode").toString(), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        QVERIFY(!answer.contains("data"));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerMaintenance)
#include "tst_SandboxCustomerMaintenance.moc"
