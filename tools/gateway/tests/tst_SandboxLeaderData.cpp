// A leader's own data in the sandbox: the community statistics right matched as a whole code,
// options only with the first page, sort, ranking type, search and paging applied, the ledger by
// pay time across pages, and the trip through a running gateway.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxLeaderData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Rights are one text with the codes separated by semicolons; the # belongs to the code itself.
const QString kSldtRight = QStringLiteral("App#work;zoDud#work.communitystatistics");

// Takes one field from each row of the page, in order, as text; numbers are written out in
// decimal. A row without the field gives "0" instead of being skipped, so the length of the result
// is the number of rows. An answer without data gives an empty list.
QStringList sldtValues(const QJsonObject &envelope, const char *key)
{
    QStringList values;
    for (const QJsonValue &row : envelope.value("data").toObject().value("pageList").toArray()) {
        const QJsonValue value = row.toObject().value(QLatin1String(key));
        values.append(value.isString() ? value.toString() : QString::number(value.toInteger()));
    }
    return values;
}
} // namespace

// The service is built once and no init() puts it back, so a test added here that changes its data
// would be seen by the tests that run after it.
class tst_SandboxLeaderData : public QObject
{
    Q_OBJECT

    SandboxLeaderData m_service{SandboxGateway::defaultFixturesDir()};

private slots:
    // The rows "a longer code" and "inside another" both contain the wanted code as a substring,
    // so only splitting at the semicolons and comparing whole codes gives the expected results.
    void rightIsAWholeCode_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("held");
        QTest::newRow("among others") << "App#work;zoDud#work.communitystatistics;zoDud#work.order#all" << true;
        QTest::newRow("alone") << "zoDud#work.communitystatistics" << true;
        QTest::newRow("a longer code") << "zoDud#work.communitystatistics#all" << false;
        QTest::newRow("inside another") << "xzoDud#work.communitystatistics" << false;
        QTest::newRow("none") << "" << false;
    }
    void rightIsAWholeCode()
    {
        QFETCH(QString, rights);
        QFETCH(bool, held);
        QCOMPARE(SandboxLeaderData::holdsRight(rights, "zoDud#work.communitystatistics"), held);
        // Checks that the route applies the same rule as holdsRight(). The empty param also shows
        // that paging fields may be left out, since the answer must be errcode 0 whenever the
        // right is held.
        const QJsonObject answer = m_service.answerFor(SandboxLeaderData::ClientsApi, {}, rights);
        QCOMPARE(answer.value("errcode").toString() == QLatin1String("0"), held);
    }

    void customersSortSearchAndPage()
    {
        // The first page carries the options and the explanation; later pages do not.
        const QJsonObject first = m_service.answerFor(SandboxLeaderData::ClientsApi, {{"pageIndex", 1}, {"pageSize", 10}}, kSldtRight);
        const QJsonObject data = first.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInt(), 23);
        QCOMPARE(data.value("sortIndex").toArray().size(), 3);
        QVERIFY(!data.value("myCustomDes").toArray().isEmpty());
        // 23 customers at ten a page leave 10, 10 and 3, so the third page has three rows.
        const QJsonObject third = m_service.answerFor(SandboxLeaderData::ClientsApi, {{"pageIndex", 3}, {"pageSize", 10}}, kSldtRight);
        QVERIFY(!third.value("data").toObject().contains("sortIndex"));
        QCOMPARE(sldtValues(third, "nickName").size(), 3);

        // Shares, most first.
        const QJsonObject byShares = m_service.answerFor(
            SandboxLeaderData::ClientsApi,
            {{"pageIndex", 1}, {"pageSize", 10}, {"orderBy", QJsonArray{QJsonObject{{"field", "shareTimes"}, {"sort", "desc"}}}}},
            kSldtRight);
        const QStringList shares = sldtValues(byShares, "shareTimes");
        // The values are compared as numbers because as text "9" would sort above "10". The strict
        // comparison lets equal counts stand next to each other.
        QVERIFY(std::is_sorted(shares.begin(), shares.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); }));

        // One character in the middle of the name is enough to find the customer, so the search
        // matches part of a name.
        const QJsonObject found = m_service.answerFor(
            SandboxLeaderData::ClientsApi, {{"pageIndex", 1}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"bizName", "梅"}}}},
            kSldtRight);
        QCOMPARE(sldtValues(found, "nickName"), QStringList{"韩梅梅"});

        // Pages count from 1, and an explicit 0 is refused rather than taken as the first page.
        const QJsonObject bad = m_service.answerFor(SandboxLeaderData::ClientsApi, {{"pageIndex", 0}}, kSldtRight);
        QCOMPARE(bad.value("errcode").toString(), QString::fromLatin1(SandboxLeaderData::BadRequestCode));
    }

    void goodsRankedByType_data()
    {
        QTest::addColumn<int>("bizType");
        QTest::addColumn<QString>("first");
        QTest::newRow("sales count") << 1 << "东北大米5kg";
        QTest::newRow("sales amount") << 2 << "农家土猪肉";
    }
    // The two types put different goods first, so the order has to follow bizType. sellSort is the
    // place within the chosen ranking and starts at 1 for either type. value(0) gives an empty
    // string on an empty list, so the comparison fails instead of the program stopping.
    void goodsRankedByType()
    {
        QFETCH(int, bizType);
        QFETCH(QString, first);
        const QJsonObject answer = m_service.answerFor(
            SandboxLeaderData::GoodsApi, {{"pageIndex", 1}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"bizType", bizType}}}},
            kSldtRight);
        QCOMPARE(sldtValues(answer, "goodsName").value(0), first);
        QCOMPARE(sldtValues(answer, "sellSort").mid(0, 3), (QStringList{"1", "2", "3"}));
        QCOMPARE(answer.value("data").toObject().value("sortIndex").toArray().size(), 2);
    }

    // The rights are empty in all these calls: unlike the customers, the ledger does not ask for
    // the statistics right.
    void ledgerNewestFirstAcrossPages()
    {
        const QJsonObject page1 = m_service.answerFor(SandboxLeaderData::LedgerApi, {{"pageIndex", 1}, {"pageSize", 10}, {"type", 1}}, {});
        const QJsonObject page2 = m_service.answerFor(SandboxLeaderData::LedgerApi, {{"pageIndex", 2}, {"pageSize", 10}, {"type", 1}}, {});
        QCOMPARE(page1.value("data").toObject().value("totalCount").toInt(), 12);
        // Twelve entries fall on the pages as 10 and 2. Joining them before the check also
        // compares the last entry of page one with the first of page two, which shows that sorting
        // comes before paging.
        QStringList times = sldtValues(page1, "payTime") + sldtValues(page2, "payTime");
        QCOMPARE(times.size(), 12);
        QVERIFY(std::is_sorted(times.begin(), times.end(), [](const QString &a, const QString &b) { return a.toLongLong() > b.toLongLong(); }));
        const QJsonObject settlements = m_service.answerFor(SandboxLeaderData::LedgerApi, {{"pageIndex", 1}, {"pageSize", 10}, {"type", 2}}, {});
        QCOMPARE(sldtValues(settlements, "orderNo").size(), 4);
        // ledgerDetials is spelled this way in the answer, and a lookup under another spelling
        // would find nothing.
        QVERIFY(!settlements.value("data").toObject().value("ledgerDetials").toArray().isEmpty());
        // A type outside the two known ones is refused, not answered with an empty ledger.
        const QJsonObject unknown = m_service.answerFor(SandboxLeaderData::LedgerApi, {{"pageIndex", 1}, {"type", 3}}, {});
        QCOMPARE(unknown.value("errcode").toString(), QString::fromLatin1(SandboxLeaderData::BadRequestCode));
    }
};

QN_TEST_MAIN(tst_SandboxLeaderData)
#include "tst_SandboxLeaderData.moc"
