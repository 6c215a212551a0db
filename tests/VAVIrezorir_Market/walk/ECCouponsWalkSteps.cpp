/*
 * Queues the walk's steps for coupons: the "优惠券" tile, the list, its form, the list again and the
 * workbench. A step pairs a condition with an action, and the action taps the control that leads
 * to the page the next condition looks for, so the order of the calls matters. The lambdas hold
 * the walk by reference, so it must outlive them, and they look their pages up afresh instead of
 * keeping pointers between steps.
 */
#include "ECCouponsWalkSteps.h"

#include "ECCouponsManageSubViewController.h"
#include "ECCouponsManageViewController.h"
#include "ECUpdateCouponsViewController.h"
#include "QNBarButtonItem.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
ECCouponsManageViewController *cpWalkList(const QNWalk &walk)
{
    auto *page = walk.visible<ECCouponsManageViewController>();
    return QNWalk::settled(page) ? page : nullptr;
}

// The list with its first page of valid coupons drawn.
bool cpWalkListLoaded(ECCouponsManageViewController *page)
{
    // Null stands for a list not yet at rest, so cpWalkList()'s result can be passed in directly.
    if (!page)
        return false;
    QNTableView *table = page->validVC()->tableView();
    // Rows may be counted before their cells are laid out, so a drawn cell is asked for too.
    return table->numberOfRowsInSection(0) > 0 && !table->refreshHeader()->isRefreshing() && !table->visibleCells().isEmpty();
}

QWidget *cpWalkCreate(ECCouponsManageViewController *page)
{
    // Null while the page or its create item is missing, which lets a condition call it early.
    return page && page->createItem() ? page->createItem()->customView() : nullptr;
}

ECUpdateCouponsViewController *cpWalkForm(const QNWalk &walk)
{
    auto *form = walk.visible<ECUpdateCouponsViewController>();
    return QNWalk::settled(form) ? form : nullptr;
}
} // namespace

namespace ECCouponsWalkSteps {

void addCouponManagement(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("优惠券"));
    walk.add(QStringLiteral("coupon list"),
             [&walk] {
                 ECCouponsManageViewController *page = cpWalkList(walk);
                 return cpWalkListLoaded(page) && cpWalkCreate(page) && cpWalkCreate(page)->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("coupon-list"));
                 walk.tap(cpWalkCreate(cpWalkList(walk)));
             });
    walk.add(QStringLiteral("coupon form"), [&walk] { return cpWalkForm(walk) && QNWalk::backButtonOf(cpWalkForm(walk)); },
             [&walk] { walk.saveAndGoBack(QStringLiteral("coupon-form"), cpWalkForm(walk)); });
    walk.add(QStringLiteral("coupon list after the form"),
             [&walk] { return !walk.visible<ECUpdateCouponsViewController>() && cpWalkList(walk) && QNWalk::backButtonOf(cpWalkList(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(cpWalkList(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the coupons"), "ECCouponsManageViewController");
}

} // namespace ECCouponsWalkSteps
