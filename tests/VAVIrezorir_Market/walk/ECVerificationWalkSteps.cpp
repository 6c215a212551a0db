/*
 * Queues the steps that look up a coupon code by hand, open its confirmation, and then visit the
 * history before returning to the workbench. The verification home is the hub: it is reached three
 * times, and each time a different control leads on, first the search, then the record button,
 * then back. The helpers return null until their page is ready, so conditions test them and
 * actions may use the result directly. The walk is captured by reference and must outlive the
 * steps.
 */
#include "ECVerificationWalkSteps.h"

#include "ECCouponVerificationController.h"
#include "ECVerificationDiscountsController.h"
#include "ECVerificationListController.h"
#include "ECVerificationPageController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
const QString kVwCode = QStringLiteral("880012345678");

ECVerificationPageController *vwHome(const QNWalk &walk)
{
    auto *home = walk.visible<ECVerificationPageController>();
    // The home counts only with its manual entry present and no other page on top of it, so the
    // steps may use manualEntry() without a check of their own.
    return QNWalk::settled(home) && home->manualEntry() && QNWalk::topOf(home) == home ? home : nullptr;
}

ECCouponVerificationController *vwConfirm(const QNWalk &walk)
{
    auto *page = walk.visible<ECCouponVerificationController>();
    return QNWalk::settled(page) ? page : nullptr;
}

ECVerificationListController *vwHistory(const QNWalk &walk)
{
    auto *page = walk.visible<ECVerificationListController>();
    if (!QNWalk::settled(page))
        return nullptr;
    QNRefreshHeader *header = page->tableView()->refreshHeader();
    // Needs a refresh header that is idle and at least one section; without a header the history
    // never counts as ready.
    return header && !header->isRefreshing() && page->tableView()->numberOfSections() > 0 ? page : nullptr;
}
} // namespace

namespace ECVerificationWalkSteps {

void addCouponVerification(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("券码核销"));
    walk.add(QStringLiteral("coupon verification home"),
             [&walk] {
                 ECVerificationPageController *home = vwHome(walk);
                 // The text field must be visible, since the action types into it.
                 return home && home->manualEntry()->textField()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("coupon-verification"));
                 ECVerificationDiscountsController *manual = vwHome(walk)->manualEntry();
                 // The search is tapped only if the typing succeeded; otherwise the walk stays
                 // here and the confirmation step finds no page.
                 if (walk.type(manual->textField(), kVwCode))
                     walk.tap(manual->searchBtn());
             });
    walk.add(QStringLiteral("coupon verification confirmation"),
             [&walk] {
                 ECCouponVerificationController *page = vwConfirm(walk);
                 // Both the data and the table's sections are checked, so the picture is not taken
                 // between the answer's arrival and the table's reload.
                 return page && !page->dataList().isEmpty() && page->tableView()->numberOfSections() > 0
                        && QNWalk::backButtonOf(page);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("coupon-verification-confirm"), vwConfirm(walk)); });
    walk.add(QStringLiteral("coupon verification home again"),
             [&walk] { return !walk.visible<ECCouponVerificationController>() && vwHome(walk); },
             [&walk] { walk.tap(vwHome(walk)->manualEntry()->recordBtn()); });
    walk.add(QStringLiteral("coupon verification history"), [&walk] { return vwHistory(walk) && QNWalk::backButtonOf(vwHistory(walk)); },
             [&walk] { walk.saveAndGoBack(QStringLiteral("coupon-verification-history"), vwHistory(walk)); });
    walk.add(QStringLiteral("coupon verification home after the history"),
             [&walk] { return !walk.visible<ECVerificationListController>() && vwHome(walk) && QNWalk::backButtonOf(vwHome(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(vwHome(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after coupon verification"), "ECVerificationPageController");
}

} // namespace ECVerificationWalkSteps
