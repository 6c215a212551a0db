/*
 * Adds the steps that tour the pickup pages: from a workbench counter through the tabs of the
 * verification list, then the scan page, the verification page a scanned batch code opens, and the
 * orders a typed code opens. Each action leads to the screen the next condition waits for, so the
 * tab order 1, 0, 2 and the double visit to the scan page are part of the sequence. The helpers
 * return null for a page that isn't settled on top, and the actions use their results unchecked,
 * relying on the condition before them.
 */
#include "ECPickupWalkSteps.h"

#include "ECPVerificationListController.h"
#include "ECPVerificationListPageController.h"
#include "ECPVerificationManualController.h"
#include "ECPVerificationScanController.h"
#include "ECEditGateTextField.h"
#include "ECVerificationOrderListController.h"
#include "ECVerificationOrderPageController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The sandbox's batch code over three packages, and a pickup code of a person with several orders.
const QString kPickupWalkBatch = QStringLiteral("HB2026122000401");
const QString kPickupWalkCode = QStringLiteral("ZT0201");

// The workbench's counter button titled `title`.
QWidget *pickupWalkCounter(QWidget *workbench, const QString &title)
{
    // The title is a label and the button to tap is a separate widget, so the button is found by
    // position: it is the visible one whose area covers the label's centre.
    QLabel *label = QNWalk::labelHolding(workbench, title);
    if (!label)
        return nullptr;
    QWidget *header = label->parentWidget();
    // Both sides of the comparison use the header's coordinates, which holds for buttons placed
    // directly in the header. A 60 by 20 label at (10, 40) has its centre at (39, 49), so a button
    // covering (0, 0) to (99, 79) matches.
    const QPoint centre = label->mapTo(header, label->rect().center());
    for (QPushButton *button : header->findChildren<QPushButton *>())
        if (button->isVisible() && button->geometry().contains(centre))
            return button;
    return nullptr;
}

ECPVerificationListPageController *pickupWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECPVerificationListPageController>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The page with tab `index` on screen and loaded.
ECPVerificationListPageController *pickupWalkTabIn(const QNWalk &walk, int index)
{
    ECPVerificationListPageController *page = pickupWalkPage(walk);
    // Selection alone doesn't mean the tab is loaded, so the list at the same index must also be
    // visible and done refreshing.
    if (!page || page->selectedIndex() != index)
        return nullptr;
    auto *list = qobject_cast<ECPVerificationListController *>(page->subControllers().value(index));
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing() ? page : nullptr;
}

// One test serves several page types; the type argument decides which page is looked for, and
// another page lying on top of it gives null.
template<class Page>
Page *pickupWalkTop(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The orders of the person the code belongs to, on top and loaded on its first tab.
ECVerificationOrderPageController *pickupWalkCustomerOrders(const QNWalk &walk)
{
    ECVerificationOrderPageController *page = pickupWalkTop<ECVerificationOrderPageController>(walk);
    if (!page || page->isLoadingShown())
        return nullptr;
    // The first tab's list is taken by position, and with no tabs yet the result is null.
    ECVerificationOrderListController *list = page->subViewControllerArray().value(0);
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing() ? page : nullptr;
}

void pickupWalkTab(QNWalk &walk, int index)
{
    // The page isn't checked for null, so call this only from a step whose condition has found the
    // list page.
    ECPVerificationListPageController *page = pickupWalkPage(walk);
    walk.tap(page->menuView(), page->menuView()->itemRect(index).center().toPoint());
}
} // namespace

namespace ECPickupWalkSteps {

void addPickupOrders(QNWalk &walk)
{
    walk.add(QStringLiteral("pickup point workbench"),
             [&walk] {
                 QWidget *workbench = walk.workbench();
                 // The store right is tested along with the counter, so without it the walk
                 // doesn't enter the pickup pages.
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.ztorder")) && workbench
                        && pickupWalkCounter(workbench, QStringLiteral("待核销订单"));
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-pickup-workbench"));
                 walk.tap(pickupWalkCounter(walk.workbench(), QStringLiteral("待核销订单")));
             });
    // Tab 1 is expected first because the counter tapped on the workbench has to open the list
    // there; the stock-up tab at index 0 is reached by a tap afterwards.
    walk.add(QStringLiteral("pickup orders awaiting verification"), [&walk] { return pickupWalkTabIn(walk, 1) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("pickup-orders-awaiting-verification"));
                 pickupWalkTab(walk, 0);
             });
    walk.add(QStringLiteral("pickup orders awaiting stock-up"), [&walk] { return pickupWalkTabIn(walk, 0) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("pickup-orders-awaiting-stockup"));
                 pickupWalkTab(walk, 2);
             });
    walk.add(QStringLiteral("pickup orders verified"), [&walk] { return pickupWalkTabIn(walk, 2) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("pickup-orders-verified"));
                 walk.tap(pickupWalkPage(walk)->verifyButton());
             });
    walk.add(QStringLiteral("pickup code scan"), [&walk] { return pickupWalkTop<ECPVerificationScanController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("pickup-scan"));
                 // What the camera decodes from a customer's batch QR code.
                 pickupWalkTop<ECPVerificationScanController>(walk)->scanResultWithCode(kPickupWalkBatch);
             });
    walk.add(QStringLiteral("pickup verification page"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECPVerificationController");
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && QNWalk::buttonTitled(page, QStringLiteral("核销"));
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("pickup-verification"), walk.visibleNamed("ECPVerificationController")); });
    // The condition equals that of the first scan step; only the position in the sequence tells
    // them apart. This time the bar button is tapped to enter a code by hand.
    walk.add(QStringLiteral("pickup code scan again"), [&walk] { return pickupWalkTop<ECPVerificationScanController>(walk) != nullptr; },
             [&walk] { walk.tap(pickupWalkTop<ECPVerificationScanController>(walk)->rightNavcBarBtn); });
    walk.add(QStringLiteral("pickup code entry"), [&walk] { return pickupWalkTop<ECPVerificationManualController>(walk) != nullptr; },
             [&walk] {
                 ECPVerificationManualController *page = pickupWalkTop<ECPVerificationManualController>(walk);
                 walk.save(QStringLiteral("pickup-code-entry"));
                 // The code must be in the field before the button is tapped.
                 walk.type(page->textField(), kPickupWalkCode);
                 walk.tap(page->codeButton());
             });
    walk.add(QStringLiteral("pickup customer orders"),
             [&walk] { return pickupWalkCustomerOrders(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("pickup-customer-orders"));
                 // Popping to the root leaves the whole stack of pickup pages at once, so the last
                 // step can test directly for the workbench.
                 QNWalk::popToRoot(pickupWalkCustomerOrders(walk));
             });
    walk.add(QStringLiteral("workbench after the pickup pages"),
             [&walk] { return !walk.visibleNamed("ECPVerificationListPageController") && walk.workbench(); }, [] {});
}

} // namespace ECPickupWalkSteps
