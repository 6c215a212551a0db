// The shipping pages as a merchant uses them, against the sandbox gateway's order state: from
// the 待发货 tab through an order's detail to "发货", a company chosen in the picker and the
// waybill number scanned, the confirmation, and the order leaving the tab while the open detail
// reads it again; a used-up quota refused in the picker; a split ship of two lines with one
// quantity edited; a line under after-sale blocking the ship; the exchange re-ship; the pop rule
// and the by-name parameters that may not switch the page's mode. A ship whose answer is lost
// is judged by the order read again: shipped once, told "网络异常，已刷新最新状态".

#include "ECEditGateTextField.h"
#include "ECExpressTypeController.h"
#include "ECScanTrackingSnoController.h"
#include "ECShippAddressController.h"
#include "ECOrderAlertNoticeView.h"
#include "ECOrderBeatchSendGoodsController.h"
#include "ECOrderDetailController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderSendGoodsListCell.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECOrderSingleGoodsCell.h"
#include "PZImageView.h"
#include "ECOrdersGoodsListController.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECAlertController.h"
#include "ECScanTrackingSnoController.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "JWPrinter.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "ECStoreContext.h"
#include "QNUserDefaults.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "ECExchangeRightsListViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestToast.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxOrders.h"
#include "VAVIrezorir_TransactionModule.h"
#include "QNCommonCircularAffirmButton.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// Sandbox routes the checks count and read parameters from. A wrong string here would turn a
// "nothing was sent" check into one that passes for the wrong reason, since the count of an unused
// route stays at zero.
const QString kShipRoute = QStringLiteral("/zodud/ec/order/deliveryOrder");
const QString kShipDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kShipInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kShipOrderDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kShipExchangeApi = QStringLiteral("VAVIrezorir.rights.deliveryExchange");
const QString kShipExchangeListApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
// Upper limit for the waits that depend on the gateway or on page transitions. It is a limit and
// not a delay: a wait ends as soon as its condition holds.
constexpr int kShipWaitMs = QNTestRunner::kPatienceMs;

} // namespace

// Drives real pages on one shared stage and checks two sides of each action: what the page shows,
// and what the sandbox gateway received or now stores. Every test function and data row starts
// from init(), which resets the stage, so the tests compare request counts with absolute numbers
// such as 0 or 1. The helpers at the top return null or false on failure and the tests check that
// result, because a Qt Test macro inside a helper cannot end the test that called it.
class tst_ECOrderSendGoodsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory it was started on. Keep that
    // order.
    QNPageHarness m_stage;
    // Borrowed from m_stage and null until initTestCase has started the stage.
    SandboxGateway *m_gateway = nullptr;

    // Asked from the stage at each use instead of being kept, so no navigation pointer is stored
    // across resets.
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // The stack must hold at least one page, since constLast() on an empty list is not allowed.
    QWidget *top() const { return nav()->viewControllers().constLast(); }
    // No push or pop running: a tap now opens its page instead of being dropped.
    bool stackSettled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Compares the whole label text, so a longer message containing the text does not count.
    // isVisible() is also false when a parent is hidden, which means a closed alert that still
    // exists is not taken for one on screen.
    static bool alertShows(QWidget *alert, const QString &text)
    {
        // Null is an ordinary answer here: callers poll with "last presented" before any alert has
        // been opened.
        if (!alert)
            return false;
        for (QLabel *label : alert->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible())
                return true;
        return false;
    }

    // The shipping page on top, its ship detail and its form's defaults in.
    template<class Page = ECOrderSendGoodsSingleController>
    Page *shipPageOnTop()
    {
        // The QTRY macros leave the enclosing function with a plain return, which does not compile
        // in one returning a pointer. Each is therefore wrapped in a lambda that absorbs the
        // return. The failure is still recorded, but the code after the lambda goes on, hence the
        // separate null test below.
        Page *page = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(top())) != nullptr, kShipWaitMs); }();
        if (!page)
            return nullptr;
        // From here on the page exists, and a wait that times out marks the test failed while the
        // page is still returned. The header wait needs an answered ship detail with content. A
        // test whose detail is refused has no header and cannot use this helper.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kShipWaitMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->tableHeaderView() != nullptr, kShipWaitMs); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kShipWaitMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kShipWaitMs); }();
        // Delivers events still queued after the last wait, so that callers measure heights and
        // tap on a page that has taken them in.
        QCoreApplication::processEvents();
        return page;
    }

    // Taps the form's row of `key` (scrolled into view first).
    static bool tapFormRow(QNBaseGeneralTableController *host, ECOrderLogisticsController *form, const QString &key)
    {
        // Looked up by key at each call because the set of rows changes with the chosen company. A
        // negative result means the form has no such row at the moment.
        const int row = form->rowOfCellType(key);
        if (row < 0)
            return false;
        // The form's table lies inside the host table's header, so the row's centre is translated
        // into the host's coordinates before the host is scrolled. mapTo() requires the host table
        // to be an ancestor of the form's table.
        const QPoint inForm = form->tableView()->rectForRowAtIndexPath({0, row}).center().toPoint();
        const QPoint inHost = form->tableView()->mapTo(host->tableView(), inForm);
        // Puts the row's centre 200 below the top of the host's view. With offset 0 and the centre
        // at 700 the new offset is 500; with the centre at 150 the sum is -50 and is held at 0.
        host->tableView()->setContentOffsetY(qMax(0, host->tableView()->contentOffsetY() + inHost.y() - 200));
        QCoreApplication::processEvents();
        return QNTestTable::tapRow(form->tableView(), {0, row});
    }

    // Chooses the picker's entry shown as `title` ("顺丰速运-手填单号").
    bool chooseCompany(QNBaseGeneralTableController *host, ECOrderLogisticsController *form, const QString &title,
                       bool expectChosen = true)
    {
        // Goes through the same steps as a user: tap the company row, wait for the picker, tap the
        // entry. False at any step means the choice was not carried out, and the caller's QVERIFY
        // reports it.
        if (!tapFormRow(host, form, QStringLiteral("courierCompany")))
            return false;
        ECExpressTypeController *picker = nullptr;
        if (!QNTestRunner::waitFor([&] { return stackSettled() && (picker = qobject_cast<ECExpressTypeController *>(top())) != nullptr; }))
            return false;
        // The picker can be on top before its entries are in. Looking for the title too early
        // would find no row, so at least ten entries are awaited and the loading indicator must be
        // gone.
        if (!QNTestRunner::waitFor([&] { return picker->viewModel()->dataList().size() >= 10 && !picker->isLoadingShown(); }))
            return false;
        // Matches the complete shown title, because one company can be listed both with a typed
        // number and with an electronic waybill. Without a match the row stays -1 and the choice
        // fails; if a title occurred twice the last one would be taken.
        int row = -1;
        for (int i = 0; i < picker->viewModel()->dataList().size(); ++i)
            if (picker->viewModel()->expressAt(i)->dispalyName() == title)
                row = i;
        if (row < 0 || !QNTestTable::tapRow(picker->tableView(), {0, row}))
            return false;
        // A caller expecting a refusal gets control back right after the tap with true, which then
        // says only that the entry was tapped. Whether the picker stayed open is for the caller to
        // check.
        if (!expectChosen)
            return true;
        // Waits for the host to be back and idle. Returning during the pop would let the caller's
        // next tap be dropped, and the form could still be changing its rows.
        return QNTestRunner::waitFor([&] { return stackSettled() && top() == host && !host->isLoadingShown(); });
    }

    // Scans `number` with the form's scan button: the scan page reads it off a Code 128 bar code,
    // as waybills print it.
    bool scanWaybill(ECOrderLogisticsController *form, const QString &number)
    {
        // The number row must already be in the form, so a company that asks for a number has to
        // be chosen first. If the row or its cell is absent the cast gives null and the scan
        // reports false.
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        auto *cell = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        if (!cell || !QNTestInput::tap(cell->scanButton()))
            return false;
        ECScanTrackingSnoController *scan = nullptr;
        if (!QNTestRunner::waitFor([&] { return stackSettled() && (scan = qobject_cast<ECScanTrackingSnoController *>(top())) != nullptr; }))
            return false;
        // Frames come from this source, so the scan runs on the test's own image and needs no
        // camera. It is set before startScan().
        auto *source = new QNImageFrameSource;
        scan->setFrameSource(source);
        scan->startScan();
        // White all round leaves the bar code the blank margin that readers need on both sides.
        QImage photo(480, 360, QImage::Format_RGB32);
        photo.fill(Qt::white);
        const QImage code = JWPrinterImage::barCodeImageWithInfo(number);
        if (code.isNull())
            return false;
        // Whole modules only: a smoothed edge would blur the bars.
        const int wide = code.width() * qMax(1, 400 / code.width());
        // The scale is an integer, so each bar keeps a whole number of pixels. A code 150 wide
        // gets 400 / 150 = 2, becomes 300 wide and starts at (480 - 300) / 2 = 90. For a code over
        // 400 wide the division gives 0 and qMax keeps it at its own size. The painter is a
        // temporary, so drawing on the photo has ended before the photo is fed.
        QPainter(&photo).drawImage(QPoint((photo.width() - wide) / 2, 120), code.scaled(wide, 120));
        // The photo is fed again on every poll while the scan page is on top. Success is judged by
        // that page having left the top of the stack; the number itself is checked by the caller
        // in the form.
        return QNTestRunner::waitFor([&] {
            if (QPointer<ECScanTrackingSnoController>(scan) && top() == scan)
                source->feed(photo);
            return qobject_cast<ECScanTrackingSnoController *>(top()) == nullptr;
        });
    }

    // Waits for the exact question before looking for the button, so a button of another alert
    // with the same label is not pressed. The button is left to settle before the tap, because the
    // alert may still be moving when its text is already visible.
    bool confirmAlert(const QString &question, const QString &button)
    {
        if (!QNTestRunner::waitFor([&] { return alertShows(QNAlertView::lastPresented(), question); }))
            return false;
        QPushButton *confirm = ECTestOrders::alertButton(button);
        return confirm && QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

    // Null while the row has no cell, which is normal for a list that builds only the rows in
    // view. Callers check the result or poll for it.
    static ECOrderSendGoodsListCell *goodsRow(ECOrderSendGoodsSingleController *page, int row)
    {
        return page->goodsListController()->cellAt({0, row});
    }

private slots:
    void initTestCase()
    {
        // The stage is started on this directory, so the directory is checked first. A failure
        // here makes Qt Test skip the test functions, which may therefore use m_gateway without a
        // null test.
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    // Ends the one stage that all the tests shared, so nothing in a single test may call finish().
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // Runs before each test function and again before each data row, so an order shipped by
        // one row is unshipped for the next.
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        // Many checks read the last message shown. A success message left from the previous test
        // would satisfy such a check before the page under test had done anything.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        // cleanup() also runs after a failed check has left a test halfway, when a confirmation
        // may still be open. Tests that require no alert to have been presented depend on this
        // removal. deleteLater() lets events already under way finish with the object first.
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismiss();
    }

    // 待发货 → the order's detail → "发货": the typed-number company chosen, the number scanned,
    // confirmed; the order leaves the tab and the detail under the page reads it again.
    void shipFromTheListThroughTheDetail()
    {
        // The sandbox holds this order with three lines in state 20, waiting to be shipped.
        // Several tests use it and rely on the reset to restore it.
        const QString orderNo = QStringLiteral("2026121800000001");
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, orderNo);
        // The list shows one section per order, so an order's position among the shown orders is
        // its section number.
        const int section = int(ECTestOrders::shownOrders(list).indexOf(orderNo));
        QN_TAP_ROW(list->tableView(), {section, 0});
        ECOrderDetailController *detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((detail = qobject_cast<ECOrderDetailController *>(top())) != nullptr, kShipWaitMs);
        // The button appears only after the order has been read. The transfers and the page
        // transition are awaited as well, since a tap made during a transition is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::barButton(detail->buttonsView(), QStringLiteral("发货")) != nullptr, kShipWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kShipWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kShipWaitMs);
        QN_TAP(ECTestOrders::barButton(detail->buttonsView(), QStringLiteral("发货")));

        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商品发货"));
        QCOMPARE(page->orderNo, orderNo);
        // Three ordinary lines, all chosen from the start; the form under them.
        ECOrdersGoodsListController *goods = page->goodsListController();
        // Shows that the page chooses the lines itself: nothing has been tapped yet.
        QCOMPARE(goods->selectGoodsArray().size(), 3);
        QVERIFY(goods->isVisible());
        // The goods list and the form are stacked in the table's header, so the header's height
        // must be exactly the sum of both. A smaller value would cut off the form's last rows.
        QCOMPARE(page->tableView()->tableHeaderViewHeight(),
                 goods->viewHeight() + page->logisticsController()->viewModel()->viewHeitht);
        QVERIFY(page->sendGoodBtn()->isEnabled());

        ECOrderLogisticsController *form = page->logisticsController();
        QVERIFY(chooseCompany(page, form, QStringLiteral("顺丰速运-手填单号")));
        // The number row belongs to companies whose number is entered by hand. It appears after
        // the choice, and scanning needs its cell.
        QTRY_VERIFY_WITH_TIMEOUT(form->rowOfCellType(QStringLiteral("courierNumber")) >= 0, kShipWaitMs);
        // The form grew or shrank: the header follows, the goods list keeps its height.
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->tableHeaderViewHeight(),
                                  goods->viewHeight() + form->viewModel()->viewHeitht, kShipWaitMs);
        QVERIFY(scanWaybill(form, QStringLiteral("SF1234567890")));
        // Read from the view model, not from the field, because the ship request is checked
        // against the same number further down.
        QCOMPARE(form->viewModel()->sacnNo, QStringLiteral("SF1234567890"));

        // Taken just before the ship. The detail was already read when it opened, so only an
        // increase over this number proves a new read.
        const int detailReads = m_gateway->count(kShipOrderDetailRoute);
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        // Waits for the request itself. Its parameters are read next and would be empty if the
        // request had not arrived yet.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipRoute), 1, kShipWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kShipRoute);
        QCOMPARE(sent.value("orderNo").toString(), orderNo);
        QCOMPARE(sent.value("isNeedLogistics").toBool(), true);
        QCOMPARE(sent.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF1234567890"));
        // All three lines go out, matching the untouched choice.
        QCOMPARE(sent.value("deliveryOrderItemList").toArray().size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("发货成功"), kShipWaitMs);

        // Back on the detail, which reads the order again; the tab below drops the order.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(detail), kShipWaitMs);
        // Returning to the detail does not prove that it was refreshed; the additional request
        // does.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kShipOrderDetailRoute) > detailReads, kShipWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains(orderNo), kShipWaitMs);
        // Checks the server's side too: the order has moved from 20 to 30, so the list did not
        // merely hide it.
        QCOMPARE(m_gateway->service<SandboxOrders>().order(orderNo)->value("orderStatus").toInt(), 30);
    }

    // Counts the packages stored for the order. Missing members turn into empty objects and
    // arrays, so an order without any delivery data gives 0. The order itself must exist in the
    // sandbox, because the optional is dereferenced directly.
    static int shipPackages(SandboxGateway *gateway, const QString &orderNo)
    {
        const QJsonObject detail = gateway->service<SandboxOrders>().order(orderNo)->value("deliveryDetail").toObject();
        return int(detail.value("logisticsDeliveryDetail").toObject().value("logisticsOrderList").toArray().size());
    }

    // The answer of a ship is lost after the server shipped: what is left to ship is read
    // again, the page ends as after a success (back to the list, which drops the order) with
    // "网络异常，已刷新最新状态" and no "发货失败" alert; one package, the order shipped once.
    void lostAnswerOfAShip_data()
    {
        // One row per way of losing the answer, taken from the shared helper, so a kind added
        // there is covered here without a change.
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfAShip()
    {
        QFETCH(QString, kind);
        // A named object, so it stays in force until the function ends, including the early return
        // of a failed check.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        const QString orderNo = QStringLiteral("2026121800000001");
        // The number before the ship is kept so that the final check is relative: with 0 packages
        // before, exactly 1 must exist after.
        const int packages = shipPackages(m_gateway, orderNo);
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, orderNo);
        // Opens the shipping page straight from the list, so the list is the page expected on top
        // at the end.
        QN_TAP(ECTestOrders::operationButton(list, orderNo, QStringLiteral("发货")));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrderLogisticsController *form = page->logisticsController();
        QVERIFY(chooseCompany(page, form, QStringLiteral("顺丰速运-手填单号")));
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        QVERIFY(row >= 0);
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(number);
        QN_TAP(number->textField());
        // Typed and left in the field without leaving it: the ship tap has to pick up the text
        // itself.
        QTest::keyClicks(number->textField(), QStringLiteral("SF0002"));
        // Set as late as possible and for the ship route alone, so that reading the order, the
        // companies and the state after the ship are answered normally.
        m_gateway->setBehaviour(kShipRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kShipRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        // The page closes although no success answer came. It can do so only because the order
        // read again shows the ship as done.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kShipWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains(orderNo), kShipWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(orderNo)->value("orderStatus").toInt(), 30);
        QCOMPARE(shipPackages(m_gateway, orderNo), packages + 1);
        // Together with the package count this rules out a silent retry: one request was sent and
        // one package was created.
        QCOMPARE(m_gateway->count(kShipRoute), 1);
        // Any failure alert would be a child of the stage's window, so all of them are inspected,
        // not just the latest. Existing but hidden ones are allowed.
        for (ECAlertController *alert : m_stage.window()->findChildren<ECAlertController *>())
            QVERIFY(!alert->isVisible());
        // The general error texts must stay away as well. Telling the merchant that the ship
        // failed would invite a second ship of the same order.
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // An electronic waybill whose quota is used up is refused in the picker: it stays open and
    // the form keeps the company it had.
    void usedUpQuotaIsRefused()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, orderNo);
        QN_TAP(ECTestOrders::operationButton(list, orderNo, QStringLiteral("发货")));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrderLogisticsController *form = page->logisticsController();
        // The company the form holds before the attempt, kept for comparison with the one it holds
        // afterwards.
        const auto before = form->viewModel()->expressesModel();
        // The last argument is false because the picker is expected to stay open; waiting for the
        // page to return would time out.
        QVERIFY(chooseCompany(page, form, QStringLiteral("中通快递-电子面单"), false));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("单号剩余量0"), kShipWaitMs);
        // The message alone would also fit a picker that closed after showing it, so the picker
        // must still be the top page.
        QVERIFY(qobject_cast<ECExpressTypeController *>(top()));
        QCOMPARE(form->viewModel()->expressesModel(), before);
        QCOMPARE(m_gateway->count(kShipRoute), 0);
    }

    // Split ship: the second line left out, the third shipped with 1 of its 3 units; the order
    // stays 待发货 with what is left, its row read again.
    void splitShipWithAnEditedQuantity()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, orderNo);
        QN_TAP(ECTestOrders::operationButton(list, orderNo, QStringLiteral("拆包发货")));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrdersGoodsListController *goods = page->goodsListController();
        QCOMPARE(goods->selectGoodsArray().size(), 3);

        // All lines start out chosen, so one tap takes the second line out: 3 becomes 2.
        QN_TAP_ROW(goods->tableView(), {0, 1});
        QTRY_COMPARE(goods->selectGoodsArray().size(), 2);
        ECOrderSendGoodsListCell *third = goodsRow(page, 2);
        QVERIFY(third);
        QN_TAP(third->deliveryNumBgView());
        ECEditSendGoodsNumVC *editor = goods->sendGoodsNumVC();
        // Both conditions are awaited because the lines below use the editor's view directly.
        QTRY_VERIFY(editor->isShowing() && editor->sendGoodNumView());
        QN_TYPE(editor->sendGoodNumView()->goodsNumTextField(), QStringLiteral("1"));
        QN_TAP(editor->sendGoodNumView()->sureBtn());
        // The choice now holds the first and the third line in list order, so the last entry is
        // the one just edited, down from 3 to 1.
        QTRY_COMPARE(goods->selectGoodsArray().constLast().editDeliverySkuNum(), qint64(1));

        ECOrderLogisticsController *form = page->logisticsController();
        QVERIFY(chooseCompany(page, form, QStringLiteral("顺丰速运-手填单号")));
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        QVERIFY(row >= 0);
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(number);
        QN_TAP(number->textField());
        QTest::keyClicks(number->textField(), QStringLiteral("SF0001"));
        // Still typing: the ship tap takes the number in.
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipRoute), 1, kShipWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kShipRoute);
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF0001"));
        // This flag and the shortened line list are what tell the server that part of the order
        // stays behind.
        QCOMPARE(sent.value("isSplitPackage").toBool(), true);
        const QJsonArray lines = sent.value("deliveryOrderItemList").toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toObject().value("itemId").toString(), QStringLiteral("700000000001"));
        // The first line was not edited and sends its 2 units, the third sends the edited 1. The
        // line left out must not appear at all, not even with quantity 0, which the size of 2
        // above establishes.
        QCOMPARE(lines.at(0).toObject().value("deliverySkuNum").toInteger(), 2);
        QCOMPARE(lines.at(1).toObject().value("itemId").toString(), QStringLiteral("700000000003"));
        QCOMPARE(lines.at(1).toObject().value("deliverySkuNum").toInteger(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kShipWaitMs);
        // The list asks for this one order again. The request's order number is checked next,
        // because a read of another order would leave this row outdated.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kShipInfoRoute) >= 1, kShipWaitMs);
        QCOMPARE(m_gateway->lastParam(kShipInfoRoute).value("orderNo").toString(), orderNo);
        QVERIFY(ECTestOrders::shownOrders(list).contains(orderNo));
        // Still 20: a partial ship leaves the order waiting, unlike the complete ship, which moves
        // it to 30.
        QCOMPARE(m_gateway->service<SandboxOrders>().order(orderNo)->value("orderStatus").toInt(), 20);
    }

    // A long goods list at the top of the page builds the rows the page shows, and the next ones
    // as the page is wheeled down over the list.
    void longGoodsListBuildsTheRowsInView()
    {
        // Removes the long goods list again on every way out, a failed check included.
        const auto restore = qScopeGuard([this] { m_gateway->clearFixtures(); });
        constexpr int kLines = 40;
        QJsonArray lines;
        for (int i = 0; i < kLines; ++i) {
            lines.append(QJsonObject{{"id", QStringLiteral("L%1").arg(i)},
                                     {"itemId", QStringLiteral("7100000%1").arg(i, 3, 10, QLatin1Char('0'))},
                                     {"goodsTitle", QStringLiteral("纯棉T恤 %1").arg(i)},
                                     {"skuName", "白色 M"}, {"skuNum", "2"}, {"price", "59.90"},
                                     {"unDeliverySkuNum", 2}, {"rightsStatus", 0}, {"goodsSourceType", 1}});
        }
        const QJsonObject detail{{"orderNo", "2026121800000077"}, {"canSplitPackage", true},
                                 {"unDeliveryGoodsList", lines}, {"logisticsOrderList", QJsonArray()}};
        // Replaces the answer of the ship detail route. It is set before the page is pushed, as
        // the page reads that route when it opens.
        m_gateway->setFixture(kShipDetailRoute, {{"errcode", "0"}, {"errmsg", "ok"}, {"data", detail}});
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = QStringLiteral("2026121800000077");
        auto *opened = new ECOrderSendGoodsSingleController;
        opened->setArgs(args);
        m_stage.push(opened);
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrdersGoodsListController *goods = page->goodsListController();
        QTRY_COMPARE(goods->itemList().size(), kLines);
        // This list does not scroll by itself here. What counts as visible is decided by the
        // viewport of the page's table around it, so the checks below use that viewport.
        QNTableView *list = goods->tableView();
        QWidget *pageView = page->tableView()->viewport();
        // Every row the page's view shows is built, and every row built shows there (or touches
        // its edge: rows are a fraction of a point high).
        const auto onlyRowsInView = [&] {
            int built = 0;
            for (int row = 0; row < kLines; ++row) {
                const QRect rect = list->rectForRowAtIndexPath({0, row}).toRect();
                // Brings the row into the page viewport's coordinates. With the list at the top of
                // the page and the page scrolled by 500, a row at 900 comes out at 400.
                const QRect inView(list->viewport()->mapTo(pageView, rect.topLeft()), rect.size());
                const bool exists = list->cellForRowAtIndexPath({0, row}) != nullptr;
                // A visible row without a cell would be a hole on screen, so this direction has no
                // tolerance. The opposite check allows one pixel above and below, since rounding a
                // fractional row height can put a built row just outside.
                if (inView.intersects(pageView->rect()) && !exists)
                    return false;
                if (exists && !inView.intersects(pageView->rect().adjusted(0, -1, 0, 1)))
                    return false;
                built += exists;
            }
            // Refuses the two trivial results: no row built, and all forty built.
            return built > 0 && built < kLines;
        };
        QVERIFY(onlyRowsInView());
        QVERIFY(list->cellForRowAtIndexPath({0, 0}));
        QVERIFY(!list->cellForRowAtIndexPath({0, kLines - 1}));
        // The page scrolls, so its rows give way to the scroll indicator's strip: the list and
        // the form are as wide as the rows, and a line's ordered count keeps its 15 points from
        // the right edge in view.
        QVERIFY(pageView->width() < page->tableView()->width());
        // Polled, because the list takes its new width after the scroll indicator has claimed its
        // strip.
        QTRY_COMPARE(goods->width(), pageView->width());
        QCOMPARE(page->logisticsController()->width(), pageView->width());
        auto *first = qobject_cast<ECOrderSendGoodsListCell *>(list->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        const QRect count(first->goodsTotalLabel()->mapTo(pageView, QPoint(0, 0)), first->goodsTotalLabel()->size());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a view 360
        // wide, a label whose last pixel is 344 leaves 360 - 344 - 1 = 15.
        QCOMPARE(pageView->width() - count.right() - 1, 15);

        // Scrolls until the last row gets a cell and checks the rule after each step, so a gap
        // that appears only in the middle is found too. Every step must move the page; otherwise
        // the check inside fails and ends the loop.
        while (!list->cellForRowAtIndexPath({0, kLines - 1})) {
            const int before = page->tableView()->contentOffsetY();
            QN_SCROLL(pageView, QPoint(0, -120));
            QVERIFY(page->tableView()->contentOffsetY() > before);
            QVERIFY(onlyRowsInView());
        }
        // Rows scrolled out of view give their cells up again, so the number of cells stays below
        // the number of lines even after the whole list has passed by.
        QVERIFY(!list->cellForRowAtIndexPath({0, 0}));
        QVERIFY(list->cellCount() < kLines);
    }

    // The line under after-sale cannot be chosen; when it is the only line to ship it is chosen
    // from the start and the ship tap refuses before asking.
    void afterSaleLineBlocksTheShip()
    {
        const QString orderNo = QStringLiteral("2026121800000031");
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, orderNo);
        QN_TAP(ECTestOrders::operationButton(list, orderNo, QStringLiteral("发货")));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrdersGoodsListController *goods = page->goodsListController();
        const QList<ECOrderGoodsModel> lines = goods->itemList();
        int afterSale = -1;
        int ordinary = 0;
        // Turns a position among all lines into a row of the goods table, which leaves out lines
        // of source 2. For lines of source 1, 2 and 1 with the after-sale on the third, the row is
        // 1 and not 2.
        for (const ECOrderGoodsModel &line : lines) {
            if (line.goodsSourceType == 2)
                continue;
            if (line.rightsStatus == 1)
                afterSale = ordinary;
            ++ordinary;
        }
        // If the order had no such line, the taps below would test nothing, so the test stops
        // here.
        QVERIFY(afterSale >= 0);
        // Compared with itself after the tap, so the check does not depend on how many lines the
        // order holds.
        const auto chosen = goods->selectGoodsArray().size();
        QN_TAP_ROW(goods->tableView(), {0, afterSale});
        QCOMPARE(goods->selectGoodsArray().size(), chosen);
        for (const ECOrderGoodsModel &line : goods->selectGoodsArray())
            QCOMPARE(line.rightsStatus, qint64(0));

        // Only the line under after-sale left to ship.
        QJsonObject reply = m_gateway->service<SandboxOrders>().order(orderNo).value_or(QJsonObject());
        QNSVP::dismissAll();
        // Back to the root before the second half, so the first shipping page is gone and the next
        // one on top is the one pushed below.
        QVERIFY(m_stage.popToRoot());
        const QJsonObject detail{{"errcode", "0"}, {"errmsg", "ok"},
                                 {"data", QJsonObject{{"orderNo", orderNo}, {"canSplitPackage", true},
                                                      {"unDeliveryGoodsList", QJsonArray{QJsonObject{
                                                          {"itemId", "700000003104"}, {"skuId", "6000003104"},
                                                          {"goodsTitle", "羊毛围巾"}, {"unDeliverySkuNum", 1},
                                                          {"goodsSourceType", 1}, {"rightsStatus", 1},
                                                          {"rightsStatusName", "售后中"}}}}}}};
        m_gateway->setFixture(kShipDetailRoute, detail);
        Q_UNUSED(reply);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = orderNo;
        args.filterType = 20;
        auto *single = new ECOrderSendGoodsSingleController;
        single->setArgs(args);
        m_stage.push(single);
        // Compares the pointer, not just the type, to be sure that the checks run on the page
        // given the single-line answer.
        QVERIFY(shipPageOnTop() == single);
        QCOMPARE(single->goodsListController()->selectGoodsArray().size(), 1);
        ECOrderLogisticsController *form = single->logisticsController();
        // Company and number are filled in completely. A blank form stops a ship tap with its own
        // message, and then the after-sale rule would not be reached.
        QVERIFY(chooseCompany(single, form, QStringLiteral("顺丰速运-手填单号")));
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(number);
        QN_TAP(number->textField());
        QTest::keyClicks(number->textField(), QStringLiteral("SF0002"));
        QN_TAP(single->sendGoodBtn());
        QTRY_VERIFY_WITH_TIMEOUT(alertShows(ECAlertController::lastPresented(), QStringLiteral("订单中存在售后商品，请前往售后列表处理")),
                                 kShipWaitMs);
        // This message comes in the titled alert, a different class from the one that asks for
        // confirmation. The next check shows that the question was not put to the merchant first.
        QVERIFY(alertShows(ECAlertController::lastPresented(), QStringLiteral("发货失败")));
        QVERIFY(!alertShows(QNAlertView::lastPresented(), QStringLiteral("确定发货?")));
        QCOMPARE(m_gateway->count(kShipRoute), 0);
    }

    // The exchange re-ship, opened by the after-sale pages: no goods list, the form at the top,
    // the exchange's own order and id sent, the list told to refresh its status tab.
    void exchangeReship()
    {
        // The exchange list of status 0 below the page: the one the re-ship tells to reload.
        auto *exchanges = ECExchangeRightsListViewController::initWithStatus(0, ECStoreContext::current());
        m_stage.push(exchanges);
        // The list's first read is awaited and counted, so that a count of 2 further down means it
        // was told to reload.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipExchangeListApi), 1, kShipWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kShipWaitMs);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = QStringLiteral("2026121800000031");
        args.isExchange = 1;
        args.rightsModel.orderNo = 2026121800000031;
        // The two ids differ on purpose of the check: the request must carry 9001 as its
        // exchangeNo, and 8001 there would mean the wrong field was used.
        args.rightsModel.exchangeRightsId = 9001;
        args.rightsModel.rightsNo = 8001;
        args.filterType = 0;
        QVERIFY(ECOrderSendGoodsSingleController::open(exchanges, args, false));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        QVERIFY(page->isExchangeMode());
        // In exchange mode the button stays enabled whatever the lines are.
        QVERIFY(page->sendGoodBtn()->isEnabled());
        QVERIFY(!page->goodsListController()->isVisible());
        // With the goods list hidden the form moves up to 0 and makes up the whole header. Space
        // kept for the hidden list would show in either of these two values.
        QCOMPARE(page->logisticsController()->y(), 0);
        QCOMPARE(page->tableView()->tableHeaderViewHeight(), page->logisticsController()->viewModel()->viewHeitht);

        ECOrderLogisticsController *form = page->logisticsController();
        QVERIFY(chooseCompany(page, form, QStringLiteral("顺丰速运-手填单号")));
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(number);
        QN_TAP(number->textField());
        QTest::keyClicks(number->textField(), QStringLiteral("SF9001"));
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipExchangeApi), 1, kShipWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kShipExchangeApi);
        // The exchange ship uses its own interface with text values and a nested object for the
        // waybill number, unlike the ordinary ship, whose route must stay unused.
        QCOMPARE(sent.value("exchangeNo").toString(), QStringLiteral("9001"));
        QCOMPARE(sent.value("deliveryMethod").toString(), QStringLiteral("1"));
        QCOMPARE(sent.value("deliveryExchangeVo").toObject().value("deliveryNo").toString(), QStringLiteral("SF9001"));
        QCOMPARE(m_gateway->count(kShipRoute), 0);
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(exchanges), kShipWaitMs);
        // Told "listRefreshAllItem" with status 0, the list reads its tab again and shows the
        // exchange re-shipped.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipExchangeListApi), 2, kShipWaitMs);
        // The reload has to ask for the same status and start from page 1, otherwise the
        // re-shipped exchange could be missing from the result.
        QCOMPARE(m_gateway->lastParam(kShipExchangeListApi).value("statuses").toInt(), 0);
        QCOMPARE(m_gateway->lastParam(kShipExchangeListApi).value("pageIndex").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kShipWaitMs);
        // The row is looked up by exchange id and must exist before it is read, since the reload
        // may place the exchange anywhere in the list.
        QTRY_VERIFY_WITH_TIMEOUT(exchanges->listViewModel()->rowOfExchange(9001) >= 0, kShipWaitMs);
        QCOMPARE(exchanges->listViewModel()->rowAt(exchanges->listViewModel()->rowOfExchange(9001))->exchangeStatusName,
                 QStringLiteral("待买家收货"));
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("发货成功"));
    }

    // Parameters by name set the order, its list filter and place only: a route cannot switch
    // the page into exchange mode or hand it an after-sale record.
    void byNameParametersCannotSwitchTheMode()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        // Mixes permitted names with those a route must not set. The after-sale record carries a
        // different order number, so accepting it would be noticeable in the page's order as well.
        const QVariantMap params{{"orderNo", "2026121800000001"}, {"filterType", 20},
                                 {"isExchange", 1}, {"status", 3},
                                 {"rightsModel", QVariantMap{{"orderNo", qint64(2026121800000031)}, {"exchangeRightsId", 9001}}}};
        // Opens the page by its class name, the path on which parameters arrive as loose names and
        // values instead of a filled Args.
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECOrderSendGoodsSingleController"), params);
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        QCOMPARE(page->orderNo, QStringLiteral("2026121800000001"));
        QCOMPARE(page->filterType.toInt(), 20);
        QVERIFY(!page->isExchangeMode());
        // Zero is the value of an untouched record, and an invalid variant on the next line means
        // that status was not assigned at all. Both parameters were dropped, not converted.
        QCOMPARE(page->rightsModel.exchangeRightsId, qint64(0));
        QVERIFY(!page->status.isValid());
        QVERIFY(page->goodsListController()->isVisible());
    }

    // The order's rows under the form: a phone row dials its number through the call manager,
    // any other row does nothing; the order's notice becomes the table's footer.
    void rowsNoticeAndDial()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        m_gateway->setFixture(QStringLiteral("VAVIrezorir.order.checkOrderRange"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"msg", "买家申请了修改地址"}}}});
        // The last row holds a value that looks like a phone number but has type "show". It proves
        // that dialling goes by the type of the row and not by its content.
        const QJsonArray rows{QJsonObject{{"key", "收货人"}, {"value", "张三"}, {"type", "show"}},
                              QJsonObject{{"key", "联系电话"}, {"value", "13800000006"}, {"type", "tel"}},
                              QJsonObject{{"key", "备注"}, {"value", "13800000007"}, {"type", "show"}}};
        m_gateway->setFixture(kShipDetailRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                          {"data", QJsonObject{{"orderNo", orderNo}, {"canSplitPackage", false},
                                                               {"keyValues", rows},
                                                               {"unDeliveryGoodsList", QJsonArray{QJsonObject{
                                                                   {"itemId", "700000000001"}, {"skuId", "6000000001"},
                                                                   {"goodsTitle", "纯棉 T 恤"}, {"unDeliverySkuNum", 2},
                                                                   {"goodsSourceType", 2}, {"rightsStatus", 0}}}}}}});
        QList<QUrl> dialled;
        // Takes the place of the real opener, so no call is placed. Returning true reports the
        // address as opened.
        QNCallManagerVC::setUrlOpener([&dialled](const QUrl &url) {
            dialled.append(url);
            return true;
        });
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = orderNo;
        QVERIFY(ECOrderSendGoodsSingleController::open(base, args, false));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        // Only a distribution line is left: nothing this store can ship.
        QVERIFY(!page->sendGoodBtn()->isEnabled());
        // The notice comes from a request of its own, so the footer can appear later than the
        // header that shipPageOnTop() waits for.
        QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->tableFooterView() != nullptr, kShipWaitMs);
        auto *notice = qobject_cast<ECOrderAlertNoticeView *>(page->tableView()->tableFooterView());
        QVERIFY(notice);
        QCOMPARE(notice->notice(), QStringLiteral("买家申请了修改地址"));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 3);

        // The phone row is tapped last. If one of the first two taps dialled, the count or the
        // first number recorded would be wrong.
        QN_TAP_ROW(page->tableView(), {0, 0});
        QN_TAP_ROW(page->tableView(), {0, 2});
        QN_TAP_ROW(page->tableView(), {0, 1});
        QTRY_COMPARE_WITH_TIMEOUT(dialled.size(), 1, kShipWaitMs);
        QCOMPARE(dialled.constFirst().toString(), QStringLiteral("tel:13800000006"));
        // The rows tapped before the phone row dialled nothing (the one dial is the phone's).
        QN_TAP_ROW(page->tableView(), {0, 2});
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kShipWaitMs);
        QCOMPARE(dialled.size(), 1);
        QNCallManagerVC::setUrlOpener({});
    }

    // A line's warehouse shows for a new-retail store only: the store the page was handed, not
    // the one the store picker holds by the time the detail comes.
    void warehouseFollowsTheHandedStore_data()
    {
        QTest::addColumn<qint64>("handed");
        QTest::addColumn<QString>("pickerBizSign");
        QTest::addColumn<QString>("warehouse");
        // In both rows the handed store and the picker's store are of opposite kinds. A page that
        // asked the picker would therefore give the wrong text in each of them.
        QTest::newRow("new-retail store, picker on e-commerce") << qint64(1) << QStringLiteral("VAVIrezorir")
                                                             << QStringLiteral("仓库：一号仓");
        QTest::newRow("e-commerce store, picker on new retail") << qint64(0) << QStringLiteral("ZIZurUruzez") << QString();
    }

    void warehouseFollowsTheHandedStore()
    {
        QFETCH(qint64, handed);
        QFETCH(QString, pickerBizSign);
        QFETCH(QString, warehouse);
        const QString orderNo = QStringLiteral("2026121800000002");
        m_gateway->setFixture(kShipDetailRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                          {"data", QJsonObject{{"orderNo", orderNo}, {"canSplitPackage", true},
                                                               {"unDeliveryGoodsList", QJsonArray{QJsonObject{
                                                                   {"itemId", "700000000001"}, {"skuId", "6000000001"},
                                                                   {"goodsTitle", "纯棉 T 恤"}, {"unDeliverySkuNum", 2},
                                                                   {"warehouseName", "一号仓"},
                                                                   {"goodsSourceType", 1}, {"rightsStatus", 0}}}}}}});
        // A local copy with its kind changed; the current store context is left as it is. The
        // picker's stored account is then set to the opposite kind before the page opens.
        ECStoreContext store = ECStoreContext::current();
        store.bisSignType = handed;
        const QVariant account = QNUserDefaults::idForKey(QStringLiteral("AMSelAccountModel"));
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), pickerBizSign}},
                                QStringLiteral("AMSelAccountModel"));
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = orderNo;
        args.store = store;
        QVERIFY(ECOrderSendGoodsSingleController::open(base, args, false));
        ECOrderSendGoodsSingleController *page = shipPageOnTop();
        QVERIFY(page);
        ECOrderSendGoodsListCell *row = nullptr;
        // A cell can exist before it has been given its line, so the model is awaited together
        // with the cell. Reading the label earlier could find it empty, which is the expected text
        // of the second data row.
        QTRY_VERIFY_WITH_TIMEOUT((row = goodsRow(page, 0)) != nullptr && row->goodsModel(), kShipWaitMs);
        QCOMPARE(row->warehouseLabel()->text(), warehouse);
        QNUserDefaults::setObject(account, QStringLiteral("AMSelAccountModel"));
    }

    // The ship detail refused: its message, no goods or form; a ship tap is stopped by the
    // blank form and nothing is sent.
    void shipDetailRefused()
    {
        m_gateway->setFixture(kShipDetailRoute, QJsonObject{{"errcode", "30001"}, {"errmsg", "订单不存在"}});
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = QStringLiteral("2026121800009999");
        QVERIFY(ECOrderSendGoodsSingleController::open(base, args, false));
        // Waits by hand instead of using shipPageOnTop(), which would wait for a header that a
        // refused detail does not bring.
        ECOrderSendGoodsSingleController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECOrderSendGoodsSingleController *>(top())) != nullptr, kShipWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("订单不存在"), kShipWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kShipWaitMs);
        QVERIFY(!page->tableHeaderView());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        // The button stays enabled when no lines are known, whereas it is disabled when the known
        // lines are all distribution goods. The form's own check has to stop the tap in this case.
        QVERIFY(page->sendGoodBtn()->isEnabled());
        QNSVP::dismissAll();
        QN_TAP(page->sendGoodBtn());
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("请选择快递公司"), kShipWaitMs);
        // Holds only if no earlier alert is left over, which cleanup() takes care of between
        // tests.
        QVERIFY(!QNAlertView::lastPresented());
        QCOMPARE(m_gateway->count(kShipRoute), 0);
    }

    // The single-goods row: its check picture by source and choice, the picture's inset with
    // and without the check mark, and "x<count>".
    void singleGoodsCell_data()
    {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("showCheck");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("pictureLeft");
        // The check mark takes 37 points: the picture starts at 52 with it and at 15 without. The
        // distribution row is chosen and still expects the disabled picture, so the source of the
        // goods outranks the choice.
        QTest::newRow("own goods, chosen") << qint64(1) << true << true << QStringLiteral("EX_Publick_Select") << 52;
        QTest::newRow("own goods, not chosen") << qint64(1) << false << true << QStringLiteral("EX_Publick_UnSelect") << 52;
        QTest::newRow("distribution goods") << qint64(2) << true << true << QStringLiteral("EX_Publick_Disable") << 52;
        QTest::newRow("other source: no picture") << qint64(0) << true << false << QString() << 15;
    }

    void singleGoodsCell()
    {
        QFETCH(qint64, source);
        QFETCH(bool, chosen);
        QFETCH(bool, showCheck);
        QFETCH(QString, picture);
        QFETCH(int, pictureLeft);
        auto line = std::make_shared<ECOrderGoodsModel>();
        line->goodsTitle = QStringLiteral("纯棉 T 恤");
        line->skuName = QStringLiteral("白色 M");
        line->skuNum = QStringLiteral("3");
        line->goodsSourceType = source;
        line->isSelect = chosen;
        ECOrderSingleGoodsCell cell;
        cell.resize(375, 90);
        cell.setShowCheck(showCheck);
        cell.setGoodsModel(line);
        QCOMPARE(cell.checkImage(), picture);
        QCOMPARE(cell.goodsImageView()->x(), pictureLeft);
        // The cell is not shown in a window here, so isVisible() would be false for all its
        // children. isVisibleTo() tells whether the child would show together with the cell.
        QCOMPARE(cell.checkImageView()->isVisibleTo(&cell), showCheck);
        QCOMPARE(cell.countLabel()->text(), QStringLiteral("x3"));
        QCOMPARE(cell.skuLabel()->text(), QStringLiteral("白色 M"));
        // The separator is hidden until asked for, so this check must come before
        // setShowSepLine().
        QVERIFY(!cell.sepLine()->isVisibleTo(&cell));
        cell.setShowSepLine(true);
        QVERIFY(cell.sepLine()->isVisibleTo(&cell));
    }

    // After a ship the page closes, and a shipping page directly under it closes too.
    void popRule_data()
    {
        QTest::addColumn<bool>("shipPageBelow");
        // Both rows must end on the same base page: the first closes one page, the second closes
        // two.
        QTest::newRow("list, then this page") << false;
        QTest::newRow("a shipping page under this one") << true;
    }

    void popRule()
    {
        QFETCH(bool, shipPageBelow);
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        ECOrderSendGoodsSingleController::Args args;
        args.orderNo = QStringLiteral("2026121800000001");
        args.filterType = 20;
        if (shipPageBelow) {
            // Puts an ordinary shipping page between the base and the split page. It is awaited
            // fully, because the next page is opened from whatever is on top.
            QVERIFY(ECOrderSendGoodsSingleController::open(base, args, false));
            QVERIFY(shipPageOnTop());
        }
        QVERIFY(ECOrderBeatchSendGoodsController::open(top(), args, false));
        // Names the split page's class explicitly, since the helper otherwise looks for the
        // ordinary shipping page.
        ECOrderBeatchSendGoodsController *page = shipPageOnTop<ECOrderBeatchSendGoodsController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拆包发货"));
        QVERIFY(page->sendGoodBtn()->isEnabled());
        // The split page's header leaves 15 points under the form once it changes height.
        ECOrderLogisticsController *form = page->logisticsController();
        QVERIFY(chooseCompany(page, form, QStringLiteral("顺丰速运-手填单号")));
        // Measured after the company has been chosen, as the extra 15 belongs to the height set
        // when the form changes. The ordinary page's header is the plain sum without it.
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->tableHeaderViewHeight(),
                                  page->goodsListController()->viewHeight() + form->viewModel()->viewHeitht + 15,
                                  kShipWaitMs);
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(number);
        QN_TAP(number->textField());
        QTest::keyClicks(number->textField(), QStringLiteral("SF0003"));
        QN_TAP(page->sendGoodBtn());
        QVERIFY(confirmAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kShipRoute), 1, kShipWaitMs);
        // Reaching the base page is the rule itself. A shipping page left underneath would still
        // offer to ship an order that has just been shipped.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(base), kShipWaitMs);
    }
};

// Provides the program's entry point for this class. The class with Q_OBJECT is defined in a
// source file, so its moc output has to be included below, after the definition.
QN_TEST_MAIN(tst_ECOrderSendGoodsPage)
#include "tst_ECOrderSendGoodsPage.moc"
