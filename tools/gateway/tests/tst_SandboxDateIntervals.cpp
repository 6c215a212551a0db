// The date-range filter's periods: only the API name is the service's, the periods in the
// server's order with their first and last instants counted from the clock's today (month start,
// a year's turn), the custom period without days, refusals without a session or the store's
// statistics right, and the trip through a running gateway.

#include "QNTestMain.h"
#include "SandboxDateIntervals.h"
#include "SandboxGateway.h"
#include "SandboxTestClient.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSdiWid = QStringLiteral("10006");

QJsonObject sdiBody(const QString &store)
{
    return QJsonObject{{"param", QJsonObject{{"storeId", store}}}};
}

// Goes through the machine's local time zone, as sdiPeriods() does on the way back. The expected
// texts can then be written as plain local times, whatever zone the tests run in.
qint64 sdiLocalMs(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
}

// "name dateType begin..end" with the instants as local "yyyy-MM-dd HH:mm:ss", or no days.
QStringList sdiPeriods(const QJsonArray &periods)
{
    // One line of text for each period lets a single list comparison check names, types, days and
    // order, and a failure shows readable dates.
    QStringList lines;
    for (const QJsonValue &value : periods) {
        const QJsonObject p = value.toObject();
        QString line = QStringLiteral("%1 %2").arg(p.value("name").toString()).arg(p.value("dateType").toInteger());
        // The custom period has no days and ends after its type, as "自定义 5". Should a begin come
        // without an end, the end would read as 0 and show a date around 1970, so the comparison
        // fails.
        if (p.contains("beginDate")) {
            const auto day = [](const QJsonValue &v) {
                // The format stops at the seconds: an end at 23:59:59.000 and one at 23:59:59.999
                // give the same text.
                return QDateTime::fromMSecsSinceEpoch(v.toInteger()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            };
            line += QStringLiteral(" %1..%2").arg(day(p.value("beginDate")), day(p.value("endDate")));
        }
        lines << line;
    }
    return lines;
}
} // namespace

class tst_SandboxDateIntervals : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyItsApi_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("the API") << "VAVIrezorir.data.queryDateIntervalList" << true << true;
        QTest::newRow("a path of the same text") << "VAVIrezorir.data.queryDateIntervalList" << false << false;
        QTest::newRow("another data API") << "VAVIrezorir.data.queryIndexTrendList" << true << false;
        QTest::newRow("the selection page") << "/zodud/ec/data/querySelectionPage" << false << false;
    }
    void claimsOnlyItsApi()
    {
        QFETCH(QString, route);
        QFETCH(bool, isApi);
        const SandboxDateIntervals service(SandboxGateway::defaultFixturesDir());
        RequestContext request;
        request.routeKey = route;
        request.isApi = isApi;
        QTEST(service.claims(request), "claimed");
    }

    void periodsFromToday_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QStringList>("periods");
        // Today counts as one of the days: the 9th to the 15th are seven. For thirty, the 14th to
        // the 28th of February give 15 and March gives another 15. The month's period stops at
        // today, not at the 31st.
        QTest::newRow("mid-month") << sdiLocalMs(2026, 3, 15, 10, 30)
                                   << QStringList{"今日 0 2026-03-15 00:00:00..2026-03-15 23:59:59",
                                                  "昨日 1 2026-03-14 00:00:00..2026-03-14 23:59:59",
                                                  "近7天 2 2026-03-09 00:00:00..2026-03-15 23:59:59",
                                                  "近30天 3 2026-02-14 00:00:00..2026-03-15 23:59:59",
                                                  "本月 4 2026-03-01 00:00:00..2026-03-15 23:59:59",
                                                  "自定义 5"};
        // One second past midnight shows that the day has already changed. On the 1st the month's
        // period is today alone, while the seven days reach back into the old year: six in
        // December and one in January.
        QTest::newRow("new year's day, just after midnight")
            << sdiLocalMs(2027, 1, 1, 0, 0, 1)
            << QStringList{"今日 0 2027-01-01 00:00:00..2027-01-01 23:59:59",
                           "昨日 1 2026-12-31 00:00:00..2026-12-31 23:59:59",
                           "近7天 2 2026-12-26 00:00:00..2027-01-01 23:59:59",
                           "近30天 3 2026-12-03 00:00:00..2027-01-01 23:59:59",
                           "本月 4 2027-01-01 00:00:00..2027-01-01 23:59:59", "自定义 5"};
    }
    void periodsFromToday()
    {
        QFETCH(qint64, now);
        SandboxDateIntervals service(SandboxGateway::defaultFixturesDir());
        // The clock is fixed before asking, since the periods are counted from its today; with the
        // real date the expected lines would fit on one day only.
        service.clock().setNow(now);
        const QJsonObject answer = service.answerFor(sdiBody("7020"), kSdiWid);
        QCOMPARE(answer.value("errcode").toString(), "0");
        QTEST(sdiPeriods(answer.value("data").toArray()), "periods");
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("code");
        QTest::newRow("no session") << "7020" << "" << "40101";
        QTest::newRow("no statistics right") << "7001" << kSdiWid << "40301";
        // Guide statistics do not open this list, so 7022 is refused just as 7001 is. The row for
        // 7021 shows that the same request passes with the store's right.
        QTest::newRow("guide statistics only") << "7022" << kSdiWid << "40301";
        QTest::newRow("store statistics") << "7021" << kSdiWid << "0";
    }
    void refusals()
    {
        QFETCH(QString, store);
        QFETCH(QString, wid);
        const SandboxDateIntervals service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(sdiBody(store), wid);
        QTEST(answer.value("errcode").toString(), "code");
        // Ties the two together in both directions: a refusal must not carry a list of periods,
        // and a success must.
        QCOMPARE(answer.value("data").isArray(), answer.value("errcode").toString() == QLatin1String("0"));
    }

    void throughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession({kSdiWid, QStringLiteral("tok-di-1"), QStringLiteral("salt-di-1"),
                            QStringLiteral("refresh-di-1"), QStringLiteral("K1234567890ABCDE"), 7200});
        // The gateway has its own instance of the service, so the clock has to be set on that one;
        // a service built in the test would not affect the answer.
        gateway.service<SandboxDateIntervals>().clock().setNow(sdiLocalMs(2026, 3, 15, 9));
        QJsonObject body = sdiBody("7020");
        // All API calls are posted to the same path, so the name in the body, beside param and not
        // inside it, tells which one is meant.
        body.insert("appApiName", QString::fromLatin1(SandboxDateIntervals::DateIntervalListApi));
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, QStringLiteral("/api"), body);
        QCOMPARE(answer.value("errcode").toString(), "0");
        QCOMPARE(sdiPeriods(answer.value("data").toArray()).first(),
                 QStringLiteral("今日 0 2026-03-15 00:00:00..2026-03-15 23:59:59"));
        // Replaces the whole param and keeps appApiName, so the second call differs from the first
        // in its store alone: the service's refusal comes through the gateway as well.
        body.insert("param", QJsonObject{{"storeId", "7001"}});
        QCOMPARE(SandboxTestClient::signedPost(gateway, QStringLiteral("/api"), body).value("errcode").toString(), "40301");
    }
};

QN_TEST_MAIN(tst_SandboxDateIntervals)
#include "tst_SandboxDateIntervals.moc"
