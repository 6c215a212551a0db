// One period of an express cycle purchase shipped: the periods still to ship in the server's
// order (listed out of order), the last one current, the rows with and without the receiver;
// against the sandbox gateway from the detail of order ...012 with a typed waybill number, the
// picked period's package named in the ship, the detail read again; no period to ship sends
// nothing; a re-send names its package and goes to the retry.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECEditGateTextField.h"
#include "ECExpressTypeController.h"
#include "ECExpressesModel.h"
#include "ECOrderCycleSendGoodsViewModel.h"
#include "ECOrderDetailController.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderSendGoodsCycleController.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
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
// Keys for the gateway's counters, parameters and fixtures. The retry goes by an API name and not
// by a path, so a re-send and a first shipment are counted apart.
const QString kCSGShipRoute = QStringLiteral("/zodud/ec/order/deliveryOrder");
const QString kCSGDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kCSGOrderDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kCSGRetryApi = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kCSGCycleOrder = QStringLiteral("2026121800000012");
constexpr int kCSGWaitMs = QNTestRunner::kPatienceMs;

// Packages as (id, period, state) in the server's order.
struct CSGPackage
{
    // Points at a string literal in the test tables; the struct owns nothing, so a pointer to a
    // temporary string must not be put here.
    const char *id;
    int period;
    int state;
};

// Maps a ship detail from JSON with the packages in the order given. The date follows from the
// period, so period 2 is due on 2026-12-12, and each row's value can be traced back to its
// package.
ECOrderBeatchSendModel csgDetail(const QList<CSGPackage> &packages, bool receiver)
{
    QJsonArray list;
    for (const CSGPackage &package : packages)
        list.append(QJsonObject{{"id", package.id},
                                {"packageNum", package.period},
                                {"packageStatus", package.state},
                                {"packageName", QStringLiteral("第%1期").arg(package.period)},
                                {"expectDeliveryTime", QStringLiteral("2026-12-%1").arg(10 + package.period)}});
    QJsonObject data{{"orderNo", "2026121800000099"}, {"logisticsOrderList", list}};
    // Without a receiver the three keys are absent from the answer altogether, not present with
    // empty values.
    if (receiver) {
        data.insert("receiverName", "张三");
        data.insert("receiverMobile", "13800000006");
        data.insert("receiverAddress", "杭州市西湖区文三路 100 号");
    }
    return QNModelMapper::map<ECOrderBeatchSendModel>(data);
}

// Gives the keys in row order, so one comparison checks which rows there are and how they are
// arranged.
QStringList csgKeys(const QList<QNCommonCellModelPtr> &rows)
{
    QStringList keys;
    for (const QNCommonCellModelPtr &row : rows)
        keys << row->key();
    return keys;
}

QString csgValue(const QList<QNCommonCellModelPtr> &rows, const QString &key)
{
    for (const QNCommonCellModelPtr &row : rows)
        if (row->key() == key)
            return row->value;
    return QStringLiteral("<none>");
}
} // namespace

// Needed for the packages to travel as a test column through addColumn and QFETCH; like any such
// declaration it stands at global scope.
Q_DECLARE_METATYPE(QList<CSGPackage>)

class tst_ECOrderCycleSendGoods : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before m_dir, which is declared above it, so its directory is still there when it
    // goes.
    QNPageHarness m_stage;
    // Owned by the stage; set in initTestCase once the stage has started, null before.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // The last page on the stack, even while it is still sliding in, so the waits pair it with
    // stackSettled. The stack must not be empty, because constLast needs an element.
    QWidget *top() const { return nav()->viewControllers().constLast(); }
    bool stackSettled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Waits until the shipping page is on top, its waybill form exists and no request is running.
    // The form comes only with a ship detail that loaded, so this returns null after a failed one.
    ECOrderSendGoodsCycleController *pageOnTop()
    {
        ECOrderSendGoodsCycleController *page = nullptr;
        if (!QNTestRunner::waitFor([&] {
                // The cast comes before the calls on page, and && stops at a null, so those calls
                // are never made on another class of page. As page may be set although the wait
                // failed, the failure returns null explicitly.
                return stackSettled() && (page = qobject_cast<ECOrderSendGoodsCycleController *>(top()))
                    && page->logisticsView() && QNTestTransfers::running() == 0 && !page->isLoadingShown();
            }))
            return nullptr;
        return page;
    }

    // As the order-operation table opens it; `extra` keys ride along as a by-name caller sends them.
    ECOrderSendGoodsCycleController *openByName(const QString &orderNo, const QVariantMap &extra = {})
    {
        QVariantMap params{{"orderNo", orderNo},
                           {"filterType", qint64(20)},
                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))},
                           {"cycleTypeName", QStringLiteral("每周一送")}};
        // Merged last, so a key in `extra` replaces the default of the same name.
        params.insert(extra);
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECOrderSendGoodsCycleController"), params);
        return pageOnTop();
    }

    // Row 1 is "当前期数". Null until the table has laid out a cell of this class there, so tests poll
    // for it first.
    static QN_Title_Detail_Arrows *periodCell(ECOrderSendGoodsCycleController *page)
    {
        return qobject_cast<QN_Title_Detail_Arrows *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
    }

    // Compares the full text of the visible labels in the last alert. The two questions used here
    // differ in their question marks, half-width for the shipment and full-width for the re-send,
    // so they have to be written exactly.
    static bool alertShows(const QString &text)
    {
        QNAlertController *alert = QNAlertView::lastPresented();
        if (!alert)
            return false;
        for (QLabel *label : alert->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible())
                return true;
        return false;
    }

    // Once the question shows there is an alert, so it is used below without a null check; the
    // button may still be missing and is tested. False at any step leaves the alert for cleanup to
    // remove.
    static bool confirmAlert(const QString &question, const QString &button)
    {
        if (!QNTestRunner::waitFor([&] { return alertShows(question); }))
            return false;
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(button);
        return confirm && QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

    // The form's company picker, the entry shown as `title`, then the waybill number typed.
    bool typedWaybill(ECOrderSendGoodsCycleController *page, const QString &title, const QString &number)
    {
        ECOrderLogisticsController *form = page->logisticsController();
        // The row is found by its cell type, since its place in the form is not fixed here; a
        // negative number means there is no such row.
        const int row = form->rowOfCellType(QStringLiteral("courierCompany"));
        if (row < 0 || !QNTestTable::tapRow(form->tableView(), {0, row}))
            return false;
        ECExpressTypeController *picker = nullptr;
        if (!QNTestRunner::waitFor([&] { return stackSettled() && (picker = qobject_cast<ECExpressTypeController *>(top())); }))
            return false;
        // The picker is on top before its list has loaded, so the entry is searched for only when
        // at least ten companies are there and the loading sign is gone.
        if (!QNTestRunner::waitFor([&] { return picker->viewModel()->dataList().size() >= 10 && !picker->isLoadingShown(); }))
            return false;
        // The position in the view model's list serves as the row in section 0. Should two entries
        // show the same title, the last one is taken.
        int choice = -1;
        for (int i = 0; i < picker->viewModel()->dataList().size(); ++i)
            if (picker->viewModel()->expressAt(i)->dispalyName() == title)
                choice = i;
        if (choice < 0 || !QNTestTable::tapRow(picker->tableView(), {0, choice}))
            return false;
        // The choice must lead back to the same page object, with nothing still loading, before
        // its form is touched again.
        if (!QNTestRunner::waitFor([&] { return stackSettled() && top() == page && !page->isLoadingShown(); }))
            return false;
        // The row is looked up after the company was chosen and polled until it is there, and the
        // cell in turn until the table has made it. Its index must not be carried over from before
        // the choice.
        int numberRow = -1;
        if (!QNTestRunner::waitFor([&] { return (numberRow = form->rowOfCellType(QStringLiteral("courierNumber"))) >= 0; }))
            return false;
        ECOrderSendGoodsScanSnNo *cell = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (cell = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, numberRow}))) != nullptr;
            }))
            return false;
        return QNTestInput::type(cell->textField(), number);
    }

private slots:
    void initTestCase()
    {
        // Directory, stage, gateway, businesses: each step needs the one before it. Animations are
        // made instant before the stage starts.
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

    // Shipping period 3 changes order ...012 in the sandbox, while byNameParametersCannotResend
    // expects it among the waiting periods again. Without the reset the outcome would depend on
    // the order in which the tests run.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder"));
        QNTestToast::clearAll();
    }

    // Also runs when a test stopped halfway. It removes ship-detail fixtures, which would
    // otherwise answer for order ...012 too, and an alert that was never confirmed.
    void cleanup()
    {
        m_gateway->clearFixtures();
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismissAll();
    }

    void periodsAndRows_data()
    {
        QTest::addColumn<QList<CSGPackage>>("packages");
        QTest::addColumn<QString>("resend");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("currentId");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QStringList>("keys");
        // The order of the list differs from that of the numbers on purpose. Periods 3 and 2 are
        // in state 1 and wait, period 1 is in state 2, period 4 in state 0. The menu must read 3,
        // 2, and the last of them, P2 at index 1, is current.
        const QList<CSGPackage> outOfOrder{{"P3", 3, 1}, {"P1", 1, 2}, {"P2", 2, 1}, {"P4", 4, 0}};
        const QStringList all{"配送周期", "当前期数", "送达时间", "配送时间", "收货人", "手机号码", "收货地址"};
        QTest::newRow("first shipment: the waiting periods in the server's order")
            << outOfOrder << QString() << true << QStringList{"第3期", "第2期", "取消"} << "P2" << qint64(1) << all;
        // P1 is in state 2 and so not among the waiting ones. Naming its id still makes it the
        // current package and the sole choice, so the id takes the place of the selection by
        // state.
        QTest::newRow("re-send: only that package")
            << outOfOrder << "P1" << true << QStringList{"第1期", "取消"} << "P1" << qint64(0) << all;
        QTest::newRow("no receiver: its rows left out")
            << outOfOrder << QString() << false << QStringList{"第3期", "第2期", "取消"} << "P2" << qint64(1)
            << QStringList{"配送周期", "当前期数", "送达时间", "配送时间"};
        // With no current period the "配送时间" row is left out, while the period and its date keep
        // their rows and the receiver's rows follow as usual.
        QTest::newRow("nothing to ship") << QList<CSGPackage>{{"P1", 1, 2}} << QString() << true << QStringList{"取消"}
                                         << QString() << qint64(0)
                                         << QStringList{"配送周期", "当前期数", "送达时间", "收货人", "手机号码", "收货地址"};
    }

    void periodsAndRows()
    {
        QFETCH(QList<CSGPackage>, packages);
        QFETCH(QString, resend);
        QFETCH(bool, receiver);
        QFETCH(QStringList, titles);
        QFETCH(QString, currentId);
        QFETCH(qint64, index);
        QFETCH(QStringList, keys);
        // The cycle name and the re-send id go in before the ship detail, because setting the
        // detail is what builds the menu, the current package and the rows from them.
        ECOrderCycleSendGoodsViewModel model;
        model.cycleTypeName = QStringLiteral("每周一送");
        model.deliveryOrderId = resend;
        model.setDeliveryDetailModel(csgDetail(packages, receiver));
        QCOMPARE(model.cyclePurchaseMenuTitles, titles);
        // No current package is a null pointer, written as an empty id in the table.
        QCOMPARE(model.currentPackAgeModel ? model.currentPackAgeModel->ID : QString(), currentId);
        QCOMPARE(model.fillterSelectedIndex, index);
        QCOMPARE(csgKeys(model.keyValues), keys);
        QCOMPARE(csgValue(model.keyValues, "配送周期"), QStringLiteral("每周一送"));
        // Only the last row goes without an underline.
        for (int i = 0; i < model.keyValues.size(); ++i)
            QCOMPARE(model.keyValues.at(i)->showUnderLine, i < model.keyValues.size() - 1);
        // The position is taken from the expected keys, which holds because they were found equal
        // to the model's above. Without a receiver indexOf would give -1, no valid index, hence
        // the condition.
        if (receiver)
            QCOMPARE(model.keyValues.at(keys.indexOf("手机号码"))->type(), QStringLiteral("tel"));
        if (model.currentPackAgeModel) {
            const QString period = QString::number(model.currentPackAgeModel->packageNum);
            QCOMPARE(csgValue(model.keyValues, "当前期数"), QStringLiteral("第%1期").arg(period));
            // Puts the period's digit after "1", so period 2 gives 2026-12-12, the same date
            // csgDetail computes as 10 + 2. This works for single-digit periods.
            QCOMPARE(csgValue(model.keyValues, "送达时间"), QStringLiteral("2026-12-1%1").arg(period));
        }
    }

    // The menu is "第3期", "第2期", "取消", with P2 current. Index 2 lies past the packages and must
    // leave P2 in place; index 0 moves to P3 and rewrites the period and date rows without the
    // detail being set again.
    void pickingAPeriodChangesItsRows()
    {
        ECOrderCycleSendGoodsViewModel model;
        model.setDeliveryDetailModel(csgDetail({{"P3", 3, 1}, {"P2", 2, 1}}, true));
        model.setFillterSelectedIndex(2); // 取消: nothing
        QCOMPARE(model.currentPackAgeModel->ID, QStringLiteral("P2"));
        model.setFillterSelectedIndex(0);
        QCOMPARE(model.currentPackAgeModel->ID, QStringLiteral("P3"));
        QCOMPARE(csgValue(model.keyValues, "当前期数"), QStringLiteral("第3期"));
        QCOMPARE(csgValue(model.keyValues, "送达时间"), QStringLiteral("2026-12-13"));
    }

    // From the detail's "发货": period 2 is current, period 3 picked, a typed waybill number;
    // the ship names period 3's package and the detail reads the order again.
    void shipOnePeriodFromTheDetail()
    {
        ECOrderDetailController *detail = ECOrderDetailController::open(top(), {kCSGCycleOrder}, false);
        QNButton *ship = nullptr;
        // The bar's buttons are read once below, so the bar must exist and no request may be
        // running that could still change it.
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && detail->buttonsView() && QNTestTransfers::running() == 0, kCSGWaitMs);
        for (QNButton *button : detail->buttonsView()->findChildren<QNButton *>())
            if (button->currentTitle() == QStringLiteral("发货") && button->isVisible())
                ship = button;
        // Stays null when no visible "发货" button is in the bar, for example if the order were no
        // longer waiting for a shipment.
        QVERIFY(ship);
        QN_TAP(ship);
        ECOrderSendGoodsCycleController *page = pageOnTop();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商品发货"));
        QCOMPARE(page->sendGoodBtn()->text(), QStringLiteral("发货"));
        QCOMPARE(m_gateway->lastParam(kCSGDetailRoute).value("orderNo").toString(), kCSGCycleOrder);
        QTRY_VERIFY(periodCell(page));
        // Periods 3 and 2 are waiting in the server's order, so the last one listed, period 2, is
        // current.
        QCOMPARE(periodCell(page)->cellDetail(), QStringLiteral("第2期"));
        QVERIFY(periodCell(page)->showArrows());

        // Picking period 3 makes the package shipped differ from the default one, so a page that
        // ignored the choice would send the wrong id and fail below.
        QN_TAP_ROW(page->tableView(), {0, 1});
        QNFilterViewController *picker = page->cyclePurchaseFilterViewController();
        QVERIFY(picker);
        QVERIFY(picker->enableTableViewScroll());
        QTRY_VERIFY(picker->isVisible() && !picker->isAnimating());
        QN_TAP_ROW(picker->tableView(), {0, 0}); // 第3期
        QTRY_VERIFY(!picker->isVisible());
        QTRY_COMPARE(periodCell(page)->cellDetail(), QStringLiteral("第3期"));
        QCOMPARE(page->viewModel()->currentPackAgeModel->packageNum, 3);

        QVERIFY(typedWaybill(page, QStringLiteral("顺丰速运-手填单号"), QStringLiteral("SF5566778899")));
        // Read just before the shipment, leaving out the reads made when the detail was opened.
        const int detailReads = m_gateway->count(kCSGOrderDetailRoute);
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCSGShipRoute), 1, kCSGWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCSGShipRoute);
        QCOMPARE(sent.value("orderNo").toString(), kCSGCycleOrder);
        // The first comparison ties the id sent to the package the page shows as current, the
        // second to period 3's package in the sandbox.
        QCOMPARE(sent.value("deliveryOrderId").toString(), page->viewModel()->currentPackAgeModel->ID);
        QCOMPARE(sent.value("deliveryOrderId").toString(), QStringLiteral("D201200003"));
        // One period is one package of the order, so the shipment is marked as split and named by
        // the package id; no goods are listed in it.
        QCOMPARE(sent.value("isSplitPackage").toBool(), true);
        QCOMPARE(sent.value("isNeedLogistics").toBool(), true);
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF5566778899"));
        QCOMPARE(sent.value("deliveryOrderItemList").toArray(), QJsonArray{});
        QVERIFY(QNTestToast::appears(QStringLiteral("发货成功")));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == detail, kCSGWaitMs);
        // Asks for at least one more read, not for an exact number.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCSGOrderDetailRoute) > detailReads, kCSGWaitMs);

        // Period 3 went: the next visit offers period 2 alone.
        ECOrderSendGoodsCycleController *again = openByName(kCSGCycleOrder);
        // Reads the sandbox order anew: of the waiting periods 3 and 2 only the second is left,
        // which shows that the shipment took effect there and for the right period.
        QVERIFY(again);
        QCOMPARE(again->viewModel()->cyclePurchaseMenuTitles, (QStringList{"第2期", "取消"}));
    }

    void nothingToShipSendsNothing()
    {
        // The only package is in state 2. The answer itself is a success, so the form does come up
        // and openByName returns the page.
        QJsonObject data{{"orderNo", "2026121800000099"},
                         {"logisticsOrderList", QJsonArray{QJsonObject{{"id", "P1"}, {"packageNum", 1}, {"packageStatus", 2}}}}};
        m_gateway->setFixture(kCSGDetailRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECOrderSendGoodsCycleController *page = openByName(QStringLiteral("2026121800000099"));
        QVERIFY(page);
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QString());
        QN_TAP(page->sendGoodBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("暂无待发货的期数")));
        // An earlier alert object that is hidden does not count. The tap must end in the toast,
        // with neither a question nor a shipment.
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kCSGShipRoute), 0);
    }

    // A package id in a by-name parameter map never switches the page to re-send mode.
    void byNameParametersCannotResend()
    {
        // The id is that of a package which exists in this order, the one resendNamesItsPackage
        // uses, so the key being left aside is the reason for the normal mode and not an unknown
        // id.
        ECOrderSendGoodsCycleController *page = openByName(kCSGCycleOrder, {{"deliveryOrderId", "D201200001"}});
        QVERIFY(page);
        QVERIFY(page->deliveryOrderId.isEmpty());
        // The cycle name from the same map did arrive, so the parameters were read and the package
        // id alone was not taken over.
        QCOMPARE(page->cycleTypeName, QStringLiteral("每周一送"));
        QCOMPARE(page->sendGoodBtn()->text(), QStringLiteral("发货"));
        QCOMPARE(page->viewModel()->cyclePurchaseMenuTitles, (QStringList{"第3期", "第2期", "取消"}));
    }

    // Re-send mode, from an in-app caller: the one package, no picker, the retry with its id.
    void resendNamesItsPackage()
    {
        // The typed open call is the way into re-send mode: the package id is the last field of
        // its parameters, next to the order, the filter, the row and the cycle name.
        ECOrderSendGoodsCycleController::open(top(), {kCSGCycleOrder, qint64(20), QNIndexPath::indexPathForRow(0, 0),
                                                      QStringLiteral("每周一送"), QStringLiteral("D201200001")},
                                              false);
        ECOrderSendGoodsCycleController *page = pageOnTop();
        QVERIFY(page);
        QCOMPARE(page->sendGoodBtn()->text(), QStringLiteral("重新发单"));
        QTRY_VERIFY(periodCell(page));
        QCOMPARE(periodCell(page)->cellDetail(), QStringLiteral("第1期"));
        // There is one package and nothing to choose, so the cell shows no arrows, and the tap on
        // it must not even create the picker.
        QVERIFY(!periodCell(page)->showArrows());
        QN_TAP_ROW(page->tableView(), {0, 1});
        QVERIFY(!page->cyclePurchaseFilterViewController());

        QVERIFY(typedWaybill(page, QStringLiteral("顺丰速运-手填单号"), QStringLiteral("SF1122334455")));
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定重新发单？"), QStringLiteral("重新发单")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCSGRetryApi), 1, kCSGWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCSGRetryApi);
        QCOMPARE(sent.value("orderNo").toString(), kCSGCycleOrder);
        // The retry carries the package id as "deliveryId", where a first shipment has it as
        // "deliveryOrderId".
        QCOMPARE(sent.value("deliveryId").toString(), QStringLiteral("D201200001"));
        QCOMPARE(m_gateway->count(kCSGShipRoute), 0);
    }

    void failedShipDetailLeavesNoForm()
    {
        m_gateway->setFixture(kCSGDetailRoute, QJsonObject{{"errcode", "2001"}, {"errmsg", "订单不存在"}});
        // Opened directly and not with openByName, whose wait for the waybill form could not
        // succeed here because the ship detail fails.
        QNJumpVCViewModel::viewController(top(), QStringLiteral("ECOrderSendGoodsCycleController"),
                                          {{"orderNo", QStringLiteral("2026121800000098")}});
        ECOrderSendGoodsCycleController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (page = qobject_cast<ECOrderSendGoodsCycleController *>(top())), kCSGWaitMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        // After the failure the page stays open but empty: no form and no rows, so there is
        // nothing to fill in and ship.
        QVERIFY(!page->logisticsView());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }
};

// The .moc include after it belongs to the Q_OBJECT class defined in this .cpp file and must
// follow that class.
QN_TEST_MAIN(tst_ECOrderCycleSendGoods)
#include "tst_ECOrderCycleSendGoods.moc"
