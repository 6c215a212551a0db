// Sending a package's waybill order again: the body the retry builds from a logistics form's
// values (without logistics, a typed waybill number, an electronic waybill with its service and
// sender), that only a "success" saying yes counts as done, and the retry page against the
// sandbox gateway: from the order list's "重新发单" through the form and the confirmation to the
// repaired package, the list told which order changed.

#include "ECEditGateTextField.h"
#include "ECExpressTypeController.h"
#include "ECScanTrackingSnoController.h"
#include "ECShippAddressController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderLogisticsController.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECRetrySendGoodsController.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "SandboxOrders.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway keys its fixtures, call counts and recorded parameters by this name, so the tests
// set an answer and read the sent body through the same constant.
const QString kRetryApi = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kRetryInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
// The order the page tests open in the sandbox. Opened without a package id, the page settles on
// the package below, and both packageChoice and retryFromTheOrderList rely on that.
const QString kRetryOrder = QStringLiteral("2026121800000033");
const QString kRetryPackage = QStringLiteral("D203300001");
constexpr int kRetryWaitMs = QNTestRunner::kPatienceMs;

// Parse errors are not reported: text that is not a JSON object gives an empty object. A slip in a
// fixture therefore shows up as missing keys later on, not here.
QJsonObject retryJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Counts rather than flags, so that a callback fired twice, or both callbacks fired for one
// request, fails the comparisons with 1 and 0. The text is that of the last callback.
struct ECRetryOutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
};
} // namespace

// The tests come in two kinds. retryBody, senderMaskedInTheLog and retryReply drive the view model
// alone through send(); the others open the page on the stage and tap through it. Both kinds share
// one stage and one gateway, which init() resets before each test function and each of its data
// rows.
class tst_ECOrderSendGoodsRetry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory it is started in, so it is destroyed first and the
    // directory still exists while the stage goes away.
    QNPageHarness m_stage;
    // Borrowed from the stage and not deleted here; null until initTestCase() has started the
    // stage.
    SandboxGateway *m_gateway = nullptr;

    // Needs at least one page on the navigation stack, since constLast() must not be called on an
    // empty list.
    QWidget *top() const { return m_stage.navigation()->viewControllers().constLast(); }
    // No push or pop running: a tap now opens its page instead of being dropped.
    bool stackSettled() const
    {
        QNNavigationViewController *stack = m_stage.navigation();
        return !stack->viewTransitionInProgress() && !stack->isTransitionRunning();
    }

    // Returns the retry page once it is on top and idle, or null when it does not appear in time.
    // Callers must check the pointer, because a failed wait in here records a failure but does not
    // end the calling test.
    ECRetrySendGoodsController *retryPageOnTop()
    {
        ECRetrySendGoodsController *page = nullptr;
        // The QTRY macros leave their function with a bare return, which does not compile in one
        // that returns a pointer. Wrapping each in a lambda that is called at once keeps the
        // macro's waiting and reporting, but execution goes on after a failure.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECRetrySendGoodsController *>(top())) != nullptr, kRetryWaitMs); }();
        if (!page)
            return nullptr;
        // The waits run from the outside in: first the push animation, then the network transfers,
        // then the loading sign. A tap made before the push has finished would be dropped.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kRetryWaitMs); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRetryWaitMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRetryWaitMs); }();
        // One more turn of the event loop handles what was already posted when the waits ended,
        // before the caller looks at the page.
        QCoreApplication::processEvents();
        return page;
    }

    // Taps the form's row of `key` inside the page's table (brought into view first).
    static bool tapFormRow(ECRetrySendGoodsController *page, const QString &key)
    {
        ECOrderLogisticsController *form = page->logisticsController();
        // Looked up by key at the time of the tap, since the form's rows depend on its state. A
        // negative row means the form does not have that row now, and nothing is tapped.
        const int row = form->rowOfCellType(key);
        if (row < 0)
            return false;
        // Two tables are nested here: the form sits in section 1, row 0 of the page's table, while
        // the tapped row is counted in section 0 of the form's own table. The outer table has to
        // scroll first so the inner row can be reached.
        page->tableView()->scrollToRowAtIndexPath({1, 0});
        QCoreApplication::processEvents();
        return QNTestTable::tapRow(form->tableView(), {0, row});
    }

    // Opens the company picker from the form, taps the entry with this exact display name and
    // waits for the page to return. The page must be on top and idle. False means one of the steps
    // failed or timed out; no test failure is recorded here, so callers wrap the call in QVERIFY.
    bool chooseCompany(ECRetrySendGoodsController *page, const QString &title)
    {
        if (!tapFormRow(page, QStringLiteral("courierCompany")))
            return false;
        ECExpressTypeController *picker = nullptr;
        // The picker is assigned inside the condition, and only once the stack is settled, because
        // && stops at the first false part. When the wait succeeds the pointer is set and the
        // picker can take taps.
        if (!QNTestRunner::waitFor([&] { return stackSettled() && (picker = qobject_cast<ECExpressTypeController *>(top())) != nullptr; }))
            return false;
        // Waits for at least ten entries and for the loading sign to go, so the search below does
        // not run over an empty or half-filled list. A sandbox list shorter than ten would make
        // this time out.
        if (!QNTestRunner::waitFor([&] { return picker->viewModel()->dataList().size() >= 10 && !picker->isLoadingShown(); }))
            return false;
        // Stays at -1 when no title matches, which the check after the loop turns into false
        // before any tap. The loop has no break, so of two equal titles the later one is taken.
        int row = -1;
        for (int i = 0; i < picker->viewModel()->dataList().size(); ++i)
            if (picker->viewModel()->expressAt(i)->dispalyName() == title)
                row = i;
        if (row < 0 || !QNTestTable::tapRow(picker->tableView(), {0, row}))
            return false;
        // The picker's pop must be over before returning, or the caller's next tap on the form
        // would be dropped.
        return QNTestRunner::waitFor([&] { return stackSettled() && top() == page && !page->isLoadingShown(); });
    }

    // Runs one retry on the model and blocks until either callback has fired. On a time-out the
    // failure is recorded and both counters are still 0, so the caller's own comparison fails as
    // well.
    ECRetryOutcome send(ECRetryExpressOrderViewModel &model)
    {
        ECRetryOutcome outcome;
        model.retryExpressOrderSuccessBlock([&](const QString &text) { ++outcome.successes; outcome.text = text; },
                                            [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.successes + outcome.failures > 0, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    // A failed check here makes Qt Test skip all the test functions, so none of them runs without
    // a stage or with a null gateway.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Also runs before each data row. lostAnswerOfARetry expects exactly one retry call for each
    // kind, which holds only when the calls of earlier rows no longer count.
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        // Toasts and progress messages outlive the test that caused them; left in place, an old
        // "重新发单失败" could be taken for the answer of the current row.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    // The business keys of one retry, by what the form held.
    void retryBody_data()
    {
        QTest::addColumn<bool>("needLogistics");
        QTest::addColumn<QByteArray>("company");
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<QByteArray>("sender");
        QTest::addColumn<QString>("waybill");
        // The top-level keys the sent body must hold with these values; other top-level keys are
        // tolerated unless the next column lists them.
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("absent");

        // The three companies differ in billTypeId, and that picks the shape of the body: 1 sends
        // the typed number as deliveryNo, while 2 and 3 send expressExtraInfo instead.
        const QByteArray typed = R"({"companyCode":"YTO","companyName":"圆通速递","billTypeId":1,"accountId":0})";
        const QByteArray quota = R"({"companyCode":"SF","companyName":"顺丰速运","billTypeId":2,"accountId":3021})";
        const QByteArray electronic = R"({"companyCode":"ZTO","companyName":"中通快递","billTypeId":3,"accountId":3031})";
        // The names change on the way out: expressServiceName here is sent as
        // expressServiceTypeName, and the nested service type ends up flat beside expressCashBizId
        // in expressExtraInfo.
        const QByteArray service = R"({"expressCashBizId":"BIZ-9","selServiceType":{"expressServiceType":"2","expressServiceName":"标准快递"}})";
        const QByteArray sender = R"({"id":"A1","address":"浙江省杭州市西湖区文三路1号","province":"浙江省","city":"杭州市","county":"西湖区","area":"","mobile":"13800000009","name":"仓库","postCode":"310000","isDefaultReleaseGoods":true})";

        // Company, service, sender and number are all filled in on purpose: with isNeedLogistics
        // false none of them may reach the body, however complete the form is.
        QTest::newRow("without logistics: the package and the order only")
            << false << typed << service << sender << QStringLiteral("YT123")
            << QByteArray(R"({"orderNo":"2026121800000033","isSplitPackage":false,"isNeedLogistics":false,"deliveryId":"P33"})")
            << QStringList{"deliveryCompanyCode", "deliveryCompanyName", "deliveryNo", "expressExtraInfo"};
        // Service and sender are set here too, yet bill type 1 must leave expressExtraInfo out
        // altogether.
        QTest::newRow("typed waybill number (bill type 1)")
            << true << typed << service << sender << QStringLiteral("YT123")
            << QByteArray(R"({"orderNo":"2026121800000033","isSplitPackage":false,"isNeedLogistics":true,"deliveryId":"P33",
                              "deliveryCompanyCode":"YTO","deliveryCompanyName":"圆通速递","deliveryNo":"YT123"})")
            << QStringList{"expressExtraInfo"};
        const QByteArray extraQuota = R"({"orderNo":"2026121800000033","isSplitPackage":false,"isNeedLogistics":true,"deliveryId":"P33",
            "deliveryCompanyCode":"SF","deliveryCompanyName":"顺丰速运",
            "expressExtraInfo":{"billTypeId":2,"accountId":3021,"expressServiceType":"2","expressServiceTypeName":"标准快递",
              "expressCashBizId":"BIZ-9","logisticsSender":{"id":"A1","address":"浙江省杭州市西湖区文三路1号","province":"浙江省",
              "city":"杭州市","county":"西湖区","area":"","mobile":"13800000009","name":"仓库","postCode":"310000","isDefaultReleaseGoods":true}}})";
        // A number is still in the model, as if typed before the company was changed; bill type 2
        // must drop it and not send it as deliveryNo.
        QTest::newRow("electronic waybill from a quota (bill type 2): no number")
            << true << quota << service << sender << QStringLiteral("typed but unused") << extraQuota << QStringList{"deliveryNo"};
        // The body for bill type 3 is the one above with company, bill type and account swapped,
        // for example accountId 3021 becoming 3031. The bill type is replaced together with its
        // key, because a bare 2 would also change the service type and digits elsewhere.
        QByteArray extraElectronic = extraQuota;
        extraElectronic.replace("\"SF\"", "\"ZTO\"").replace("顺丰速运", "中通快递").replace("\"billTypeId\":2", "\"billTypeId\":3")
            .replace("3021", "3031");
        QTest::newRow("electronic waybill (bill type 3): no number")
            << true << electronic << service << sender << QString() << extraElectronic << QStringList{"deliveryNo"};
    }

    // Fills the model directly with the row's values, sends it, and compares what the gateway
    // received with the expected and absent keys.
    void retryBody()
    {
        QFETCH(bool, needLogistics);
        QFETCH(QByteArray, company);
        QFETCH(QByteArray, service);
        QFETCH(QByteArray, sender);
        QFETCH(QString, waybill);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, absent);

        m_gateway->setFixture(kRetryApi, retryJson(R"({"errcode":"0","errmsg":"ok","data":{"success":true}})"));
        auto model = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000033");
        model->deliveryId = QStringLiteral("P33");
        model->isSplitPackage = false;
        model->isNeedLogistics = needLogistics;
        model->deliveryNo = waybill;
        model->expressesModel = QNModelMapper::map<ECExpressesModel>(retryJson(company.constData()));
        model->serviceModel = QNModelMapper::map<ECExpressServiceModel>(retryJson(service.constData()));
        // The nested service type is mapped on its own and assigned over whatever the outer
        // mapping left there, so the model surely holds the row's type "2" with its name.
        model->serviceModel.selServiceType =
            QNModelMapper::map<ECExpressServiceTypeModel>(retryJson(service.constData()).value("selServiceType").toObject());
        model->shippAddressModel = QNModelMapper::map<ECShippAddressModel>(retryJson(sender.constData()));

        const ECRetryOutcome outcome = send(*model);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("重新发单成功"));
        const QJsonObject sent = m_gateway->lastParam(kRetryApi);
        const QJsonObject want = QJsonDocument::fromJson(expected).object();
        // Guards the loop below: an expected text that does not parse would give an empty object,
        // and the loop would then pass without comparing anything.
        QVERIFY2(!want.isEmpty(), "the expected body is JSON");
        // Nested objects are compared whole, so expressExtraInfo and its logisticsSender may have
        // no extra or missing key. Kinds count as well: accountId must be the number 3021 and
        // expressServiceType the string "2".
        for (auto it = want.begin(); it != want.end(); ++it)
            QVERIFY2(sent.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact))));
        for (const QString &key : absent)
            QVERIFY2(!sent.contains(key), qPrintable(key));
    }

    // The sender's phone and address go to the platform whole but never into the log.
    void senderMaskedInTheLog()
    {
        QStringList lines;
        // The sink writes into a local list by reference, so it has to be taken out again before
        // this function ends.
        QNLogging::setSink([&lines](const QString &line) { lines.append(line); });
        m_gateway->setFixture(kRetryApi, retryJson(R"({"errcode":"0","errmsg":"ok","data":{"success":true}})"));
        auto model = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
        model->orderNo = kRetryOrder;
        model->deliveryId = kRetryPackage;
        model->isNeedLogistics = true;
        // Bill type 2 is needed here, since with a typed waybill number the sender would not be in
        // the request and the log checks would prove nothing.
        model->expressesModel = QNModelMapper::map<ECExpressesModel>(
            retryJson(R"({"companyCode":"SF","companyName":"顺丰速运","billTypeId":2,"accountId":1001})"));
        model->shippAddressModel = QNModelMapper::map<ECShippAddressModel>(
            retryJson(R"({"id":"502","address":"杭州市滨江区江南大道 200 号","mobile":"13900000002","name":"李仓管"})"));
        const ECRetryOutcome outcome = send(*model);
        // Removed before the first QCOMPARE: a failed check returns at once, and the sink would be
        // left pointing at a list that is gone.
        QNLogging::setSink({});
        QCOMPARE(outcome.successes, 1);
        // Shows first that the full phone number did reach the gateway, so its absence from the
        // log is masking and not a value that was never sent.
        const QJsonObject sender = m_gateway->lastParam(kRetryApi).value("expressExtraInfo").toObject().value("logisticsSender").toObject();
        QCOMPARE(sender.value("mobile").toString(), QStringLiteral("13900000002"));
        const QString log = lines.join(QLatin1Char('\n'));
        // Without this the two checks below would pass on an empty log, for instance if the sink
        // had caught nothing.
        QVERIFY(log.contains(kRetryApi));
        QVERIFY(!log.contains(QStringLiteral("13900000002")));
        QVERIFY(!log.contains(QStringLiteral("江南大道")));
    }

    // Only a "success" that says yes is a sent waybill order; a false one, or none, is a
    // failure the page shows, and a refused request hands on the server's message.
    void retryReply_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("text");
        QTest::newRow("success true") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":true}})") << true
                                      << QStringLiteral("重新发单成功");
        // The errcode is "0" in this row and the next two, so the request itself went through; the
        // failure comes from data.success alone, and the text is the model's own, not the "ok" of
        // errmsg.
        QTest::newRow("success false") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})") << false
                                       << QStringLiteral("重新发单失败");
        QTest::newRow("no success entry") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{}})") << false
                                          << QStringLiteral("重新发单失败");
        // An object in place of a boolean must not be read as a yes merely because the key is
        // there.
        QTest::newRow("success of the wrong kind") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":{"a":1}}})")
                                                   << false << QStringLiteral("重新发单失败");
        // Here the errcode is not "0", and the text handed on is the answer's errmsg.
        QTest::newRow("refused") << QByteArray(R"({"errcode":"30002","errmsg":"包裹状态已变更"})") << false
                                 << QStringLiteral("包裹状态已变更");
    }

    void retryReply()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        QFETCH(QString, text);
        m_gateway->setFixture(kRetryApi, retryJson(answer.constData()));
        auto model = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000033");
        model->deliveryId = QStringLiteral("P33");
        const ECRetryOutcome outcome = send(*model);
        // Both counters are checked, so exactly one callback has fired by now: 1 and 0 for a yes,
        // 0 and 1 for anything else.
        QCOMPARE(outcome.successes, done ? 1 : 0);
        QCOMPARE(outcome.failures, done ? 0 : 1);
        QCOMPARE(outcome.text, text);
    }

    // Operation 22 from the 已发货 tab: the first package, its sender in the form's electronic
    // waybill rows; a company and its service type chosen, confirmed; the package is repaired,
    // the page goes back and the list reads the order again.
    void retryFromTheOrderList()
    {
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, kRetryOrder);
        QN_TAP(ECTestOrders::operationButton(list, kRetryOrder, QStringLiteral("重新发单")));
        ECRetrySendGoodsController *page = retryPageOnTop();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("重新发单"));
        // Section 0 is the goods strip, section 1 holds the logistics form and section 2 the facts
        // shown below it.
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        QVERIFY(page->chosenPackage());
        QCOMPARE(page->chosenPackage()->ID, kRetryPackage);
        // No package named: the goods strip is folded away and the form has its own top space.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 0.01);
        QVERIFY(page->logisticsController()->shoTopSpace());
        ECOrderLogisticsViewModel *form = page->logisticsController()->viewModel();
        // The sender is already filled in before anything is tapped; the same id is looked for in
        // the sent body further down, after the company has been changed.
        QCOMPARE(form->shippAddressModel.ID, QStringLiteral("502"));
        QCOMPARE(form->logisticsbillType(), quint64(2));
        QVERIFY(form->cellTypes.contains(QStringLiteral("shippingAddress")));

        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-电子面单")));
        QVERIFY(tapFormRow(page, QStringLiteral("serviceType")));
        QNFilterViewController *menu = nullptr;
        // The menu is fetched anew on each try, because it may not exist yet right after the tap,
        // and it must be visible before a row in it can be tapped.
        QTRY_VERIFY_WITH_TIMEOUT((menu = page->logisticsController()->serviceTypeFilterController()) && menu->isVisible(),
                                 kRetryWaitMs);
        QN_TAP_ROW(menu->tableView(), {0, 0});
        // The choice must have reached the form's model before the page's button is tapped, since
        // the request is built from that model.
        QTRY_COMPARE(form->serviceModel()->selServiceType.expressServiceName, QStringLiteral("顺丰标快"));

        QNButton *button = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("重新发单"));
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::alertShows(QStringLiteral("确认重新发单？")), kRetryWaitMs);
        // The alert's button has the same title as the page's, so it is looked up in the presented
        // alert. The page's button only asks; the request goes out after this one is tapped.
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("重新发单"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRetryApi), 1, kRetryWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kRetryApi);
        QCOMPARE(sent.value("deliveryId").toString(), kRetryPackage);
        // The default is the opposite of the expected value, so a missing key fails here instead
        // of passing as false.
        QCOMPARE(sent.value("isSplitPackage").toBool(true), false);
        QCOMPARE(sent.value("expressExtraInfo").toObject().value("logisticsSender").toObject().value("id").toString(),
                 QStringLiteral("502"));
        // QCOMPARE wants both sides of one type, hence the cast to QWidget. Being back on the very
        // same list object shows that the page was popped and no new list opened.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kRetryWaitMs);
        // The list reads the order after the pop, so this is waited for. One call or more will do,
        // and the last one must name the retried order.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kRetryInfoRoute) >= 1, kRetryWaitMs);
        QCOMPARE(m_gateway->lastParam(kRetryInfoRoute).value("orderNo").toString(), kRetryOrder);
    }

    // The retry's answer is lost after the platform sent the waybill order again: the ship detail
    // read again shows the package on its way, the page goes back as after a success with
    // "网络异常，已刷新最新状态", no failure is told and the order was sent again once.
    void lostAnswerOfARetry_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfARetry()
    {
        QFETCH(QString, kind);
        // A local object, so it ends with this function even when a failed check returns early.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        // Cleared before the first tap, so the notice awaited and the failure texts ruled out
        // below can only come from this run.
        QNTestToast::clearAll();
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, kRetryOrder);
        QN_TAP(ECTestOrders::operationButton(list, kRetryOrder, QStringLiteral("重新发单")));
        ECRetrySendGoodsController *page = retryPageOnTop();
        QVERIFY(page);
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-电子面单")));
        QVERIFY(tapFormRow(page, QStringLiteral("serviceType")));
        QNFilterViewController *menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = page->logisticsController()->serviceTypeFilterController()) && menu->isVisible(),
                                 kRetryWaitMs);
        QN_TAP_ROW(menu->tableView(), {0, 0});
        QNButton *button = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("重新发单"));
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::alertShows(QStringLiteral("确认重新发单？")), kRetryWaitMs);
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("重新发单"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        // Set as late as possible and for the retry call alone, so the list, the form and the
        // picker have loaded with normal answers.
        m_gateway->setBehaviour(kRetryApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(confirm);
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRetryApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kRetryWaitMs);
        // Checked after the notice and the return to the list, so a second send made while the
        // page was finding out the state would be counted too.
        QCOMPARE(m_gateway->count(kRetryApi), 1);
        // The first three are general network failures and the last is the retry's own; any of
        // them beside the notice would tell the user that a sent order had failed.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "重新发单失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // A platform that answers without saying it sent the order again: the page says so and
    // stays, the form as it was.
    void retryRefusedStays()
    {
        m_gateway->setFixture(kRetryApi, retryJson(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})"));
        ECRetrySendGoodsController::Args args;
        args.orderNo = kRetryOrder;
        args.packageID = kRetryPackage;
        // A plain page stands in for the order list, as opening the retry page takes the page it
        // is opened from.
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QVERIFY(ECRetrySendGoodsController::open(from, args, false));
        ECRetrySendGoodsController *page = retryPageOnTop();
        QVERIFY(page);
        // A package named: its goods strip shows, 90 high, and the form has no top space.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 90.0);
        QVERIFY(!page->logisticsController()->shoTopSpace());
        // With this sign type the body carries isNeedLogistics false and no expressExtraInfo, as
        // checked at the end, so the confirmation can be reached without choosing a company or
        // service.
        page->logisticsController()->viewModel()->setLogisticsSignType(1);
        QNButton *button = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("重新发单"));
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::alertShows(QStringLiteral("确认重新发单？")), kRetryWaitMs);
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("重新发单"));
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        // The message comes first, as proof that the answer has arrived; only then does it mean
        // something that the loading sign is gone and the page is still on top.
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("重新发单失败"), kRetryWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(top(), static_cast<QWidget *>(page));
        const QJsonObject sent = m_gateway->lastParam(kRetryApi);
        QCOMPARE(sent.value("isNeedLogistics").toBool(true), false);
        QVERIFY(!sent.contains("expressExtraInfo"));
    }

    // A package id that names no package: nothing chosen, the facts shown, no button. A route's
    // parameters cannot name the package at all.
    void packageChoice()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        ECRetrySendGoodsController::Args args;
        args.orderNo = kRetryOrder;
        args.packageID = QStringLiteral("NO-SUCH");
        // Opening succeeds even for an unknown package id; the mismatch shows only afterwards, as
        // a page with no chosen package.
        QVERIFY(ECRetrySendGoodsController::open(from, args, false));
        ECRetrySendGoodsController *page = retryPageOnTop();
        QVERIFY(page);
        QVERIFY(!page->chosenPackage());
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        QVERIFY(page->tableView()->numberOfRowsInSection(2) > 0);
        QVERIFY(!ECTestOrders::barButton(page->bottomBar(), QStringLiteral("重新发单")));
        // Takes the first page away, so the retry page found below can only be the one opened by
        // name.
        QVERIFY(m_stage.popToRoot());

        auto *again = new QNBaseViewController;
        m_stage.push(again);
        // The parameters carry the same unknown id as above, but it does not arrive: packageID
        // stays empty, and the page chooses a package itself. An empty id thus leads to a choice,
        // while an unknown one leads to none.
        QNJumpVCViewModel::viewController(again, QStringLiteral("ECRetrySendGoodsController"),
                                          {{"orderNo", kRetryOrder}, {"packageID", "NO-SUCH"}, {"filterType", 30}});
        ECRetrySendGoodsController *byName = retryPageOnTop();
        QVERIFY(byName);
        QVERIFY(byName->packageID.isEmpty());
        QVERIFY(byName->chosenPackage());
        QCOMPARE(byName->chosenPackage()->ID, kRetryPackage);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECOrderSendGoodsRetry)
#include "tst_ECOrderSendGoodsRetry.moc"
