// One period of a cycle purchase collected at a pickup point, stocked up or verified: the
// periods offered by their state with the periods listed out of order, the picker, and against
// the sandbox gateway the stock-up and the verification of order ...034 from the order detail,
// which each name the chosen period's self-pickup order and make the detail read the order again.
// Without a period, or without that period's package, nothing is sent and the page says why.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECOrderCyclePrepareVericationController.h"
#include "ECOrderCyclePrepareVericationViewModel.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These paths are the keys by which the tests count requests at the sandbox gateway and read the
// last parameters sent, so they must equal the paths the pages ask for. A mistyped one would leave
// a count at 0, which the tests that expect no request would take for success.
const QString kCPVStockUpRoute = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kCPVChargeOffRoute = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kCPVDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kCPVOrderDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kCPVCycleOrder = QStringLiteral("2026121800000034");
constexpr int kCPVWaitMs = QNTestRunner::kPatienceMs;

// Periods as (number, state) in the order the order lists them.
using CPVPeriods = QList<QPair<int, int>>;

// Builds the promotion info from JSON through the model mapper, keeping the periods in the order
// given. The pickup date is derived from the period number, so a test can tell which period filled
// a row: period 3 gives 10 + 3, hence 2026-12-13. Numbers up to 21 keep the date within December.
ECOrderGoodsPromotionInfoModel cpvPromotion(const CPVPeriods &periods)
{
    QJsonArray list;
    for (const auto &period : periods)
        list.append(QJsonObject{{"cycleNum", period.first},
                                {"packageStatus", period.second},
                                {"packageName", QStringLiteral("第%1期").arg(period.first)},
                                {"expectDeliveryTime", QStringLiteral("2026-12-%1").arg(10 + period.first)}});
    return QNModelMapper::map<ECOrderGoodsPromotionInfoModel>(QJsonObject{
        {"promotionType", 2}, {"cycleOrderInfo", QJsonObject{{"cycleTypeName", "每周一取"}, {"cyclePackageList", list}}}});
}

// The rows a caller hands to the page. Only the cycle name has a value here; the period and the
// pickup time start empty, so whatever they show later was written by the view model. The last key
// goes without an underline.
QList<QNCommonCellModelPtr> cpvRows()
{
    QList<QNCommonCellModelPtr> rows;
    const QStringList keys{"配送周期", "当前期数", "提货时间", "自提点", "提货地址"};
    for (const QString &key : keys) {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(key);
        row->value = key == QStringLiteral("配送周期") ? QStringLiteral("每周一取") : QString();
        row->setType(QStringLiteral("show"));
        row->showUnderLine = key != QStringLiteral("提货地址");
        rows.append(row);
    }
    return rows;
}

QString cpvValue(const QList<QNCommonCellModelPtr> &rows, const QString &key)
{
    for (const QNCommonCellModelPtr &row : rows)
        if (row->key() == key)
            return row->value;
    return QStringLiteral("<none>");
}
} // namespace

// Lets QTest::addColumn and QFETCH carry the periods as a test column. The macro has to stand at
// global scope, outside the unnamed namespace, and the alias keeps the comma of QPair<int, int>
// from splitting the macro's argument.
Q_DECLARE_METATYPE(CPVPeriods)

class tst_ECOrderCyclePrepareVerication : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once on m_dir, reset before each test and finished after the last. It is declared
    // after m_dir, so it is destroyed first and the directory outlives it.
    QNPageHarness m_stage;
    // Borrowed from m_stage and null until initTestCase has started the stage; nothing here
    // deletes it.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Gives null while a page transition runs and also when the top page is of another class, so
    // it can be polled: a non-null result means the page has arrived and the stack is at rest.
    template<class Page>
    Page *settledTop() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<Page *>(nav()->topViewController());
    }

    // Opens the page by its class name with a parameter map, the periods coming from the caller
    // and not from an order in the sandbox. Type 1 is the stock-up, anything else gets the
    // verification title. Returns null when the page does not arrive in time, so callers check the
    // result first.
    ECOrderCyclePrepareVericationController *openByName(qint64 type, const CPVPeriods &periods,
                                                        const QString &orderNo = QStringLiteral("2026121800000099"))
    {
        QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECOrderCyclePrepareVericationController"),
            {{"orderNo", orderNo},
             {"filterType", qint64(20)},
             {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 1))},
             {"keyValues", QVariant::fromValue(cpvRows())},
             {"goodsPromotionInfo", QVariant::fromValue(cpvPromotion(periods))},
             {"prepareVericationType", type},
             {"title", type == 1 ? QStringLiteral("商家备货") : QStringLiteral("订单核销")}});
        ECOrderCyclePrepareVericationController *page = nullptr;
        // The QTRY macros leave the enclosing function with a plain return, which does not compile
        // in a function that returns a pointer. Inside the lambda that return ends only the wait:
        // the failure is recorded and page stays null.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = settledTop<ECOrderCyclePrepareVericationController>()), kCPVWaitMs); }();
        return page;
    }

    // Finds a visible label whose text equals `text` to the character in the alert presented last.
    // Punctuation counts: the questions asked here have a half-width "?". Null also stands for no
    // alert at all, so the lookup can be repeated until the alert comes up.
    static QLabel *alertLabel(const QString &text)
    {
        QNAlertController *alert = QNAlertView::lastPresented();
        if (!alert)
            return nullptr;
        for (QLabel *label : alert->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible())
                return label;
        return nullptr;
    }

    // The button, the confirmation with `message`, then its "确定".
    static bool confirmAction(ECOrderCyclePrepareVericationController *page, const QString &message)
    {
        if (!QNTestInput::tap(page->sendGoodBtn()))
            return false;
        QPushButton *confirm = nullptr;
        // The alert may come up some time after the tap, so it is looked up afresh on each poll.
        // The wait ends when the expected message and the "确定" button are both there, and the
        // condition itself stores the button in confirm, which is therefore non-null below.
        if (!QNTestRunner::waitFor([&] {
                QNAlertController *alert = QNAlertView::lastPresented();
                return alert && alertLabel(message) && (confirm = alert->buttonWithTitle(QStringLiteral("确定")));
            }))
            return false;
        // The tap is tried only once the button has settled; a failure of either step makes the
        // helper return false.
        return QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

    // Row 1 of section 0 is "当前期数", the second key of cpvRows. Null as long as the table has no
    // cell of that class there, which is why the tests poll for it before they read its text.
    static QN_Title_Detail_Arrows *periodCell(ECOrderCyclePrepareVericationController *page)
    {
        return qobject_cast<QN_Title_Detail_Arrows *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
    }

    // The detail's operations-row entry named `title`, scrolled into view with the wheel.
    static QPushButton *detailEntry(ECOrderDetailController *page, const QString &title)
    {
        QNTableView *table = page->tableView();
        // The view model's sepArray is read with the table's own section and row numbers, so the
        // two must agree in shape. The detail has to be loaded before this is called.
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                if (page->viewModelDetail()->sepArray.at(section).at(row)->style != ECOrderDetailViewModel::OperationsRow)
                    continue;
                // Forty turns bound the search, so a row that never comes fully into view ends in
                // null and not in an endless loop.
                for (int turn = 0; turn < 40; ++turn) {
                    // Fetched again on each turn, since scrolling can change which cell, if any,
                    // stands for the row.
                    QNTableViewCell *cell = table->cellForRowAtIndexPath({section, row});
                    // The whole cell has to lie inside the viewport, so that a tap on its button
                    // lands on it. In a viewport 600 high, a cell of height 80 at y 550 reaches
                    // past the edge and is scrolled on; at y 430 it passes.
                    if (cell && cell->isVisible()
                        && table->viewport()->rect().contains(QRect(cell->mapTo(table->viewport(), QPoint(0, 0)), cell->size()))) {
                        auto *ops = qobject_cast<ECOrderDetailOpMultipleCell *>(cell);
                        if (!ops)
                            return nullptr;
                        // Once the operations row is in view the answer is final: the button with
                        // exactly this text, or null without looking at further rows.
                        for (QPushButton *button : ops->buttons())
                            if (button->text() == title)
                                return button;
                        return nullptr;
                    }
                    if (!QNTestInput::scroll(table->viewport(), QPoint(0, -120)))
                        return nullptr;
                }
            }
        }
        return nullptr;
    }

    // From the detail of order ...034, its operation `name`.
    ECOrderCyclePrepareVericationController *openFromDetail(ECOrderDetailController **detailOut, const QString &name)
    {
        ECOrderDetailController *detail = ECOrderDetailController::open(nav()->topViewController(), {kCPVCycleOrder}, false);
        // Waits for the detail to be on top with its sections filled, no transfer running and the
        // loading sign gone. Filled sections matter to detailEntry, which indexes into them, and a
        // request still under way could change the buttons or be counted later as a read the test
        // caused.
        if (!QNTestRunner::waitFor([&] {
                return settledTop<ECOrderDetailController>() == detail && !detail->viewModelDetail()->sepArray.isEmpty()
                    && QNTestTransfers::running() == 0 && !detail->isLoadingShown();
            }))
            return nullptr;
        // The order's operations stand in the bottom bar, or in the operations row.
        QWidget *button = nullptr;
        // The bar can be absent, and a button in it may be hidden, so only visible ones count. The
        // operations row is searched only when the bar yields nothing.
        if (detail->buttonsView()) {
            for (QNButton *each : detail->buttonsView()->findChildren<QNButton *>())
                if (each->currentTitle() == name && each->isVisible())
                    button = each;
        }
        if (!button)
            button = detailEntry(detail, name);
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        ECOrderCyclePrepareVericationController *page = nullptr;
        if (!QNTestRunner::waitFor([&] { return (page = settledTop<ECOrderCyclePrepareVericationController>()); }))
            return nullptr;
        *detailOut = detail;
        // detailOut is written on this path alone. On a null return the caller's pointer keeps its
        // old value, so the page must be checked before the detail is used.
        return page;
    }

private slots:
    void initTestCase()
    {
        // The order of the steps counts: the directory must exist before the stage starts on it,
        // and the gateway is available only once the stage runs, so the businesses are registered
        // on it after that.
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // Has to come before the first test, since the pages are opened by class name.
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each test and before each data row. The stock-up and the verification change the
    // sandbox order, and the tests expect exact request counts, so none may start from what
    // another left behind.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder"));
        // A toast is recognised by its text, so one left over from an earlier test could otherwise
        // pass for the one awaited.
        QNTestToast::clearAll();
    }

    // QtTest calls this after a failed test too, where a QVERIFY has returned early with an alert
    // still open or a fixture still set. A ship-detail fixture that stayed would answer the tests
    // that need the sandbox's own packages.
    void cleanup()
    {
        m_gateway->clearFixtures();
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismissAll();
    }

    void periodsOffered_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<CPVPeriods>("periods");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("pickupTime");
        // Period 1 is in state 2, periods 2 and 3 in state 1, period 4 in state 0. The stock-up
        // (type 1) offers state 1, hence periods 2 and 3, and the verification (type 2) offers
        // state 2, hence period 1 alone.
        const CPVPeriods four{{1, 2}, {2, 1}, {3, 1}, {4, 0}};
        QTest::newRow("stock-up, the last waiting period current")
            << qint64(1) << four << QStringList{"第2期", "第3期", "取消"} << qint64(3) << qint64(1) << "2026-12-13";
        QTest::newRow("verification") << qint64(2) << four << QStringList{"第1期", "取消"} << qint64(1) << qint64(0)
                                      << "2026-12-11";
        // Periods 3 and 1 are waiting, in that order. The current one is the last in the list,
        // period 1 at index 1 with the date 2026-12-11, and not the one with the highest number.
        QTest::newRow("periods out of order keep their order")
            << qint64(1) << CPVPeriods{{3, 1}, {1, 1}, {2, 2}} << QStringList{"第3期", "第1期", "取消"} << qint64(1)
            << qint64(1) << "2026-12-11";
        // No period is in state 2, so the menu holds just "取消". The 0 in the current column stands
        // for no current period.
        QTest::newRow("no period in the state") << qint64(2) << CPVPeriods{{1, 1}, {2, 0}} << QStringList{"取消"}
                                                << qint64(0) << qint64(0) << "";
    }

    void periodsOffered()
    {
        QFETCH(qint64, type);
        QFETCH(CPVPeriods, periods);
        QFETCH(QStringList, titles);
        QFETCH(qint64, current);
        QFETCH(qint64, index);
        QFETCH(QString, pickupTime);
        ECOrderCyclePrepareVericationViewModel model;
        // State and promotion info are set before setUpSelectedCycleNumArray, which picks the
        // periods from them; the rows come last, when there is a current period to write into
        // them.
        model.packageStatus = type;
        model.goodsPromotionInfo = cpvPromotion(periods);
        model.setUpSelectedCycleNumArray();
        // The list holds shared pointers, so the model writes into the same row objects that this
        // local list refers to. A model that filled copies would leave these rows empty and fail
        // the checks below.
        const QList<QNCommonCellModelPtr> rows = cpvRows();
        model.setKeyValues(rows);
        QCOMPARE(model.cyclePurchaseMenuTitles, titles);
        QCOMPARE(model.currentPackAgeModel ? model.currentPackAgeModel->cycleNum : 0, current);
        QCOMPARE(model.fillterSelectedIndex, index);
        // The very rows handed over carry the current period.
        QCOMPARE(cpvValue(rows, "当前期数"), current ? QStringLiteral("第%1期").arg(current) : QString());
        QCOMPARE(cpvValue(rows, "提货时间"), pickupTime);
        QCOMPARE(cpvValue(rows, "配送周期"), QStringLiteral("每周一取"));
    }

    // The picker: "取消" and the current period change nothing; another period becomes current.
    void pickerChangesThePeriod()
    {
        // The menu is "第2期", "第3期", "取消" at rows 0, 1 and 2, and the last waiting period, index 1,
        // is current at the start.
        ECOrderCyclePrepareVericationController *page = openByName(1, {{1, 2}, {2, 1}, {3, 1}, {4, 0}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商家备货"));
        QCOMPARE(page->sendGoodBtn()->text(), QStringLiteral("备货完成"));
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QStringLiteral("第3期"));

        QN_TAP_ROW(page->tableView(), {0, 1});
        QNFilterViewController *picker = page->cyclePurchaseFilterViewController();
        QVERIFY(picker);
        QVERIFY(!picker->enableTableViewScroll());
        // The rows are tapped only when the picker has come to rest, since a row still moving
        // could be missed.
        QTRY_VERIFY(!picker->isAnimating());
        QN_TAP_ROW(picker->tableView(), {0, 2}); // 取消
        QTRY_VERIFY(!picker->isVisible());
        // Row 2 is "取消", so index 1, period 3, has to stand.
        QCOMPARE(page->viewModel()->fillterSelectedIndex, 1);

        QN_TAP_ROW(page->tableView(), {0, 1});
        // The picker pointer from the first opening is used again, so this relies on the page
        // showing the same object a second time.
        QTRY_VERIFY(picker->isVisible() && !picker->isAnimating());
        QN_TAP_ROW(picker->tableView(), {0, 0}); // 第2期
        QTRY_VERIFY(!picker->isVisible());
        QCOMPARE(page->viewModel()->fillterSelectedIndex, 0);
        QTRY_COMPARE(periodCell(page)->cellDetail(), QStringLiteral("第2期"));
        QCOMPARE(cpvValue(page->viewModel()->keyValues(), "提货时间"), QStringLiteral("2026-12-12"));
        QCOMPARE(cpvValue(page->viewModel()->keyValues(), "当前期数"), QStringLiteral("第2期"));
    }

    // In order ...034 period 2 is the one offered for stock-up. The test goes through the whole
    // path: detail, page, confirmation, ship detail, stock-up, and back to the detail.
    void stockUpOfOnePeriodFromTheDetail()
    {
        ECOrderDetailController *detail = nullptr;
        ECOrderCyclePrepareVericationController *page = openFromDetail(&detail, QStringLiteral("备货"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商家备货"));
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QStringLiteral("第2期"));
        // Taken before the confirmation, so that the reads which opened the detail are not counted
        // as the refresh.
        const int detailReads = m_gateway->count(kCPVOrderDetailRoute);
        QVERIFY(confirmAction(page, QStringLiteral("确认已备货完成?备货后买家可提货。")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPVStockUpRoute), 1, kCPVWaitMs);
        // The page asks for the order's ship detail as well: the periods carry a number and a
        // state, while the self-pickup order's id comes with the package.
        QCOMPARE(m_gateway->lastParam(kCPVDetailRoute).value("orderNo").toString(), kCPVCycleOrder);
        const QJsonObject sent = m_gateway->lastParam(kCPVStockUpRoute).value("orderList").toArray().first().toObject();
        // The whole object is compared, so an extra key or a second id fails as well. The outer
        // parentheses keep the commas within the braces from splitting the macro's arguments.
        QCOMPARE(sent, (QJsonObject{{"orderNo", kCPVCycleOrder}, {"selfPickupOrderIdList", QJsonArray{"SP203400002"}}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("备货成功")));
        // The page has to close by itself and uncover the very detail object it was opened from,
        // not a new one.
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECOrderDetailController>(), detail, kCPVWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPVOrderDetailRoute), detailReads + 1, kCPVWaitMs);
        QCOMPARE(m_gateway->lastParam(kCPVOrderDetailRoute).value("orderNo").toString(), kCPVCycleOrder);
    }

    // The same path for a period in state 2: period 1 of the same order, so the id sent ends in 1
    // where the stock-up's ends in 2.
    void verificationOfOnePeriodFromTheDetail()
    {
        ECOrderDetailController *detail = nullptr;
        ECOrderCyclePrepareVericationController *page = openFromDetail(&detail, QStringLiteral("核销"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("订单核销"));
        QCOMPARE(page->sendGoodBtn()->text(), QStringLiteral("核销"));
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QStringLiteral("第1期"));
        const int detailReads = m_gateway->count(kCPVOrderDetailRoute);
        QVERIFY(confirmAction(page, QStringLiteral("确认要核销该笔订单?核销后将不能取消。")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPVChargeOffRoute), 1, kCPVWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCPVChargeOffRoute).value("orderList").toArray().first().toObject();
        QCOMPARE(sent, (QJsonObject{{"orderNo", kCPVCycleOrder}, {"selfPickupOrderIdList", QJsonArray{"SP203400001"}}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销完成")));
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECOrderDetailController>(), detail, kCPVWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCPVOrderDetailRoute), detailReads + 1, kCPVWaitMs);
    }

    // The ship detail holds no package of the chosen period: nothing is stocked up.
    void missingPackageSendsNothing()
    {
        // The ship detail answers well but holds only package number 1, while the periods opened
        // below make period 2 current. The lookup by number therefore finds nothing.
        m_gateway->setFixture(kCPVDetailRoute,
                              QJsonObject{{"errcode", "0"},
                                          {"errmsg", "success"},
                                          {"data", QJsonObject{{"orderNo", "2026121800000099"},
                                                               {"logisticsOrderList",
                                                                QJsonArray{QJsonObject{{"packageNum", 1}, {"referId", "SP1"}}}}}}});
        ECOrderCyclePrepareVericationController *page = openByName(1, {{1, 2}, {2, 1}});
        QVERIFY(page);
        QVERIFY(confirmAction(page, QStringLiteral("确认已备货完成?备货后买家可提货。")));
        QVERIFY(QNTestToast::appears(QStringLiteral("未找到该期的自提包裹，请刷新后重试")));
        // The toast and the end of loading come first; a count taken earlier would be 0 whether or
        // not a stock-up was to follow.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(m_gateway->count(kCPVStockUpRoute), 0);
        QCOMPARE(settledTop<ECOrderCyclePrepareVericationController>(), page);
    }

    void noPeriodAsksNothing()
    {
        // Neither state 1 nor state 0 is open to verification, so the page comes up with no
        // current period and an empty period cell.
        ECOrderCyclePrepareVericationController *page = openByName(2, {{1, 1}, {2, 0}});
        QVERIFY(page);
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QString());
        QN_TAP(page->sendGoodBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("暂无待核销的期数")));
        // An alert object from before may still be there, so a hidden one is accepted; what must
        // not happen is a question on screen. The count below shows that the missing period is
        // noticed before the ship detail is asked for.
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kCPVDetailRoute), 0);
    }

    void failedShipDetailSendsNothing()
    {
        m_gateway->setFixture(kCPVDetailRoute, QJsonObject{{"errcode", "2001"}, {"errmsg", "订单不存在"}});
        // Period 2 is waiting and becomes current, so the confirmation does appear and the failure
        // can come only from the gateway's answer, whose errmsg the page shows as its toast.
        ECOrderCyclePrepareVericationController *page = openByName(1, {{2, 1}});
        QVERIFY(page);
        QVERIFY(confirmAction(page, QStringLiteral("确认已备货完成?备货后买家可提货。")));
        QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(m_gateway->count(kCPVStockUpRoute), 0);
    }
};

QN_TEST_MAIN(tst_ECOrderCyclePrepareVerication)
#include "tst_ECOrderCyclePrepareVerication.moc"
