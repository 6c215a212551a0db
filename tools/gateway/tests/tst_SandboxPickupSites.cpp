// The sandbox's self-pickup sites on their own: pages with their "rollPage", distances only
// when a position is sent, and the requests refused.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxPickupSites.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Asks SandboxPickupSites directly for pages of the fixture's sites and checks the JSON it
// answers. sitesAsk wraps a page number and a query into the "param" envelope with a page size of
// 10, and the paging and distance tests read the "data" that comes back. The refusal test builds
// its own "param" because it has to vary the page size as well. Each test run constructs its own
// service from the fixtures, so nothing carries over from one row to the next.
QJsonObject sitesAsk(const SandboxPickupSites &sites, int page, const QJsonObject &query = {{"sourceType", 3}})
{
    return sites.answer(QJsonObject{{"param", QJsonObject{{"pageIndex", page}, {"pageSize", 10}, {"queryParameter", query}}}});
}
} // namespace

class tst_SandboxPickupSites : public QObject
{
    Q_OBJECT

private slots:
    // The numbers rest on 13 sites in the fixture: page 1 takes 10 and page 2 the remaining 3.
    // "rollPage" is 0 while page 2 is still to come and 1 on that short page. Adding or removing a
    // site changes the count expected for page 2.
    void pagesWithRollPage()
    {
        const SandboxPickupSites sites(SandboxGateway::defaultFixturesDir());
        const QJsonObject first = sitesAsk(sites, 1).value("data").toObject();
        QCOMPARE(first.value("pageNum").toInt(), 1);
        QCOMPARE(first.value("pageList").toArray().size(), 10);
        QCOMPARE(first.value("rollPage").toInt(), 0);
        const QJsonObject site = first.value("pageList").toArray().at(1).toObject();
        QCOMPARE(site.value("siteId").toInt(), 302);
        QCOMPARE(site.value("siteName").toString(), QStringLiteral("人民广场自提点"));
        QCOMPARE(site.value("address").toString(), QStringLiteral("黄浦区人民大道120号"));
        // The default query carries no position, so the key itself must be missing, not merely
        // empty.
        QVERIFY(!site.contains("distance"));
        const QJsonObject second = sitesAsk(sites, 2).value("data").toObject();
        QCOMPARE(second.value("pageNum").toInt(), 2);
        QCOMPARE(second.value("pageList").toArray().size(), 3);
        QCOMPARE(second.value("rollPage").toInt(), 1);
    }

    void distanceOnlyWithAPosition_data()
    {
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<QString>("distance");
        QTest::newRow("none") << QJsonObject{{"sourceType", 3}} << QString();
        QTest::newRow("latitude only") << QJsonObject{{"sourceType", 3}, {"latitude", 31.23}} << QString();
        // Site 301 stands at 31.23, 121.47.
        QTest::newRow("at the site") << QJsonObject{{"sourceType", 3}, {"latitude", 31.23}, {"longitude", 121.47}} << "0m";
        // Coordinates sent as strings must give the same result as numbers.
        QTest::newRow("as text") << QJsonObject{{"sourceType", 3}, {"latitude", "31.23"}, {"longitude", "121.47"}} << "0m";
        // 0.01 degrees of latitude is about 1.11 km, shown in kilometres with one decimal.
        QTest::newRow("1.1 km north") << QJsonObject{{"sourceType", 3}, {"latitude", 31.24}, {"longitude", 121.47}} << "1.1km";
        // 0.004 degrees of latitude is about 445 m, and below a kilometre the text is in whole
        // metres.
        QTest::newRow("about 445 m") << QJsonObject{{"sourceType", 3}, {"latitude", 31.234}, {"longitude", 121.47}} << "445m";
    }
    void distanceOnlyWithAPosition()
    {
        QFETCH(QJsonObject, query);
        QFETCH(QString, distance);
        const SandboxPickupSites sites(SandboxGateway::defaultFixturesDir());
        const QJsonArray list = sitesAsk(sites, 1, query).value("data").toObject().value("pageList").toArray();
        QCOMPARE(list.size(), 10);
        // A missing key also reads as an empty string, so the comparison of the text alone could
        // not tell "no distance" from an empty one. The loop below then holds the rest of the page
        // to the same rule.
        QCOMPARE(list.at(0).toObject().contains("distance"), !distance.isEmpty());
        QCOMPARE(list.at(0).toObject().value("distance").toString(), distance);
        for (const QJsonValue &each : list)
            QCOMPARE(each.toObject().contains("distance"), !distance.isEmpty());
    }

    void refusesBadRequests_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::newRow("page 0") << QJsonObject{{"pageIndex", 0}, {"pageSize", 10}};
        QTest::newRow("size 500") << QJsonObject{{"pageIndex", 1}, {"pageSize", 500}};
        // 91 lies just past the largest latitude of 90, while longitude 0 is valid, so the pair is
        // out of range through its latitude alone.
        QTest::newRow("latitude 91") << QJsonObject{{"pageIndex", 1}, {"pageSize", 10},
                                                    {"queryParameter", QJsonObject{{"latitude", 91}, {"longitude", 0}}}};
    }
    void refusesBadRequests()
    {
        QFETCH(QJsonObject, param);
        const SandboxPickupSites sites(SandboxGateway::defaultFixturesDir());
        QCOMPARE(sites.answer(QJsonObject{{"param", param}}).value("errcode").toString(), QStringLiteral("40002"));
    }
};

QN_TEST_MAIN(tst_SandboxPickupSites)
#include "tst_SandboxPickupSites.moc"
