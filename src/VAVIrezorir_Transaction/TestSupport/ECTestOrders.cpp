/*
 * Gives order-page tests the means to push a page, wait until its loads and transitions are over,
 * and then read or tap it. Failures come out in two ways: openTab(), openDetail(), loadedTop() and
 * shippedPackage() fail the running test yet still return to their caller, while the other waiting
 * helpers only answer false or nullptr. The helpers build on each other: operationButton() takes
 * its table section from shownOrders(), answerAlert() joins alertShows() and alertButton(), and
 * loadedTop() rests on topPage() and stackSettled().
 */
#include "ECTestOrders.h"

#include "ECExpressTypeController.h"
#include "ECExpressTypeViewModel.h"
#include "ECExpressesModel.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNBasePageController.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxExchangeRights.h"
#include "SandboxOrders.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace ECTestOrders {

bool startGateway(QNPageHarness &harness, QTemporaryDir &dir)
{
    PZAnimationClock::setInstant(true);
    if (!harness.start(dir)) {
        qWarning("startGateway: the harness did not start");
        return false;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))) {
        qWarning("startGateway: the theme did not load");
        return false;
    }
    return true;
}

bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    // Passes the failure on without a warning of its own, since startGateway() has already given
    // one.
    if (!startGateway(harness, dir))
        return false;
    VAVIrezorir_TransactionModule::registerModule();
    return true;
}

bool resetStage(QNPageHarness &harness, const QString &rights)
{
    if (!harness.reset())
        return false;
    harness.gateway()->service<SandboxOrders>().reset();
    harness.gateway()->service<SandboxExchangeRights>().reset();
    ECTestStore::actAsStore(rights);
    return true;
}

QStringList shownOrders(ECOrderListController *page)
{
    QStringList numbers;
    // The position in the result is the table section of the order; operationButton() depends on
    // that.
    for (qsizetype section = 0; section < page->viewModel()->dataList().size(); ++section)
        numbers << page->viewModel()->orderAt(section)->orderNo;
    return numbers;
}

ECOrderListController *openTab(QNPageHarness &harness, int status, const QString &mustShow)
{
    auto *page = new ECOrderListController;
    // Set before the push, so that the page's own load already finds the tab's status.
    page->filterType = status;
    harness.push(page);
    page->filtrateReloadData();
    // The QTRY macros leave the enclosing function with a plain return, which does not compile
    // where a value is returned. The lambda takes that return, so after a failed wait the lines
    // below still run and the page is still handed back.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(shownOrders(page).contains(mustShow), kPatienceMs); }();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kPatienceMs); }();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kPatienceMs); }();
    // Handles events already queued when the waits ended, such as a table update that follows the
    // view model a turn later.
    QCoreApplication::processEvents();
    return page;
}

ECOrderDetailController *openDetail(QNPageHarness &harness, const QString &orderNo)
{
    auto *page = new ECOrderDetailController;
    page->orderNo = orderNo;
    harness.push(page);
    // orderDetail is asked as well, since a page whose load has not begun may show no loading
    // indicator either.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(page->viewModelDetail()->orderDetail && !page->isLoadingShown(), kPatienceMs); }();
    return page;
}

QNButton *operationButton(ECOrderListController *page, const QString &orderNo, const QString &name)
{
    const int section = int(shownOrders(page).indexOf(orderNo));
    if (section < 0)
        return nullptr;
    QNTableView *table = page->tableView();
    ECOrderListFooterView *footer = nullptr;
    // Scrolls once for the whole wait, so that later polls do not move the table again while the
    // footer is being laid out.
    bool scrolled = false;
    const bool laidOut = QTest::qWaitFor([&] {
        // A page of orders reaches the table a turn after the view model: until the table has
        // the section, there is no place to scroll to.
        if (section >= table->numberOfSections())
            return false;
        if (!scrolled) {
            const int rows = table->numberOfRowsInSection(section);
            // An order without rows asks for row 0 instead of row -1.
            const QRectF last = table->rectForRowAtIndexPath({section, qMax(0, rows - 1)});
            // Puts the last row 100 below the top edge so that the footer under it comes into
            // view: a row at 640 gives offset 540, one at 60 gives 0 and not -40.
            table->setContentOffsetY(qMax(0, int(last.top()) - 100));
            scrolled = true;
        }
        footer = qobject_cast<ECOrderListFooterView *>(table->footerViewForSection(section));
        return footer && footer->buttonsView();
    }, kPatienceMs);
    if (!laidOut)
        return nullptr;
    return barButton(footer->buttonsView(), name);
}

QNButton *barButton(QWidget *bar, const QString &name)
{
    if (!bar)
        return nullptr;
    // Visibility counts because a bar may keep hidden buttons with the same title.
    for (QNButton *button : bar->findChildren<QNButton *>())
        if (button->currentTitle() == name && button->isVisible())
            return button;
    return nullptr;
}

QPushButton *alertButton(const QString &title)
{
    QNAlertController *alert = QNAlertView::lastPresented();
    return alert ? alert->buttonWithTitle(title) : nullptr;
}

bool alertShows(const QString &text)
{
    QNAlertController *alert = QNAlertView::lastPresented();
    if (!alert)
        return false;
    for (QLabel *label : alert->findChildren<QLabel *>())
        if (label->text() == text && label->isVisible())
            return true;
    return false;
}

bool answerAlert(const QString &question, const QString &title)
{
    if (!QTest::qWaitFor([&] { return alertShows(question); }, kPatienceMs))
        return false;
    // Only the question is waited for; the button has to be there as soon as the text is.
    QPushButton *button = alertButton(title);
    return button && QNTestInput::settle(button) && QNTestInput::tap(button);
}

QWidget *topPage(const QNPageHarness &harness)
{
    // Needs at least one page on the stack, as constLast() must not be called on an empty list.
    return harness.navigation()->viewControllers().constLast();
}

bool stackSettled(const QNPageHarness &harness)
{
    QNNavigationViewController *stack = harness.navigation();
    return !stack->viewTransitionInProgress() && !stack->isTransitionRunning();
}

QNBaseViewController *loadedTop(QNPageHarness &harness, const QMetaObject &type)
{
    QNBaseViewController *page = nullptr;
    [&] {
        // Keeps the page of the latest poll, so after a timeout this may be null or a page of
        // another type.
        QTRY_VERIFY_WITH_TIMEOUT(type.cast(page = qobject_cast<QNBaseViewController *>(topPage(harness))) != nullptr,
                                 kPatienceMs);
    }();
    // Asked again because a failed wait above left only its lambda. pageOnTop() casts the result
    // without a check and relies on getting nullptr for a wrong type.
    if (!type.cast(page))
        return nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT(stackSettled(harness), kPatienceMs); }();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kPatienceMs); }();
    // Asks for both at the same moment: a transfer may have started after the wait above saw none,
    // and the indicator alone would not tell.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0 && !page->isLoadingShown(), kPatienceMs); }();
    QCoreApplication::processEvents();
    return page;
}

bool tapPageTab(QNBasePageController *page, int index)
{
    QNPageMenuView *menu = page->menuView();
    // The point is the middle of the item in the menu's own coordinates. When the tap fails, the
    // wait is skipped.
    return QNTestInput::tap(menu, menu->itemRect(index).center().toPoint())
        && QTest::qWaitFor([&] { return page->selectedIndex() == index; }, kPatienceMs);
}

bool pickCompany(QNPageHarness &harness, const QString &title)
{
    ECExpressTypeController *picker = nullptr;
    if (!QTest::qWaitFor([&] { return stackSettled(harness) && (picker = qobject_cast<ECExpressTypeController *>(topPage(harness))) != nullptr; }, kPatienceMs))
        return false;
    // A list of fewer than ten companies counts as not loaded yet and ends in false after the full
    // wait.
    if (!QTest::qWaitFor([&] { return picker->viewModel()->dataList().size() >= 10 && !picker->isLoadingShown(); }, kPatienceMs))
        return false;
    int row = -1;
    // Runs through the whole list, so of two companies with the same title the later one is
    // tapped.
    for (int i = 0; i < picker->viewModel()->dataList().size(); ++i)
        if (picker->viewModel()->expressAt(i)->dispalyName() == title)
            row = i;
    return row >= 0 && QNTestTable::tapRow(picker->tableView(), {0, row});
}

std::optional<ECOrderBeatchLogisticsOrderModel> shippedPackage(const void *owner, const QString &orderNo,
                                                               const QString &id)
{
    auto detail = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(owner);
    detail->orderNo = orderNo;
    bool loaded = false;
    // The failure callback is empty, so a refused request shows up only as the wait below running
    // out.
    detail->loadDeliveryDetailSuccess([&] { loaded = true; }, {});
    [&] { QTRY_VERIFY_WITH_TIMEOUT(loaded, kPatienceMs); }();
    for (const ECOrderBeatchLogisticsOrderModel &package : detail->deliveryDetailModel.logisticsOrderList)
        if (package.ID == id)
            return package;
    // Reached when no package in the list has the id, which by itself does not fail the test.
    return std::nullopt;
}

QJsonObject cityBusiness(const SandboxGateway &gateway, const QString &route)
{
    const QJsonObject sent = gateway.lastParam(route);
    QJsonObject kept;
    // A key that was not sent stays absent instead of becoming null, so a test can tell "not sent"
    // from "sent empty". A request with orderList, remark and some other key comes back as
    // orderList and remark.
    for (const QString &key : {"orderList", "remark", "isRecreate", "selfDelivery", "deliveryCompany"})
        if (sent.contains(key))
            kept.insert(key, sent.value(key));
    return kept;
}

} // namespace ECTestOrders
