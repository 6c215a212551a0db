/*
 * Queues the steps that open the recharge page for a customer found by phone, choose an amount,
 * look at the coupons and leave again without paying. Each condition waits for the state the
 * action before it brings about, and the pages are looked up anew each time, so these steps share
 * no variable of their own. The amount comes before the coupons, whose button is waited for until
 * pricing is over. The way out runs through the question about giving up and the picker to the
 * workbench.
 */
#include "ECRechargeWalkSteps.h"

#include "ECRechargeBottomView.h"
#include "ECRechargeCouponHeader.h"
#include "ECRechargeController.h"
#include "ECRechargeCouponsController.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kRcWalkPhone = QStringLiteral("13900001001");

QWidget *rcWalkPicker(const QNWalk &walk)
{
    QWidget *picker = walk.visibleNamed("ECSettlementSelectCustomerViewController");
    return QNWalk::settled(picker) ? picker : nullptr;
}

QLineEdit *rcWalkPhoneField(QWidget *picker)
{
    if (!picker)
        return nullptr;
    // The first visible line edit found is taken as the phone field, so a second visible one in
    // the picker could take its place.
    for (QLineEdit *field : picker->findChildren<QLineEdit *>()) {
        if (field->isVisible())
            return field;
    }
    return nullptr;
}

// The found customer's "选择", drawn on the customer row.
QWidget *rcWalkChoose(QWidget *picker)
{
    if (!picker)
        return nullptr;
    for (QLabel *label : picker->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == QStringLiteral("选择"))
            return label;
    }
    return nullptr;
}

// Doesn't ask whether the page is on top, because the coupon step reaches the fold-out through it
// while that is shown.
ECRechargeController *rcWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECRechargeController>();
    return QNWalk::settled(page) ? page : nullptr;
}
} // namespace

namespace ECRechargeWalkSteps {

void addRecharge(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("储值管理"));
    walk.add(QStringLiteral("customer picker for recharge"),
             [&walk] { return rcWalkPhoneField(rcWalkPicker(walk)) && QNWalk::buttonTitled(rcWalkPicker(walk), QStringLiteral("搜索")); },
             [&walk] {
                 QWidget *picker = rcWalkPicker(walk);
                 // If the typing fails the search is left untapped, so no lookup runs on an
                 // incomplete number.
                 if (walk.type(rcWalkPhoneField(picker), kRcWalkPhone))
                     walk.tap(QNWalk::buttonTitled(picker, QStringLiteral("搜索")));
             });
    walk.add(QStringLiteral("customer found for recharge"),
             [&walk] { return rcWalkChoose(rcWalkPicker(walk)) && QNWalk::showsText(rcWalkPicker(walk), kRcWalkPhone); },
             [&walk] {
                 walk.save(QStringLiteral("customer-picker-recharge"));
                 walk.tap(rcWalkChoose(rcWalkPicker(walk)));
             });
    walk.add(QStringLiteral("recharge page"),
             [&walk] {
                 ECRechargeController *page = rcWalkPage(walk);
                 // The page counts as loaded when it holds a response and no pricing is running.
                 // The amount is looked up with the full-width "￥", here and in the tap below.
                 return page && !page->rechargeViewModel()->isRepricing() && page->rechargeViewModel()->responseModel
                        && QNWalk::buttonTitled(page, QStringLiteral("￥100"));
             },
             [&walk] {
                 walk.save(QStringLiteral("recharge"));
                 walk.tap(QNWalk::buttonTitled(rcWalkPage(walk), QStringLiteral("￥100")));
             });
    walk.add(QStringLiteral("recharge priced with coupons"),
             [&walk] {
                 ECRechargeController *page = rcWalkPage(walk);
                 // The coupons are opened only once no pricing is running and the gift button is
                 // both enabled and visible.
                 return page && !page->rechargeViewModel()->isRepricing() && page->bottomView()->giftButton()->isEnabled()
                        && page->bottomView()->giftButton()->isVisible();
             },
             [&walk] { walk.tap(rcWalkPage(walk)->bottomView()->giftButton()); });
    walk.add(QStringLiteral("recharge coupon fold-out"),
             [&walk] {
                 ECRechargeController *page = rcWalkPage(walk);
                 ECRechargeCouponsController *coupons = page ? page->couponsController() : nullptr;
                 // Each link is tested here because the action below follows the same chain to the
                 // close button with no test of its own.
                 QPushButton *close = coupons && coupons->header() ? coupons->header()->closeButton() : nullptr;
                 return coupons && coupons->isShown() && close && close->isVisible() && QNWalk::settled(coupons->sheet());
             },
             [&walk] {
                 walk.save(QStringLiteral("recharge-coupons"));
                 walk.tap(rcWalkPage(walk)->couponsController()->header()->closeButton());
             });
    walk.add(QStringLiteral("recharge page after the coupons"),
             [&walk] {
                 ECRechargeController *page = rcWalkPage(walk);
                 return page && !page->couponsController()->isShown() && QNWalk::backButtonOf(page);
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(rcWalkPage(walk))); });
    // The question is looked for in the whole window, so it need not be a child of the recharge
    // page.
    walk.add(QStringLiteral("recharge left"),
             [&walk] { return QNWalk::buttonTitled(walk.window(), QStringLiteral("放弃充值")) != nullptr; },
             [&walk] { walk.tap(QNWalk::buttonTitled(walk.window(), QStringLiteral("放弃充值"))); });
    // The recharge page must be gone before the picker is left by its own back button.
    walk.add(QStringLiteral("customer picker after recharge"),
             [&walk] { return !walk.visible<ECRechargeController>() && rcWalkPicker(walk) && QNWalk::backButtonOf(rcWalkPicker(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(rcWalkPicker(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after recharge"), "ECSettlementSelectCustomerViewController");
}

} // namespace ECRechargeWalkSteps
