// The sandbox's solitaires, announcements, group-buy posters and the community's automatic
// switches, asked directly: the tabs by state and the clock, a receipt only for a solitaire
// awaiting it, kept across the state file; another community's solitaire, poster or activity
// unknown; switch values of the wrong form refused; announcements paged in their order.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "SandboxGroupBuyNotices.h"
#include "SandboxGroupBuyPosters.h"
#include "SandboxGroupBuySolitaires.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Fills the fields these tests rely on and wraps the parameters under "param". The same request
// form serves answer() and claims().
RequestContext sgbsRequest(const QString &api, const QJsonObject &param)
{
    RequestContext request;
    request.routeKey = api;
    request.isApi = true;
    request.sessionWid = QStringLiteral("10006");
    request.json = QJsonObject{{"param", param}};
    return request;
}

// Parses the answer's body back into an object. A body that is no JSON object comes out empty, so
// the lookups that follow give empty text or 0 and the comparison fails with a readable
// difference.
QJsonObject sgbsAsk(SandboxService &service, const QString &api, const QJsonObject &param)
{
    const RequestContext request = sgbsRequest(api, param);
    return QJsonDocument::fromJson(service.answer(request).body).object();
}

// Keeps the rows in the order answered, so comparing with a list of ids checks the order as well
// as the content. An envelope without "data" gives an empty list.
QStringList sgbsIds(const QJsonObject &envelope)
{
    QStringList ids;
    for (const QJsonValue &row : envelope.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("grouponId").toString();
    return ids;
}
} // namespace

// The services are members and live through the whole run, while init() puts the solitaires and
// activities back to their starting state. Requests go through sgbsAsk() as a caller would send
// them, and the effect is then read both from the envelope and from the service's own getters,
// such as status() and autoStatus(). Community 7030 is the one asked for; ids such as G42901 and
// 42901 belong to another and must stay out of reach.
class tst_SandboxGroupBuySolitaires : public QObject
{
    Q_OBJECT

    SandboxGroupBuySolitaires m_solitaires{SandboxGateway::defaultFixturesDir()};
    SandboxGroupBuyActivities m_activities{SandboxGateway::defaultFixturesDir()};
    SandboxGroupBuyNotices m_notices{SandboxGateway::defaultFixturesDir()};
    // Has to be declared after m_activities: members are initialised in the order of declaration
    // and destroyed in reverse, so the activities exist for as long as the posters that were given
    // them.
    SandboxGroupBuyPosters m_posters{m_activities};

    // Asks for one page of community 7030's solitaires, ten to a page. Status 0 stands for all
    // states, as allStatesInPages() uses it.
    QJsonObject list(quint64 status, int page = 1)
    {
        // The page index goes as a number and the page size as text, so both forms are exercised.
        // The status is cast because QJsonValue takes a signed 64-bit integer and has no unsigned
        // form.
        return sgbsAsk(m_solitaires, "VAVIrezorir.communityGroupon.queryGrouponMyList",
                       {{"communityId", "7030"}, {"pageIndex", page}, {"pageSize", "10"},
                        {"queryParameter", QJsonObject{{"grouponStatus", qint64(status)}}}});
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so a receipt or
    // a switch set by one does not show in the next.
    void init()
    {
        // A fixed time in milliseconds. The states depend on the clock, so the real time would
        // make the expected tabs change from day to day.
        const qint64 now = 1798000000000;
        m_solitaires.reset();
        // Set after the reset, so that the reset cannot undo it.
        m_solitaires.setNow(now);
        m_activities.reset();
    }

    void tabsByState_data()
    {
        QTest::addColumn<quint64>("status");
        QTest::addColumn<QStringList>("ids");
        // Tab 100 also takes in solitaires that have not started: G42003 has status 110 at this
        // time, as stateFollowsTheClock() checks, and is still listed here.
        QTest::newRow("in progress and about to start") << quint64(100) << QStringList{"G42002", "G42003"};
        QTest::newRow("awaiting shipment") << quint64(200) << QStringList{"G42005"};
        QTest::newRow("awaiting receipt") << quint64(210) << QStringList{"G42007"};
        // Eight rows fit on one page of ten. Together the four tabs hold 2 + 1 + 1 + 8 = 12, the
        // total that allStatesInPages() expects.
        QTest::newRow("received") << quint64(220)
                                  << QStringList{"G42009", "G43001", "G43002", "G43003", "G43004", "G43005", "G43006", "G43007"};
    }
    void tabsByState()
    {
        QFETCH(quint64, status);
        // QTEST compares with the named column of the current data row, so "ids" needs no QFETCH.
        QTEST(sgbsIds(list(status)), "ids");
    }

    void allStatesInPages()
    {
        const QJsonObject first = list(0);
        QCOMPARE(first.value("data").toObject().value("totalCount").toInt(), 12);
        QCOMPARE(sgbsIds(first).size(), 10);
        // 12 solitaires at 10 a page leave 2 for page 2. Comparing that page whole also shows that
        // G42901 is not on it; the check below covers the first page.
        QCOMPARE(sgbsIds(list(0, 2)), (QStringList{"G43006", "G43007"}));
        // Another community's solitaire is never listed.
        QVERIFY(!sgbsIds(first).contains("G42901"));
    }

    // The clock moves a solitaire from not started to in progress to awaiting shipment.
    void stateFollowsTheClock()
    {
        QCOMPARE(m_solitaires.status("G42003"), quint64(110));
        // Six minutes are enough to pass the start of G42003, which moves from 110 to 100.
        m_solitaires.advance(6 * 60 * 1000);
        QCOMPARE(m_solitaires.status("G42003"), quint64(100));
        // Two days more, added to the six minutes, take it past its end, and it goes from 100 to
        // 200.
        m_solitaires.advance(2 * 24 * 3600 * 1000LL);
        QCOMPARE(m_solitaires.status("G42003"), quint64(200));
        // The list has to work from the same moved clock as status(): G42003 now stands in tab
        // 200, where G42005 was alone before.
        QVERIFY(sgbsIds(list(200)).contains("G42003"));
    }

    // The steps build on each other: a refused receipt, an accepted one, the same one again, then
    // the saved state.
    void receiptOnlyWhenAwaited()
    {
        const QString api = "VAVIrezorir.communityGroupon.grouponSigning";
        // G42005 awaits shipment (200), not receipt (210), so signing for it is refused with the
        // state code.
        QCOMPARE(sgbsAsk(m_solitaires, api, {{"communityId", "7030"}, {"grouponId", "G42005"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuySolitaires::StateCode));
        const QJsonObject done = sgbsAsk(m_solitaires, api, {{"communityId", "7030"}, {"grouponId", "G42007"}});
        // Compared as a JSON value, so only a real true passes; the text "true" or the number 1
        // would fail.
        QCOMPARE(done.value("data").toObject().value("isSucceed"), QJsonValue(true));
        QCOMPARE(m_solitaires.status("G42007"), quint64(220));
        // The first receipt moved G42007 from 210 to 220, so the same request no longer finds it
        // awaiting receipt.
        QCOMPARE(sgbsAsk(m_solitaires, api, {{"communityId", "7030"}, {"grouponId", "G42007"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuySolitaires::StateCode));
        // Kept across a restart.
        const QJsonObject state = m_solitaires.state();
        m_solitaires.reset();
        // The reset brings back 210. Without this check the 220 below could be left over from
        // before instead of coming from the restored state.
        QCOMPARE(m_solitaires.status("G42007"), quint64(210));
        m_solitaires.restoreState(state);
        QCOMPARE(m_solitaires.status("G42007"), quint64(220));
    }

    void otherCommunitiesUnknown_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonObject>("param");
        QTest::newRow("receipt") << "VAVIrezorir.communityGroupon.grouponSigning"
                                 << QJsonObject{{"communityId", "7030"}, {"grouponId", "G42901"}};
        QTest::newRow("summary") << "VAVIrezorir.communityGroupon.queryGrouponOrderInfo"
                                 << QJsonObject{{"communityId", "7030"}, {"grouponId", "G42901"}};
    }
    void otherCommunitiesUnknown()
    {
        QFETCH(QString, api);
        QFETCH(QJsonObject, param);
        QCOMPARE(sgbsAsk(m_solitaires, api, param).value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuySolitaires::UnknownCode));
        // G42901 is awaiting receipt, so its state would allow signing; the refusal rests on the
        // community. It still has status 210 afterwards, so the refused request changed nothing.
        QCOMPARE(m_solitaires.status("G42901"), quint64(210));
    }

    // The requests differ in one parameter at a time, so each answer can be put down to that
    // parameter: first the activity, then the poster code.
    void postersOfTheCommunitysActivities()
    {
        const QString api = "ZODud.Nav.Ext.getWaterMark";
        const QJsonObject started = sgbsAsk(m_posters, api, {{"from", "groupBuy"}, {"waterMarkCode", "GB_ACTIVITY"}, {"bizId", 42002}, {"storeId", "7030"}});
        QVERIFY(started.value("data").toObject().contains("xcxWaterMarkUrl"));
        QVERIFY(started.value("data").toObject().contains("h5WaterMarkUrl"));
        // Activity 42001 has not started, and its answer must carry no mini-program poster.
        const QJsonObject notStarted = sgbsAsk(m_posters, api, {{"from", "groupBuy"}, {"waterMarkCode", "GB_ACTIVITY"}, {"bizId", 42001}, {"storeId", "7030"}});
        QVERIFY(!notStarted.value("data").toObject().contains("xcxWaterMarkUrl"));
        // Activity 42901 is another community's and is answered as unknown, not as one without a
        // poster.
        QCOMPARE(sgbsAsk(m_posters, api, {{"from", "groupBuy"}, {"waterMarkCode", "GB_ACTIVITY"}, {"bizId", 42901}, {"storeId", "7030"}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuyPosters::UnknownCode));
        // The activity is the one that worked above; the poster code alone makes this a bad
        // request.
        QCOMPARE(sgbsAsk(m_posters, api, {{"from", "groupBuy"}, {"waterMarkCode", "MPWM1"}, {"bizId", 42002}, {"storeId", "7030"}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuyPosters::BadRequestCode));
        // Other posters are not this service's.
        QVERIFY(!m_posters.claims(sgbsRequest(api, {{"waterMarkCode", "GB_ACTIVITY"}})));
        // The route is shared, so "from" decides whose request it is. "groupBuy" is enough to
        // claim it even with the other parameters left out; answer() judges those afterwards.
        QVERIFY(m_posters.claims(sgbsRequest(api, {{"from", "groupBuy"}})));
    }

    void switchesTakeTheirForms_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<bool>("taken");
        // The two switches want different JSON types: this one takes the text "1" and refuses the
        // number 1, while the goods switch takes a real boolean and refuses the text "true".
        QTest::newRow("automatic solitaire as text") << "VAVIrezorir.communityGroupon.updateAutoStatus"
                                                     << QJsonObject{{"communityId", "7030"}, {"autoStatus", "1"}} << true;
        QTest::newRow("automatic solitaire as a number") << "VAVIrezorir.communityGroupon.updateAutoStatus"
                                                         << QJsonObject{{"communityId", "7030"}, {"autoStatus", 1}} << false;
        QTest::newRow("automatic solitaire as a word") << "VAVIrezorir.communityGroupon.updateAutoStatus"
                                                       << QJsonObject{{"communityId", "7030"}, {"autoStatus", "yes"}} << false;
        QTest::newRow("automatic goods as a flag") << "VAVIrezorir.communityGroupon.updateAutoGoodStatus"
                                                   << QJsonObject{{"communityId", "7030"}, {"autoGoodStatus", true}} << true;
        QTest::newRow("automatic goods as text") << "VAVIrezorir.communityGroupon.updateAutoGoodStatus"
                                                 << QJsonObject{{"communityId", "7030"}, {"autoGoodStatus", "true"}} << false;
    }
    void switchesTakeTheirForms()
    {
        QFETCH(QString, api);
        QFETCH(QJsonObject, param);
        QFETCH(bool, taken);
        const QJsonObject answer = sgbsAsk(m_activities, api, param);
        // One comparison covers both outcomes: a refused value must not answer "result" as true.
        QCOMPARE(answer.value("data").toObject().value("result") == QJsonValue(true), taken);
        // The end of the route name picks the getter. "updateAutoGoodStatus" does not end with
        // "updateAutoStatus", so the two cannot be mixed up.
        const bool held = api.endsWith("updateAutoStatus") ? m_activities.autoStatus("7030") : m_activities.autoGoodStatus("7030");
        // Both switches are off after init(), so a refused value must leave the switch off and an
        // accepted one must turn it on.
        QCOMPARE(held, taken);
        // A switch belongs to one community: setting it for 7030 must leave 7010 off.
        QVERIFY(!m_activities.autoStatus("7010") && !m_activities.autoGoodStatus("7010"));
        // The detail shows the community's switches; kept across a restart.
        const QJsonObject detail = sgbsAsk(m_activities, "VAVIrezorir.communityGroupon.queryGrouponInfo", {{"communityId", "7030"}, {"activityId", "42001"}});
        QCOMPARE(detail.value("data").toObject().value(api.endsWith("updateAutoStatus") ? "autoStatus" : "autoGoodStatus"), QJsonValue(taken));
        const QJsonObject state = m_activities.state();
        m_activities.reset();
        m_activities.restoreState(state);
        // The reset in between clears the switch, so an accepted value can only come back through
        // the restored state; for a refused one this shows that restoring turns nothing on.
        QCOMPARE(api.endsWith("updateAutoStatus") ? m_activities.autoStatus("7030") : m_activities.autoGoodStatus("7030"), taken);
    }

    void announcementsInPages()
    {
        const QString api = "VAVIrezorir.communityGroupon.queryNoticeList";
        const QJsonObject first = sgbsAsk(m_notices, api, {{"communityId", "7030"}, {"pageIndex", 1}, {"pageSize", 10}});
        const QJsonObject data = first.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInt(), 12);
        QCOMPARE(data.value("pageList").toArray().size(), 10);
        QCOMPARE(data.value("pageList").toArray().first().toObject().value("noticeTitle").toString(),
                 QStringLiteral("关于春节期间社区团购配送安排的通知"));
        // Here the page index and size go as text, where the first request sent numbers; both have
        // to be read. 12 announcements leave 12 - 10 = 2 for this page.
        const QJsonObject second = sgbsAsk(m_notices, api, {{"communityId", "7030"}, {"pageIndex", "2"}, {"pageSize", "10"}});
        QCOMPARE(second.value("data").toObject().value("pageList").toArray().size(), 2);
        QCOMPARE(sgbsAsk(m_notices, api, {{"pageIndex", 0}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGroupBuyNotices::BadRequestCode));
    }
};

QN_TEST_MAIN(tst_SandboxGroupBuySolitaires)
#include "tst_SandboxGroupBuySolitaires.moc"
