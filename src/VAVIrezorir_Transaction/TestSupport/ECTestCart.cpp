/*
 * Drives the counter-billing pages for tests, partly by calls on the shared cart and partly by
 * real taps, and runs the event loop until the effect of each step shows. startStage() comes once
 * and resetStage() before each case, because the cart, the settle debounce and the tap guard are
 * shared state that outlives a page. bringToSettlement() fills the cart through add() and ends on
 * a loaded settlement page, which deductionRow() and collectWith() then work on. A wait that runs
 * out gives nullptr or false and does not fail the test by itself, so callers have to check the
 * result.
 */
#include "ECTestCart.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECPresentationOverlay.h"
#include "ECSettlementBaseSubModel.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPayMethodPopController.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECTestStore.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNMainWindow.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <optional>

namespace ECTestCart {

QNButton *plusButtonOf(ECOpenBillGoodsListViewController *list, qint64 goodsId)
{
    // The null check sits in the loop condition, so a null list runs no round and ends in nullptr.
    // The first row with the goods decides: later rows are not tried, even when its cell never
    // appears.
    for (qsizetype row = 0; list && row < list->dataList().size(); ++row) {
        if (list->viewModel()->goodsAt(row)->goodsId != goodsId)
            continue;
        const QNIndexPath path = QNIndexPath::indexPathForRow(int(row), 0);
        list->tableView()->scrollToRowAtIndexPath(path);
        ECOpenBillSingleGoodsCell *cell = nullptr;
        (void)QTest::qWaitFor([&] {
            // Assigns and tests in one go, as the cell may not exist until the table has laid out
            // the scrolled position. The wait's result is dropped because a null cell says the
            // same.
            return (cell = qobject_cast<ECOpenBillSingleGoodsCell *>(list->tableView()->cellForRowAtIndexPath(path)));
        }, kPatienceMs);
        return cell ? cell->stepper()->plusButton() : nullptr;
    }
    return nullptr;
}

bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    PZAnimationClock::setInstant(true);
    if (!harness.start(dir))
        return false;
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    // The account's own server, as the app registers it: the settlement page reads the delivery
    // zones there.
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    VAVIrezorir_TransactionModule::registerModule();
    return true;
}

bool resetStage(QNPageHarness &harness)
{
    // Deleted at once and not with deleteLater(), so the leftovers are gone before the harness
    // resets.
    for (auto *overlay : harness.window()->findChildren<ECPresentationOverlay *>())
        delete overlay;
    for (auto *sheet : harness.window()->findChildren<QNFilterViewController *>())
        delete sheet;
    if (!harness.reset())
        return false;
    SandboxGateway &gateway = *harness.gateway();
    gateway.service<SandboxCarts>().reset();
    gateway.clearBehaviours();
    gateway.clearFixtures();
    // Comes after the gateway's carts, behaviours and fixtures are cleared, so whatever it sets up
    // there is not wiped again.
    ECTestStore::actAsCounter(gateway);
    ECOpenBillGoodsSingleton::clearInstance();
    ECOpenBillMiniShoppingCart::resetSettleDebounce();
    ECSettlementReceivablesCell::resetTapGuard();
    QNSVP::dismissAll();
    QNSVP::clearRecentMessages();
    return true;
}

QNFilterViewController *openSheet(QWidget *window, int timeoutMs)
{
    QNFilterViewController *sheet = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (auto *candidate : window->findChildren<QNFilterViewController *>())
                if (candidate->isVisible() && !candidate->isAnimating())
                    sheet = candidate;
            return sheet != nullptr;
        },
        timeoutMs);
    return sheet;
}

bool add(QWidget *page, const Line &line, int timeoutMs)
{
    // Has three states: empty while no answer came, then true or false. The wait ends on either
    // answer, so a refusal returns at once instead of using up the timeout.
    std::optional<bool> done;
    ECOpenBillGoodsSingleton::shareInstance()->addGoodsToShoppingCartWithGoodsId(
        line.goodsId, line.skuId, line.buyNum, 999, 0, 0, page, [&](qint64) { done = true; }, [&] { done = false; });
    return QTest::qWaitFor([&] { return done.has_value(); }, timeoutMs) && *done;
}

ECOpenBillSettlementViewController *bringToSettlement(QWidget *billingPage, std::initializer_list<Line> lines,
                                                      qint64 customerWid, int timeoutMs)
{
    // Looked up before anything is changed, so a page without a stack leaves the customer and the
    // cart as they were.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(billingPage);
    if (!nav) {
        qWarning("bringToSettlement: the billing page is on no navigation stack");
        return nullptr;
    }
    // With 0 the customer is not cleared: one chosen earlier stays in the shared cart.
    if (customerWid != 0) {
        ECSettlementSelectCustomerModel customer;
        customer.wid = customerWid;
        customer.sourceType = 1;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
    }
    // Stops at the first line that fails; the lines before it stay in the cart. Each line has the
    // full timeout to itself, and so has the page load below: two lines at 30000 ms can take up to
    // 90 seconds in all.
    for (const Line &line : lines) {
        if (!add(billingPage, line, timeoutMs)) {
            qWarning("bringToSettlement: goods %lld (SKU %lld) were not added", line.goodsId, line.skuId);
            return nullptr;
        }
    }
    ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(billingPage);
    bar->show();
    if (!QNTestInput::tap(bar->settlementBtn()))
        return nullptr;
    ECOpenBillSettlementViewController *page = nullptr;
    // The cast gives null until the settlement page is on top, and the other checks are then
    // skipped. isFirstLoad() is asked besides isRequesting() because a page that has not sent its
    // first request is not requesting either.
    if (!QTest::qWaitFor([&] {
            page = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
            return page && !nav->isTransitionRunning() && !page->isRequesting() && !page->isFirstLoad();
        }, timeoutMs)) {
        qWarning("bringToSettlement: the settlement page did not load");
        return nullptr;
    }
    return page;
}

QNTableViewCell *deductionRow(ECSettlementBaseViewController *page, const QString &title)
{
    auto *module = page ? page->findChild<ECSettlementDeductionInfoVC *>() : nullptr;
    if (!module)
        return nullptr;
    const auto &rows = module->viewModel()->dataList();
    for (int i = 0; i < rows.size(); ++i) {
        // The cast is unchecked: it relies on the block's list holding nothing but
        // ECSettlementBaseSubModel entries.
        if (static_cast<const ECSettlementBaseSubModel *>(rows.at(i).get())->title != title)
            continue;
        // The position in the list is used as the row in section 0, so list and table have to be
        // in step. A row without a cell yet gives nullptr; there is no waiting here.
        QNTableViewCell *cell = module->tableView()->cellForRowAtIndexPath({0, i});
        if (cell) {
            page->scrollView()->ensureWidgetVisible(cell, 0, 60);
            (void)QNTestInput::settle(cell);
        }
        return cell;
    }
    return nullptr;
}

ECSettlementPayMethodCell *methodRow(QWidget *window, const QString &title)
{
    for (auto *sheet : window->findChildren<ECSettlementPayMethodPopController *>()) {
        // A sheet on its way out can still be a child of the window with its rows intact; it must
        // not be the one tapped.
        if (!sheet->isPresented() || sheet->isClosing())
            continue;
        // Looks at the cells on screen only, so a method scrolled out of the sheet counts as not
        // there.
        for (QNTableViewCell *cell : sheet->tableView()->visibleCells()) {
            auto *row = qobject_cast<ECSettlementPayMethodCell *>(cell);
            if (row && (row->centerTitleLabel()->text() == title || row->topTitleLabel()->text() == title))
                return row;
        }
    }
    return nullptr;
}

bool collectWith(ECSettlementBaseViewController *page, const QString &method, int timeoutMs)
{
    ECSettlementReceivablesCell *collect = nullptr;
    // Hidden cells are passed over; with several visible ones the last found is used.
    for (auto *cell : page->findChildren<ECSettlementReceivablesCell *>())
        if (cell->isVisible())
            collect = cell;
    if (!collect) {
        qWarning("collectWith: the settlement page shows no amount to collect");
        return false;
    }
    // A second run of one page is a new tap, not a double tap.
    ECSettlementReceivablesCell::resetTapGuard();
    (void)QNTestInput::settle(collect->receivablesButton());
    if (!QNTestInput::tap(collect->receivablesButton()))
        return false;
    QWidget *window = page->window();
    ECSettlementPayMethodCell *row = nullptr;
    if (!QTest::qWaitFor([&] { return (row = methodRow(window, method)) != nullptr; }, timeoutMs)) {
        qWarning("collectWith: the method sheet offers no \"%s\"", qPrintable(method));
        return false;
    }
    (void)QNTestInput::settle(row);
    // The row is looked up again because settling can run the event loop, in which the sheet may
    // replace its cells and leave the earlier pointer stale.
    return QNTestInput::tap(methodRow(window, method));
}

} // namespace ECTestCart
