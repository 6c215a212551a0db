// The sandbox's customer groups on their own: a store's groups page by page with the total, the
// name search, the groups of another store never shown, and requests without a session, a
// store, a customer right or a usable page refused with a Chinese message.

#include "QNTestMain.h"
#include "SandboxCustomerGroups.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The store goes into the body and the session beside it as its own argument. Here an empty store,
// null or not, leaves the "storeId" key out.
QJsonObject groupsAsk(const SandboxCustomerGroups &groups, QJsonObject param, const QString &store = QStringLiteral("7001"),
                      const QString &session = QStringLiteral("10006"))
{
    if (!store.isEmpty())
        param.insert(QStringLiteral("storeId"), store);
    return groups.answer(QJsonObject{{"param", param}}, session);
}

// The ids keep the order of the page. A double holds whole numbers exactly up to 2^53, far above
// these ids. A refusal has no page list and gives an empty result.
QList<qint64> groupsIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &group : answer.value("data").toObject().value("pageList").toArray())
        ids << qint64(group.toObject().value("crowdId").toDouble());
    return ids;
}

// Both ends are included: 3001 to 3010 gives ten ids. If from is above to, the list is empty.
QList<qint64> groupsRange(qint64 from, qint64 to)
{
    QList<qint64> ids;
    for (qint64 id = from; id <= to; ++id)
        ids << id;
    return ids;
}
} // namespace

// One instance serves all the tests. groupsAsk() takes it by const reference, so asking is treated
// as reading and no row has to set it up again.
class tst_SandboxCustomerGroups : public QObject
{
    Q_OBJECT

    SandboxCustomerGroups m_groups{SandboxGateway::defaultFixturesDir()};

private slots:
    void pagesOfAStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("total");
        QTest::newRow("7001 page 1") << "7001" << 1 << groupsRange(3001, 3010) << 25;
        QTest::newRow("7001 page 2") << "7001" << 2 << groupsRange(3011, 3020) << 25;
        // The ids jump from 3020 to 3026 because 3021 to 3025 belong to store 7002. Store 7001
        // thus has 10 + 10 + 5 = 25 groups, and paging has to count after the store is picked.
        QTest::newRow("7001 page 3") << "7001" << 3 << groupsRange(3026, 3030) << 25;
        // A page past the end is an empty answer with errcode "0" and the full total, not a
        // refusal.
        QTest::newRow("7001 past the end") << "7001" << 4 << QList<qint64>() << 25;
        QTest::newRow("7002 page 1") << "7002" << 1 << groupsRange(3021, 3025) << 5;
    }
    void pagesOfAStore()
    {
        QFETCH(QString, store);
        QFETCH(int, pageIndex);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, total);
        const QJsonObject answer = groupsAsk(m_groups, {{"pageSize", 10}, {"pageIndex", pageIndex}}, store);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(groupsIds(answer), ids);
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
    }

    void groupCarriesItsFields()
    {
        const QJsonObject answer = groupsAsk(m_groups, {{"pageSize", 10}, {"pageIndex", 1}});
        // Place 4 is the fifth group of page 1, 3001 + 4 = 3005. If the page were shorter, at()
        // would give an undefined value and the comparisons below would fail rather than crash.
        const QJsonObject group = answer.value("data").toObject().value("pageList").toArray().at(4).toObject();
        QCOMPARE(group.value("crowdId").toInt(), 3005);
        QCOMPARE(group.value("crowdName").toString(), QStringLiteral("客户分组05"));
        QCOMPARE(group.value("coverNumber").toInt(), 10);
        QVERIFY(!group.value("description").toString().isEmpty());
    }

    void searchByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<qint64>>("ids");
        // A name that holds the word twice still counts as one match, both in the list and in the
        // total.
        QTest::newRow("word twice in one name") << "会员" << QList<qint64>{3026, 3027};
        // The search finds part of a name: "分组1" is in the names of 3010 to 3019, but not in one
        // such as "客户分组05", where a 0 follows. The ten matches just fill the page of ten.
        QTest::newRow("numbered") << "分组1" << groupsRange(3010, 3019);
        QTest::newRow("no match") << "不存在" << QList<qint64>();
        // Group 21 lies in the range of store 7002, so a search from 7001 must not find it.
        QTest::newRow("another store's group") << "分组21" << QList<qint64>();
    }
    void searchByName()
    {
        QFETCH(QString, name);
        QFETCH(QList<qint64>, ids);
        const QJsonObject answer = groupsAsk(m_groups, {{"pageSize", 10}, {"pageIndex", 1}, {"crowdName", name}});
        QCOMPARE(groupsIds(answer), ids);
        // The total counts the matches, not the store's 25 groups. Comparing it with the ids works
        // only while a row's matches fit on one page of ten.
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), ids.size());
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("errcode");
        // Each row below spoils one thing and keeps the rest valid, so the code it gets can be
        // traced to that one cause.
        const QJsonObject page{{"pageSize", 10}, {"pageIndex", 1}};
        QTest::newRow("no session") << page << "7001" << "" << "40101";
        QTest::newRow("no store") << page << "" << "10006" << "40001";
        QTest::newRow("store without customer rights") << page << "7005" << "10006" << "40301";
        QTest::newRow("page size zero") << QJsonObject{{"pageSize", 0}, {"pageIndex", 1}} << "7001" << "10006" << "40002";
        // A page index sent as words gets the same code as one out of range.
        QTest::newRow("page index as words") << QJsonObject{{"pageSize", 10}, {"pageIndex", "one"}} << "7001" << "10006"
                                             << "40002";
        QTest::newRow("negative page") << QJsonObject{{"pageSize", 10}, {"pageIndex", -1}} << "7001" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, errcode);
        const QJsonObject answer = groupsAsk(m_groups, param, store, session);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QVERIFY(!answer.contains("data"));
        const QString message = answer.value("errmsg").toString();
        QVERIFY(!message.isEmpty());
        // toLatin1() cannot hold Chinese characters and replaces them, so its bytes differ from
        // the UTF-8 ones. A message of plain ASCII gives the same bytes both ways and fails.
        QVERIFY2(message.toUtf8() != message.toLatin1(), qPrintable(message)); // Chinese, not a code
    }

    void answersThroughTheGateway()
    {
        SandboxGateway gateway;
        // Asks the gateway's own instance, not m_groups, so this also covers the service being set
        // up there.
        QVERIFY(gateway.service<SandboxCustomerGroups>().handles(QString::fromLatin1(SandboxCustomerGroups::GroupsApi)));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerGroups)
#include "tst_SandboxCustomerGroups.moc"
