// The sandbox's cashier guides on their own: pages of ten with the total, the name search, a
// store without guides and the stores and pages refused.

#include "QNTestMain.h"
#include "SandboxCashierGuides.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Asks SandboxCashierGuides for pages of a store's guides and checks rows, totals and refusals,
// with no gateway running. guidesAsk wraps the parameters and adds the store, leaving storeId out
// when the text is empty, so "no store" is tested as a missing field. guidesNames reduces an
// answer to its names for counting. The instances are const, as asking changes nothing, and the
// expected totals come from the fixtures.
QJsonObject guidesAsk(const SandboxCashierGuides &guides, QJsonObject param, const QString &storeId = QStringLiteral("7001"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return guides.answer(QJsonObject{{"param", param}});
}

// An answer without data gives an empty list, the same as an empty page, so callers check errcode
// as well.
QStringList guidesNames(const QJsonObject &answer)
{
    QStringList names;
    for (const QJsonValue &each : answer.value("data").toObject().value("pageList").toArray())
        names << each.toObject().value("guiderName").toString();
    return names;
}
} // namespace

class tst_SandboxCashierGuides : public QObject
{
    Q_OBJECT

private slots:
    // The total counts the matches and not the rows of the page: 26 guides give 10 on page 1, 6 on
    // page 3 and none on page 4, with 26 each time.
    void pagesOfTheStoresGuides_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::newRow("first page") << "7001" << 1 << QString() << 10 << 26;
        QTest::newRow("third page") << "7001" << 3 << QString() << 6 << 26;
        QTest::newRow("past the end") << "7001" << 4 << QString() << 0 << 26;
        QTest::newRow("by name") << "7001" << 1 << "王芳" << 1 << 1;
        QTest::newRow("by part of a name") << "7001" << 1 << "李" << 1 << 1;
        QTest::newRow("nobody of that name") << "7001" << 1 << "不存在" << 0 << 0;
        // An empty name is sent as a filter and must match everyone, whereas QString() in the
        // other rows is null and sends no filter at all.
        QTest::newRow("empty name keeps all") << "7001" << 1 << "" << 10 << 26;
        QTest::newRow("another store") << "7002" << 1 << QString() << 3 << 3;
        QTest::newRow("store without guides") << "7003" << 1 << QString() << 0 << 0;
    }
    void pagesOfTheStoresGuides()
    {
        QFETCH(QString, store);
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, total);
        const SandboxCashierGuides guides(SandboxGateway::defaultFixturesDir());
        QJsonObject param{{"pageSize", 10}, {"pageIndex", page}};
        // isNull() and not isEmpty(), or the row with the empty name would never send its filter.
        if (!name.isNull())
            param.insert("queryParameter", QJsonObject{{"guiderName", name}});
        const QJsonObject answer = guidesAsk(guides, param, store);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(guidesNames(answer).size(), rows);
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
    }

    void guidesCarryTheirRecord()
    {
        const SandboxCashierGuides guides(SandboxGateway::defaultFixturesDir());
        const QJsonArray list = guides.guides("7001");
        // Makes sure the loop below has records to check and that the guides need more than two
        // pages of ten.
        QVERIFY(list.size() >= 25);
        for (const QJsonValue &each : list) {
            const QJsonObject guide = each.toObject();
            QVERIFY(guide.value("guiderWid").toDouble() > 0);
            QVERIFY(!guide.value("guiderName").toString().isEmpty());
            QCOMPARE(guide.value("storeId").toInt(), 7001);
            // Compares two truths in one line: a guide has the jobNumber field unless it is the
            // NoJobNumberGuide one, which must lack the field altogether.
            QCOMPARE(guide.contains("jobNumber"), guide.value("guiderWid").toInteger() != SandboxCashierGuides::NoJobNumberGuide);
        }
    }

    // Store faults give 40301 and page faults 40002. Pages count from 1, and a size of 0 or 1000
    // is refused instead of being adjusted.
    void refusesStoresAndPages_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("no store") << QString() << 10 << 1 << "40301";
        // An unknown store is refused, unlike the known store 7003, which has no guides and gets
        // an empty page with errcode 0.
        QTest::newRow("unknown store") << "7999" << 10 << 1 << "40301";
        QTest::newRow("page 0") << "7001" << 10 << 0 << "40002";
        QTest::newRow("size 0") << "7001" << 0 << 1 << "40002";
        QTest::newRow("size 1000") << "7001" << 1000 << 1 << "40002";
    }
    void refusesStoresAndPages()
    {
        QFETCH(QString, store);
        QFETCH(int, pageSize);
        QFETCH(int, pageIndex);
        QFETCH(QString, errcode);
        const SandboxCashierGuides guides(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = guidesAsk(guides, {{"pageSize", pageSize}, {"pageIndex", pageIndex}}, store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal must leave the data field out, not send it empty.
        QVERIFY(!answer.contains("data"));
    }
};

QN_TEST_MAIN(tst_SandboxCashierGuides)
#include "tst_SandboxCashierGuides.moc"
