/*
 * Queues three steps on the walk: tap the detail page's points button, save the page it opens and
 * go back, then see the detail page return. A step is a condition and an action, and the helpers
 * look the pages up afresh for both, so no page pointer is carried between steps. What the steps
 * do share is a flag saying whether the button was there to tap.
 */
#include "ECCustomerPointsWalkSteps.h"

#include "ECCashierKeyboard.h"
#include "ECCustomerModifyIntegralContentView.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>

#include <memory>

namespace {
ECMyCustomerDetailViewController *pointsWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->numberOfSections() > 0
               ? page
               : nullptr;
}

QWidget *pointsWalkButton(ECMyCustomerDetailViewController *page)
{
    QNGeneralButtonsView *bar = page ? page->bottomBtnView() : nullptr;
    // Found by its operation type, not its title. A null page gives a null bar and then a null
    // button, so the result of pointsWalkDetail can be passed in unchecked.
    QWidget *button = bar ? bar->getButtonWithoperationType(QStringLiteral("modifyIntegral")) : nullptr;
    return button && button->isVisible() ? button : nullptr;
}

// The points page with the customer's points read and its keypad up.
ECCustomerModifyIntegralViewController *pointsWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECCustomerModifyIntegralViewController>();
    if (!page || !QNWalk::settled(page))
        return nullptr;
    ECCustomerModifyIntegralContentView *view = page->contentView();
    // "积分:--" counts as the label's text before the points are read; any other text is taken as
    // loaded.
    const bool loaded = view->integralLabel()->text() != QStringLiteral("积分:--") && view->keyboard()
        && view->keyboard()->isVisible();
    return loaded ? page : nullptr;
}
} // namespace

namespace ECCustomerPointsWalkSteps {
void addModifyPoints(QNWalk &walk)
{
    // Captured by value, so the flag lives as long as the lambdas do, even after this function
    // returns. The walk is captured by reference and has to outlive its steps.
    auto offered = std::make_shared<bool>(false);
    walk.add(QStringLiteral("customer detail, towards its points change"),
             [&walk] { return pointsWalkDetail(walk) != nullptr; },
             [&walk, offered] {
                 QWidget *button = pointsWalkButton(pointsWalkDetail(walk));
                 *offered = button != nullptr;
                 if (button)
                     walk.tap(button);
             });
    // When no button was tapped no page will open, so the condition holds at once and the action
    // returns before saving.
    walk.add(QStringLiteral("points change"),
             [&walk, offered] { return !*offered || pointsWalkPage(walk) != nullptr; },
             [&walk, offered] {
                 if (!*offered)
                     return;
                 walk.save(QStringLiteral("customer-modify-points"));
                 walk.tap(QNWalk::backButtonOf(pointsWalkPage(walk)));
             });
    walk.add(QStringLiteral("customer detail after the points change"),
             [&walk] { return pointsWalkDetail(walk) != nullptr && !walk.visible<ECCustomerModifyIntegralViewController>(); },
             [] {});
}
} // namespace ECCustomerPointsWalkSteps
