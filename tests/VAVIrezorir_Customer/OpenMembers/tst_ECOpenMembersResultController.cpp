// The membership and recharge result page against the sandbox: the flow and the way back read
// from the stack, the bottom and panel buttons per flow and status, a waiting payment asked by
// hand and on the pay-status notification (a paid membership hands over to the add-data form
// and leaves the stack; a paid recharge redraws itself with the order's rows and the print
// button), the failure page and its way back, and the next steps back to the opening's opener.

#include "QNTestMain.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersResultBtnsView.h"
#include "ECOpenMembersResultController.h"
#include "ECOpenMembersResultViewModel.h"
#include "ECOpenMemberResultInfoCell.h"
#include "ECSettlementResultStatusIconCell.h"
#include "ECTestPrinter.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxPayments.h"
#include "SandboxRecharge.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Key under which the gateway counts status queries, keeps their last parameters and holds or
// spoils their answers. The tests tell how often the page asked by the count under this name.
const QString kStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
// The request for the order rows shown in table section 1. The page sends it by itself on opening
// a waiting recharge, while a failed result sends none, so its count also shows which path the
// opening took.
const QString kFinishRoute = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");
const QString kCommitApi = QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder");
// Rights handed to the store before each test by init(), so a test that narrows them does not
// affect the next one.
const QString kOmResultRights = QStringLiteral(
    "zoDud#work.customermanage,zoDud#work.customermanage#all,zoDud#work.openmembership,zoDud#work.recharge,zoDud#work.openbilling,zoDud#work.consume");

// Pages of the other modules the result page looks for on the stack, by class name only. They
// record what comes back down to them.
#define OM_RESULT_STAND_IN(Name)                                                                           \
    class Name : public QNBaseViewController                                                               \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        using QNBaseViewController::QNBaseViewController;                                                  \
        QList<QVariantMap> received;                                                                       \
        Q_INVOKABLE void operationCallback(const QVariantMap &params)                                      \
        {                                                                                                  \
            received << params;                                                                            \
            setProperty("omReceived", QVariant::fromValue(received));                                      \
        }                                                                                                  \
    };
// The class name is what matters here, since the result page recognises pages by name.
// operationCallback is invokable, so it can be reached by name through the meta-object. It also
// copies the whole list into the dynamic property "omReceived", which lets a test read the calls
// from a plain QWidget pointer without a cast.
OM_RESULT_STAND_IN(ECOpenBillSettlementViewController)
OM_RESULT_STAND_IN(ECOpenBillShoppingCartViewController)
OM_RESULT_STAND_IN(ECRechargeController)
OM_RESULT_STAND_IN(ECSettlementSelectCustomerViewController)
OM_RESULT_STAND_IN(ECScanCollectViewController)

QNBaseViewController *omStandIn(const QString &name)
{
    // The open-membership page itself, loading its offers like any opening.
    if (name == QLatin1String("ECOpenMembersController"))
        return new ECOpenMembersController;
    if (name == QLatin1String("ECOpenBillSettlementViewController"))
        return new ECOpenBillSettlementViewController;
    if (name == QLatin1String("ECOpenBillShoppingCartViewController"))
        return new ECOpenBillShoppingCartViewController;
    if (name == QLatin1String("ECRechargeController"))
        return new ECRechargeController;
    if (name == QLatin1String("ECSettlementSelectCustomerViewController"))
        return new ECSettlementSelectCustomerViewController;
    if (name == QLatin1String("ECScanCollectViewController"))
        return new ECScanCollectViewController;
    // A name not listed above gives a plain base controller, whose class name is not the one asked
    // for. A new page name therefore needs both a macro line and a branch here, or the stack
    // silently lacks it.
    return new QNBaseViewController;
}
} // namespace

// Drives the result page through one harness shared by all tests. Most tests build a payment
// result, open the page over a chosen stack, act on it by taps or notifications, then check the
// stack, the buttons and the request counts. The table and panel tests do without the page itself.
class tst_ECOpenMembersResultController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the temporary directory outlives the
    // harness that was started on it.
    QNPageHarness m_stage;
    // The receipt printer of the sandbox store: the radio on, so an automatic print finds
    // printing switched off and stays silent.
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Both flags must be clear. The top controller can already be the expected one while a push or
    // pop is still running, so waits on the stack combine this with a check of
    // topViewController().
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // A recharge (source 2, line 2) or membership (source 3, line 8) order of 99.00 to be paid
    // by pay code: the sandbox keeps it unpaid. The payment result as collection hands it on.
    ECSettlementPayResultModel commitWaitingOrder(bool membership)
    {
        SandboxPayments &payments = m_stage.gateway()->service<SandboxPayments>();
        // The order amount "99.00" and the 9900 given to the recharge service below are the same
        // sum in yuan and in cents. The scene differs by source and business line only: 3 and 8
        // for a membership, 2 and 2 for a recharge.
        QJsonObject param{{"channelType", "9"}, {"sceneSource", 2}, {"sourceType", membership ? 3 : 2},
                          {"bizLineType", membership ? 8 : 2}, {"orderAmount", "99.00"},
                          {"productCode", 1005}, {"buyerInfo", QJsonObject{{"wid", "1006"}}}};
        // A recharge commit pays a confirm order the server priced at the same amount.
        if (!membership)
            param.insert("confirmOrderKey", m_stage.gateway()->service<SandboxRecharge>().open("7001", "10006", 1006, 9900));
        const QJsonObject answer = payments.answer(kCommitApi, QJsonObject{{"param", param}}, QStringLiteral("10006"));
        ECSettlementPayResultModel info;
        // Taken straight after the commit, because it names the last order made: another commit in
        // between would make the rest of this method pay and describe the wrong order.
        const qint64 number = payments.lastParentOrderNo();
        const std::optional<QJsonObject> order = payments.order(number);
        // A refused commit returns the model untouched, so its tradeId is still empty. Callers
        // check exactly that field before they go on.
        if (!order || answer.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
            return info;
        info.parentOrderNo = number;
        // The order keeps its trade ids by product code, so the key "1005" has to match the
        // productCode committed above and the productNo paid below.
        info.tradeId = order->value(QStringLiteral("tradeIds")).toObject().value(QStringLiteral("1005")).toString();
        // A pay code starting "13" leaves the payment waiting for the customer's confirmation.
        const QJsonObject pay{{"parentOrderNo", number}, {"bizLineType", membership ? 8 : 2}, {"channelType", "9"},
                              {"payAmount", "99.00"}, {"productNo", 1005}, {"tradeId", info.tradeId},
                              {"authCode", "130000000000000001"}};
        const QJsonObject paid = payments.answer(QStringLiteral("ZODud.recharge.payOrder"), QJsonObject{{"param", pay}},
                                                 QStringLiteral("10006"));
        // By now info already carries a trade id, so returning it would look like success to
        // callers, who test only tradeId. A fresh model keeps the empty trade id as the one sign
        // of failure.
        if (paid.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
            return ECSettlementPayResultModel();
        info.ecBizWid = QStringLiteral("1006");
        // A list with a single map, since one order was committed. The finish request later
        // carries it on as its orderList array.
        info.orderList = QVariantList{QVariantMap{{"orderNo", order->value(QStringLiteral("orderNo")).toVariant()}}};
        // Trade status and page status use different scales. Trade status 0 becomes page status 1,
        // waiting; trade status 1 becomes the paid page, which is status 0 in flowTables.
        info.setTradeStatus(0);
        return info;
    }

    // Root, then one stand-in per name, then the result page opened by class name.
    ECOpenMembersResultController *open(const QStringList &below, const QVariantMap &params)
    {
        // The first name lands at stack index 1, just above the root, and the last one directly
        // under the result page. Tests that fetch a page by index rely on this, and so does the
        // customer picker, which counts as the opener only at index 1.
        for (const QString &name : below)
            m_stage.push(omStandIn(name));
        QWidget *page = QNJumpVCViewModel::viewController(nav()->topViewController(),
                                                          QStringLiteral("ECOpenMembersResultController"), false, params);
        auto *result = qobject_cast<ECOpenMembersResultController *>(page);
        // Null stands for a wrong class as well as for a page that never became visible or never
        // finished its push, so each caller verifies the pointer before using it.
        if (!result || !QNTestRunner::waitFor([&] { return result->isVisible() && settled(); }))
            return nullptr;
        return result;
    }

    QAbstractButton *barButton(ECOpenMembersResultController *page, const QString &title) const
    {
        // Null when the page has no button bar, so a caller that taps the result must expect the
        // bar to exist in that state.
        return page->generalButtonsView() ? QNTestAlert::button(page->generalButtonsView(), title) : nullptr;
    }

    QStringList barTitles(ECOpenMembersResultController *page) const
    {
        QStringList titles;
        if (!page->generalButtonsView())
            return titles;
        // Asks for four positions and skips those that are empty or hidden. A button kept but
        // hidden after a redraw therefore does not count as a title.
        for (qint64 i = 0; i < 4; ++i) {
            if (auto *button = page->generalButtonsView()->getButtonWithIndex(i))
                if (button->isVisible())
                    titles << button->text();
        }
        // Sorted because these checks are about which buttons show, not where they stand. Their
        // order is covered by flowTables, which compares the model's lists unsorted.
        std::sort(titles.begin(), titles.end());
        return titles;
    }
    // Puts an expected list in the same order as barTitles(). Without it a two-button comparison
    // would depend on how the Chinese titles happen to sort. A single title needs no sorting.
    static QStringList sorted(QStringList titles)
    {
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    ECSettlementResultStatusIconCell *statusCell(ECOpenMembersResultController *page) const
    {
        // Null until the table has built the status cell, hence the QTRY waits around it. Tests
        // look the cell up again each time instead of keeping the pointer, because a redraw may
        // replace it.
        return page->tableView()->findChild<ECSettlementResultStatusIconCell *>();
    }

private slots:
    void initTestCase()
    {
        // Comes first, because test mode only affects standard paths asked for afterwards.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        ECTestPrinter::install(m_centrals);
        // The page classes above sit in an unnamed namespace. This checks that the meta-object
        // still gives the bare name, since finding pages on the stack by class name rests on it.
        QCOMPARE(ECOpenBillSettlementViewController::staticMetaObject.className(), "ECOpenBillSettlementViewController");
    }
    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_stage.finish();
    }
    // Runs before each test. The store identity and rights are set after the reset, so they apply
    // to the fresh stage.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestPrinter::reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStore(kOmResultRights);
        QNTestToast::clearAll();
        // Waits until no transfer is left running. The tests compare exact request counts, so a
        // late request of the previous test must not land in this one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Flow, way back and buttons from the stack (bottom first, the result page last) and the
    // payment status. Types: 0 outlined black, 1 filled, 3 outlined main colour.
    void flowTables_data()
    {
        // The lists titles, types and operations run in parallel: entry i of each describes the
        // same bottom button, from its text to the operation its tap runs.
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("functionType");
        QTest::addColumn<qint64>("backType");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("types");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("others");

        const QString root = QStringLiteral("Root");
        const QString result = QStringLiteral("ECOpenMembersResultController");
        const QString om = QStringLiteral("ECOpenMembersController");
        // Marks rows where the model must give no panel at all. A separate mark is needed because
        // an empty list would mean a panel without buttons, which is a different result.
        const QStringList none{QStringLiteral("-")};
        // No open-membership page lies in this stack, which makes the flow a recharge: function
        // type 1 and the title "充值". The three rows below vary only the status.
        const QStringList recharge{root, QStringLiteral("ECRechargeController"), QStringLiteral("ECScanCollectViewController"), result};
        // In the paid rows the panel offers the next steps that the bottom button does not. Here
        // the bottom button is "返回工作台", so the panel has billing, consumption and recharge; where
        // the bottom one is "继续充值", recharge drops out and "返回工作台" takes its place at the end.
        QTest::newRow("recharge paid") << recharge << qint64(0) << "充值" << qint64(1) << qint64(0)
                                       << QStringList{"返回工作台"} << QList<qint64>{3} << QStringList{"backToWorkBench"}
                                       << QStringList{"开单", "消费", "充值"};
        QTest::newRow("recharge waiting") << recharge << qint64(1) << "充值" << qint64(1) << qint64(0)
                                          << QStringList{"继续充值", "手动查询"} << QList<qint64>{0, 1}
                                          << QStringList{"startNewRecharge", "manualQueryStatus"} << none;
        QTest::newRow("recharge failed") << recharge << qint64(2) << "充值" << qint64(1) << qint64(0)
                                         << QStringList{"返回", "重新充值"} << QList<qint64>{0, 1}
                                         << QStringList{"backToWorkBench", "backToScanVCRePay"} << none;
        // The open-membership page decides the flow even with a recharge page below it: the title
        // is "开通会员" and the function type 0. The recharge page then only decides the way back,
        // type 3.
        QTest::newRow("recharge stack holding the opening") << QStringList{root, "ECRechargeController", om, result} << qint64(0)
                                       << "开通会员" << qint64(0) << qint64(3) << QStringList{"继续充值"} << QList<qint64>{1}
                                       << QStringList{"backToRecharge"} << QStringList{"开单", "消费", "返回工作台"};
        // Both billing pages are on the stack. The way back is 1, the settlement, and not 2, the
        // cart, although the button reads "继续开单" in either case.
        QTest::newRow("settlement wins over cart")
            << QStringList{root, "ECOpenBillShoppingCartViewController", "ECOpenBillSettlementViewController", om, result}
            << qint64(0) << "开通会员" << qint64(0) << qint64(1) << QStringList{"继续开单"} << QList<qint64>{1}
            << QStringList{"backToOpenBillSettlement"} << QStringList{"消费", "充值", "返回工作台"};
        QTest::newRow("cart") << QStringList{root, "ECOpenBillShoppingCartViewController", om, result} << qint64(0)
                              << "开通会员" << qint64(0) << qint64(2) << QStringList{"继续开单"} << QList<qint64>{1}
                              << QStringList{"backToOpenBillShoppingCart"} << QStringList{"消费", "充值", "返回工作台"};
        QTest::newRow("customer picker at index 1")
            << QStringList{root, "ECSettlementSelectCustomerViewController", om, result} << qint64(0) << "开通会员" << qint64(0)
            << qint64(4) << QStringList{"继续充值"} << QList<qint64>{1} << QStringList{"backToRechargePreSelectCustomer"}
            << QStringList{"开单", "消费", "返回工作台"};
        // The same picker as in the row before, but at index 2 instead of 1. It no longer counts
        // as the opener, so the way back falls to 0 and the button to "返回工作台".
        QTest::newRow("customer picker further up")
            << QStringList{root, om, "ECSettlementSelectCustomerViewController", om, result} << qint64(0) << "开通会员"
            << qint64(0) << qint64(0) << QStringList{"返回工作台"} << QList<qint64>{3} << QStringList{"backToWorkBench"}
            << QStringList{"开单", "消费", "充值"};
        QTest::newRow("opened from nowhere listed") << QStringList{root, om, result} << qint64(0) << "开通会员" << qint64(0)
                                                   << qint64(0) << QStringList{"返回工作台"} << QList<qint64>{3}
                                                   << QStringList{"backToWorkBench"} << QStringList{"开单", "消费", "充值"};
        // The way back is still found as 1, yet the buttons ignore it: while the payment is
        // waiting, the status alone picks them and there is no panel.
        QTest::newRow("membership waiting") << QStringList{root, "ECOpenBillSettlementViewController", om, result} << qint64(1)
                                            << "开通会员" << qint64(0) << qint64(1) << QStringList{"返回工作台", "手动查询"}
                                            << QList<qint64>{0, 1} << QStringList{"backToWorkBench", "manualQueryStatus"} << none;
        QTest::newRow("membership failed") << QStringList{root, om, result} << qint64(2) << "开通会员" << qint64(0) << qint64(0)
                                           << QStringList{"返回继续开通", "重新支付"} << QList<qint64>{0, 1}
                                           << QStringList{"payFailureBackToOpenMember", "backToScanVCRePay"} << none;
    }
    void flowTables()
    {
        QFETCH(QStringList, stack);
        QFETCH(qint64, status);
        QFETCH(QString, title);
        QFETCH(qint64, functionType);
        QFETCH(qint64, backType);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, types);
        QFETCH(QStringList, operations);
        QFETCH(QStringList, others);
        // Works on the view model alone, with the stack given as class names, so no page or
        // request is involved.
        ECOpenMembersResultViewModel model;
        ECSettlementPayResultModel info;
        // Set directly on the page's own scale: 0 paid, 1 waiting, 2 failed.
        info.payResultStatus = status;
        model.setPayInfo(info);
        model.configureBaseTypeWithStack(stack);
        QCOMPARE(model.navigationTitle, title);
        QCOMPARE(model.functionType, functionType);
        QCOMPARE(model.backType, backType);
        // Fetched after both the payment result and the stack are in, since the buttons depend on
        // the status, the flow and the way back. The operations are compared only after this call.
        const QList<QNGeneralButtonsModel> buttons = model.fetchBottomButtonsDataSource();
        QStringList gotTitles;
        QList<qint64> gotTypes;
        for (const QNGeneralButtonsModel &button : buttons) {
            gotTitles << button.title;
            gotTypes << button.generalButtonType;
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotTypes, types);
        QCOMPARE(model.bottomButtonSel, operations);
        const std::optional<QStringList> panel = model.fetchOtherOperationButtonsDataSource();
        if (others == QStringList{QStringLiteral("-")}) {
            // No panel means both halves are unset, the titles and the operations, so that neither
            // can be used without the other.
            QVERIFY(!panel);
            QVERIFY(!model.otherOperationButtonSel);
        } else {
            QVERIFY(panel);
            QCOMPARE(*panel, others);
            QVERIFY(model.otherOperationButtonSel);
            // One operation per title, because a tap on the panel reports only an index. The sizes
            // are cast so that QCOMPARE gets two values of the same type.
            QCOMPARE(int(model.otherOperationButtonSel->size()), int(others.size()));
        }
    }

    // The panel lays three buttons to a row and grows by 45 a row: 71 + 45 for three.
    void otherOperationsPanel_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("three") << 3 << 116;
        // The fourth button opens a second row: 71 + 2 × 45 = 161.
        QTest::newRow("four") << 4 << 161;
    }
    void otherOperationsPanel()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        auto *page = m_stage.push(new QNBaseViewController);
        auto *panel = new ECOpenMembersResultBtnsView(page);
        panel->setGeometry(0, 0, 375, 200);
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles << QStringLiteral("操作%1").arg(i);
        panel->setBtns(titles);
        panel->setBtns(std::nullopt); // none changes nothing
        panel->show();
        QCOMPARE(int(panel->cellheight), height);
        QList<qint64> taps;
        panel->actionBlock = [&taps](qint64 index) { taps << index; };
        const QList<QPushButton *> buttons = panel->buttons();
        QCOMPARE(int(buttons.size()), count);
        // Found by its text, so the test does not assume that buttons() lists them in layout
        // order.
        QPushButton *last = nullptr;
        for (QPushButton *b : buttons) {
            if (b->text() == titles.last())
                last = b;
        }
        QVERIFY(last);
        // Columns step by 100 and rows by 45, with buttons of 85 × 30, leaving gaps of 15 both
        // ways. Button 3 sits at (200, 15); button 4 has index 3, so column 3 % 3 = 0 and row 3 /
        // 3 = 1, which gives (0, 60).
        QCOMPARE(last->geometry(), QRect(100 * ((count - 1) % 3), 15 + 45 * ((count - 1) / 3), 85, 30));
        QN_TAP(last);
        // The reported index counts from zero and runs on across rows: the fourth button gives 3.
        QCOMPARE(taps, QList<qint64>{count - 1});
    }

    // A waiting membership: the query by hand finds it still waiting and nothing changes; once
    // paid, the pay-status notification asks again and the page hands over to the add-data form
    // and leaves the stack. Only declared key paths reach the view model.
    void waitingMembershipSettledByQuery()
    {
        const ECSettlementPayResultModel info = commitWaitingOrder(true);
        QVERIFY(!info.tradeId.isEmpty());
        // The card data the add-data form will need. The result page only carries it, so it must
        // arrive in the view model unchanged.
        const QVariantMap bind{{"phone", "13900001006"}, {"membershipCardTemplateId", 93002}, {"orderNo", info.parentOrderNo}};
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECOpenMembersController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)},
                  {"viewModel.quickBindCardParams", bind},
                  {"viewModel.bizLineType", 8},
                  {"viewModel.objectName", QStringLiteral("forged")}});
        QVERIFY(page);
        // objectName is a real QObject property, so a plain property write along the key path
        // would have succeeded. The empty name shows that keys outside the declared ones are
        // dropped.
        QVERIFY(page->viewModel()->objectName().isEmpty());
        QCOMPARE(page->windowTitle(), QStringLiteral("开通会员"));
        QCOMPARE(page->viewModel()->quickBindCardParams(), bind);
        QTRY_VERIFY(statusCell(page));
        QCOMPARE(statusCell(page)->statusLabel()->text(), QStringLiteral("开通会员未完成"));
        QCOMPARE(barTitles(page), sorted({"返回工作台", "手动查询"}));
        // The right bar item is the print button, which appears only once the order is paid.
        QVERIFY(!nav()->navigationBar()->rightItem());

        QN_TAP(barButton(page, QStringLiteral("手动查询")));
        QTRY_COMPARE(m_stage.gateway()->count(kStatusApi), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        const QJsonObject sent = m_stage.gateway()->lastParam(kStatusApi);
        QCOMPARE(sent.value("bizLineType").toInt(), 8);
        QCOMPARE(sent.value("tradeId").toString(), info.tradeId);
        QCOMPARE(sent.value("ecBizWid").toString(), QStringLiteral("1006"));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(page->viewModel()->status(), qint64(1));
        QCOMPARE(barTitles(page), sorted({"返回工作台", "手动查询"}));

        // Changes the order in the sandbox only. The page still shows it as waiting until
        // something makes it ask again, which the notification below does.
        QVERIFY(m_stage.gateway()->service<SandboxPayments>().settlePayment(info.parentOrderNo, true));
        // The page may be deleted once it leaves the stack, so from here on it is reached through
        // a guarded pointer. If it is gone, data() is null and still differs from the top page, so
        // the wait below holds in both cases.
        QPointer<ECOpenMembersResultController> guard(page);
        QNNotificationCenter::defaultCenter().postNotificationName(CheckOpenMemberRechargePayStatusKey);
        QTRY_COMPARE(m_stage.gateway()->count(kStatusApi), 2);
        QTRY_VERIFY(settled() && nav()->topViewController() != guard.data());
        QWidget *top = nav()->topViewController();
        // Accepts the form itself or a page whose missingName property carries the form's class
        // name. Either way the hand-over asked for the right page.
        QVERIFY(QLatin1String(top->metaObject()->className()) == QLatin1String("ECOpenMembersAddDataController")
                || top->property("missingName").toString() == QLatin1String("ECOpenMembersAddDataController"));
        QTRY_VERIFY(!guard || !nav()->viewControllers().contains(guard.data()));
        // A second notification finds no page to ask again.
        QNNotificationCenter::defaultCenter().postNotificationName(CheckOpenMemberRechargePayStatusKey);
        QCOMPARE(m_stage.gateway()->count(kStatusApi), 2);
    }

    // A paid membership whose status answer cannot be read: told, and the page stays waiting
    // (no card is opened on a status nobody read). Kinds that keep the status a number read it.
    void unreadableStatusIsTold_data()
    {
        using F = SandboxGateway::DataFault;
        // kind is an index into QNTestBadAnswers::kinds(), which the test looks up again, so both
        // functions must see the list in the same order.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const F fault = all.at(k).fault;
            // For these two faults the status can still be read. They get an empty message, which
            // the test takes as the sign to expect the normal hand-over.
            const bool read = fault == F::HugeRows || fault == F::HtmlTexts;
            QTest::newRow(all.at(k).name)
                << k << (read ? QString() : QNTestBadAnswers::toldFor(fault, QStringLiteral("支付状态查询结果异常，请稍后重试")));
        }
    }
    void unreadableStatusIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const ECSettlementPayResultModel info = commitWaitingOrder(true);
        QVERIFY(!info.tradeId.isEmpty());
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECOpenMembersController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)}, {"viewModel.bizLineType", 8}});
        QVERIFY(page);
        QTRY_VERIFY(statusCell(page));
        // The order is really paid before the bad answer comes. If the page stays waiting, that is
        // due to the unreadable answer and not to the payment.
        QVERIFY(m_stage.gateway()->service<SandboxPayments>().settlePayment(info.parentOrderNo, true));
        // Set only after the page is open, so that the query by hand is the one that gets the bad
        // answer.
        m_stage.gateway()->setBehaviour(kStatusApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QPointer<ECOpenMembersResultController> guard(page);
        QN_TAP(barButton(page, QStringLiteral("手动查询")));
        QTRY_COMPARE(m_stage.gateway()->count(kStatusApi), 1);
        // The status was readable, so the paid membership moves on to the next page. The checks
        // further down use page directly and hold only when it stays.
        if (message.isEmpty()) {
            QTRY_VERIFY(settled() && nav()->topViewController() != guard.data());
            m_stage.gateway()->clearBehaviours();
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        m_stage.gateway()->clearBehaviours();
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        // Status, headline and buttons must agree on waiting. The buttons matter most, as "手动查询"
        // is the customer's way to try again.
        QCOMPARE(page->viewModel()->status(), qint64(1));
        QCOMPARE(statusCell(page)->statusLabel()->text(), QStringLiteral("开通会员未完成"));
        QCOMPARE(barTitles(page), sorted({"返回工作台", "手动查询"}));
    }

    // The order rows of a recharge's result that cannot be read are told, and no row is made of
    // them.
    void unreadableOrderRowsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            // (Rows keeping only their first key are keys without values, which a row may be.)
            const SandboxGateway::DataFault fault = all.at(k).fault;
            // Leaves out the faults that do not lead to this message: unreadable bytes as a group,
            // oversized rows, and rows cut to their first key. The remaining kinds all give the
            // same text, so the message does not vary by row.
            if (!QNTestBadAnswers::unreadableBytes(fault) && fault != SandboxGateway::DataFault::HugeRows
                && fault != SandboxGateway::DataFault::FirstKeyOnly)
                QTest::newRow(all.at(k).name) << k << QStringLiteral("订单信息数据有误，请稍后重试");
        }
    }
    void unreadableOrderRowsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const ECSettlementPayResultModel info = commitWaitingOrder(false);
        QVERIFY(!info.tradeId.isEmpty());
        // Set before opening, unlike in the status test, because the page asks for the order rows
        // by itself as it opens.
        m_stage.gateway()->setBehaviour(kFinishRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECRechargeController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)}, {"viewModel.bizLineType", 2}});
        QVERIFY(page);
        QVERIFY(QNTestToast::consume(message));
        m_stage.gateway()->clearBehaviours();
        // Checks the model and the table separately: no row was built from the bad answer and
        // section 1 shows none.
        QVERIFY(page->viewModel()->rows().isEmpty());
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
    }

    // The pay-status notice comes while a query by hand is on its way, and the payment was made
    // after that query was answered: the page asks once more when the answer is in, so the
    // paid membership goes on to the add-data form instead of waiting for a tap.
    void payNoticeDuringQueryAsksAgain()
    {
        const ECSettlementPayResultModel info = commitWaitingOrder(true);
        QVERIFY(!info.tradeId.isEmpty());
        const QVariantMap bind{{"phone", "13900001006"}, {"membershipCardTemplateId", 93002}, {"orderNo", info.parentOrderNo}};
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECOpenMembersController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)},
                  {"viewModel.quickBindCardParams", bind},
                  {"viewModel.bizLineType", 8}});
        QVERIFY(page);
        QTRY_VERIFY(statusCell(page));
        SandboxGateway::Behaviour late;
        // Holds the answer back so that the query is still under way when the payment is made and
        // announced.
        late.holdAnswer = true;
        m_stage.gateway()->setBehaviour(kStatusApi, late);
        QN_TAP(barButton(page, QStringLiteral("手动查询")));
        // The answer must be held before the order is settled below. That way it still says
        // waiting, and only a second query can find the payment.
        QTRY_COMPARE(m_stage.gateway()->heldCount(kStatusApi), 1);

        QVERIFY(m_stage.gateway()->service<SandboxPayments>().settlePayment(info.parentOrderNo, true));
        QPointer<ECOpenMembersResultController> guard(page);
        QNNotificationCenter::defaultCenter().postNotificationName(CheckOpenMemberRechargePayStatusKey);
        // The notice alone sends nothing while a query is out. It is remembered, and the second
        // request follows only when the first answer has arrived.
        QCOMPARE(m_stage.gateway()->count(kStatusApi), 1);
        // Lets the held answer go. The page reads "waiting" from it and, because of the notice,
        // asks again at once, which brings the count to 2.
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(m_stage.gateway()->count(kStatusApi), 2);
        QTRY_VERIFY(settled() && nav()->topViewController() != guard.data());
        QWidget *top = nav()->topViewController();
        QVERIFY(QLatin1String(top->metaObject()->className()) == QLatin1String("ECOpenMembersAddDataController")
                || top->property("missingName").toString() == QLatin1String("ECOpenMembersAddDataController"));
        QTRY_VERIFY(!guard || !nav()->viewControllers().contains(guard.data()));
        // Exactly one repeat: the second answer says paid, so no third query may follow.
        QCOMPARE(m_stage.gateway()->count(kStatusApi), 2);
    }

    // A waiting recharge paid meanwhile: the query redraws the page in place as a success with
    // the order's rows, the print button and the single "返回工作台".
    void waitingRechargeTurnsSuccess()
    {
        const ECSettlementPayResultModel info = commitWaitingOrder(false);
        QVERIFY(!info.tradeId.isEmpty());
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECRechargeController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)}, {"viewModel.bizLineType", 2}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("充值"));
        // No tap came before this: a waiting recharge already asks for its order rows on opening.
        // The redraw after payment asks again, which makes the count 2 further down.
        QTRY_COMPARE(m_stage.gateway()->count(kFinishRoute), 1);
        const QJsonObject finish = m_stage.gateway()->lastParam(kFinishRoute);
        QCOMPARE(finish.value("parentOrderNo").toVariant().toLongLong(), info.parentOrderNo);
        QCOMPARE(finish.value("ecBizWid").toString(), QStringLiteral("1006"));
        QVERIFY(finish.value("orderList").isArray());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 4);
        QCOMPARE(barTitles(page), sorted({"继续充值", "手动查询"}));

        QVERIFY(m_stage.gateway()->service<SandboxPayments>().settlePayment(info.parentOrderNo, true));
        QN_TAP(barButton(page, QStringLiteral("手动查询")));
        QTRY_COMPARE(barTitles(page), QStringList{"返回工作台"});
        // Unlike a paid membership, a paid recharge keeps the same page object on top and only
        // redraws it.
        QCOMPARE(nav()->topViewController(), page);
        QTRY_COMPARE(m_stage.gateway()->count(kFinishRoute), 2);
        QTRY_VERIFY(statusCell(page) && statusCell(page)->statusLabel()->text() == QStringLiteral("充值成功"));
        QVERIFY(nav()->navigationBar()->rightItem());
        // The second finish answer redraws the rows once it is in, after the request was seen.
        const auto paymentRow = [page] {
            // value(3) gives a null pointer while there are fewer than four rows, so the wait
            // below can poll during the redraw without touching a missing row.
            const QNCommonCellModelPtr row = page->viewModel()->rows().value(3);
            return row ? row->value : QString();
        };
        QTRY_COMPARE(paymentRow(), QStringLiteral("已支付"));
        // Row 0 is used without a null check. That holds because the wait above has just seen row
        // 3, so the earlier rows exist too.
        QCOMPARE(page->viewModel()->rows().value(0)->key(), QStringLiteral("订单编号"));
    }

    // The finished order's rows come in with a fade once the finish info has answered.
    void finishInfoRowsFadeIn()
    {
        const ECSettlementPayResultModel info = commitWaitingOrder(false);
        QVERIFY(!info.tradeId.isEmpty());
        // The tests otherwise run with instant animations, where the fade could not be observed.
        // Real time must be on before the page opens, because the rows can arrive straight after.
        PZAnimationClock::setInstant(false);
        // Restores instant animations on each way out, including the early return of a failed
        // check. Otherwise the tests that follow would run with real animation times.
        const auto instantAgain = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECRechargeController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)}, {"viewModel.bizLineType", 2}});
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // Looks up the cell and its effect anew on each call, since a reload may swap the cell.
        // Null means either no cell yet or no fade on it, and the waits below use both meanings.
        const auto fadeOf = [table]() -> QGraphicsOpacityEffect * {
            QNTableViewCell *cell = table->cellForRowAtIndexPath({1, 0});
            return cell ? qobject_cast<QGraphicsOpacityEffect *>(cell->graphicsEffect()) : nullptr;
        };
        QTRY_VERIFY2(fadeOf(), "the finish info's rows fade in");
        // The animation is a child of the opacity effect, so it goes away together with the
        // effect.
        const QPropertyAnimation *in = fadeOf()->findChild<QPropertyAnimation *>();
        QVERIFY(in);
        QCOMPARE(in->duration(), 250);
        // The effect must be taken off when the fade is over, not merely left at full opacity.
        QTRY_VERIFY(!fadeOf());
        QCOMPARE(table->numberOfRowsInSection(1), 4);
    }

    // Failed: no finish info asked, the reason in section 2 beside the rows handed in; the back
    // button toasts and returns to the open-membership page with the failure.
    void failedMembershipGoesBack()
    {
        // Built by hand without an order in the sandbox, which is enough because a failed result
        // asks the server for nothing.
        ECSettlementPayResultModel info;
        info.setPaymentStatus(QStringLiteral("FAILURE"));
        info.failReason = QStringLiteral("余额不足");
        info.tradeId = QStringLiteral("T-1");
        const QVariantList rows{QVariantMap{{"key", "会员手机"}, {"value", "13900001006"}}};
        ECOpenMembersResultController *page = open({QStringLiteral("ECOpenMembersController")},
                                                   {{"viewModel.payInfo", QVariant::fromValue(info)},
                                                    {"viewModel.dataList", rows}});
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(2), 1);
        // Section 1 shows the row passed as dataList, while the failure reason sits alone in
        // section 2.
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1);
        QCOMPARE(m_stage.gateway()->count(kFinishRoute), 0);
        QCOMPARE(barTitles(page), sorted({"返回继续开通", "重新支付"}));
        // Index 0 is the root and index 1 the open-membership page. It is fetched before the tap,
        // so the check below can tell that the same page came back and not a new one.
        auto *opener = qobject_cast<ECOpenMembersController *>(nav()->viewControllers().at(1));
        QVERIFY(opener);
        QN_TAP(nav()->navigationBar()->leftItem()->customView());
        QVERIFY(QNTestToast::appears(QStringLiteral("支付失败，可重新发起支付")));
        QTRY_VERIFY(settled() && nav()->topViewController() == opener);
        // The opener may load again on its return. Waiting here keeps that request from running on
        // past the end of the test.
        QTRY_VERIFY(!opener->isLoadingShown());
    }

    // "重新支付" without the scan page below: nothing happens and the page stays.
    void repayWithoutScanPageStays()
    {
        ECSettlementPayResultModel info;
        info.setPaymentStatus(QStringLiteral("FAILURE"));
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECOpenMembersController")}, {{"viewModel.payInfo", QVariant::fromValue(info)}});
        QVERIFY(page);
        // The button's operation is backToScanVCRePay, which needs an ECScanCollectViewController
        // on the stack. Here there are only the root, the open-membership page and the result.
        QN_TAP(barButton(page, QStringLiteral("重新支付")));
        QCOMPARE(nav()->topViewController(), page);
    }

    // A waiting membership's back asks first: "继续等待" stays, "返回工作台" goes to the root.
    void waitingMembershipBackAsks()
    {
        ECSettlementPayResultModel info;
        // Trade status 0 gives the waiting page. The way back never reaches the server here, so no
        // order or trade id is needed.
        info.setTradeStatus(0);
        ECOpenMembersResultController *page =
            open({QStringLiteral("ECOpenMembersController")}, {{"viewModel.payInfo", QVariant::fromValue(info)}});
        QVERIFY(page);
        QN_TAP(nav()->navigationBar()->leftItem()->customView());
        QNAlertController *alert = QNAlertView::lastPresented();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("开通会员未完成，是否返回工作台？"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("继续等待")));
        QCOMPARE(nav()->topViewController(), page);
        QN_TAP(nav()->navigationBar()->leftItem()->customView());
        // lastPresented() may still return the first alert, so the wait asks for a different one.
        // Otherwise the next tap could go to the alert that has already been answered.
        QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented() != alert);
        QN_TAP(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("返回工作台")));
        QTRY_VERIFY(settled() && nav()->viewControllers().size() == 1);
    }

    // A finished membership goes on at the page the opening started from: the open-membership
    // page below is handed "goOnFromOpenMemberResult" with that page's class, without animation.
    void successGoesOnToOpener_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button");
        // Settlement and cart share one button text, as do recharge and the picker. The rows thus
        // check that the way back follows the page on the stack and not the text.
        QTest::newRow("settlement") << "ECOpenBillSettlementViewController" << "继续开单";
        QTest::newRow("cart") << "ECOpenBillShoppingCartViewController" << "继续开单";
        QTest::newRow("recharge") << "ECRechargeController" << "继续充值";
        QTest::newRow("customer picker") << "ECSettlementSelectCustomerViewController" << "继续充值";
    }
    void successGoesOnToOpener()
    {
        QFETCH(QString, opener);
        QFETCH(QString, button);
        ECSettlementPayResultModel info;
        info.setTradeStatus(1);
        info.tradeId = QStringLiteral("T-2");
        const QVariantList rows{QVariantMap{{"key", "会员"}, {"value", "杨丽"}, {"isFold", true}, {"style", 1006}}};
        ECOpenMembersResultController *page =
            open({opener, QStringLiteral("ECOpenMembersController")},
                 {{"viewModel.payInfo", QVariant::fromValue(info)}, {"viewModel.dataList", rows}});
        QVERIFY(page);
        QTRY_VERIFY(statusCell(page) && statusCell(page)->statusLabel()->text() == QStringLiteral("开通会员成功"));
        QVERIFY(nav()->navigationBar()->rightItem());
        // The stack is root, opener, open-membership page, result, at indexes 0 to 3. The button
        // has to pass over the page at index 2 and end at index 1.
        QWidget *start = nav()->viewControllers().at(1);
        QVERIFY(qobject_cast<ECOpenMembersController *>(nav()->viewControllers().at(2)));
        QCOMPARE(barTitles(page), QStringList{button});
        QN_TAP(barButton(page, button));
        // The open-membership page below pops on to the opener with the new member.
        QTRY_VERIFY(settled() && nav()->topViewController() == start);
        // start is a plain QWidget pointer, so the recorded calls are read through the dynamic
        // property that the page sets in operationCallback.
        const QList<QVariantMap> received = start->property("omReceived").value<QList<QVariantMap>>();
        QCOMPARE(received.size(), 1);
        // The result page's own message goes to the open-membership page. The opener must get that
        // page's message, "updateInfoFromOpenMember", and only once.
        QCOMPARE(received.first().value("type").toString(), QStringLiteral("updateInfoFromOpenMember"));
    }

    // A link row opens the customer's detail with its wid; another row only deselects.
    void linkRowOpensCustomer()
    {
        ECSettlementPayResultModel info;
        info.setTradeStatus(1);
        // The two rows differ in isFold: the first is plain text, the second a link. The link's
        // style value is the only place where 1006 is handed in, and it comes out as the
        // customer's wid below.
        const QVariantList rows{QVariantMap{{"key", "卡号"}, {"value", "M001"}},
                                QVariantMap{{"key", "会员"}, {"value", "杨丽"}, {"isFold", true}, {"style", 1006}}};
        ECOpenMembersResultController *page = open({QStringLiteral("ECOpenMembersController")},
                                                   {{"viewModel.payInfo", QVariant::fromValue(info)},
                                                    {"viewModel.dataList", rows}});
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 2);
        QN_TAP_ROW(page->tableView(), {1, 0});
        // Checked right after the tap, so it covers a push that starts at once. The tap on the
        // second row then shows that the table does react to taps.
        QCOMPARE(nav()->topViewController(), page);
        QN_TAP_ROW(page->tableView(), {1, 1});
        QTRY_VERIFY(settled() && nav()->topViewController() != page);
        QCOMPARE(QLatin1String(nav()->topViewController()->metaObject()->className()),
                 QLatin1String("ECMyCustomerDetailViewController"));
        // Read by property name, so the test needs neither the detail page's header nor its type.
        QCOMPARE(nav()->topViewController()->property("queryWid").toLongLong(), 1006);
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so the moc output is included below. Without
// it their meta-objects would be missing at link time.
QN_TEST_MAIN(tst_ECOpenMembersResultController)
#include "tst_ECOpenMembersResultController.moc"
