// The self-pickup stock-up page as a merchant goes through it against the sandbox gateway: from
// the order list's "备货" to the confirmed stock-up of the whole order, which the list then reads
// again; a partial stock-up with an edited quantity and a remark, after which the order detail
// below reloads and the order still has the units left; nothing chosen, a goods under
// after-sale, only distribution goods, a failed package info and a refused stock-up.

#include "ECTestStore.h"
#include "ASCollectionData.h"
#include "PZStatistics.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECAlertController.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECOrderDetailController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderSelfPickPointBeachController.h"
#include "ECOrderSelfPickPointBeachGoodsListController.h"
#include "ECOrderSelfPickPointBeachRemarkCell.h"
#include "ECStockupGoodsCell.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_TransactionModule.h"
#include "ECOrderGoodsListHeaderView.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes and the API name are the keys under which the sandbox gateway counts requests, keeps
// the last parameters and takes fixtures, so they must match exactly what the pages request.
const QString kSPBStockUpRoute = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kSPBInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kSPBDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kSPBPackageInfoApi = QStringLiteral("VAVIrezorir.order.queryPackageInfo");
// In the sandbox data this order holds one goods, 700000000001, with a single unit.
const QString kSPBWholeOrder = QStringLiteral("2026121800000002");
// Two goods here: 700000003501 with 2 units and 700000003502 with 3. The counts expected below (5,
// 3, 1 and the 2 left) all derive from these.
const QString kSPBTwoLines = QStringLiteral("2026121800000035");
constexpr int kSPBWaitMs = QNTestRunner::kPatienceMs;

// A package-info answer with the given lines and the count and remark rows.
QJsonObject spbAnswer(const QJsonArray &lines, int canSplit = 1)
{
    // The order of the rows matters to rowTaps: it taps index 0 as the plain row and index 1 as
    // the phone row, and removes the last one to get an answer without a remark.
    const QJsonArray rows{QJsonObject{{"key", "备货数量"}, {"value", ""}, {"style", -1}, {"type", "show"}},
                          QJsonObject{{"key", "自提点电话"}, {"value", "13800000009"}, {"type", "tel"}},
                          QJsonObject{{"key", "备注"}, {"value", ""}, {"style", -2}}};
    // The order number is fixed, so the tests that use this answer open the page with
    // 2026121800000099 as well.
    return QJsonObject{{"errcode", "0"},
                       {"errmsg", "success"},
                       {"data", QJsonObject{{"orderNo", "2026121800000099"},
                                            {"canSplitPackage", canSplit},
                                            {"unDeliveryGoodsList", lines}}},
                       {"keyvalueData", QJsonObject{{"keyValues", rows}}}};
}

// Builds one goods line of a package-info answer. Source 1 stands for the store's own goods and 2
// for distribution goods; rights 1 puts the line under after-sale. The units go out both as the
// ordered amount, in a string, and as the undelivered amount, in a number, so the line has nothing
// stocked up yet: spbLine("a1", 1, 1, 2) is an own goods under after-sale with 2 of 2 units open.
QJsonObject spbLine(const char *itemId, int source, int rights, int units)
{
    return QJsonObject{{"itemId", itemId},
                       {"goodsTitle", "纯棉 T 恤"},
                       {"skuName", "默认规格"},
                       {"skuNum", QString::number(units)},
                       {"price", 59.9},
                       {"goodsSourceType", source},
                       {"rightsStatus", rights},
                       {"rightsStatusName", rights == 1 ? "售后中" : ""},
                       {"unDeliverySkuNum", units}};
}

// Keeps the parameters of every analytics event the pipeline completes.
class SPBEventCapture : public IStatisticLifeCycle
{
public:
    // Grows over the whole run, since one capture serves all the tests; a test that looks for an
    // event clears it just before the action.
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};
} // namespace

// One harness, gateway and analytics capture serve the whole run, while init and cleanup bring
// orders, account, toasts and fixtures back around each test and each data row. The helpers above
// the slots report a miss by a null pointer, -1 or false, which the tests then check, because only
// a slot can end itself through the QtTest macros.
class tst_ECOrderSelfPickPointBeach : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory it is started with, so it is destroyed first, while
    // the directory still exists.
    QNPageHarness m_stage;
    // Borrowed from the harness and null until initTestCase has started it; nothing here deletes
    // it.
    SandboxGateway *m_gateway = nullptr;
    // Shared with the analytics configuration, which gets it as its watcher, while the tests go on
    // reading the records.
    std::shared_ptr<SPBEventCapture> m_events = std::make_shared<SPBEventCapture>();

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Gives the top page if it is of the wanted class, and null during a transition or when
    // another page is on top. It does not wait, so callers poll it or compare its result with the
    // page they expect.
    template<class Page>
    Page *settledTop() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<Page *>(nav()->topViewController());
    }

    // Pushes the page by its class name, as the dispatcher's callers do, and waits for its rows.
    ECOrderSelfPickPointBeachController *openByName(const QString &orderNo, bool waitForRows = true)
    {
        // The values travel as variants, so the filter type is given as a qint64 and the index
        // path is wrapped explicitly to keep their types.
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECOrderSelfPickPointBeachController"),
                                          {{"orderNo", orderNo},
                                           {"filterType", qint64(20)},
                                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 3))}});
        ECOrderSelfPickPointBeachController *page = nullptr;
        // QTRY_VERIFY_WITH_TIMEOUT leaves the enclosing function with a bare return, which would
        // not compile in one that returns a pointer. The lambda takes that return: the failure is
        // recorded, the page stays null and the caller's QVERIFY ends the test.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = settledTop<ECOrderSelfPickPointBeachController>()), kSPBWaitMs); }();
        // Rows alone are not enough: the loading indicator must be gone too before a test starts
        // tapping. A test whose answer brings no rows turns this wait off, as it would run into
        // the timeout.
        if (page && waitForRows)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->keyValues().isEmpty() && !page->isLoadingShown(), kSPBWaitMs); }();
        return page;
    }

    // Order numbers as the list holds them, one for each section, so an index in the result is
    // also a section of the table. operationButton depends on this.
    static QStringList shownOrders(ECOrderListController *page)
    {
        QStringList numbers;
        for (qsizetype section = 0; section < page->viewModel()->dataList().size(); ++section)
            numbers << page->viewModel()->orderAt(section)->orderNo;
        return numbers;
    }

    // Finds the visible button with this title in the footer of the order's section. Returns null
    // if the order is not listed, its footer does not turn up in time or no visible button has the
    // title.
    static QNButton *operationButton(ECOrderListController *page, const QString &orderNo, const QString &name)
    {
        const int section = int(shownOrders(page).indexOf(orderNo));
        if (section < 0)
            return nullptr;
        QNTableView *table = page->tableView();
        const int rows = table->numberOfRowsInSection(section);
        // The footer follows the section's last row, so that row is brought into view first. With
        // 3 rows this scrolls to row 2; qMax keeps an empty section at row 0 instead of -1.
        table->scrollToRowAtIndexPath({section, qMax(0, rows - 1)});
        ECOrderListFooterView *footer = nullptr;
        // The footer and its buttons may come at different moments, so both have to be there
        // before the search. Each pass asks the table again, which leaves the pointer on the
        // latest footer.
        if (!QNTestRunner::waitFor([&] {
                footer = qobject_cast<ECOrderListFooterView *>(table->footerViewForSection(section));
                return footer && footer->buttonsView();
            }))
            return nullptr;
        // The title alone does not decide: a hidden button with the same title must not be tapped.
        for (QNButton *button : footer->buttonsView()->findChildren<QNButton *>())
            if (button->currentTitle() == name && button->isVisible())
                return button;
        return nullptr;
    }

    // Null while no alert has been presented or the last one has no such button, which lets
    // stockUp poll it.
    static QPushButton *alertButton(const QString &title)
    {
        QNAlertController *alert = QNAlertView::lastPresented();
        return alert ? alert->buttonWithTitle(title) : nullptr;
    }

    // "备货", then the confirmation's "确认".
    static bool stockUp(ECOrderSelfPickPointBeachController *page)
    {
        if (!QNTestInput::tap(page->sendGoodBtn()))
            return false;
        QPushButton *confirm = nullptr;
        // The confirmation comes up some time after the tap. The assignment inside the condition
        // keeps the button found by the pass that ends the wait.
        if (!QNTestRunner::waitFor([&] { return (confirm = alertButton(QStringLiteral("确认"))) != nullptr; }))
            return false;
        // The button has to settle before it is tapped. True means only that both taps were made;
        // whether a request, a toast or an alert follows is for the caller to wait for.
        return QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

    // Goods rows live in the table of the embedded goods list, not in the page's own table, which
    // rowCell reads. Null if the table gives no cell for the row.
    static ECStockupGoodsCell *goodsCell(ECOrderSelfPickPointBeachController *page, int row)
    {
        return qobject_cast<ECStockupGoodsCell *>(
            page->goodsListController()->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // A cell of the page's own table; its row numbers are the indexes of keyValues, so the result
    // of rowOfStyle can be passed in directly.
    static QNCommonCell *rowCell(ECOrderSelfPickPointBeachController *page, int row)
    {
        return qobject_cast<QNCommonCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // The rows come from the answer, so a test looks up a row's place by its style instead of
    // assuming it. Gives the first match, or -1 if the answer has no such row.
    int rowOfStyle(ECOrderSelfPickPointBeachController *page, qint64 style) const
    {
        for (int i = 0; i < page->keyValues().size(); ++i)
            if (page->keyValues().at(i)->style == style)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the harness starts, so no animation of the run has to be waited out at its
        // real length.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        // Only available once the harness has started; the registrations and the analytics address
        // below need it.
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        // Turns the analytics pipeline to the test's own surroundings: its cache goes to the
        // temporary directory and its posts to the sandbox gateway. It is in place before the
        // registration that follows, and the watcher set here is what fills the capture.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_gateway->baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_events);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        // The network state is given by hand, so the events do not depend on the connection of the
        // machine that runs the test.
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Stock-ups change the sandbox orders: the partial one leaves 700000003502 with 2 units
        // and removes the other goods. Without this reset, later tests on the same order would not
        // find both goods.
        m_gateway->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder"));
        // A toast left from the test before could otherwise satisfy a check for the same text.
        QNTestToast::clearAll();
    }

    // Runs after a failed test as well, so alerts and fixtures do not reach the next one. The
    // alerts go by deleteLater, as events for them may still be pending.
    void cleanup()
    {
        // A fixture stands in for the sandbox's own answer until it is cleared here.
        m_gateway->clearFixtures();
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->deleteLater();
        QNSVP::dismissAll();
    }

    // The whole order from the list: one goods, chosen at once; the list reads the order again
    // and drops it from the tab of orders waiting for stock-up.
    void wholeStockUpFromTheOrderList()
    {
        auto *list = new ECOrderListController;
        // Selects the tab before the page is pushed and loaded; openByName hands over the same
        // filter value.
        list->filterType = 20;
        m_stage.push(list);
        list->filtrateReloadData();
        QTRY_VERIFY_WITH_TIMEOUT(shownOrders(list).contains(kSPBWholeOrder), kSPBWaitMs);
        // A reply still under way could rebuild the sections and replace the footer whose button
        // is about to be tapped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kSPBWaitMs);
        QNButton *button = operationButton(list, kSPBWholeOrder, QStringLiteral("备货"));
        QVERIFY(button);
        QN_TAP(button);
        ECOrderSelfPickPointBeachController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = settledTop<ECOrderSelfPickPointBeachController>()), kSPBWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->keyValues().isEmpty() && !page->isLoadingShown(), kSPBWaitMs);
        QCOMPARE(page->windowTitle(), QStringLiteral("商品备货"));
        QCOMPARE(m_gateway->lastParam(kSPBPackageInfoApi).value("orderNo").toString(), kSPBWholeOrder);
        // The parameter is left out altogether, not sent empty.
        QVERIFY(!m_gateway->lastParam(kSPBPackageInfoApi).contains("packageStatus"));
        QVERIFY(page->sendGoodBtn()->isEnabled());
        const int countRow = rowOfStyle(page, ECOrderSelfPickPointBeachController::CountRow);
        QVERIFY(countRow >= 0);
        QTRY_VERIFY(rowCell(page, countRow));
        // The goods was chosen without a tap, so its single unit is already counted.
        QCOMPARE(page->keyValues().at(countRow)->value, QStringLiteral("1件"));

        m_events->records.clear();
        // Taken before the stock-up, so the comparison with infoReads + 1 further down shows
        // exactly one more read.
        const int infoReads = m_gateway->count(kSPBInfoRoute);
        QVERIFY(stockUp(page));
        // Absolute counts like this one rely on the gateway counting afresh for each test.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kSPBStockUpRoute), 1, kSPBWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kSPBStockUpRoute).value("orderList").toArray().first().toObject();
        QCOMPARE(sent.value("orderNo").toString(), kSPBWholeOrder);
        QCOMPARE(sent.value("operationSource").toString(), QStringLiteral("3"));
        QCOMPARE(sent.value("itemIds").toArray(), QJsonArray{"700000000001"});
        // The items are sent twice, as plain ids and as ids with quantities; both must name the
        // same goods.
        QCOMPARE(sent.value("deliveryOrderItemList").toArray(),
                 (QJsonArray{QJsonObject{{"itemId", "700000000001"}, {"deliverySkuNum", 1}}}));
        // The type is checked because toBool would also turn a missing or mistyped value into
        // false.
        QVERIFY(sent.value("isSplitPackage").isBool());
        // With nothing typed the key itself is absent, not present with an empty text.
        QVERIFY(!sent.contains("deliveryRemark"));
        // The event arrives some time after the tap and others may surround it, so the whole
        // capture is searched until one record matches in all three fields.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_events->records.cbegin(), m_events->records.cend(),
                                             [](const QVariantMap &event) {
                                                 return event.value("pagename") == QLatin1String("deliver")
                                                     && event.value("elementid") == QLatin1String("deliver")
                                                     && event.value("eventtype") == QLatin1String("tap");
                                             }),
                                 kSPBWaitMs);

        QVERIFY(QNTestToast::appears(QStringLiteral("备货成功")));
        // Compares the pointers: the page must return to the very list it was opened from, not to
        // a new one.
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECOrderListController>(), list, kSPBWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kSPBInfoRoute), infoReads + 1, kSPBWaitMs);
        QCOMPARE(m_gateway->lastParam(kSPBInfoRoute).value("orderNo").toString(), kSPBWholeOrder);
        QTRY_VERIFY_WITH_TIMEOUT(!shownOrders(list).contains(kSPBWholeOrder), kSPBWaitMs);
    }

    // Two goods of 2 and 3 units: the second is edited to 1 and a remark typed; the stock-up
    // carries both goods with their quantities and the remark, the detail below reloads, and the
    // order keeps what was not stocked up.
    void partialStockUpWithEditedQuantity()
    {
        // The detail page is opened first so that it lies below the stock-up page and can be seen
        // to reload afterwards.
        ECOrderDetailController::open(nav()->topViewController(), {kSPBTwoLines}, false);
        QTRY_VERIFY_WITH_TIMEOUT(settledTop<ECOrderDetailController>(), kSPBWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kSPBDetailRoute) >= 1, kSPBWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kSPBWaitMs);
        // Read once the transfers have ended, so the first load of the detail is not mistaken for
        // the reload.
        const int detailReads = m_gateway->count(kSPBDetailRoute);

        ECOrderSelfPickPointBeachController *page = openByName(kSPBTwoLines);
        QVERIFY(page);
        const int countRow = rowOfStyle(page, ECOrderSelfPickPointBeachController::CountRow);
        QVERIFY(countRow >= 0);
        // Both goods start chosen with all their units: 2 + 3 = 5.
        QCOMPARE(page->keyValues().at(countRow)->value, QStringLiteral("5件"));

        // Row 1 is the second goods, 700000003502, with 3 units.
        QTRY_VERIFY(goodsCell(page, 1));
        QN_TAP(goodsCell(page, 1)->deliveryNumBgView());
        ECEditSendGoodsNumVC *editor = page->goodsListController()->sendGoodsNumVC();
        QTRY_VERIFY(editor->sendGoodNumView());
        // The field must be in place before it takes key input.
        QN_SETTLE(editor->sendGoodNumView()->goodsNumTextField());
        QN_TYPE(editor->sendGoodNumView()->goodsNumTextField(), QStringLiteral("1"));
        QN_TAP(editor->sendGoodNumView()->sureBtn());
        // The new quantity is read only after the editor has closed.
        QTRY_VERIFY(!editor->isShowing());
        QCOMPARE(goodsCell(page, 1)->deliveryNumLabel()->text(), QStringLiteral("发货数量：1"));
        // The first goods keeps its 2 units and the second now counts 1, so 2 + 1 = 3.
        QCOMPARE(page->goodsListController()->selectGoodsCount(), 3);

        const int remarkRow = rowOfStyle(page, ECOrderSelfPickPointBeachController::RemarkRow);
        QVERIFY(remarkRow >= 0);
        QTRY_VERIFY(page->remarkcell()->isVisible());
        QCOMPARE(page->remarkcell()->contentTextField()->placeholderText(), QStringLiteral("请输入备注信息"));
        QN_TYPE(page->remarkcell()->contentTextField(), QStringLiteral("先备 1 件"));
        // A change of the choice reloads the rows: the count follows, the remark stays.
        QN_TAP_ROW(page->goodsListController()->tableView(), {0, 0});
        // The tap takes the first goods out: 3 - 2 = 1. It also shows that the edited quantity is
        // counted, since the full one would leave 3.
        QTRY_COMPARE(page->keyValues().at(countRow)->value, QStringLiteral("1件"));
        QN_TAP_ROW(page->goodsListController()->tableView(), {0, 0});
        // Chosen again, the first goods brings its 2 units back, and the edited 1 has survived
        // both reloads.
        QTRY_COMPARE(page->keyValues().at(countRow)->value, QStringLiteral("3件"));
        QCOMPARE(page->remarkcell()->contentTextField()->text(), QStringLiteral("先备 1 件"));

        QVERIFY(stockUp(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kSPBStockUpRoute), 1, kSPBWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kSPBStockUpRoute).value("orderList").toArray().first().toObject();
        QCOMPARE(sent.value("orderNo").toString(), kSPBTwoLines);
        QCOMPARE(sent.value("deliveryRemark").toString(), QStringLiteral("先备 1 件"));
        QCOMPARE(sent.value("isSplitPackage").toBool(), true);
        // Chosen again last, the first goods now comes second.
        QCOMPARE(sent.value("itemIds").toArray(), (QJsonArray{"700000003502", "700000003501"}));
        // Same order as the ids, each with its own quantity: the edited 1 for the second goods and
        // the full 2 for the first.
        QCOMPARE(sent.value("deliveryOrderItemList").toArray(),
                 (QJsonArray{QJsonObject{{"itemId", "700000003502"}, {"deliverySkuNum", 1}},
                             QJsonObject{{"itemId", "700000003501"}, {"deliverySkuNum", 2}}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("备货成功")));
        QTRY_VERIFY_WITH_TIMEOUT(settledTop<ECOrderDetailController>(), kSPBWaitMs);
        // Asks for more reads than before, not for an exact number.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kSPBDetailRoute) > detailReads, kSPBWaitMs);

        // The order keeps the two units not stocked up.
        ECOrderSelfPickPointBeachController *again = openByName(kSPBTwoLines);
        QVERIFY(again);
        const auto &left = again->goodsListController()->itemList();
        // The first goods is used up, 2 - 2 = 0, and is no longer offered; the second has 3 - 1 =
        // 2 units open.
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first()->itemId, QStringLiteral("700000003502"));
        QCOMPARE(left.first()->unDeliverySkuNum, 2);
    }

    void nothingChosenSendsNothing()
    {
        ECOrderSelfPickPointBeachController *page = openByName(kSPBTwoLines);
        QVERIFY(page);
        // Everything starts chosen, so one tap on the header's select button clears the whole
        // choice.
        QN_TAP(page->goodsListController()->checkHeader()->selectBtn());
        QVERIFY(page->goodsListController()->selectGoodsArray().isEmpty());
        QN_TAP(page->sendGoodBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请勾选商品进行备货")));
        // An alert object may still exist from earlier, so a hidden one is accepted; only a
        // visible confirmation would fail here.
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kSPBStockUpRoute), 0);
    }

    // The single goods under after-sale is chosen by itself; the stock-up ends in the alert.
    void goodsUnderAfterSaleIsRefused()
    {
        m_gateway->setFixture(kSPBPackageInfoApi, spbAnswer({spbLine("a1", 1, 1, 2)}));
        ECOrderSelfPickPointBeachController *page = openByName(QStringLiteral("2026121800000099"));
        QVERIFY(page);
        QCOMPARE(page->goodsListController()->selectGoodsArray().size(), 1);
        // The confirmation still appears for such goods; the refusal comes only after "确认".
        QVERIFY(stockUp(page));
        ECAlertController *alert = nullptr;
        // A different alert class from that of the confirmation, so the one just confirmed cannot
        // be taken for it.
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), kSPBWaitMs);
        // Only visible labels are gathered, and the joined list is printed if an expected text is
        // missing.
        const QStringList texts = [&] {
            QStringList all;
            for (QLabel *label : alert->findChildren<QLabel *>())
                if (label->isVisible())
                    all << label->text();
            return all;
        }();
        QVERIFY2(texts.contains(QStringLiteral("发货失败")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("订单中存在售后商品，请前往售后列表处理")), qPrintable(texts.join('|')));
        // The page stops by itself: no stock-up request reaches the gateway.
        QCOMPARE(m_gateway->count(kSPBStockUpRoute), 0);
        QCOMPARE(settledTop<ECOrderSelfPickPointBeachController>(), page);
    }

    void buttonStateFollowsTheGoods_data()
    {
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<bool>("enabled");
        // With distribution goods alone there is nothing for the merchant to stock up, so the
        // button is off.
        QTest::newRow("only distribution goods") << QJsonArray{spbLine("d1", 2, 0, 1), spbLine("d2", 2, 0, 2)} << false;
        QTest::newRow("no goods") << QJsonArray{} << false;
        // One own goods is enough to turn the button on, whatever stands beside it.
        QTest::newRow("own and distribution goods") << QJsonArray{spbLine("a1", 1, 0, 1), spbLine("d1", 2, 0, 2)} << true;
    }

    void buttonStateFollowsTheGoods()
    {
        QFETCH(QJsonArray, lines);
        QFETCH(bool, enabled);
        m_gateway->setFixture(kSPBPackageInfoApi, spbAnswer(lines));
        ECOrderSelfPickPointBeachController *page = openByName(QStringLiteral("2026121800000099"));
        QVERIFY(page);
        QCOMPARE(page->sendGoodBtn()->isEnabled(), enabled);
        // The goods list sits in the table's header, whose height is the list's height rounded up
        // to a whole number. This holds for the empty list too.
        QCOMPARE(page->tableView()->tableHeaderViewHeight(), std::ceil(page->goodsListController()->viewHeight()));
    }

    // A line's warehouse shows for a new-retail store only: the store the page was handed, not
    // the one the store picker holds when the goods come.
    void warehouseFollowsTheHandedStore_data()
    {
        QTest::addColumn<qint64>("handed");
        QTest::addColumn<QString>("pickerBizSign");
        QTest::addColumn<QString>("warehouse");
        // Each row sets the handed store against the picker, so a page that read the picker
        // instead would give the opposite text in both rows.
        QTest::newRow("new-retail store, picker on e-commerce") << qint64(1) << QStringLiteral("VAVIrezorir")
                                                             << QStringLiteral("仓库：一号仓");
        QTest::newRow("e-commerce store, picker on new retail") << qint64(0) << QStringLiteral("ZIZurUruzez") << QString();
    }

    void warehouseFollowsTheHandedStore()
    {
        QFETCH(qint64, handed);
        QFETCH(QString, pickerBizSign);
        QFETCH(QString, warehouse);
        QJsonObject line = spbLine("a1", 1, 0, 2);
        line.insert(QStringLiteral("warehouseName"), QStringLiteral("一号仓"));
        m_gateway->setFixture(kSPBPackageInfoApi, spbAnswer({line}));
        ECOrderSelfPickPointBeachController::Args args;
        args.orderNo = QStringLiteral("2026121800000099");
        // The store is taken before the picker is changed below; the handed kind is then written
        // into it. Done the other way round, the store would be read from the changed picker.
        args.store = ECStoreContext::current();
        args.store->bisSignType = handed;
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), pickerBizSign}},
                                QStringLiteral("AMSelAccountModel"));
        // Built directly and not by class name, since the store has to be set in its arguments
        // before the page is pushed.
        auto *page = new ECOrderSelfPickPointBeachController;
        page->setArgs(args);
        m_stage.push(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->keyValues().isEmpty() && !page->isLoadingShown(), kSPBWaitMs);
        auto *row = qobject_cast<ECStockupGoodsCell *>(
            page->goodsListController()->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(row);
        QCOMPARE(row->warehouseLabel()->text(), warehouse);
    }

    void failedPackageInfoLeavesAnEmptyPage()
    {
        m_gateway->setFixture(kSPBPackageInfoApi, QJsonObject{{"errcode", "2001"}, {"errmsg", "订单不存在"}});
        // No rows will come, so openByName must not wait for them.
        ECOrderSelfPickPointBeachController *page = openByName(QStringLiteral("2026121800000098"), false);
        QVERIFY(page);
        // The toast carries the server's own message.
        QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        // The button still answers a tap here, while an answer that succeeds with no goods turns
        // it off; the tap ends in the same hint as an empty choice.
        QN_TAP(page->sendGoodBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请勾选商品进行备货")));
    }

    // A phone row dials its number; a plain row does nothing; a reply without a remark row
    // sends no remark.
    void rowTaps()
    {
        QList<QUrl> opened;
        // Records the address instead of dialing, and reports success to the caller.
        QNCallManagerVC::setUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QJsonObject answer = spbAnswer({spbLine("a1", 1, 0, 2)});
        // Qt's JSON values are copies, so the nested object and array are taken out, changed and
        // put back level by level; a change to the copy alone would not reach the answer.
        QJsonObject keyvalueData = answer.value("keyvalueData").toObject();
        QJsonArray rows = keyvalueData.value("keyValues").toArray();
        rows.removeLast(); // no remark row
        keyvalueData.insert("keyValues", rows);
        answer.insert("keyvalueData", keyvalueData);
        m_gateway->setFixture(kSPBPackageInfoApi, answer);
        ECOrderSelfPickPointBeachController *page = openByName(QStringLiteral("2026121800000099"));
        QVERIFY(page);
        // Three rows less the remark leaves the count and the phone.
        QCOMPARE(page->keyValues().size(), 2);
        // The plain row is tapped first: if it opened anything, the list would not end with the
        // phone address as its only entry.
        QN_TAP_ROW(page->tableView(), {0, 0});
        QN_TAP_ROW(page->tableView(), {0, 1});
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QNCallManagerVC::telUrlForPhone(QStringLiteral("13800000009")));
        QNCallManagerVC::setUrlOpener({});

        QVERIFY(stockUp(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kSPBStockUpRoute), 1, kSPBWaitMs);
        QVERIFY(!m_gateway->lastParam(kSPBStockUpRoute).value("orderList").toArray().first().toObject().contains(
            "deliveryRemark"));
    }

    // The server refuses: the page stays with its choice and remark for another try.
    void refusedStockUpKeepsTheInput()
    {
        // Acts with only the first of the two entries that init gives the store.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        // The gateway answers every stock-up with this refusal, whatever the page sends.
        m_gateway->setFixture(kSPBStockUpRoute, QJsonObject{{"errcode", "3001"}, {"errmsg", "没有备货权限"}});
        ECOrderSelfPickPointBeachController *page = openByName(kSPBTwoLines);
        QVERIFY(page);
        QTRY_VERIFY(page->remarkcell()->isVisible());
        QN_TYPE(page->remarkcell()->contentTextField(), QStringLiteral("稍后再备"));
        QVERIFY(stockUp(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("没有备货权限")));
        // The loading state must end after a refusal too, or the merchant could not try again.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(settledTop<ECOrderSelfPickPointBeachController>(), page);
        QCOMPARE(page->goodsListController()->selectGoodsArray().size(), 2);
        QCOMPARE(page->remarkcell()->contentTextField()->text(), QStringLiteral("稍后再备"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// as below.
QN_TEST_MAIN(tst_ECOrderSelfPickPointBeach)
#include "tst_ECOrderSelfPickPointBeach.moc"
