// The route table: pull, lookup and parameter merge, miss counter, preload hand-over,
// dispatch by kind, path helpers, and the rule that only the latest pull replaces the table.

#include "QNTestMain.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigHttpTool.h"
#include "PZAppConfigNetwork.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "QNBuildSettings.h"
#include "QNNotificationCenter.h"
#include "SandboxGateway.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace {
// Fixtures, behaviours, request counts and the path checks are all keyed by this one string, so it
// has to equal the path the router requests.
const QString kListRoute = QStringLiteral("/sdk/routing/getSdkRoutingListByBosId");

QJsonObject entry(const QString &virtualUrl, int kind, const QString &appKey = QString(), bool preload = false,
                  const QString &realUrl = QString())
{
    return {{QStringLiteral("virtualUrl"), virtualUrl}, {QStringLiteral("implType"), kind},
            {QStringLiteral("appKey"), appKey},         {QStringLiteral("preloadFlag"), preload},
            {QStringLiteral("realUrl"), realUrl.isEmpty() ? appKey : realUrl}};
}

// The table these cases were written against, kept apart from the sandbox's own table (which
// follows the app's entries).
QJsonObject routerTestTable()
{
    QFile file(QNTestRunner::fixturesDir() + QStringLiteral("/PZAppConfig/routing_list.json"));
    // A table that can't be opened gives an empty object, and so does unparsable JSON, because a
    // null document's object() is empty. init() checks for emptiness and so catches both.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Wraps entries in the success envelope, where errcode is the string "0". An empty array still
// makes a successful answer, which is how the miss counter case empties the table.
QJsonObject listAnswer(const QJsonArray &list)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("list"), list}}}};
}

// One call of a dispatch callback. The default kind of 99 lies outside the kinds written out in
// these cases (0 to 4), so an unfilled record can't pass for a real one.
struct Dispatched
{
    quint64 kind = 99;
    PZAppConfigRouterItemPtr item;
};

// What a lookup's block received. Counting the calls tells a lookup still waiting (0) from one
// answered once or twice; the other fields hold the latest answer.
struct Lookup
{
    int calls = 0;
    bool success = false;
    PZAppConfigRouterItemPtr item;
    QString message;
};

// The block keeps a reference to lookup, so the record must stay alive until the answer has come.
// This matters for asynchronous lookups, which write to it after the call has returned.
PZAppConfigRouter::FinishedBlock recorder(Lookup &lookup)
{
    return [&lookup](bool success, const PZAppConfigRouterItemPtr &item, const QString &message) {
        ++lookup.calls;
        lookup.success = success;
        lookup.item = item;
        lookup.message = message;
    };
}
} // namespace

// The router is a process-wide singleton, so state survives from one case to the next. Qt Test
// calls initTestCase() once and init() before each test function and each data row, and init()
// brings the router back to a known table and counter.
class tst_PZAppConfigRouter : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    // Dispatches made through the first of the two item callbacks given to the deploy; native
    // pages arrive here.
    QList<Dispatched> m_orgin;
    // Dispatches made through the second item callback; mini-programs and web pages arrive here.
    QList<Dispatched> m_other;
    // Kind and app keys of each preload hand-over.
    QList<std::pair<quint64, QStringList>> m_pretreated;
    // Success flag and message of each finished pull. Cases clear it before a new pull and then
    // wait for its size to reach 1.
    QList<std::pair<bool, QString>> m_pulls;

    // Deploys and waits for the first pull to be answered.
    void deploy()
    {
        // The records are emptied before the deploy, not after. A leftover entry in m_pulls would
        // satisfy the wait below before the new pull had been answered.
        m_orgin.clear();
        m_other.clear();
        m_pretreated.clear();
        m_pulls.clear();
        PZAppConfigRouter::deployRouterWithBosId(
            QStringLiteral("1001"), {QStringLiteral("retail")},
            [this](quint64 kind, const QStringList &keys) { m_pretreated.append({kind, keys}); },
            [this](quint64 kind, const PZAppConfigRouterItemPtr &item) { m_orgin.append({kind, item}); },
            [this](quint64 kind, const PZAppConfigRouterItemPtr &item) { m_other.append({kind, item}); },
            [this](bool success, const QList<PZAppConfigRouterItemPtr> &, const QString &message) {
                m_pulls.append({success, message});
            });
        // Runs the event loop until the pull's block has been called, so the table is in place
        // when a case starts its lookups.
        QTRY_COMPARE(m_pulls.size(), 1);
    }

    // Looks up synchronously: the false passed as third argument makes the block run before the
    // call returns. That is required here, since the recorder refers to a local that is returned
    // by value. handle decides whether a found entry is also dispatched.
    Lookup query(const QString &address, const QVariantMap &other = {}, bool handle = true)
    {
        Lookup lookup;
        PZAppConfigRouter::queryRouterConfig(address, other, false, handle, recorder(lookup));
        return lookup;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // Both addresses point at the local gateway, and they are read from it only after it has
        // started.
        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        PZAppConfigClass::sharedInstance().isPrintInsideLog = false;
    }

    void init()
    {
        // Fixtures and behaviours set by the previous case would otherwise shape this case's first
        // pull, for example a failing or held answer.
        m_gateway.clearFixtures();
        m_gateway.clearBehaviours();
        const QJsonObject table = routerTestTable();
        QVERIFY(!table.isEmpty());
        // The fixture has to be in place before deploy(), which pulls it at once.
        m_gateway.setFixture(kListRoute, table);
        deploy();
        // A hit sets the counter to 0. Dispatch is off so that this lookup leaves nothing in
        // m_orgin, whose size the cases compare.
        query(QStringLiteral("page://a/b"), {}, false); // the miss counter lives for the process
        // Forgets the request made by deploy(), so that counts of the list route start at 0 in
        // each case.
        m_gateway.clearReceived();
    }

    void pullSendsTheAccountAndBuildsTheTable()
    {
        auto &router = PZAppConfigRouter::sharedInstance();
        QVERIFY(router.hasConfigInfo);
        QCOMPARE(m_pulls.first().first, true);
        // The two typed lists checked below account for 22 of the 24 entries (21 + 1).
        QCOMPARE(router.routerModel().routerList().size(), 24);
        QCOMPARE(router.routerModel().parsedOrginRouterList.size(), 21);
        QCOMPARE(router.routerModel().parsedH5RouterList.size(), 1);

        // init() has already discarded the record of the first request, so a second pull is made
        // to have one to inspect. Handing over the stored block again keeps the result arriving in
        // m_pulls.
        m_pulls.clear();
        router.pullRouterConfigWithFinishedBlock(router.pullRouterConfigFinishedBlock);
        QTRY_COMPARE(m_pulls.size(), 1);
        const auto received = m_gateway.received();
        QCOMPARE(received.last().path, kListRoute);
        const QJsonObject param =
            QJsonDocument::fromJson(received.last().body).object().value(QStringLiteral("param")).toObject();
        QCOMPARE(param.value(QStringLiteral("bosId")).toString(), QStringLiteral("1001"));
        QCOMPARE(param.value(QStringLiteral("bizSignList")).toArray(), QJsonArray{QStringLiteral("retail")});
    }

    void lookupMergesParametersInOrder()
    {
        const Lookup lookup = query(QStringLiteral("page://a/b?x=1&y=2"),
                                    {{QStringLiteral("x"), 5}, {QStringLiteral("z"), 3}});
        QCOMPARE(lookup.calls, 1);
        QVERIFY(lookup.success);
        // The address wins over the caller's map: x is "1", not 5, and values from the address
        // stay strings. z comes from the caller and keeps its number, while w is in neither input
        // and so comes from the table's entry.
        const QVariantMap expected{{QStringLiteral("x"), QStringLiteral("1")},
                                   {QStringLiteral("y"), QStringLiteral("2")},
                                   {QStringLiteral("z"), 3},
                                   {QStringLiteral("w"), 1}};
        QCOMPARE(lookup.item->useParams, expected);
        QCOMPARE(lookup.item->appKey(), QStringLiteral("VAVIrezorir"));
        QCOMPARE(lookup.item->parsedPath(), QStringLiteral("orderList"));
        QCOMPARE(m_orgin.size(), 1);
        // The callback is handed the very item the lookup answered with, so it sees the merged
        // parameters too.
        QCOMPARE(m_orgin.first().item, lookup.item);
        QVERIFY(m_other.isEmpty());
    }

    // The orgin and other columns give the number of dispatches through each callback, and
    // errorCount the miss counter afterwards. Since init() runs before each row, these are counts
    // for a single lookup.
    void lookupOutcomes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handle");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("orgin");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("errorCount");
        QTest::newRow("native page") << "page://a/b" << true << true << QString() << 1 << 0 << 0;
        QTest::newRow("without dispatch") << "page://a/b" << false << true << QString() << 0 << 0 << 0;
        QTest::newRow("mini-program") << "page://mini/shop" << true << true << QString() << 0 << 1 << 0;
        QTest::newRow("web page") << "page://web/bi" << true << true << QString() << 0 << 1 << 0;
        QTest::newRow("component is found, not dispatched")
            << "component://card/sales" << true << true << QString() << 0 << 0 << 0;
        QTest::newRow("unknown form") << "https://a/b" << true << false << QStringLiteral("找不到该应用，请联系客服")
                                      << 0 << 0 << 0;
        QTest::newRow("miss") << "page://none" << true << false
                              << QStringLiteral("未查询到与点击模块相同的路由，请联系app相关人员排查") << 0 << 0 << 1;
        QTest::newRow("exact match only") << "page://a/b/c" << true << false
                                          << QStringLiteral("未查询到与点击模块相同的路由，请联系app相关人员排查") << 0
                                          << 0 << 1;
    }

    void lookupOutcomes()
    {
        QFETCH(QString, address);
        QFETCH(bool, handle);
        const Lookup lookup = query(address, {}, handle);
        QCOMPARE(lookup.calls, 1);
        QTEST(lookup.success, "success");
        QTEST(lookup.message, "message");
        QTEST(int(m_orgin.size()), "orgin");
        QTEST(int(m_other.size()), "other");
        QTEST(PZAppConfigRouter::sharedInstance().errorCount(), "errorCount");
    }

    void missCounterPullsAgainAndHitResetsIt()
    {
        auto &router = PZAppConfigRouter::sharedInstance();
        // Misses add up one by one to 3, and the single hit that follows takes the counter
        // straight back to 0.
        for (int i = 0; i < 3; ++i)
            query(QStringLiteral("page://none"));
        QCOMPARE(router.errorCount(), 3);
        QVERIFY(query(QStringLiteral("page://a/b")).success);
        QCOMPARE(router.errorCount(), 0);

        for (int i = 0; i < 5; ++i)
            query(QStringLiteral("page://none"));
        QCOMPARE(router.errorCount(), 5);
        // Five misses in a row have not yet produced a request; the count is still the 0 left by
        // init().
        QCOMPARE(m_gateway.count(kListRoute), 0);
        // The server now lists nothing; the sixth lookup pulls but answers from the old table.
        m_gateway.setFixture(kListRoute, listAnswer({}));
        // Emptied so that the wait below sees the pull started by the next lookup and nothing
        // older.
        m_pulls.clear();
        QVERIFY(query(QStringLiteral("page://a/b")).success);
        QCOMPARE(router.errorCount(), 0);
        QTRY_COMPARE(m_pulls.size(), 1);
        QCOMPARE(m_gateway.count(kListRoute), 1);
        // A successful answer with an empty list does replace the table, unlike a failed pull.
        // Lookups then report the empty list with a message of their own instead of the ordinary
        // miss message.
        QVERIFY(!router.hasConfigInfo);
        const Lookup empty = query(QStringLiteral("page://a/b"));
        QCOMPARE(empty.message, QStringLiteral("getSdkRoutingListByBosId接口list返回为空，请抓包后联系app相关人员排查"));
    }

    void failedPullKeepsTheTable()
    {
        SandboxGateway::Behaviour failing;
        failing.errcode = QStringLiteral("1010920100042");
        failing.errmsg = QStringLiteral("商户不存在");
        m_gateway.setBehaviour(kListRoute, failing);
        auto &router = PZAppConfigRouter::sharedInstance();
        m_pulls.clear();
        router.pullRouterConfigWithFinishedBlock(router.pullRouterConfigFinishedBlock);
        QTRY_COMPARE(m_pulls.size(), 1);
        QCOMPARE(m_pulls.first(), std::make_pair(false, QStringLiteral("商户不存在")));
        QVERIFY(query(QStringLiteral("page://a/b")).success);
    }

    void olderPullAnswerIsDropped()
    {
        // The first pull answers late with the old table; the newer pull's table must stay.
        SandboxGateway::Behaviour slow;
        slow.hold = true;
        // The behaviour serves one request only. The first pull uses it up and the second gets the
        // fixture, so the two answers carry different tables.
        slow.times = 1;
        slow.rawBody = QJsonDocument(listAnswer({entry(QStringLiteral("page://old"), 3, QStringLiteral("old"))}))
                           .toJson(QJsonDocument::Compact);
        m_gateway.setBehaviour(kListRoute, slow);
        m_gateway.setFixture(kListRoute, listAnswer({entry(QStringLiteral("page://new"), 3, QStringLiteral("new"))}));

        // Replies are counted at the network manager because a dropped answer doesn't call the
        // pull's block, leaving m_pulls unable to show that it arrived.
        int finished = 0;
        QNetworkAccessManager *manager = PZAppConfigHttpTool::sharedInstance().normalManager();
        // Declared after finished and so destroyed before it, which cuts the connection while the
        // captured counter still exists.
        QObject context;
        connect(manager, &QNetworkAccessManager::finished, &context, [&finished](QNetworkReply *reply) {
            if (reply->url().path() == kListRoute)
                ++finished;
        });
        auto &router = PZAppConfigRouter::sharedInstance();
        m_pulls.clear();
        router.pullRouterConfigWithFinishedBlock(router.pullRouterConfigFinishedBlock);
        // Waiting here fixes the order: the second pull is sent only once the first has taken the
        // held behaviour.
        QTRY_COMPARE(m_gateway.heldCount(kListRoute), 1); // the slow one is held at the server
        router.pullRouterConfigWithFinishedBlock(router.pullRouterConfigFinishedBlock);
        // The newer pull is complete before the older one is released, so the old table arrives
        // last and would win if arrival order decided.
        QTRY_COMPARE(finished, 1);
        m_gateway.release(kListRoute);
        QTRY_COMPARE(finished, 2);
        // Lets work queued by the late reply run before the checks, so a wrongly replaced table
        // would show.
        QCoreApplication::processEvents();

        // One entry for two pulls: the superseded pull's block is not called at all, not even with
        // a failure.
        QCOMPARE(m_pulls.size(), 1);
        QVERIFY(query(QStringLiteral("page://new")).success);
        QVERIFY(!query(QStringLiteral("page://old")).success);
    }

    // A tap or a card looking up its route right after the start, while the table's pull is still
    // on its way: both are answered from that pull's table, and no second pull goes out.
    void lookupBeforeTheTableWaitsForThePullUnderWay()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway.setBehaviour(kListRoute, held);
        m_pulls.clear();
        // The deploy() helper can't be used here, since it waits for an answer that is held until
        // the release below. The preload and dispatch callbacks are left empty because both
        // lookups only ask for the item.
        PZAppConfigRouter::deployRouterWithBosId(
            QStringLiteral("1001"), {QStringLiteral("retail")}, {}, {}, {},
            [this](bool success, const QList<PZAppConfigRouterItemPtr> &, const QString &message) {
                m_pulls.append({success, message});
            });
        QTRY_COMPARE(m_gateway.heldCount(kListRoute), 1);
        Lookup tap;
        Lookup card;
        PZAppConfigRouter::queryRouterConfig(QStringLiteral("page://a/b"), {}, true, false, recorder(tap));
        PZAppConfigRouter::queryRouterConfig(QStringLiteral("page://a/b"), {}, true, false, recorder(card));
        // Gives a premature answer the chance to arrive. Neither lookup may be served from the
        // table that init() loaded before this deploy.
        QCoreApplication::processEvents();
        QCOMPARE(tap.calls, 0);
        QCOMPARE(card.calls, 0);
        m_gateway.release(kListRoute);
        QTRY_COMPARE(tap.calls, 1);
        QVERIFY(tap.success);
        QTRY_COMPARE(card.calls, 1);
        QVERIFY(card.success);
        QCOMPARE(m_pulls.size(), 1);
        // One request covers the deploy and both waiting lookups.
        QCOMPARE(m_gateway.count(kListRoute), 1);
    }

    // A kind the app does not know (4) is in the map but in no typed list; found with dispatch
    // requested, it is answered and opened by neither callback.
    void unknownKindIsFoundButNotDispatched()
    {
        m_gateway.setFixture(kListRoute, listAnswer({entry(QStringLiteral("page://future"), 4, QStringLiteral("app4")),
                                                     entry(QStringLiteral("page://web"), 3, QStringLiteral("h5"))}));
        deploy();
        const auto &model = PZAppConfigRouter::sharedInstance().routerModel();
        QCOMPARE(model.routerList().size(), 2);
        // The four typed lists together hold only the web page, although routerList() has both
        // entries.
        const qsizetype typed = model.parsedOrginRouterList.size() + model.parsedPZMiniRouterList.size()
                                + model.parsedVantorRouterList.size() + model.parsedH5RouterList.size();
        QCOMPARE(typed, qsizetype(1));
        const Lookup lookup = query(QStringLiteral("page://future"));
        QVERIFY(lookup.success);
        QCOMPARE(lookup.item->implType, quint64(4));
        QCOMPARE(m_orgin.size() + m_other.size(), qsizetype(0));
        // The web page shows that the callbacks are connected, so the zero above comes from the
        // kind and not from a missing callback.
        QVERIFY(query(QStringLiteral("page://web")).success);
        QCOMPARE(m_other.size(), qsizetype(1));
    }

    void preloadListsAndHandOver()
    {
        QJsonArray list{entry(QStringLiteral("page://A"), 1, QStringLiteral("keyA")),
                        entry(QStringLiteral("page://B"), 1, QStringLiteral("keyB"), true),
                        entry(QStringLiteral("page://C"), 1, QStringLiteral("keyC"), true),
                        entry(QStringLiteral("page://D"), 2, QString(), true),
                        entry(QStringLiteral("page://C"), 3, QStringLiteral("later"))};
        m_gateway.setFixture(kListRoute, listAnswer(list));
        deploy();
        auto &model = PZAppConfigRouter::sharedInstance().routerModel();
        QStringList order;
        for (const auto &item : model.parsedPZMiniRouterList)
            order << item->virtualUrl;
        // Flagged entries come before A, and the later flagged one, C, before B.
        QCOMPARE(order, (QStringList{QStringLiteral("page://C"), QStringLiteral("page://B"), QStringLiteral("page://A")}));
        // Only the mini-program list names keys; the container entry has none.
        QCOMPARE(m_pretreated.size(), 1);
        QCOMPARE(m_pretreated.first().first, quint64(1));
        QStringList keys = m_pretreated.first().second;
        // Sorted first because the order of the handed-over keys is not part of what is checked.
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("keyB"), QStringLiteral("keyC")}));
        QCOMPARE(model.routerMap.value(QStringLiteral("page://C"))->appKey(), QStringLiteral("later"));
    }

    void asynchronousLookupAnswersLater()
    {
        Lookup sync;
        // With false as third argument the block has run by the time the call returns; with true
        // it runs only from the event loop.
        PZAppConfigRouter::queryRouterConfig(QStringLiteral("page://a/b"), {}, false, recorder(sync));
        QCOMPARE(sync.calls, 1);
        Lookup later;
        PZAppConfigRouter::queryRouterConfig(QStringLiteral("page://none"), {}, true, recorder(later));
        QCOMPARE(later.calls, 0);
        // The miss is counted during the call itself, before the block has been told about it.
        QCOMPARE(PZAppConfigRouter::sharedInstance().errorCount(), 1);
        QTRY_COMPARE(later.calls, 1);
        QVERIFY(!later.success);
    }

    void parsedPath_data()
    {
        QTest::addColumn<QString>("virtualUrl");
        QTest::addColumn<QString>("realUrl");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("givenAppKey"); // set on the entry before the path is read
        QTest::addColumn<QString>("appKey");
        QTest::addColumn<QString>("parsedPath");
        // For a native address the host becomes the app key and the rest of the path becomes the
        // parsed path.
        QTest::newRow("native page") << "page://x" << "tavelo://VAVIrezorir/orderList" << 0 << "" << "VAVIrezorir"
                                     << "orderList";
        // A component keeps the full address as its path, yet its key is still taken from the
        // host.
        QTest::newRow("native component keeps the address")
            << "component://x" << "tavelo://Mod/card" << 0 << "" << "Mod" << "tavelo://Mod/card";
        QTest::newRow("other component has none") << "component://x" << "pzmini://a/b" << 1 << "" << "" << "";
        // Only the outer segments remain: shop/pages/index becomes shop/index.
        QTest::newRow("mini-program first and last") << "page://x" << "pzmini://shop/pages/index" << 1 << "" << ""
                                                     << "shop/index";
        QTest::newRow("web page whole address") << "page://x" << "https://h/p" << 3 << "" << "" << "https://h/p";
        // A key set beforehand wins over the host, so the result is CardModule and not Mod.
        QTest::newRow("native component keeps its own key")
            << "component://x" << "tavelo://Mod/card" << 0 << "CardModule" << "CardModule" << "tavelo://Mod/card";
    }

    void parsedPath()
    {
        QFETCH(QString, virtualUrl);
        QFETCH(QString, realUrl);
        QFETCH(int, kind);
        QFETCH(QString, givenAppKey);
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = virtualUrl;
        item->realUrl = realUrl;
        item->implType = quint64(kind);
        item->setAppKey(givenAppKey);
        if (!givenAppKey.isEmpty()) // the path read first must leave the key alone
            QTEST(item->parsedPath(), "parsedPath");
        // Where no key was given, this is read before the path, so appKey() must work out the key
        // from realUrl without parsedPath() having been called.
        QTEST(item->appKey(), "appKey");
        QTEST(item->parsedPath(), "parsedPath");
        // The path is worked out at the first read and kept. Changing realUrl afterwards has no
        // effect, so it must be set before anything reads the path.
        item->realUrl = QStringLiteral("changed/later");
        QTEST(item->parsedPath(), "parsedPath");
    }

    void paramsJsonThatIsNoObjectGivesEmptyParams()
    {
        auto item = PZAppConfigRouterItemModel::create();
        item->setParamsJson(QStringLiteral("{\"a\":1}"));
        QCOMPARE(item->params().value(QStringLiteral("a")).toInt(), 1);
        // An array is valid JSON but not an object. It clears the parameters set before rather
        // than leaving a at 1.
        item->setParamsJson(QStringLiteral("[1]"));
        QVERIFY(item->params().isEmpty());
    }

    void queryParameters_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("plain") << "ParsedURLPlaceholder?a=1&b=x" << QVariantMap{{"a", "1"}, {"b", "x"}};
        // Percent sequences come through as written; a caller that needs the text has to decode
        // it.
        QTest::newRow("no decoding") << "ParsedURLPlaceholder?q=%E4%B8%AD" << QVariantMap{{"q", "%E4%B8%AD"}};
        // A name without an equals sign gives no entry at all, not one with an empty value.
        QTest::newRow("item without value left out") << "ParsedURLPlaceholder?a&b=2" << QVariantMap{{"b", "2"}};
        QTest::newRow("later wins") << "ParsedURLPlaceholder?a=1&a=2" << QVariantMap{{"a", "2"}};
    }

    void queryParameters()
    {
        QFETCH(QString, address);
        QTEST(PZAppConfigRouter::handleVirtualRouterForParams(address).value_or(QVariantMap()), "params");
        // A null address gives an empty optional, which callers can tell apart from an address
        // that merely has no parameters.
        QVERIFY(!PZAppConfigRouter::handleVirtualRouterForParams(QString()));
    }

    void convertPath()
    {
        QString bosId;
        QString key;
        QVariantMap params;
        // The first two segments are written to the outputs and replaced by placeholders in the
        // returned pattern, and the query goes to params instead of staying in the result.
        QCOMPARE(PZAppConfigRouter::convertPath(QStringLiteral("page://1001/orderList?tab=2"), &bosId, &key, &params),
                 QStringLiteral("page://{bosId}/{key}"));
        QCOMPARE(bosId, QStringLiteral("1001"));
        QCOMPARE(key, QStringLiteral("orderList"));
        QCOMPARE(params, (QVariantMap{{QStringLiteral("tab"), QStringLiteral("2")}}));

        QString untouched = QStringLiteral("keep");
        // With a single segment the address comes back unchanged and the outputs are not written,
        // so a caller keeps whatever it had put there.
        QCOMPARE(PZAppConfigRouter::convertPath(QStringLiteral("page://single"), &untouched, nullptr, nullptr),
                 QStringLiteral("page://single"));
        QCOMPARE(untouched, QStringLiteral("keep"));
    }

    void resultCallbacksRunOnceAndDieWithADeploy()
    {
        QStringList calls;
        // The returned key is the only handle to the saved block. The block refers to the local
        // list, so it must be gone from the router before this case ends: running it removes the
        // first one, the deploy the second.
        const QString key = PZAppConfigRouter::saveSendParamsCallBackWithBlock(
            [&calls](const QString &k, const QVariantMap &params) { calls << k + params.value("v").toString(); });
        QVERIFY(key.contains(QLatin1Char('_')));
        // The key travels as an ordinary lookup parameter, and the lookup copies it to the item's
        // callBackSign, where the opened page can find it.
        const Lookup lookup = query(QStringLiteral("page://a/b"), {{QStringLiteral("kPZAppConfigCallBackSign"), key}});
        QCOMPARE(lookup.item->callBackSign, key);
        PZAppConfigRouter::executeSendParamsCallBackWithKey(key, {{QStringLiteral("v"), QStringLiteral("1")}});
        // The first execution used the block up, so this one does nothing and "2" never reaches
        // the list.
        PZAppConfigRouter::executeSendParamsCallBackWithKey(key, {{QStringLiteral("v"), QStringLiteral("2")}});
        QCOMPARE(calls, QStringList{key + QStringLiteral("1")});

        const QString dropped = PZAppConfigRouter::saveSendParamsCallBackWithBlock(
            [&calls](const QString &, const QVariantMap &) { calls << QStringLiteral("dropped"); });
        // A new deploy discards the blocks still waiting, so the key saved just before no longer
        // leads anywhere and the list stays at one call.
        deploy();
        PZAppConfigRouter::executeSendParamsCallBackWithKey(dropped, {});
        QCOMPARE(calls.size(), 1);
    }

    void imitatedEntryIsDispatchedWithoutTouchingTheTable()
    {
        Lookup lookup;
        // The item is built from the arguments, not looked up, and gets a fixed virtualUrl. Kind 1
        // sends it to the second callback, and the block has run by the time the call returns.
        PZAppConfigRouter::queryRouterConfigForImitateAppKey(QStringLiteral("shopApp"), QStringLiteral("pzmini://shop/x"),
                                                            1, {{QStringLiteral("a"), 1}}, recorder(lookup));
        QVERIFY(lookup.success);
        QCOMPARE(lookup.item->virtualUrl, QStringLiteral("page://ImitateTest"));
        QCOMPARE(m_other.size(), 1);
        QVERIFY(!PZAppConfigRouter::sharedInstance().routerModel().routerMap.contains(QStringLiteral("page://ImitateTest")));
    }

    void productInstances()
    {
        bool success = false;
        QJsonValue data;
        QVariant posted;
        QObject context;
        // The observer is in place before the request, so the notification can't be missed.
        // context is declared after posted and is therefore destroyed first.
        QNNotificationCenter::defaultCenter().addObserver(&context, QStringLiteral("kPZAppConfigNotification_RouterInitModules"),
                                                          [&posted](const QNNotification &n) { posted = n.object; });
        // The block writes to locals by reference, so the case has to wait for it before leaving.
        // bosId is sent as the number 1001 and is read back from the instance list as the string
        // "1001".
        PZAppConfigRouter::requestInitModules({{QStringLiteral("bosId"), 1001}}, [&](bool ok, const QJsonValue &value) {
            success = ok;
            data = value;
        });
        QTRY_VERIFY(success);
        QVERIFY(data.isArray());
        QVERIFY(posted.isValid());
        const auto &list = PZAppConfigRouter::sharedInstance().productInstanceList;
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().bosId, QStringLiteral("1001"));
        QCOMPARE(list.first().productName, QStringLiteral("零售"));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the full definition.
QN_TEST_GUILESS_MAIN(tst_PZAppConfigRouter)
#include "tst_PZAppConfigRouter.moc"
