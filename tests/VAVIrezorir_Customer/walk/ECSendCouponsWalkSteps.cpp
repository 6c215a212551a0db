/*
 * Takes the walk through coupon sending and back in six steps, each made of a name, a readiness
 * check and an action. The helpers return the page, cell or sheet a step works on, or nullptr
 * while it is not usable yet; check and action call the same helpers, so an action dereferences
 * the result without testing it again. No page pointer is kept between steps. The lambdas hold the
 * walk by reference, so it must outlive them. The last step acts on nothing and only confirms the
 * return.
 */
#include "ECSendCouponsWalkSteps.h"

#include "ECMyCustomerDetailViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "ECSendCouponsBottomView.h"
#include "ECSendCouponsCell.h"
#include "ECSendCouponsPageController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>

namespace {
// Besides a settled page that has finished loading, the "sendCoupons" button itself must exist,
// because the first step taps it without a null check.
ECMyCustomerDetailViewController *sendCouponsWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->bottomBtnView()
                   && page->bottomBtnView()->getButtonWithoperationType(QStringLiteral("sendCoupons"))
               ? page
               : nullptr;
}

// The sending page at rest with its first tab's coupons.
ECSendCouponsViewController *sendCouponsWalkList(const QNWalk &walk)
{
    auto *page = walk.visible<ECSendCouponsPageController>();
    if (!page || !QNWalk::settled(page))
        return nullptr;
    ECSendCouponsViewController *list = page->currentList();
    // Coupons must be present and the list visible; the bottom view is required here because later
    // steps tap its customer button directly.
    if (!list || !list->isVisible() || list->dataList().isEmpty() || !list->bottomView())
        return nullptr;
    // A list without a refresh header counts as at rest; with one, a running refresh withholds the
    // list.
    QNRefreshHeader *header = list->tableView()->refreshHeader();
    return (!header || !header->isRefreshing()) ? list : nullptr;
}

ECSendCouponsCell *sendCouponsWalkCell(ECSendCouponsViewController *list)
{
    // Accepts null so that it can be chained onto sendCouponsWalkList(). The cast also gives null
    // when the first row has no cell or one of another class.
    return list ? qobject_cast<ECSendCouponsCell *>(list->tableView()->cellForRowAtIndexPath({0, 0})) : nullptr;
}

ECSelectedCustomerViewController *sendCouponsWalkSheet(const QNWalk &walk)
{
    // An empty answer from whyUnreachable() is read as reachable. The close button has to be so
    // before the sheet counts as open, since tapping it is what follows the save.
    auto *sheet = walk.visible<ECSelectedCustomerViewController>();
    return sheet && QNWalk::settled(sheet) && sheet->closeButton()
                   && QNUserInput::whyUnreachable(sheet->closeButton()).isEmpty()
               ? sheet
               : nullptr;
}
} // namespace

namespace ECSendCouponsWalkSteps {
void addSendCoupons(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail, towards coupon sending"),
             [&walk] { return sendCouponsWalkDetail(walk) != nullptr; },
             [&walk] {
                 walk.tap(sendCouponsWalkDetail(walk)->bottomBtnView()->getButtonWithoperationType(QStringLiteral("sendCoupons")));
             });
    walk.add(QStringLiteral("coupon sending page with its coupons"),
             [&walk] {
                 ECSendCouponsViewController *list = sendCouponsWalkList(walk);
                 ECSendCouponsCell *cell = sendCouponsWalkCell(list);
                 return cell && QNUserInput::whyUnreachable(cell->addButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("send-coupons"));
                 walk.tap(sendCouponsWalkCell(sendCouponsWalkList(walk))->addButton());
             });
    walk.add(QStringLiteral("coupon sending page with a coupon chosen"),
             [&walk] {
                 // Reads the count from the view model, so a tap on the add button that raised
                 // nothing holds the walk here instead of opening the sheet with no coupon chosen.
                 ECSendCouponsViewController *list = sendCouponsWalkList(walk);
                 return list && list->sendCouponsViewModel()->couponsNum() >= 1
                     && QNUserInput::whyUnreachable(list->bottomView()->showCustomerBtn()).isEmpty();
             },
             [&walk] { walk.tap(sendCouponsWalkList(walk)->bottomView()->showCustomerBtn()); });
    walk.add(QStringLiteral("chosen-customers sheet"),
             [&walk] { return sendCouponsWalkSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("send-coupons-sheet"));
                 walk.tap(sendCouponsWalkSheet(walk)->closeButton());
             });
    // The list check says nothing about the sheet, so its absence is asked for separately before
    // the back button is tapped.
    walk.add(QStringLiteral("coupon sending page again, towards the detail"),
             [&walk] { return !walk.visible<ECSelectedCustomerViewController>() && sendCouponsWalkList(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visible<ECSendCouponsPageController>())); });
    walk.add(QStringLiteral("customer detail again, after coupon sending"),
             [&walk] { return !walk.visible<ECSendCouponsPageController>() && sendCouponsWalkDetail(walk) != nullptr; },
             [] {});
}
} // namespace ECSendCouponsWalkSteps
