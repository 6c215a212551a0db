// The sandbox's ranking activities on their own: the list by status with its paging and dates
// from the service's clock, an activity's configuration with its period tree, rank lists per
// ranking and period with the session's own line, the notice and group entry switches (off by
// default for every store, so no workbench is covered), and the refusals.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kRaList = QStringLiteral("VAVIrezorir.guide.getActivityList");
const QString kRaConfig = QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo");
const QString kRaRanks = QStringLiteral("VAVIrezorir.guide.queryActivityRankList");
const QString kRaNotice = QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo");
const QString kRaGroup = QStringLiteral("VAVIrezorir.activity.getOrderRank");
// A fixed time in milliseconds, so expected dates can be computed exactly and do not depend on the
// day the tests run.
constexpr qint64 kRaNow = 1798000000000;
constexpr qint64 kRaMinute = 60000;

// Sends one request to the service and returns the parsed reply. The store is written into param
// last and replaces any storeId the caller put there, while the session travels outside the body,
// which lets a test make the two disagree. A reply that is not a JSON object comes back empty, so
// a later check of errcode against "0" fails.
QJsonObject raAsk(SandboxRankingActivities &service, const QString &route, QJsonObject param,
                  const QString &storeId = QStringLiteral("7001"), const QString &session = QStringLiteral("10006"))
{
    param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.isApi = true;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:9");
    return QJsonDocument::fromJson(service.answer(request).body).object();
}

// Collects the ids in reply order, so comparing the result with a list also checks sorting. A row
// without the key adds 0 instead of being skipped, which makes such a comparison fail.
QList<qint64> raIds(const QJsonArray &rows, const char *key = "activityId")
{
    QList<qint64> ids;
    for (const QJsonValue &row : rows)
        ids << row[QLatin1String(key)].toInteger();
    return ids;
}

// Asks for one page of a rank list. The page size is fixed at 10, and the place arithmetic in
// rankListsWithTheOwnLine depends on that number; change both together.
QJsonObject raRanks(SandboxRankingActivities &service, qint64 activity, qint64 rankType, qint64 cycle, int page = 1,
                    const QString &storeId = QStringLiteral("7001"), const QString &session = QStringLiteral("10006"))
{
    return raAsk(service, kRaRanks,
                 {{"pageSize", 10}, {"pageIndex", page},
                  {"queryParameter", QJsonObject{{"activityId", activity}, {"rankType", rankType}, {"cycleActivityId", cycle}}}},
                 storeId, session);
}
} // namespace

// One service instance is shared by all tests here, and init puts it back to the fixtures and the
// fixed time before each row. Requests go through raAsk straight into the service; tests also
// reach past the requests to move the clock, flip the notice switches and save or restore state.
// Expected ids, totals and places are those of the default fixtures, so an edit to the fixtures
// has to be matched here.
class tst_SandboxRankingActivities : public QObject
{
    Q_OBJECT

    SandboxRankingActivities m_service{SandboxGateway::defaultFixturesDir()};

private slots:
    // Qt Test runs this before each test function and each data row. The time is set after the
    // reset, so the fixed time holds whatever the reset does to the clock, and an advance made by
    // one test does not reach the next.
    void init()
    {
        m_service.reset();
        m_service.setNow(kRaNow);
    }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxRankingActivities>());
        for (const QString &route : {kRaList, kRaConfig, kRaRanks, kRaNotice, kRaGroup})
            QVERIFY2(m_service.handles(route), qPrintable(route));
        // A ranking route of a similar name must not be claimed, so matching on the prefix alone
        // would fail here.
        QVERIFY(!m_service.handles(QStringLiteral("VAVIrezorir.activity.getLeaderBoardPage")));
    }

    void listsByStatus_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("total");
        // Store 7001 has 98001 and 98004 to 98012 running, ten ids in all. With 98002 in preheat
        // and 98003 ended that makes the twelve of the unfiltered list.
        QList<qint64> firstRunning{98001};
        for (qint64 id = 98004; id <= 98012; ++id)
            firstRunning << id;
        QTest::newRow("7001 all, page 1") << "7001" << QJsonValue() << 1
                                          << QList<qint64>{98001, 98002, 98003, 98004, 98005, 98006, 98007, 98008, 98009, 98010}
                                          << 12;
        QTest::newRow("7001 all, page 2") << "7001" << QJsonValue() << 2 << QList<qint64>{98011, 98012} << 12;
        QTest::newRow("7001 running") << "7001" << QJsonValue(1) << 1 << firstRunning << 10;
        QTest::newRow("7001 preheat") << "7001" << QJsonValue(2) << 1 << QList<qint64>{98002} << 1;
        QTest::newRow("7001 ended") << "7001" << QJsonValue(3) << 1 << QList<qint64>{98003} << 1;
        QTest::newRow("7002 all") << "7002" << QJsonValue() << 1 << QList<qint64>{98021, 98022, 98023} << 3;
        // A store with nothing to show gets a successful empty list, not a refusal.
        QTest::newRow("a store without activities") << "7005" << QJsonValue() << 1 << QList<qint64>{} << 0;
    }
    void listsByStatus()
    {
        QFETCH(QString, store);
        QFETCH(QJsonValue, status);
        QFETCH(int, page);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, total);
        QJsonObject query{{"activityType", 1}};
        // A null status leaves the key out of the query, which asks for activities of every
        // status.
        if (!status.isNull())
            query.insert(QStringLiteral("status"), status);
        const QJsonObject answer = raAsk(m_service, kRaList, {{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", query}}, store);
        QCOMPARE(answer["errcode"].toString(), QStringLiteral("0"));
        QCOMPARE(raIds(answer["data"]["pageList"].toArray()), ids);
        // The total counts all matches and not the rows of the page: page 2 of store 7001 carries
        // two ids but still reports 12.
        QCOMPARE(answer["data"]["totalCount"].toInt(), total);
    }

    void datesFollowTheClock()
    {
        // Fetches the list again on every call, so the row reflects the clock at that moment. The
        // page of 50 holds all twelve activities, and no status is sent because the status is what
        // changes. An id that is not found gives an empty object, whose fields read as 0 or empty
        // text and fail the checks.
        const auto row = [this](qint64 id) {
            const QJsonObject answer = raAsk(m_service, kRaList, {{"pageSize", 50}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"activityType", 1}}}});
            for (const QJsonValue &each : answer["data"]["pageList"].toArray()) {
                if (each["activityId"].toInteger() == id)
                    return each.toObject();
            }
            return QJsonObject();
        };
        QJsonObject preheat = row(98002);
        QCOMPARE(preheat["status"].toInt(), 2);
        QCOMPARE(preheat["statusDesc"].toString(), QStringLiteral("预热中"));
        // The start is kept relative to the clock: 120 minutes of 60000 ms put it 7200000 ms after
        // kRaNow.
        QCOMPARE(preheat["startDate"].toInteger(), kRaNow + 120 * kRaMinute);
        QCOMPARE(m_service.startDate(98002), kRaNow + 120 * kRaMinute);
        QCOMPARE(preheat["maxRewardAmount"].toString(), QStringLiteral("1200"));
        QCOMPARE(preheat["rankTypeList"][0]["rankType"].toInt(), 2);
        // Moves the clock exactly onto the start, so the next check also fixes the boundary: an
        // activity is already running at its start time, not only after it.
        m_service.advance(120 * kRaMinute);
        preheat = row(98002);
        QCOMPARE(preheat["status"].toInt(), 1);
        QCOMPARE(preheat["statusDesc"].toString(), QStringLiteral("进行中"));
        QCOMPARE(row(98003)["statusDesc"].toString(), QStringLiteral("已结束"));
    }

    // Walks the configuration of one activity that has both forms of ranking: one with a single
    // cycle for the whole activity, and one split into periods by year, month, day and time. The
    // cycle ids found here are the ones a client sends back to ask for a rank list.
    void configurationWithThePeriodTree()
    {
        const QJsonObject answer = raAsk(m_service, kRaConfig, {{"activityId", 98001}});
        QCOMPARE(answer["errcode"].toString(), QStringLiteral("0"));
        const QJsonObject data = answer["data"].toObject();
        QCOMPARE(data["topicTitle"].toString(), QStringLiteral("双旦业绩冲刺赛"));
        QCOMPARE(data["pid"].toInteger(), 3006);
        QCOMPARE(data["status"].toInt(), 1);
        QVERIFY(data["imgUrl"].toString().startsWith(QStringLiteral("http://127.0.0.1:9/download/")));
        QVERIFY(!data["ruleDesc"].toString().isEmpty());
        const QJsonArray configs = data["rankConfigList"].toArray();
        QCOMPARE(configs.size(), 2);
        QCOMPARE(configs[0]["rankType"].toInt(), 1);
        QCOMPARE(configs[0]["rewardCycleType"].toInt(), 1);
        // The whole-activity ranking carries its cycle id directly, whereas the second ranking has
        // its ids at the leaves of the period tree.
        QCOMPARE(configs[0]["cycleActivityId"].toInteger(), 98101);
        QCOMPARE(configs[0]["rankTypeExt"]["amountTypeDesc"].toString(), QStringLiteral("订单金额"));
        QCOMPARE(configs[1]["rankType"].toInt(), 2);
        QCOMPARE(configs[1]["rewardCycleType"].toInt(), 2);
        const QJsonArray years = configs[1]["rankDateTimeList"].toArray();
        QCOMPARE(years.size(), 2);
        QCOMPARE(years[0]["rankYear"].toInt(), 2025);
        QCOMPARE(years[1]["rankYear"].toInt(), 2026);
        // Reads the second day of the first month listed under 2026. Indexing past the end of a
        // JSON array gives an undefined value, so a shorter tree fails the size check below
        // instead of crashing.
        const QJsonObject splitDay = years[1]["rankMonthList"][0]["rankDayList"][1].toObject();
        QCOMPARE(splitDay["rankTimeList"].toArray().size(), 3);
        // 98117 is the period that rankListsWithTheOwnLine_data treats as running.
        QCOMPARE(splitDay["rankTimeList"][1]["cycleActivityId"].toInteger(), 98117);
        QCOMPARE(splitDay["rankTimeList"][1]["rankTime"].toString(), QStringLiteral("14:00-16:00"));

        // Another store's activity, or none, is not found.
        QCOMPARE(raAsk(m_service, kRaConfig, {{"activityId", 98021}})["errcode"].toString(), QStringLiteral("40404"));
        QCOMPARE(raAsk(m_service, kRaConfig, {{"activityId", 1}})["errmsg"].toString(), QStringLiteral("活动不存在或已下线"));
    }

    void rankListsWithTheOwnLine_data()
    {
        QTest::addColumn<qint64>("activity");
        QTest::addColumn<qint64>("rankType");
        QTest::addColumn<qint64>("cycle");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("isRank");
        // The place is 0 in rows where the session is not ranked, and is then not compared.
        QTest::addColumn<int>("ownPlace");
        // The paid reward is above zero only once a period or activity has ended: 300 for the
        // ended card period and 500 for the ended activity, but 0 while a ranking is still
        // running, even at place 2.
        QTest::addColumn<double>("actualReward");
        QTest::newRow("amount, whole activity, page 1") << qint64(98001) << qint64(1) << qint64(98101) << 1 << 10 << 23 << true << 4 << 0.0;
        // 23 entries at ten a page leave three for page 3. The own line still reports place 4,
        // although that entry is not on this page.
        QTest::newRow("amount, page 3") << qint64(98001) << qint64(1) << qint64(98101) << 3 << 3 << 23 << true << 4 << 0.0;
        QTest::newRow("card, ended period") << qint64(98001) << qint64(2) << qint64(98116) << 1 << 10 << 15 << true << 1 << 300.0;
        QTest::newRow("card, running period") << qint64(98001) << qint64(2) << qint64(98117) << 1 << 10 << 15 << true << 2 << 0.0;
        // A period that exists but has no ranks yet answers with an empty list and code 0, unlike
        // an unknown cycle, which is refused.
        QTest::newRow("card, period without ranks") << qint64(98001) << qint64(2) << qint64(98118) << 1 << 0 << 0 << false << 0 << 0.0;
        QTest::newRow("card, not on the list") << qint64(98001) << qint64(2) << qint64(98111) << 2 << 5 << 15 << false << 0 << 0.0;
        QTest::newRow("ended activity") << qint64(98003) << qint64(1) << qint64(98301) << 1 << 10 << 12 << true << 2 << 500.0;
    }
    // Checks the page and the session's own line separately, then against each other when the own
    // place falls on the requested page.
    void rankListsWithTheOwnLine()
    {
        QFETCH(qint64, activity);
        QFETCH(qint64, rankType);
        QFETCH(qint64, cycle);
        QFETCH(int, page);
        QFETCH(int, rows);
        QFETCH(int, total);
        QFETCH(bool, isRank);
        QFETCH(int, ownPlace);
        QFETCH(double, actualReward);
        const QJsonObject answer = raRanks(m_service, activity, rankType, cycle, page);
        QCOMPARE(answer["errcode"].toString(), QStringLiteral("0"));
        const QJsonArray list = answer["data"]["paginationData"]["pageList"].toArray();
        QCOMPARE(list.size(), rows);
        QCOMPARE(answer["data"]["paginationData"]["totalCount"].toInt(), total);
        // Places run on across pages: the first row of page 3 must be (3 - 1) * 10 + 0 + 1 = 21.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list[i]["rankNum"].toInt(), (page - 1) * 10 + i + 1);
        const QJsonObject personal = answer["data"]["personalData"].toObject();
        QCOMPARE(personal["isRank"].toBool(), isRank);
        // The own line is the session's account, under lower-case guide keys.
        QCOMPARE(personal["guiderwid"].toInteger(), 10006);
        QCOMPARE(personal["guidername"].toString(), QStringLiteral("电商商家"));
        // The list rows spell the key guiderWid and the own line guiderwid; a client reads them by
        // these exact spellings, so the two must not be merged.
        QVERIFY(!personal.contains(QStringLiteral("guiderWid")));
        QCOMPARE(personal["actualRewardAmount"].toDouble(), actualReward);
        if (isRank) {
            QCOMPARE(personal["rankNum"].toInt(), ownPlace);
            // Place 4 lies on page 1, since 4 > 0 and 4 <= 10, but not on page 3, which starts
            // after 20; the comparison is skipped there.
            if (ownPlace > (page - 1) * 10 && ownPlace <= page * 10) {
                // Turns a place into an index within its page: place 4 gives 3, and place 10 gives
                // 9, the last row.
                const QJsonObject own = list[(ownPlace - 1) % 10].toObject();
                QCOMPARE(own["guiderWid"].toInteger(), 10006);
                QCOMPARE(own["homeWid"].toInteger(), 10006);
                QCOMPARE(own["rankAmount"].toDouble(), personal["rankAmount"].toDouble());
            }
        } else {
            // Without a place the reply has to say how much is still lacking, so both gaps must be
            // above zero.
            QVERIFY(personal["lessRankAmount"].toDouble() > 0);
            QVERIFY(personal["lessOpenCardNum"].toInt() > 0);
            for (const QJsonValue &row : list)
                QVERIFY(row["guiderWid"].toInteger() != 10006);
        }
    }

    // Puts a different account id into every part of the body that could carry one and sends the
    // request as session 9. The reply must follow the session, otherwise a client could read
    // another guide's line by naming them.
    void ownLineIsTheSessionsNotTheBodys()
    {
        QJsonObject param{{"pageSize", 10}, {"pageIndex", 1}, {"guiderWid", 10001}, {"guideWid", 10001},
                          {"queryParameter", QJsonObject{{"activityId", 98001}, {"rankType", 1}, {"cycleActivityId", 98101}, {"guiderWid", 10001}}}};
        const QJsonObject answer = raAsk(m_service, kRaRanks, param, QStringLiteral("7001"), QStringLiteral("9"));
        QCOMPARE(answer["data"]["personalData"]["guiderwid"].toInteger(), 9);
        QCOMPARE(answer["data"]["personalData"]["guidername"].toString(), QStringLiteral("测试导购"));
        // Index 3 is place 4, the place account 10006 holds in the other tests, so the listed
        // entry follows the session as well as the own line does.
        QCOMPARE(answer["data"]["paginationData"]["pageList"][3]["guiderWid"].toInteger(), 9);
        // The group event answers for the store the request acts at, not the body's.
        const QJsonObject group = raAsk(m_service, kRaGroup, {{"merchantNo", "1"}, {"storeNo", "7002"}}, QStringLiteral("7005"));
        // Store 7005 has no group event, so the id is 0 although the body names another store in
        // storeNo.
        QCOMPARE(group["data"]["activityId"].toInteger(), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("errcode");
        // An empty session is refused before the empty param matters, with a code of its own.
        QTest::newRow("no session") << kRaList << QJsonObject{} << QString() << "40101";
        QTest::newRow("status no code") << kRaList << QJsonObject{{"queryParameter", QJsonObject{{"status", 7}}}} << "10006" << "40002";
        QTest::newRow("page no page") << kRaList << QJsonObject{{"pageIndex", 0}} << "10006" << "40002";
        QTest::newRow("unknown ranking") << kRaRanks
                                         << QJsonObject{{"queryParameter", QJsonObject{{"activityId", 98001}, {"rankType", 3}, {"cycleActivityId", 98101}}}}
                                         << "10006" << "40404";
        // Cycle 98117 exists in the same activity but belongs to ranking 2. Asking for it under
        // ranking 1 must fail, so the service has to check the pair and not just the cycle id.
        QTest::newRow("another ranking's cycle") << kRaRanks
                                                 << QJsonObject{{"queryParameter", QJsonObject{{"activityId", 98001}, {"rankType", 1}, {"cycleActivityId", 98117}}}}
                                                 << "10006" << "40404";
        // The activity belongs to store 7002 and the request is made at 7001; the code is the same
        // as for something that does not exist.
        QTest::newRow("another store's activity") << kRaRanks
                                                  << QJsonObject{{"queryParameter", QJsonObject{{"activityId", 98021}, {"rankType", 2}, {"cycleActivityId", 98212}}}}
                                                  << "10006" << "40404";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, session);
        QFETCH(QString, errcode);
        const QJsonObject answer = raAsk(m_service, route, param, QStringLiteral("7001"), session);
        QCOMPARE(answer["errcode"].toString(), errcode);
        // The text is not compared, only required, so that each refusal has something to show the
        // user.
        QVERIFY(!answer["errmsg"].toString().isEmpty());
    }

    // The fixtures switch on store 7001's group event and store 7002's ranking notice; the
    // rest is off. A test switches a store's on or off, and an empty object goes back.
    void noticesAsTheFixturesSwitchThem_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("activity");
        QTest::addColumn<bool>("noticeOn");
        QTest::addColumn<bool>("groupOn");
        QTest::newRow("7001: the group event") << "7001" << qint64(98001) << false << true;
        QTest::newRow("7002: the ranking notice") << "7002" << qint64(98021) << true << false;
        QTest::newRow("a store without activities") << "7005" << qint64(0) << false << false;
    }
    // Takes one store through the whole life of its switches: as in the fixtures, off, on, saved
    // and restored, reset, and finally cleared. The steps build on each other, so their order
    // matters.
    void noticesAsTheFixturesSwitchThem()
    {
        QFETCH(QString, store);
        QFETCH(qint64, activity);
        QFETCH(bool, noticeOn);
        QFETCH(bool, groupOn);
        // Both lambdas send a new request on every call, so each check sees the switches as they
        // are at that moment.
        const auto notice = [&] { return raAsk(m_service, kRaNotice, {}, store)["data"].toObject(); };
        const auto group = [&] { return raAsk(m_service, kRaGroup, {}, store)["data"].toObject(); };
        QCOMPARE(notice()["activityId"].toInteger(), activity);
        // The reply carries its switches as 0 or 1, so the bool is converted before comparing.
        QCOMPARE(notice()["isOpenNotice"].toInt(), int(noticeOn));
        QCOMPARE(notice()["noticeImgUrl"].toString().isEmpty(), !noticeOn);
        // The entry switches the float on itself: only an empty picture keeps it away.
        QCOMPARE(notice()["floatImgUrl"].toString().isEmpty(), !noticeOn);
        QCOMPARE(group()["isOpenNotice"].toInt(), int(groupOn));
        QCOMPARE(group()["isOpenFloat"].toInt(), int(groupOn));
        if (groupOn) {
            QVERIFY(group()["noticeImgUrl"].toString().endsWith(QStringLiteral(".gif")));
            QVERIFY(group()["floatImgUrl"].toString().startsWith(QStringLiteral("http://127.0.0.1:9/download/")));
        }

        // Switched off by a test.
        m_service.setNotice(store, m_service.noticeOff());
        m_service.setGroupEntry(store, m_service.groupOff());
        QCOMPARE(notice()["isOpenNotice"].toInt(), 0);
        QVERIFY(notice()["floatImgUrl"].toString().isEmpty());
        QCOMPARE(group()["isOpenNotice"].toInt(), 0);
        QCOMPARE(group()["isOpenFloat"].toInt(), 0);
        // Turning the notice off hides the pictures but does not change which activity the store
        // reports.
        QCOMPARE(notice()["activityId"].toInteger(), activity);

        // Switched on by a test.
        m_service.setNotice(store, m_service.noticeSample());
        m_service.setGroupEntry(store, m_service.groupSample());
        QCOMPARE(notice()["isOpenNotice"].toInt(), 1);
        QCOMPARE(notice()["noticeFrequenceType"].toInt(), 1);
        // The id still comes from the store and not from the sample: store 7005 keeps 0 even with
        // the notice on.
        QCOMPARE(notice()["activityId"].toInteger(), activity);
        QVERIFY(notice()["noticeImgUrl"].toString().startsWith(QStringLiteral("http://127.0.0.1:9/download/")));
        QCOMPARE(group()["isOpenNotice"].toInt(), 1);
        QVERIFY(group()["noticeImgUrl"].toString().endsWith(QStringLiteral(".gif")));

        // Kept in the state file, gone with a reset or an empty object: the fixtures' again.
        const QJsonObject saved = m_service.state();
        m_service.setNotice(store, m_service.noticeOff());
        m_service.restoreState(saved);
        QCOMPARE(notice()["isOpenNotice"].toInt(), 1);
        // A reset drops what the test set, so the expectation returns to the row's own fixture
        // value: 1 for store 7002 and 0 for the other two.
        m_service.reset();
        QCOMPARE(notice()["isOpenNotice"].toInt(), int(noticeOn));
        m_service.setNotice(store, m_service.noticeSample());
        // An empty object removes the test's setting and lets the fixture show through, whereas
        // noticeOff keeps the notice off even where the fixture has it on.
        m_service.setNotice(store, {});
        QCOMPARE(notice()["isOpenNotice"].toInt(), int(noticeOn));
        m_service.setGroupEntry(store, {});
        QCOMPARE(group()["isOpenNotice"].toInt(), int(groupOn));
    }

    // Uses store 7001, whose group event the fixtures switch on, and checks that the link to the
    // event page carries the same id as the reply.
    void groupEventEntry()
    {
        const QJsonObject group = raAsk(m_service, kRaGroup, {{"merchantNo", "3006"}, {"storeNo", "7001"}})["data"].toObject();
        QCOMPARE(group["activityId"].toInteger(), 99001);
        QCOMPARE(group["isShowActivityEnterImg"].toInt(), 1);
        QVERIFY(group["activityEnterImgUrl"].toString().startsWith(QStringLiteral("http://127.0.0.1:9/download/")));
        QVERIFY(group["activityH5Url"].toString().contains(QStringLiteral("99001")));
    }
};

QN_TEST_MAIN(tst_SandboxRankingActivities)
#include "tst_SandboxRankingActivities.moc"
