// The guide workbench's data against the sandbox gateway: what each of the five requests sends,
// how answers fill (and empty) the lists, stale and failed answers, the stored commission switch,
// the notice list, the rights tests and the models' derived fields.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECGuideWorkBenchViewModel.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Starts requests on an ECGuideWorkBenchViewModel and compares the log of one shared
// SandboxGateway, the callbacks and the model's lists with what is expected. A request test
// usually signs a guide in on both sides, starts its requests and waits until a counter in the
// callbacks reaches the expected number. Between tests the gateway's fixtures, behaviours and log
// are cleared, but the user defaults are not, so a test that reads a stored switch or the rights
// must first bring that value about itself. The later tests need no request: they call the model
// classes directly, mostly with data rows.
const QString kGWVMPerformance = QStringLiteral("VAVIrezorir.workbench.queryUserInfoAndPerformanceData");
const QString kGWVMCyclic = QStringLiteral("VAVIrezorir.workbench.queryGuiderCyclicQuestList");
const QString kGWVMCustomer = QStringLiteral("VAVIrezorir.workbench.queryMyCustomerBehaviorList");
const QString kGWVMHotGoods = QStringLiteral("VAVIrezorir.workbench.queryHotSaleGoodsList");
const QString kGWVMTips = QStringLiteral("VAVIrezorir.guideData.getWorkBenchTips");

// The error code is the text "0", not a number. A null passed as data still gives a "data" key
// that holds null, which is how the test of emptied lists produces a success without data.
QJsonObject gwvmOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// There is no "data" key here, so a test that uses this body can expect nothing but the message to
// reach the error callback.
QJsonObject gwvmFail(const QString &message)
{
    return {{"errcode", "30001"}, {"errmsg", message}};
}

// Only the id and the unread count are set, as these are the two values the notice list test looks
// at.
ECGuideWBMessageInfoModel gwvmChannel(const QString &id, qint64 unread)
{
    ECGuideWBMessageInfoModel channel;
    channel.channelId = id;
    channel.unReadCount = unread;
    return channel;
}

// Keeps the order of the list, so comparing the ids checks both which channels are left and how
// they are sorted.
QStringList gwvmIds(const QList<ECGuideWBMessageInfoModel> &list)
{
    QStringList ids;
    for (const auto &channel : list)
        ids << channel.channelId;
    return ids;
}
} // namespace

class tst_ECGuideWorkBenchViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made in initTestCase and shared by all tests. init() uses it without a check, so it has to
    // exist before the first test runs.
    std::unique_ptr<SandboxGateway> m_gateway;

    // Gives the "param" object of the newest request for an api. If the api was not asked, the
    // result is an empty object, so a caller's check on a field fails there instead of reading an
    // older test's request.
    QJsonObject lastParam(const QString &api) const
    {
        const auto received = m_gateway->received();
        // Walks the log from its end, so with several requests for one api the last one wins.
        for (auto it = received.crbegin(); it != received.crend(); ++it) {
            const QJsonObject body = QJsonDocument::fromJson(it->body).object();
            if (body.value("appApiName").toString() == api)
                return body.value("param").toObject();
        }
        return {};
    }

    // The gateway serves a guide's figures only to that guide's session.
    void signInAs(ECGuideWorkBenchViewModel &model, qint64 wid)
    {
        // Takes the current session, changes the id alone and puts it back, so the other session
        // fields keep their values. The gateway wants the id as text while the model takes the
        // number; both must name the same guide or the requests are refused, as
        // anotherGuideIsRefused shows.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::number(wid);
        m_gateway->setSession(session);
        model.setGuiderWid(wid);
    }

    // Replaces the whole stored string of rights. It is written to the user defaults and outlives
    // the test, so each row of the rights tests stores its own codes before it asks.
    static void setRights(const QString &codes)
    {
        QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
    }

private slots:
    void initTestCase()
    {
        // Checked first because the gateway is started with this directory.
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // QTest runs this before each test function and again before each data row, so a fixture set
    // for one row cannot answer the next one.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        // The currency setting is one object for the whole process, and the goods' price texts
        // begin with a currency sign, so it is put back before every test.
        ECCurrencySetting::sharedmanager().resetForTesting();
    }

    // Every request carries the guide's id as a number; the task list also "isNew" 1.
    void requestsCarryTheGuide()
    {
        ECGuideWorkBenchViewModel model;
        // The id is 2^53 + 1, the first positive whole number a double cannot hold. If it passed
        // through a double on its way into the JSON, 9007199254740992 would arrive and the
        // comparison below would fail.
        signInAs(model, 9007199254740993LL);
        int answers = 0;
        // Takes any arguments, so one lambda fits the success and error callbacks of all five
        // requests. It is passed as both, since this test is about what is sent and not about how
        // it is answered.
        auto count = [&answers](auto &&...) { ++answers; };
        model.requestWorkBenchDataPerformanceSuccessBlock(count, count);
        model.requestWorkBenchCyclicQuestListSuccessBlock(count, count);
        model.requestWorkBenchCustomerBehaviorListSuccessBlock(count, count);
        model.requestWorkBenchHotGoodListSuccessBlock(count, count);
        model.requestWorkBenchDataTipsSuccessBlock(count, count);
        // One callback for each of the five requests; until then the log may still lack some of
        // them.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 5, QNTestRunner::kPatienceMs);
        for (const QString &api : {kGWVMPerformance, kGWVMCyclic, kGWVMCustomer, kGWVMHotGoods, kGWVMTips}) {
            const QJsonObject param = lastParam(api);
            // isDouble() is true for any JSON number, whole ones included, so this fails if the id
            // went out as text. The api name is printed because the loop would otherwise not tell
            // which request was wrong.
            QVERIFY2(param.value("guiderWid").isDouble(), qPrintable(api));
            QCOMPARE(param.value("guiderWid").toInteger(), 9007199254740993LL);
            // Checks both directions: the task list must have the key and the other four must not.
            QCOMPARE(param.contains("isNew"), api == kGWVMCyclic);
        }
        QCOMPARE(lastParam(kGWVMCyclic).value("isNew").toInteger(), 1);
    }

    // The shipped fixtures fill every list; a later answer without lists empties them, and a
    // missing performance answer leaves an empty model to read.
    void answersFillAndEmptyTheLists()
    {
        ECGuideWorkBenchViewModel model;
        signInAs(model, 20001);
        int answers = 0;
        QJsonValue performanceData;
        ECGuiWorkBenchHotGoodsModel hot;
        // The performance request hands on the raw data, so it is kept to check that an object
        // arrives. The error callbacks are left empty: a failed request would not raise the
        // counter, and the wait for 4 would run out.
        model.requestWorkBenchDataPerformanceSuccessBlock(
            [&](const QJsonValue &data) { performanceData = data; ++answers; }, {});
        model.requestWorkBenchCyclicQuestListSuccessBlock([&](const QJsonValue &) { ++answers; }, {});
        model.requestWorkBenchCustomerBehaviorListSuccessBlock([&](const auto &) { ++answers; }, {});
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &m) { hot = m; ++answers; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 4, QNTestRunner::kPatienceMs);
        QVERIFY(model.hasRerformanceModel());
        QVERIFY(performanceData.isObject());
        QVERIFY(!model.rerformanceModel().guiderName.isEmpty());
        // The figures can be read from the view model and from the performance model; both ways
        // must give the same list.
        QCOMPARE(model.dataPerformanceList(), model.rerformanceModel().dataPerformanceList);
        QVERIFY(!model.dataPerformanceList().isEmpty());
        QVERIFY(!model.cyclicQuestList().isEmpty());
        QVERIFY(!model.customerList().isEmpty());
        QVERIFY(!model.hotGoodsList().isEmpty());
        // The callback of the hot goods gets the mapped model, and its list must be the one the
        // view model has stored.
        QCOMPARE(hot.goodsList, model.hotGoodsList());
        QVERIFY(model.hotGoodsList().first().disPlaySalePrice.startsWith(QStringLiteral("￥")));

        // Four forms of an answer without a list: data that is null, an empty record, a list that
        // is null, and a record with other keys but no list. The last three empty their lists,
        // while the null performance data counts as a failure.
        m_gateway->setFixture(kGWVMPerformance, gwvmOk(QJsonValue::Null));
        m_gateway->setFixture(kGWVMCyclic, gwvmOk(QJsonObject{}));
        m_gateway->setFixture(kGWVMCustomer, gwvmOk(QJsonObject{{"customerList", QJsonValue::Null}}));
        m_gateway->setFixture(kGWVMHotGoods, gwvmOk(QJsonObject{{"total", 0}}));
        answers = 0;
        // A copy taken before the second round, to show afterwards that the failed answer left the
        // figures as they were.
        const auto figures = model.dataPerformanceList();
        QStringList errors;
        model.requestWorkBenchDataPerformanceSuccessBlock([&](const QJsonValue &) { ++answers; },
                                                          [&](const QString &text) { errors << text; });
        model.requestWorkBenchCyclicQuestListSuccessBlock([&](const QJsonValue &) { ++answers; }, {});
        model.requestWorkBenchCustomerBehaviorListSuccessBlock([&](const auto &) { ++answers; }, {});
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { ++answers; }, {});
        // Three successes and one error are expected. Waiting for the sum ends the wait once all
        // four requests have called back, whichever way each one went; the checks below then tell
        // which it was.
        QTRY_COMPARE_WITH_TIMEOUT(answers + errors.size(), 4, QNTestRunner::kPatienceMs);
        // A guide's figures without data are no figures: told, and those shown stay.
        QCOMPARE(errors, QStringList{QStringLiteral("数据加载失败，请稍后重试")});
        // What can be read after the null answer is still the performance model of the first
        // round.
        QVERIFY(model.hasRerformanceModel());
        QCOMPARE(model.dataPerformanceList(), figures);
        QVERIFY(model.cyclicQuestList().isEmpty());
        QVERIFY(model.customerList().isEmpty());
        QVERIFY(model.hotGoodsList().isEmpty());
    }

    // A success whose data cannot be read as the answer (a record that is a text or a list, a
    // list that is a number or holds only texts, a field that is a record where a text or
    // number belongs) is a failure: the toast and the error callback say so, and what was loaded
    // before stays. The tips also store NO.
    void unreadableAnswersAreFailures_data()
    {
        QTest::addColumn<QString>("api");
        // The operator that fills a row needs the exact type of the column, which is why the
        // objects and lists below are wrapped in QJsonValue.
        QTest::addColumn<QJsonValue>("data");
        // The text looks like JSON, but it is still a text: it must not be parsed into an empty
        // record and taken for an answer.
        QTest::newRow("performance is a text") << kGWVMPerformance << QJsonValue("{}");
        QTest::newRow("performance is a list") << kGWVMPerformance << QJsonValue(QJsonArray{QJsonObject{}});
        QTest::newRow("figures are a number")
            << kGWVMPerformance << QJsonValue(QJsonObject{{"guiderName", "林"}, {"dataPerformanceList", 5}});
        // A list of the right kind with unusable entries. Skipping the entries would give an empty
        // list and so wipe the figures shown; the answer has to fail as a whole instead.
        QTest::newRow("figures are texts")
            << kGWVMPerformance << QJsonValue(QJsonObject{{"dataPerformanceList", QJsonArray{"a", "b"}}});
        QTest::newRow("guide name is a record")
            << kGWVMPerformance << QJsonValue(QJsonObject{{"guiderName", QJsonObject{{"text", "林"}}}});
        QTest::newRow("tasks data is a number") << kGWVMCyclic << QJsonValue(42);
        QTest::newRow("task list is a record")
            << kGWVMCyclic << QJsonValue(QJsonObject{{"cyclicQuestList", QJsonObject{{"title", "x"}}}});
        QTest::newRow("task title is a list")
            << kGWVMCyclic << QJsonValue(QJsonObject{{"cyclicQuestList", QJsonArray{QJsonObject{{"title", QJsonArray{"x"}}}}}});
        QTest::newRow("customer list is a number") << kGWVMCustomer << QJsonValue(QJsonObject{{"customerList", 3}});
        // The fault lies two levels down, in a list inside a customer whose name is readable. One
        // such field makes the whole answer a failure.
        QTest::newRow("behaviours are a text")
            << kGWVMCustomer
            << QJsonValue(QJsonObject{{"customerList", QJsonArray{QJsonObject{{"customerName", "张"}, {"behaviorList", "x"}}}}});
        QTest::newRow("goods data is a list") << kGWVMHotGoods << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("goods list is a text") << kGWVMHotGoods << QJsonValue(QJsonObject{{"goodsList", "[]"}});
        QTest::newRow("goods price is a record")
            << kGWVMHotGoods << QJsonValue(QJsonObject{{"goodsList", QJsonArray{QJsonObject{{"maxSalePrice", QJsonObject{}}}}}});
        QTest::newRow("tips data is a text") << kGWVMTips << QJsonValue("tips");
        QTest::newRow("tips record is a list") << kGWVMTips << QJsonValue(QJsonObject{{"workbenchTips", QJsonArray{true}}});
    }
    void unreadableAnswersAreFailures()
    {
        QFETCH(QString, api);
        QFETCH(QJsonValue, data);
        const QString unreadable = QStringLiteral("数据加载失败，请稍后重试");
        const QString tipsKey = QStringLiteral("TurnCommissionAccountDetails");
        ECGuideWorkBenchViewModel model;
        signInAs(model, 20001);
        int answers = 0;
        auto count = [&answers](auto &&...) { ++answers; };
        // First a good load, so that there is something to lose. The empty error callbacks mean
        // that a failure here shows as a wait that runs out before 4.
        model.requestWorkBenchDataPerformanceSuccessBlock(count, {});
        model.requestWorkBenchCyclicQuestListSuccessBlock(count, {});
        model.requestWorkBenchCustomerBehaviorListSuccessBlock(count, {});
        model.requestWorkBenchHotGoodListSuccessBlock(count, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 4, QNTestRunner::kPatienceMs);
        // Copies of everything loaded, to be compared after the bad answer.
        const auto performance = model.rerformanceModel();
        const auto figures = model.dataPerformanceList();
        const auto tasks = model.cyclicQuestList();
        const auto customers = model.customerList();
        const auto goods = model.hotGoodsList();
        // Empty lists would make the comparisons at the end hold even if the bad answer had
        // cleared them.
        QVERIFY(!figures.isEmpty() && !tasks.isEmpty() && !customers.isEmpty() && !goods.isEmpty());
        // Set to true beforehand, so that a false at the end of the tips rows can come only from
        // the failed tips request.
        QNUserDefaults::setBool(true, tipsKey);
        // Without this, toasts from earlier rows would be in the list, and the comparison with
        // exactly one toast would fail.
        PZToastPresenter::clearRecentMessages();

        // Replaces the answer of the api under test alone, after the good load.
        m_gateway->setFixture(api, gwvmOk(data));
        int successes = 0;
        QStringList errors;
        const auto success = [&successes](auto &&...) { ++successes; };
        const auto error = [&errors](const QString &message) { errors << message; };
        if (api == kGWVMPerformance)
            model.requestWorkBenchDataPerformanceSuccessBlock(success, error);
        else if (api == kGWVMCyclic)
            model.requestWorkBenchCyclicQuestListSuccessBlock(success, error);
        else if (api == kGWVMCustomer)
            model.requestWorkBenchCustomerBehaviorListSuccessBlock(success, error);
        else if (api == kGWVMHotGoods)
            model.requestWorkBenchHotGoodListSuccessBlock(success, error);
        else
            model.requestWorkBenchDataTipsSuccessBlock(success, error);
        // Ends at the first callback of either kind. The two lines after it then demand that this
        // was the error.
        QTRY_COMPARE_WITH_TIMEOUT(successes + errors.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(successes, 0);
        QCOMPARE(errors, QStringList{unreadable});
        // The user sees one toast, with the same text the error callback gets.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList{unreadable});
        // All the data is compared for every row, so a bad answer of one request may not disturb
        // what another one loaded.
        QCOMPARE(model.rerformanceModel(), performance);
        QCOMPARE(model.dataPerformanceList(), figures);
        QCOMPARE(model.cyclicQuestList(), tasks);
        QCOMPARE(model.customerList(), customers);
        QCOMPARE(model.hotGoodsList(), goods);
        if (api == kGWVMTips)
            QCOMPARE(QNUserDefaults::boolForKey(tipsKey), false);
    }

    // A failure keeps the lists and hands the server's message on; a "success" false is one.
    void failuresKeepTheLists()
    {
        ECGuideWorkBenchViewModel model;
        signInAs(model, 20001);
        int answers = 0;
        model.requestWorkBenchCyclicQuestListSuccessBlock([&](const QJsonValue &) { ++answers; }, {});
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { ++answers; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 2, QNTestRunner::kPatienceMs);
        const auto tasks = model.cyclicQuestList();
        const auto goods = model.hotGoodsList();
        m_gateway->setFixture(kGWVMCyclic, gwvmFail(QStringLiteral("任务服务繁忙")));
        // Begins as a success with an empty goods list; insert() then replaces the error code and
        // message. The body thus carries data that would clear the list if it were used, and the
        // unchanged goods at the end show that the error code is heeded.
        QJsonObject busy = gwvmOk(QJsonObject{{"goodsList", QJsonArray{}}});
        busy.insert("errcode", "-1");
        busy.insert("errmsg", QStringLiteral("商品服务繁忙"));
        m_gateway->setFixture(kGWVMHotGoods, busy);
        QStringList messages;
        model.requestWorkBenchCyclicQuestListSuccessBlock({}, [&](const QString &m) { messages << m; });
        model.requestWorkBenchHotGoodListSuccessBlock({}, [&](const QString &m) { messages << m; });
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, QNTestRunner::kPatienceMs);
        // The two requests run side by side and their answers may come in either order, so the
        // messages are looked up and not compared by position.
        QVERIFY(messages.contains(QStringLiteral("任务服务繁忙")));
        QVERIFY(messages.contains(QStringLiteral("商品服务繁忙")));
        QCOMPARE(model.cyclicQuestList(), tasks);
        QCOMPARE(model.hotGoodsList(), goods);
    }

    // Another guide's figures are refused by the server: the lists stay, the message is handed on.
    void anotherGuideIsRefused()
    {
        ECGuideWorkBenchViewModel model;
        signInAs(model, 20001);
        int answers = 0;
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { ++answers; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, QNTestRunner::kPatienceMs);
        const auto goods = model.hotGoodsList();
        QVERIFY(!goods.isEmpty());
        // Changes the model alone. The gateway's session still belongs to 20001, so the requests
        // below ask for 20003 in the name of 20001 and are refused.
        model.setGuiderWid(20003);
        QStringList messages;
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { ++answers; },
                                                      [&](const QString &m) { messages << m; });
        model.requestWorkBenchDataTipsSuccessBlock({}, [&](const QString &m) { messages << m; });
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, QNTestRunner::kPatienceMs);
        QCOMPARE(messages.first(), QStringLiteral("无权查看其他用户的数据"));
        // Still the one success from before the change, so the refused request did not run its
        // success callback.
        QCOMPARE(answers, 1);
        QCOMPARE(model.hotGoodsList(), goods);
        // A refusal is a failure for the tips as well, so the stored switch reads false.
        QVERIFY(!QNUserDefaults::boolForKey(QStringLiteral("TurnCommissionAccountDetails")));
    }

    // Of two task requests in flight only the later one's answer counts.
    void staleAnswerIsDropped()
    {
        ECGuideWorkBenchViewModel model;
        signInAs(model, 20001);
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Holds back the first matching request and lets the second one through, which makes the
        // answers come in the reverse order of the requests.
        held.times = 1;
        m_gateway->setBehaviour(kGWVMCyclic, held);
        int first = 0;
        model.requestWorkBenchCyclicQuestListSuccessBlock([&](const QJsonValue &) { ++first; }, {});
        // The first request must be held at the gateway before the fixture changes and the second
        // one starts; otherwise the second could be the one that is held.
        QTRY_COMPARE(m_gateway->heldCount(kGWVMCyclic), 1);
        // The id 77 marks the second answer, so the list at the end tells whose answer was kept.
        m_gateway->setFixture(kGWVMCyclic, gwvmOk(QJsonObject{{"cyclicQuestList", QJsonArray{QJsonObject{
                                                                   {"cyclicQuestId", 77}, {"title", "新任务"}}}}}));
        int second = 0;
        model.requestWorkBenchCyclicQuestListSuccessBlock([&](const QJsonValue &) { ++second; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, QNTestRunner::kPatienceMs);
        // Released only after the second answer has been taken, so the first one comes in late.
        m_gateway->release(kGWVMCyclic);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Runs events that are still queued, so a late callback would show up in the checks below.
        QCoreApplication::processEvents();
        // The dropped request calls nobody back: its success callback stays silent as well as its
        // data staying out of the list.
        QCOMPARE(first, 0);
        QCOMPARE(model.cyclicQuestList().size(), 1);
        QCOMPARE(model.cyclicQuestList().first().cyclicQuestId, 77);
    }

    // The tips store the commission switch before calling back; a failure stores NO.
    void tipsStoreTheCommissionSwitch()
    {
        const QString key = QStringLiteral("TurnCommissionAccountDetails");
        ECGuideWorkBenchViewModel model;
        m_gateway->setFixture(kGWVMTips, gwvmOk(QJsonObject{{"workbenchTips", QJsonObject{
            {"showSettlementTips", true}, {"turnCommissionAccountDetails", true}}}}));
        // Empty until a callback runs, which keeps "not called yet" apart from "stored false". The
        // switch is read inside the callback, so the test fails if it were stored only after the
        // call.
        std::optional<bool> storedAtCallback;
        ECGuideWorkBenchRewardTipsInfoModel tips;
        model.requestWorkBenchDataTipsSuccessBlock(
            [&](const ECGuideWorkBenchRewardTipsInfoModel &t) { tips = t; storedAtCallback = QNUserDefaults::boolForKey(key); }, {});
        QTRY_VERIFY_WITH_TIMEOUT(storedAtCallback.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*storedAtCallback, true);
        QVERIFY(tips.showSettlementTips);

        // The switch is true from the first half, so the false expected below proves that the
        // failure writes it and does not just leave it.
        m_gateway->setFixture(kGWVMTips, gwvmFail(QStringLiteral("稍后再试")));
        // Without the reset the wait below would end at once on the value of the first half.
        storedAtCallback.reset();
        model.requestWorkBenchDataTipsSuccessBlock({}, [&](const QString &) { storedAtCallback = QNUserDefaults::boolForKey(key); });
        QTRY_VERIFY_WITH_TIMEOUT(storedAtCallback.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*storedAtCallback, false);
    }

    // As soon as one channel has unread messages, only those with some are listed: counts 0, 3, 0,
    // 1 leave c1 and c3. With none unread the whole list stays in its order. A count below zero is
    // treated like zero.
    void noticeList_data()
    {
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("unread");
        QTest::newRow("some unread") << QList<qint64>{0, 3, 0, 1} << QStringList{"c1", "c3"} << true;
        QTest::newRow("none unread") << QList<qint64>{0, 0, 0, 0} << QStringList{"c0", "c1", "c2", "c3"} << false;
        QTest::newRow("negative counts") << QList<qint64>{-1, 0} << QStringList{"c0", "c1"} << false;
        QTest::newRow("empty") << QList<qint64>{} << QStringList{} << false;
    }

    void noticeList()
    {
        QFETCH(QList<qint64>, counts);
        QFETCH(QStringList, expected);
        QFETCH(bool, unread);
        ECGuideWorkBenchViewModel model;
        // An earlier list with an unread channel. Each row must replace it entirely; in the empty
        // row a leftover would show both as the id "old" and as hasUnread() being true.
        model.formatNoticeList({gwvmChannel("old", 5)});
        QList<ECGuideWBMessageInfoModel> channels;
        // The id is the channel's place in the row, so "c1" in the expected list means the second
        // count.
        for (int i = 0; i < counts.size(); ++i)
            channels << gwvmChannel(QStringLiteral("c%1").arg(i), counts.at(i));
        model.formatNoticeList(channels);
        QCOMPARE(gwvmIds(model.noticeList()), expected);
        QCOMPARE(model.hasUnread(), unread);
    }

    // The stored codes are compared whole and with regard to case: the push code with ".extra"
    // behind it gives nothing, and neither does the invite code in capitals. Either of two codes
    // is enough for scanning, and one row has an unrelated code before it, parted by a comma.
    void rights_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<bool>("push");
        QTest::addColumn<bool>("scan");
        QTest::addColumn<bool>("invite");
        QTest::newRow("nothing") << "" << false << false << false;
        QTest::newRow("push") << "zoDud#work.push#all" << true << false << false;
        QTest::newRow("push inside a longer code") << "zoDud#work.push#all.extra" << false << false << false;
        QTest::newRow("scan by verification") << "a,zoDud#work.verification#all" << false << true << false;
        QTest::newRow("scan by new-retail goods") << "zoDud#work.newretailgoods#all" << false << true << false;
        QTest::newRow("invite") << "zoDud#work.invitecustomer#all" << false << false << true;
        QTest::newRow("case matters") << "ZODUD#WORK.INVITECUSTOMER#ALL" << false << false << false;
    }

    void rights()
    {
        QFETCH(QString, codes);
        QFETCH(bool, push);
        QFETCH(bool, scan);
        QFETCH(bool, invite);
        setRights(codes);
        QCOMPARE(ECGuideWorkBenchViewModel::hasPushAuth(), push);
        QCOMPARE(ECGuideWorkBenchViewModel::hasScanPower(), scan);
        QCOMPARE(ECGuideWorkBenchViewModel::hasInvitecustomer(), invite);
        // Taking the key away must count as having no rights. In the push row this also shows that
        // the rights are read from the store at each call, since the answer changes from true to
        // false.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QVERIFY(!ECGuideWorkBenchViewModel::hasPushAuth());
    }

    // The data entry is there without any right, and the others join it around a fixed order,
    // types 1 to 4. The first row asks for a red point but has no message entry, so the flag has
    // no effect on it; the other two rows show the flag choosing between the two message icons.
    void quickEntries_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<bool>("redPoint");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QList<qint64>>("types");
        QTest::newRow("no rights") << "" << true << QStringList{"数据管理"}
                                   << QStringList{"ECGuide_WB_DataManager_Icon"} << QList<qint64>{2};
        QTest::newRow("all rights, red point")
            << "zoDud#work.push#all;zoDud#work.mycustomer#all;zoDud#work.invitecustomer#all" << true
            << QStringList{"消息列表", "数据管理", "扫一扫", "邀请海报"}
            << QStringList{"ECGuide_WB_Notice_Icon_Point", "ECGuide_WB_DataManager_Icon", "ECGuide_WB_Scan_Icon",
                           "ECGuide_WB_QRCode_Icon"}
            << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("messages without red point") << "zoDud#work.push#all" << false
                                                    << QStringList{"消息列表", "数据管理"}
                                                    << QStringList{"ECGuide_WB_Notice_Icon", "ECGuide_WB_DataManager_Icon"}
                                                    << QList<qint64>{1, 2};
    }

    void quickEntries()
    {
        QFETCH(QString, codes);
        QFETCH(bool, redPoint);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, icons);
        QFETCH(QList<qint64>, types);
        setRights(codes);
        QStringList gotTitles;
        QStringList gotIcons;
        QList<qint64> gotTypes;
        // Splits the entries into three lists of the same order, so a wrong title, icon or type
        // shows up separately in the failure text.
        for (const ECMenuModel &entry : ECGuideWorkBenchViewModel::quickEntryDataList(redPoint)) {
            gotTitles << entry.title;
            gotIcons << entry.iconName;
            gotTypes << entry.ecMenuType;
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotIcons, icons);
        QCOMPARE(gotTypes, types);
    }

    // The stored text can hold several codes parted by semicolons. Of
    // "web#x;zoDud#APP#msg;other#app#y" the middle one is picked, and it alone remains stored
    // after the read. When no code fits, the result is empty and the stored text is left
    // untouched.
    void authCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("second of three") << "web#x;zoDud#APP#msg;other#app#y" << "zoDud#APP#msg" << "zoDud#APP#msg";
        QTest::newRow("none") << "web#x;pc#y" << "" << "web#x;pc#y";
    }

    void authCode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QFETCH(QString, storedAfter);
        ECGuideWBMessageInfoModel channel = QNModelMapper::map<ECGuideWBMessageInfoModel>(QJsonObject{{"authCode", stored}});
        QCOMPARE(channel.authCode(), read);
        // Must come after the first read, because it is the read that narrows the stored text.
        QCOMPARE(channel.storedAuthCode(), storedAfter);
        // The second read works on the narrowed text and has to give the same code again.
        QCOMPARE(channel.authCode(), read);
    }

    // Both prices are written with two decimals, and one price is shown when they agree in that
    // form: 9.999 becomes 10.00 and so equals 10.0. The smaller-price argument is printed first
    // without sorting, hence 20.00~10.00. The value 0.125 is exact in binary, so it is a true tie
    // and goes to the even digit, 0.12.
    void price_data()
    {
        QTest::addColumn<double>("minPrice");
        QTest::addColumn<double>("maxPrice");
        QTest::addColumn<QString>("expected");
        QTest::newRow("range") << 9.9 << 19.9 << QStringLiteral("￥9.90~19.90");
        QTest::newRow("same") << 19.9 << 19.9 << QStringLiteral("￥19.90");
        QTest::newRow("whole") << 10.0 << 10.0 << QStringLiteral("￥10.00");
        QTest::newRow("same at two decimals") << 9.999 << 10.0 << QStringLiteral("￥10.00");
        QTest::newRow("lowest first") << 20.0 << 10.0 << QStringLiteral("￥20.00~10.00");
        QTest::newRow("half cent as C rounds") << 0.125 << 1.0 << QStringLiteral("￥0.12~1.00");
    }

    // The sign is passed in, so these rows do not depend on the currency setting.
    void price()
    {
        QFETCH(double, minPrice);
        QFETCH(double, maxPrice);
        QFETCH(QString, expected);
        QCOMPARE(ECGuiWorkBenchHotGoodInfoModel::displaySalePrice(minPrice, maxPrice, QStringLiteral("￥")), expected);
    }

    // The appointed-customer flag follows the customer type, whatever the server says; an end
    // time in seconds or milliseconds is the same instant.
    void taskModel()
    {
        // The first two flags contradict their customer types on purpose: type 2 comes with false
        // and type 1 with true. The second end time is the first one times 1000 and is given as
        // text, so both the unit and the kind of value differ.
        const auto list = QNModelMapper::map<ECGuideWorkBenchCyclicListModel>(QJsonObject{{"cyclicQuestList", QJsonArray{
            QJsonObject{{"customerType", 2}, {"isAppointCustomer", false}, {"endTime", 1798011109}},
            QJsonObject{{"customerType", "1"}, {"isAppointCustomer", true}, {"endTime", "1798011109000"}},
            QJsonObject{{"customerType", QJsonObject{}}, {"endTime", QJsonArray{}}}}}});
        // The mapper itself keeps the third task although its fields are unreadable. Refusing such
        // an answer is what the requests do, as the rows of unreadable answers show.
        QCOMPARE(list.cyclicQuestList.size(), 3);
        QVERIFY(list.cyclicQuestList.at(0).isAppointCustomer());
        QVERIFY(!list.cyclicQuestList.at(1).isAppointCustomer());
        QCOMPARE(list.cyclicQuestList.at(0).endTimeSeconds(), 1798011109);
        QCOMPARE(list.cyclicQuestList.at(1).endTimeSeconds(), 1798011109);
        // A record where a number belongs leaves the type at 0.
        QCOMPARE(list.cyclicQuestList.at(2).customerType, 0u);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp; without
// it the class would lack its meta-object code and the test would not link.
QN_TEST_MAIN(tst_ECGuideWorkBenchViewModel)
#include "tst_ECGuideWorkBenchViewModel.moc"
