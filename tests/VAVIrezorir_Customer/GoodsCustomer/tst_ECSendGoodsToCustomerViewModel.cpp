// The send of goods or material to customers against the sandbox gateway: the body holds only
// the keys the two requests take, the sender is the signed-in user whatever the caller says,
// free choice sends the wids in list order and task mode none; the answer's successful wids
// become the reported ones; the tap event's fields per element.

#include "QNTestMain.h"
#include "ECSendGoodsToCustomerViewModel.h"
#include "ECTestStore.h"
#include "QNNetworkGlobal.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Drives the view model's send through a sandbox gateway, then compares the recorded request and
// the answer's effect with expected values. Fixtures, request counts and last parameters are all
// kept per route, so a case can show both what reached one route and that the other stayed silent.
// Each case starts from the sign-in, store and canned answers set in init(), sends through a fresh
// view model, and then reads the gateway or the tap event.
const QString kSendGoodsRoute = QStringLiteral("/ec/guideCommon/sendMsgToCustomer");
const QString kSendGoodsAppointRoute = QStringLiteral("ZODud.guideTask.sendAppointCustomerMsgNew");
} // namespace

// The cases share one gateway, started once in initTestCase() and reset by init() before every
// case and every data row, so no case depends on another having run first.
class tst_ECSendGoodsToCustomerViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the temporary directory still exists.
    std::unique_ptr<SandboxGateway> m_gateway;

    // What the request carried of its own, without the e-commerce context every request has.
    QJsonObject sentOn(const QString &route) const
    {
        // A local copy: removing keys here leaves the gateway's own record complete for a later
        // lastParam().
        QJsonObject sent = m_gateway->lastParam(route);
        // guiderWid is deliberately absent from this list, so the sender stays under comparison.
        // storeId is stripped, which is why theActingStoreIsSent() reads lastParam() directly.
        for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid"})
            sent.remove(QLatin1String(common));
        return sent;
    }

    // Wraps data as a successful answer, with errcode as the text "0". The failure case builds its
    // own object with "500" and no data.
    static QJsonObject answer(const QJsonObject &data)
    {
        return {{"errcode", "0"}, {"errmsg", ""}, {"data", data}};
    }

    // Sends and waits for the answer; the data the success block got, or a null object on failure.
    static std::optional<QJsonObject> sendAndWait(ECSendGoodsToCustomerViewModel &vm, const QList<qint64> &wids)
    {
        // An optional keeps a success with an empty data object apart from no success at all.
        std::optional<QJsonObject> got;
        bool done = false;
        // A send that returns false ends here without waiting. Otherwise either block sets done,
        // so a failure ends the wait early and leaves got empty. An empty result can therefore
        // mean refused, failed or timed out.
        if (!vm.send(wids, [&](const QJsonObject &data) { got = data; done = true; }, [&] { done = true; }))
            return std::nullopt;
        if (!QTest::qWaitFor([&] { return done; }))
            return std::nullopt;
        return got;
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        // QVERIFY leaves the function on failure, so a null gateway is not dereferenced below, and
        // Qt Test then runs none of the cases.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void init()
    {
        // The shopping guide 10006 in the guide's store 7002, on both sides.
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10006"));
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        // Comes after the sign-in and store change, so the zero counts checked by the cases
        // concern only their own sends.
        m_gateway->clearReceived();
        // Drops answers a previous case installed, such as the "500" one, before the defaults go
        // back in.
        m_gateway->clearFixtures();
        m_gateway->setFixture(kSendGoodsRoute, answer({{"success", 2}, {"fail", 0}}));
        // The 5 and 1 here are the numbers taskModeSendsTheTaskFields() expects in its result
        // message.
        m_gateway->setFixture(kSendGoodsAppointRoute, answer({{"success", 5}, {"fail", 1}}));
    }

    // Whatever the caller put into the parameters, the body is the four keys of the send.
    void freeChoiceBodyTakesItsKeysOnly_data()
    {
        QTest::addColumn<QVariantMap>("callerParams");
        QTest::addColumn<QJsonObject>("expected");
        // Must match the list given to sendAndWait() in the test body; JSON arrays compare by
        // position, so the order is checked too.
        const QJsonArray wids{1001, 1003};
        QTest::newRow("goods share sheet")
            << QVariantMap{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}}
            << QJsonObject{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}, {"customerWidList", wids}};
        QTest::newRow("material share sheet")
            << QVariantMap{{"msgType", 1}, {"dataId", "m-77"}, {"guiderWid", 10006}}
            << QJsonObject{{"msgType", 1}, {"dataId", "m-77"}, {"guiderWid", 10006}, {"customerWidList", wids}};
        QTest::newRow("another guide named by the caller")
            << QVariantMap{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10099}}
            << QJsonObject{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}, {"customerWidList", wids}};
        // The caller's own customerWidList of 2013 and 2014 loses to the wids passed to send(),
        // and guiderWid appears although the caller gave none.
        QTest::newRow("keys the send does not take")
            << QVariantMap{{"msgType", 2}, {"dataId", "80001"}, {"customerListType", 2}, {"cyclicQuestId", 5},
                           {"customerWidList", QVariantList{2013, 2014}}, {"queryParameter", QVariantMap{{"a", 1}}}}
            << QJsonObject{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}, {"customerWidList", wids}};
        // JSON comparison distinguishes 2 from "2", so this row proves both conversions: msgType
        // leaves as a number and dataId as text.
        QTest::newRow("numbers given as text")
            << QVariantMap{{"msgType", "2"}, {"dataId", 80001}}
            << QJsonObject{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}, {"customerWidList", wids}};
        // Missing values are left out of the body, not sent as null, zero or empty text, and the
        // send still goes out.
        QTest::newRow("a sheet without its model")
            << QVariantMap{}
            << QJsonObject{{"guiderWid", 10006}, {"customerWidList", wids}};
        // Text that does not convert drops the key altogether; a msgType of 0 in the body would
        // fail this row.
        QTest::newRow("a message type that is no number")
            << QVariantMap{{"msgType", "goods"}, {"dataId", "80001"}}
            << QJsonObject{{"dataId", "80001"}, {"guiderWid", 10006}, {"customerWidList", wids}};
    }
    void freeChoiceBodyTakesItsKeysOnly()
    {
        QFETCH(QVariantMap, callerParams);
        QFETCH(QJsonObject, expected);
        ECSendGoodsToCustomerViewModel vm;
        vm.sendCustomerParams = callerParams;
        const auto data = sendAndWait(vm, {1001, 1003});
        QVERIFY(data);
        // Whole objects are compared, so a surplus key fails the row just as a missing one does.
        QCOMPARE(sentOn(kSendGoodsRoute), expected);
        QCOMPARE(m_gateway->count(kSendGoodsAppointRoute), 0);
    }

    // A caller's store never replaces the acting store.
    void theActingStoreIsSent()
    {
        ECSendGoodsToCustomerViewModel vm;
        vm.sendCustomerParams = {{"msgType", 2}, {"dataId", "80001"}, {"storeId", "7001"}};
        QVERIFY(sendAndWait(vm, {2001}));
        // Going through QVariant accepts the store id as either a JSON number or text.
        QCOMPARE(m_gateway->lastParam(kSendGoodsRoute).value("storeId").toVariant().toString(), QStringLiteral("7002"));
    }

    void freeChoiceWithoutCustomersSendsNothing()
    {
        ECSendGoodsToCustomerViewModel vm;
        vm.sendCustomerParams = {{"msgType", 2}, {"dataId", "80001"}};
        QVERIFY(!vm.send({}, nullptr, nullptr));
        // Gives the event loop a turn, so a request merely queued by send() would have a chance to
        // show up in the count.
        QTest::qWait(0);
        QCOMPARE(m_gateway->count(kSendGoodsRoute), 0);
    }

    // Task mode: the task's fields replace the caller's, and no customer list goes out.
    void taskModeSendsTheTaskFields()
    {
        ECSendGoodsToCustomerViewModel vm;
        vm.isAppointCustomer = true;
        vm.cyclicQuestId = 880001;
        vm.dataId = QStringLiteral("80002");
        vm.msgType = 2;
        // Each value differs from the matching field above (1 against 2, "m-1" against "80002"),
        // so a caller's value slipping through would show.
        vm.sendCustomerParams = {{"msgType", 1}, {"dataId", "m-1"}, {"guiderWid", 10099},
                                 {"customerWidList", QVariantList{2001}}};
        // An empty list is accepted in task mode, whereas free choice refuses it.
        const auto data = sendAndWait(vm, {});
        QVERIFY(data);
        // The parentheses around the expected object are required: the preprocessor would
        // otherwise split the macro's arguments at the commas inside the braces.
        QCOMPARE(sentOn(kSendGoodsAppointRoute),
                 (QJsonObject{{"cyclicQuestId", 880001}, {"dataId", "80002"}, {"msgType", 2}, {"guiderWid", 10006}}));
        QCOMPARE(m_gateway->count(kSendGoodsRoute), 0);
        QCOMPARE(ECSendGoodsToCustomerViewModel::resultMessage(*data), QStringLiteral("成功5个，失败1个"));
    }

    // The tap event reports the wids the server sent to, else those sent.
    void reportedWidsFollowTheAnswer_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QVariantList>("reported");
        QTest::newRow("two of four succeeded")
            << QJsonObject{{"success", 2}, {"fail", 2}, {"successWidList", QJsonArray{1001, 1004}}}
            << QVariantList{1001, 1004};
        // An empty list counts as no list: all four sent wids are reported, not none.
        QTest::newRow("empty success list") << QJsonObject{{"success", 4}, {"fail", 0}, {"successWidList", QJsonArray{}}}
                                            << QVariantList{1001, 1002, 1003, 1004};
        QTest::newRow("no success list") << QJsonObject{{"success", 4}, {"fail", 0}}
                                         << QVariantList{1001, 1002, 1003, 1004};
    }
    void reportedWidsFollowTheAnswer()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QVariantList, reported);
        // Replaces the default answer from init() for this row only.
        m_gateway->setFixture(kSendGoodsRoute, answer(data));
        ECSendGoodsToCustomerViewModel vm;
        // Needed for the check below, since the event's fields depend on the element and an
        // unrelated one yields an empty map.
        vm.elementid = QStringLiteral("sendgoods");
        vm.sendCustomerParams = {{"msgType", 2}, {"dataId", "80001"}};
        QVERIFY(sendAndWait(vm, {1001, 1002, 1003, 1004}));
        QCOMPARE(vm.tapEventParams().value("custwid").toList().size(), reported.size());
        QVariantList got;
        // Both sides are brought to 64-bit integers, so values and order are compared whatever
        // numeric type each variant holds.
        for (const QVariant &wid : vm.tapEventParams().value("custwid").toList())
            got << wid.toLongLong();
        QVariantList want;
        for (const QVariant &wid : reported)
            want << wid.toLongLong();
        QCOMPARE(got, want);
    }

    void aFailedSendCallsTheFailBlock()
    {
        m_gateway->setFixture(kSendGoodsRoute, {{"errcode", "500"}, {"errmsg", "发送失败"}});
        ECSendGoodsToCustomerViewModel vm;
        vm.sendCustomerParams = {{"msgType", 2}, {"dataId", "80001"}};
        bool failed = false;
        bool succeeded = false;
        // send() still returns true here: the request was accepted, and the error arrives later
        // through the fail block.
        QVERIFY(vm.send({1001}, [&](const QJsonObject &) { succeeded = true; }, [&] { failed = true; }));
        QTRY_VERIFY(failed);
        QVERIFY(!succeeded);
    }

    void tapEventParamsPerElement_data()
    {
        QTest::addColumn<QString>("elementid");
        QTest::addColumn<QString>("matId");
        // Listed in sorted order, digits before letters, because the test sorts the actual keys
        // before comparing.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("goods") << "sendgoods" << QString()
                               << QStringList{"counttype", "custwid", "cyclic_quest_id", "goodsId"};
        QTest::newRow("material") << "sendmaterial" << "m-77"
                                  << QStringList{"1st_classid", "2ed_classid", "counttype", "custwid",
                                                 "cyclic_quest_id", "mat_id"};
        // With an empty matId the mat_id key disappears instead of carrying empty text; the other
        // material keys remain.
        QTest::newRow("material without an id") << "sendmaterial" << QString()
                                                << QStringList{"1st_classid", "2ed_classid", "counttype", "custwid",
                                                               "cyclic_quest_id"};
        QTest::newRow("another element") << "sharegoods" << "m-77" << QStringList{};
    }
    void tapEventParamsPerElement()
    {
        QFETCH(QString, elementid);
        QFETCH(QString, matId);
        QFETCH(QStringList, keys);
        ECSendGoodsToCustomerViewModel vm;
        // The class ids, count type and data id are filled in for every row, so a key missing from
        // the result is due to the element or an empty matId.
        vm.elementid = elementid;
        vm.matId = matId;
        vm.firstClassid = QStringLiteral("c1");
        vm.secondaryClassid = QStringLiteral("c2");
        vm.countType = QStringLiteral("sharegoods");
        vm.dataId = QStringLiteral("80001");
        // Zero does not remove the key: cyclic_quest_id is still expected for goods and material.
        vm.cyclicQuestId = 0;
        const QVariantMap params = vm.tapEventParams();
        QStringList got = params.keys();
        got.sort();
        QCOMPARE(got, keys);
        if (params.contains("goodsId"))
            QCOMPARE(params.value("goodsId").toString(), QStringLiteral("80001"));
        if (params.contains("mat_id"))
            QCOMPARE(params.value("mat_id").toString(), matId);
        if (!keys.isEmpty()) {
            QCOMPARE(params.value("counttype").toString(), QStringLiteral("sharegoods"));
            // Nothing has been sent by this view model, so custwid is present but empty.
            QCOMPARE(params.value("custwid").toList(), QVariantList{});
        }
    }
};

QN_TEST_MAIN(tst_ECSendGoodsToCustomerViewModel)
#include "tst_ECSendGoodsToCustomerViewModel.moc"
