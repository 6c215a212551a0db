// The pickup customer's order page as a clerk at the pickup point goes through it against the
// sandbox gateway: opened by class name after a code or a phone search, its two tabs with their
// titles, rows, default selection and bottom bar; select-all; verifying every order (the page
// leaves); stocking up and verifying in one step (the row goes, both tabs are read again); a
// selection with an after-sale that may not be cancelled (the alert offers only cancel and
// nothing is sent); a charge-off that fails after a successful stock-up; a failed verification;
// the stock-up hint closed once stays closed for that user; an empty stock-up tab.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECTestStore.h"
#include "ECVerificationOrderBottomView.h"
#include "ECVerificationOrderListCell.h"
#include "ECVerificationOrderListController.h"
#include "ECVerificationOrderListSectionView.h"
#include "ECVerificationOrderPageController.h"
#include "ECVerificationOrderStockupTipView.h"
#include "ECVerificationOrderTopView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxOrders.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kVOSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kVOStockupListRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kVOStockUpRoute = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kVOChargeOffRoute = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kVORights = QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder,zoDud#work.ztdestroy");
// The pickup point's people (the sandbox's fixture orders of store 7010).
const QString kVOLiPhone = QStringLiteral("13900000201");
const QString kVOWangPhone = QStringLiteral("13900000301");
const QString kVOZhaoPhone = QStringLiteral("13900000401");
constexpr int kVOWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECVerificationOrderPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Pushes the page by its class name as the code entry pages do, and waits until it is on top.
    ECVerificationOrderPageController *open(const QString &code, const QString &phone, bool searchPhone)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECVerificationOrderPageController"),
                                          {{"code", code}, {"phone", phone}, {"searchPhone", searchPhone}});
        ECVerificationOrderPageController *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning()
                                         && (page = qobject_cast<ECVerificationOrderPageController *>(
                                                 nav()->topViewController())),
                                     kVOWaitMs);
        }();
        return page;
    }

    static ECVerificationOrderListController *tab(ECVerificationOrderPageController *page, int index)
    {
        return page ? page->subViewControllerArray().value(index) : nullptr;
    }

    // Waits until the tab's load has ended (no refresh running, no request in flight).
    static bool loaded(ECVerificationOrderListController *list)
    {
        return QNTestRunner::waitFor([list] {
            QNRefreshHeader *header = list->tableView()->refreshHeader();
            return QNTestTransfers::running() == 0 && header && !header->isRefreshing() && !list->isLoadingShown();
        });
    }

    // Taps a tab title in the page's menu, as a clerk switches tabs.
    static bool showTab(ECVerificationOrderPageController *page, int index)
    {
        QNPageMenuView *menu = page->menuView();
        return QNTestInput::tap(menu, menu->itemRect(index).center().toPoint())
            && QNTestRunner::waitFor([page, index] { return page->selectedIndex() == index; });
    }

    // The order numbers and separator counts of a tab, as rows: "2026…" or "|3".
    static QStringList rows(ECVerificationOrderListController *list)
    {
        QStringList shown;
        ECVerificationOrderListViewModel *model = list->viewModel();
        for (qsizetype i = 0; i < model->dataList().size(); ++i) {
            if (ECVerificationOrderListModelPtr order = model->orderAt(i))
                shown << order->orderNo;
            else if (model->checkObjIsKindOfAptCellModel(model->dataList().at(i)))
                shown << QStringLiteral("|%1").arg(
                    std::static_pointer_cast<ECVerificationOrderListAdaptCellModel>(model->dataList().at(i))->count);
        }
        return shown;
    }

    // The card a clerk sees for a row, scrolled into view.
    static ECVerificationOrderListCell *card(ECVerificationOrderListController *list, int row)
    {
        QNTableView *table = list->tableView();
        table->scrollToRowAtIndexPath({0, row});
        ECVerificationOrderListCell *cell = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECVerificationOrderListCell *>(table->cellForRowAtIndexPath({0, row}));
            return cell && cell->isVisible();
        });
        return shown ? cell : nullptr;
    }

    static int rowOf(ECVerificationOrderListController *list, const QString &orderNo)
    {
        return int(rows(list).indexOf(orderNo));
    }

    // Taps the head of the order's card.
    static bool toggle(ECVerificationOrderListController *list, const QString &orderNo)
    {
        ECVerificationOrderListCell *cell = card(list, rowOf(list, orderNo));
        return cell && QNTestInput::tap(cell->topView());
    }

    static ECAlertController *alert()
    {
        ECAlertController *shown = nullptr;
        if (!QNTestRunner::waitFor([&] { return (shown = ECAlertController::lastPresented()) != nullptr; }))
            return nullptr;
        return QNTestInput::settle(shown->titleLabel()) ? shown : nullptr;
    }

    static QString barLabel(ECVerificationOrderListController *list)
    {
        return list->bottomView()->selectedLabel()->text();
    }
    static QString barButton(ECVerificationOrderListController *list)
    {
        return list->bottomView()->verificationBtn()->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxOrders>().reset();
        ECTestStore::actAsStoreOf(QStringLiteral("7010"), kVORights);
        QNUserDefaults::setBool(false, ECVerificationOrderListViewModel::getSaveKey());
        QNTestToast::clearAll();
    }

    void cleanup()
    {
        m_gateway->clearFixtures();
        if (ECAlertController *shown = ECAlertController::lastPresented())
            shown->deleteLater();
        QNSVP::dismissAll();
    }

    // A code found on 2 of the pickup person's 5 orders: those 2 first and chosen, the separator
    // row counting the other 3; select-all takes all 5 and back.
    void codeSearchShowsTheCodesOrdersFirst()
    {
        ECVerificationOrderPageController *page = open(QStringLiteral("ZT0201"), kVOLiPhone, false);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("核销订单"));
        ECVerificationOrderListController *verify = tab(page, 0);
        QVERIFY(verify);
        QVERIFY(loaded(verify));
        QCOMPARE(m_gateway->lastParam(kVOSearchApi).value("searchType").toString(), QStringLiteral("9"));
        QCOMPARE(m_gateway->lastParam(kVOSearchApi).value("selfPickupCode").toString(), QStringLiteral("ZT0201"));
        QTRY_COMPARE(page->menuView()->titles(), (QStringList{"待核销(5)", "待备货"}));
        QCOMPARE(rows(verify), (QStringList{"2026122000000201", "2026122000000204", "|3", "2026122000000202",
                                            "2026122000000205", "2026122000000206"}));

        // What the clerk sees: the two chosen cards, the separator row, the others unchosen.
        const QImage chosen = QNImageAsset::imageNamed(QStringLiteral("EX_Publick_Select"), QSize(16, 16));
        const QImage unchosen = QNImageAsset::imageNamed(QStringLiteral("EX_Publick_UnSelect"), QSize(16, 16));
        ECVerificationOrderListCell *first = card(verify, 0);
        QVERIFY(first);
        QCOMPARE(first->topView()->orderNumLabel()->text(), QStringLiteral("订单编号：2026122000000201"));
        QCOMPARE(first->topView()->selectedImageView()->image(), chosen);
        QCOMPARE(card(verify, 1)->topView()->selectedImageView()->image(), chosen);
        verify->tableView()->scrollToRowAtIndexPath({0, 2});
        QTRY_VERIFY(qobject_cast<ECVerificationOrderListSectionView *>(verify->tableView()->cellForRowAtIndexPath({0, 2})));
        auto *separator = qobject_cast<ECVerificationOrderListSectionView *>(verify->tableView()->cellForRowAtIndexPath({0, 2}));
        QCOMPARE(separator->titleLabel()->text(), QStringLiteral("同一提货人其余待核销包裹："));
        QCOMPARE(separator->countLabel()->text(), QStringLiteral("3"));
        QCOMPARE(verify->tableView()->rectForRowAtIndexPath({0, 2}).height(), 44.0);
        QCOMPARE(card(verify, 3)->topView()->selectedImageView()->image(), unchosen);

        QVERIFY(verify->bottomView()->isVisible());
        QCOMPARE(barLabel(verify), QStringLiteral("全选"));
        QCOMPARE(barButton(verify), QStringLiteral("核销(2)"));
        QN_TAP(verify->bottomView()->selectedAllView());
        QCOMPARE(barLabel(verify), QStringLiteral("取消全选"));
        QCOMPARE(barButton(verify), QStringLiteral("核销(5)"));
        QTRY_COMPARE(card(verify, 3)->topView()->selectedImageView()->image(), chosen);
        QN_TAP(verify->bottomView()->selectedAllView());
        QCOMPARE(barLabel(verify), QStringLiteral("全选"));
        QCOMPARE(barButton(verify), QStringLiteral("核销"));

        // A card's head toggles its order; all chosen one by one reads as all chosen.
        QVERIFY(toggle(verify, QStringLiteral("2026122000000202")));
        QCOMPARE(barButton(verify), QStringLiteral("核销(1)"));
        QVERIFY(toggle(verify, QStringLiteral("2026122000000202")));
        QCOMPARE(barButton(verify), QStringLiteral("核销"));
        for (const char *orderNo : {"2026122000000201", "2026122000000204", "2026122000000202", "2026122000000205",
                                    "2026122000000206"})
            QVERIFY(toggle(verify, QString::fromLatin1(orderNo)));
        QCOMPARE(barLabel(verify), QStringLiteral("取消全选"));
        QCOMPARE(barButton(verify), QStringLiteral("核销(5)"));

        // The stock-up tab loads when shown: by the phone, nothing chosen, under its hint.
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(showTab(page, 1));
        QVERIFY(loaded(stockup));
        const QJsonObject query = m_gateway->lastParam(kVOStockupListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("searchType").toString(), QStringLiteral("6"));
        QCOMPARE(query.value("keyword").toString(), kVOLiPhone);
        QTRY_COMPARE(page->menuView()->titles(), (QStringList{"待核销(5)", "待备货(3)"}));
        QCOMPARE(rows(stockup), (QStringList{"2026122000000203", "2026122000000207", "2026122000000208"}));
        QCOMPARE(barLabel(stockup), QStringLiteral("全选"));
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销"));
        QTRY_VERIFY(stockup->tipView()->isVisible());
        QCOMPARE(stockup->tipView()->height(), 32);
        QCOMPARE(stockup->tipView()->tipBtn()->text(), QStringLiteral("同一提货人未备货的商品，可一键操作备货并完成核销"));
        QCOMPARE(stockup->tableView()->y(), 32);
        QVERIFY(!verify->tipView()->isVisible());
        QCOMPARE(verify->tipView()->height(), 0);
    }

    // After a phone search every order of the first tab is chosen, the separator row first.
    void phoneSearchChoosesEveryOrder()
    {
        ECVerificationOrderPageController *page = open(kVOWangPhone, kVOWangPhone, true);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        QVERIFY(loaded(verify));
        QCOMPARE(m_gateway->lastParam(kVOSearchApi).value("searchType").toString(), QStringLiteral("6"));
        QCOMPARE(m_gateway->lastParam(kVOSearchApi).value("selfPickupMobile").toString(), kVOWangPhone);
        QCOMPARE(rows(verify), (QStringList{"|1", "2026122000000301"}));
        QCOMPARE(barLabel(verify), QStringLiteral("取消全选"));
        QCOMPARE(barButton(verify), QStringLiteral("核销(1)"));
        QTRY_COMPARE(page->menuView()->titles().value(0), QStringLiteral("待核销(1)"));
    }

    // Verifying every order of the first tab: the confirmation, one charge-off of exactly those
    // orders, the toast, and the page leaves the stack.
    void verifyingTheLastOrdersLeavesThePage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("searchPhone");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("by code") << "ZT0301" << kVOWangPhone << false << QStringList{"2026122000000301"};
        QTest::newRow("by phone") << kVOWangPhone << kVOWangPhone << true << QStringList{"2026122000000301"};
    }
    void verifyingTheLastOrdersLeavesThePage()
    {
        QFETCH(QString, code);
        QFETCH(QString, phone);
        QFETCH(bool, searchPhone);
        QFETCH(QStringList, orders);

        ECVerificationOrderPageController *page = open(code, phone, searchPhone);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        QVERIFY(loaded(verify));
        QCOMPARE(barButton(verify), QStringLiteral("核销(%1)").arg(orders.size()));
        QN_TAP(verify->bottomView()->verificationBtn());
        ECAlertController *confirm = alert();
        QVERIFY(confirm);
        QCOMPARE(confirm->titleLabel()->text(), QStringLiteral("确认要核销该笔订单?核销后将不能取消。"));
        QVERIFY(confirm->buttonWithTag(0));
        QCOMPARE(confirm->buttonWithTag(0)->text(), QStringLiteral("取消"));
        QCOMPARE(confirm->buttonWithTag(1)->text(), QStringLiteral("确认"));
        QN_TAP(confirm->buttonWithTag(1));

        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(m_gateway->count(kVOChargeOffRoute), 1);
        QStringList sent;
        for (const QJsonValue &entry : m_gateway->lastParam(kVOChargeOffRoute).value("orderList").toArray())
            sent << entry.toObject().value("orderNo").toString();
        QCOMPARE(sent, orders);
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && nav()->topViewController() != page, kVOWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(orders.first())->value("orderStatus").toInt(), 40);
    }

    // The stock-up tab: one order stocked up and verified in one step; its row goes and both
    // tabs are read again.
    void stockUpAndVerifyInOneStep()
    {
        ECVerificationOrderPageController *page = open(kVOLiPhone, kVOLiPhone, true);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(loaded(verify));
        QVERIFY(showTab(page, 1));
        QVERIFY(loaded(stockup));
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销"));
        // Nothing chosen: the button does nothing.
        QN_TAP(stockup->bottomView()->verificationBtn());
        QVERIFY(!ECAlertController::lastPresented());

        QVERIFY(toggle(stockup, QStringLiteral("2026122000000208")));
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销(1)"));
        const int searches = m_gateway->count(kVOSearchApi);
        const int stockupReads = m_gateway->count(kVOStockupListRoute);
        QN_TAP(stockup->bottomView()->verificationBtn());
        ECAlertController *confirm = alert();
        QVERIFY(confirm);
        QCOMPARE(confirm->titleLabel()->text(), QStringLiteral("确认要备货并核销该笔订单?备货并核销后将不能取消。"));
        QN_TAP(confirm->buttonWithTag(1));

        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(m_gateway->count(kVOStockUpRoute), 1);
        const QJsonObject stocked = m_gateway->lastParam(kVOStockUpRoute).value("orderList").toArray().first().toObject();
        QCOMPARE(stocked.value("orderNo").toString(), QStringLiteral("2026122000000208"));
        QCOMPARE(stocked.value("operationSource").toString(), QStringLiteral("3"));
        QCOMPARE(m_gateway->count(kVOChargeOffRoute), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kVOSearchApi) > searches, kVOWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kVOStockupListRoute) > stockupReads, kVOWaitMs);
        QVERIFY(loaded(stockup));
        QVERIFY(loaded(verify));
        QCOMPARE(rows(stockup), (QStringList{"2026122000000203", "2026122000000207"}));
        QTRY_COMPARE(page->menuView()->titles(), (QStringList{"待核销(5)", "待备货(2)"}));
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销"));
        QCOMPARE(nav()->topViewController(), page); // the stock-up tab never closes the page
        QCOMPARE(m_gateway->service<SandboxOrders>().order(QStringLiteral("2026122000000208"))->value("orderStatus").toInt(), 40);
    }

    // An after-sale that may not be cancelled blocks the batch: the alert offers only cancel and
    // no request goes out; one that may be cancelled is asked about and goes through.
    void refundBlocksTheBatch_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("confirmable");
        QTest::newRow("verify, not cancellable")
            << kVOLiPhone << 0 << QStringList{"2026122000000206"} << "订单中有商品退款中，无法进行核销操作" << false;
        // Any after-sale that may not be cancelled refuses the whole batch (the server would).
        QTest::newRow("verify, one of two not cancellable")
            << kVOLiPhone << 0 << QStringList{"2026122000000205", "2026122000000206"}
            << "订单中有商品退款中，无法进行核销操作" << false;
        QTest::newRow("verify, cancellable")
            << kVOLiPhone << 0 << QStringList{"2026122000000205"} << "确定要核销该笔订单?核销后将自动取消售后" << true;
        QTest::newRow("stock up, not cancellable")
            << kVOWangPhone << 1 << QStringList{"2026122000000303"} << "订单中有商品退款中，无法进行备货并核销操作" << false;
    }
    void refundBlocksTheBatch()
    {
        QFETCH(QString, phone);
        QFETCH(int, tabIndex);
        QFETCH(QStringList, chosen);
        QFETCH(QString, question);
        QFETCH(bool, confirmable);

        // By phone: the verification tab starts with everything chosen, which select-all clears.
        ECVerificationOrderPageController *page = open(phone, phone, true);
        QVERIFY(page);
        ECVerificationOrderListController *list = tab(page, tabIndex);
        QVERIFY(loaded(tab(page, 0)));
        if (tabIndex == 1)
            QVERIFY(showTab(page, 1));
        QVERIFY(loaded(list));
        if (tabIndex == 0) {
            QCOMPARE(barLabel(list), QStringLiteral("取消全选"));
            QN_TAP(list->bottomView()->selectedAllView());
        }
        QVERIFY(list->viewModel()->selectedSet().isEmpty());
        for (const QString &orderNo : chosen)
            QVERIFY(toggle(list, orderNo));
        QCOMPARE(list->viewModel()->selectedSet().size(), chosen.size());

        QN_TAP(list->bottomView()->verificationBtn());
        ECAlertController *shown = alert();
        QVERIFY(shown);
        QCOMPARE(shown->titleLabel()->text(), question);
        QCOMPARE(shown->buttonWithTag(0)->text(), QStringLiteral("取消"));
        if (!confirmable) {
            QPushButton *confirm = shown->buttonWithTag(1);
            QVERIFY(!confirm || !confirm->isVisible());
            QN_TAP(shown->buttonWithTag(0));
            QTRY_VERIFY(!ECAlertController::lastPresented());
            QCOMPARE(m_gateway->count(kVOStockUpRoute), 0);
            QCOMPARE(m_gateway->count(kVOChargeOffRoute), 0);
            QCOMPARE(list->viewModel()->selectedSet().size(), chosen.size());
            return;
        }
        QN_TAP(shown->buttonWithTag(1));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(m_gateway->count(kVOChargeOffRoute), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!rows(list).contains(chosen.first()), kVOWaitMs);
    }

    // The stock-up succeeds and the charge-off after it fails: one clear toast, no success, the
    // order gone from the stock-up tab and both tabs read again (it now waits for verification).
    void chargeOffFailsAfterStockUp()
    {
        ECVerificationOrderPageController *page = open(kVOLiPhone, kVOLiPhone, true);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(loaded(verify));
        QVERIFY(showTab(page, 1));
        QVERIFY(loaded(stockup));
        QVERIFY(toggle(stockup, QStringLiteral("2026122000000207")));
        const int searches = m_gateway->count(kVOSearchApi);
        QN_TAP(stockup->bottomView()->verificationBtn());
        ECAlertController *confirm = alert();
        QVERIFY(confirm);
        QN_TAP(confirm->buttonWithTag(1));

        QVERIFY(QNTestToast::appears(QStringLiteral("备货成功，核销失败")));
        QCOMPARE(m_gateway->count(kVOStockUpRoute), 1);
        QCOMPARE(m_gateway->count(kVOChargeOffRoute), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kVOSearchApi) > searches, kVOWaitMs);
        QVERIFY(loaded(stockup));
        QVERIFY(loaded(verify));
        QVERIFY(!stockup->isLoadingShown());
        QCOMPARE(rows(stockup), (QStringList{"2026122000000203", "2026122000000208"}));
        QVERIFY(rows(verify).contains(QStringLiteral("2026122000000207")));
        QTRY_COMPARE(page->menuView()->titles(), (QStringList{"待核销(6)", "待备货(2)"}));
        QVERIFY(!QNTestToast::shown(QStringLiteral("核销成功")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("备货核销失败")));
        QCOMPARE(nav()->topViewController(), page);
    }

    // A refused charge-off in the verification tab shows the server's text; the rows and the
    // choice stay.
    void failedVerificationKeepsTheChoice()
    {
        ECVerificationOrderPageController *page = open(QStringLiteral("ZT0201"), kVOLiPhone, false);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        QVERIFY(loaded(verify));
        m_gateway->setFixture(kVOChargeOffRoute, QJsonObject{{"errcode", "30002"}, {"errmsg", "订单状态已变更"}});
        QN_TAP(verify->bottomView()->verificationBtn());
        ECAlertController *confirm = alert();
        QVERIFY(confirm);
        QN_TAP(confirm->buttonWithTag(1));
        QVERIFY(QNTestToast::appears(QStringLiteral("订单状态已变更")));
        QTRY_VERIFY(!verify->isLoadingShown());
        QCOMPARE(rows(verify).size(), 6);
        QCOMPARE(barButton(verify), QStringLiteral("核销(2)"));
        QCOMPARE(nav()->topViewController(), page);
    }

    // Closing the hint folds it away (the list moves up) and it stays closed on the next visit
    // of the same user; another user still sees it.
    void closedHintStaysClosed()
    {
        ECVerificationOrderPageController *page = open(kVOLiPhone, kVOLiPhone, true);
        QVERIFY(page);
        QVERIFY(loaded(tab(page, 0)));
        QVERIFY(showTab(page, 1));
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(loaded(stockup));
        QTRY_VERIFY(stockup->tipView()->isVisible());
        QN_TAP(stockup->tipView()->closeBtn());
        QVERIFY(!stockup->tipView()->isVisible());
        QCOMPARE(stockup->tipView()->height(), 0);
        QCOMPARE(stockup->tableView()->y(), 0);
        QVERIFY(QNUserDefaults::boolForKey(ECVerificationOrderListViewModel::getSaveKey()));

        QVERIFY(m_stage.popToRoot());
        page = open(kVOLiPhone, kVOLiPhone, true);
        QVERIFY(page);
        QVERIFY(loaded(tab(page, 0)));
        QVERIFY(showTab(page, 1));
        stockup = tab(page, 1);
        QVERIFY(loaded(stockup));
        QVERIFY(!stockup->tipView()->isVisible());
        QCOMPARE(stockup->tableView()->y(), 0);
        QVERIFY(stockup->tableView()->isVisible());

        // Another clerk signed in on this device has not closed it.
        QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
        user.insert(QStringLiteral("wid"), QStringLiteral("%1-other").arg(user.value("wid").toString()));
        QNUserDefaults::setDict(user, QString::fromLatin1(AMUserInfoModelKey));
        QVERIFY(!ECVerificationOrderListViewModel::unShowNearOneTips());
        QVERIFY(m_stage.popToRoot());
        page = open(kVOLiPhone, kVOLiPhone, true);
        QVERIFY(page);
        QVERIFY(loaded(tab(page, 0)));
        QVERIFY(showTab(page, 1));
        QVERIFY(loaded(tab(page, 1)));
        QTRY_VERIFY(tab(page, 1)->tipView()->isVisible());
        QCOMPARE(tab(page, 1)->tableView()->y(), 32);
    }

    // The stock-up tab pages by 10 and loads the next page at the end of the list; the
    // verification tab, whose search has no pages, has no load-more footer. A person with
    // nothing to verify sees the empty verification tab without a bar or count.
    void stockupTabPages()
    {
        const QString sunPhone = QStringLiteral("13900000501");
        ECVerificationOrderPageController *page = open(sunPhone, sunPhone, true);
        QVERIFY(page);
        ECVerificationOrderListController *verify = tab(page, 0);
        QVERIFY(loaded(verify));
        QVERIFY(!verify->tableView()->refreshFooter());
        QVERIFY(rows(verify).isEmpty());
        QTRY_VERIFY(verify->tableView()->isEmptyDataSetVisible());
        QVERIFY(!verify->bottomView()->isVisible());
        QCOMPARE(page->menuView()->titles().value(0), QStringLiteral("待核销"));

        QVERIFY(showTab(page, 1));
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(loaded(stockup));
        QCOMPARE(rows(stockup).size(), 10);
        QTRY_COMPARE(page->menuView()->titles().value(1), QStringLiteral("待备货(12)"));
        QNRefreshFooter *footer = stockup->tableView()->refreshFooter();
        QVERIFY(footer);
        QTRY_VERIFY(!footer->isRefreshHidden());
        // Nothing chosen yet, select-all takes the ten shown.
        QN_TAP(stockup->bottomView()->selectedAllView());
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销(10)"));

        const int reads = m_gateway->count(kVOStockupListRoute);
        for (int i = 0; i < 60 && m_gateway->count(kVOStockupListRoute) == reads; ++i)
            QN_SCROLL(stockup->tableView()->viewport(), QPoint(0, -240));
        QTRY_COMPARE_WITH_TIMEOUT(rows(stockup).size(), 12, kVOWaitMs);
        QCOMPARE(m_gateway->lastParam(kVOStockupListRoute).value("pageIndex").toInt(), 2);
        QVERIFY(loaded(stockup));
        // The two new orders are not chosen: the bar no longer reads all chosen.
        QCOMPARE(barLabel(stockup), QStringLiteral("全选"));
        QCOMPARE(barButton(stockup), QStringLiteral("备货核销(10)"));
    }

    // A pickup person with nothing to stock up: the tab's bar is hidden, its title has no count,
    // and the empty state shows.
    void emptyStockupTab()
    {
        ECVerificationOrderPageController *page = open(kVOZhaoPhone, kVOZhaoPhone, true);
        QVERIFY(page);
        QVERIFY(loaded(tab(page, 0)));
        QVERIFY(showTab(page, 1));
        ECVerificationOrderListController *stockup = tab(page, 1);
        QVERIFY(loaded(stockup));
        QVERIFY(rows(stockup).isEmpty());
        QTRY_VERIFY(stockup->tableView()->isEmptyDataSetVisible());
        QVERIFY(!stockup->bottomView()->isVisible());
        QCOMPARE(page->menuView()->titles().value(1), QStringLiteral("待备货"));
        QVERIFY(showTab(page, 0));
        QTRY_VERIFY(tab(page, 0)->bottomView()->isVisible());
    }
};

QN_TEST_MAIN(tst_ECVerificationOrderPages)
#include "tst_ECVerificationOrderPages.moc"
