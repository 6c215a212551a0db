#pragma once
// The points change in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and at rest) its bottom action "修改积分" opens the
// points-change page, which is saved with the customer's points and the keypad up, and left by
// its back button without a change; it ends on the detail page as it began. A detail that offers
// no "修改积分" skips it.

class QNWalk;

namespace ECCustomerPointsWalkSteps {
void addModifyPoints(QNWalk &walk);
} // namespace ECCustomerPointsWalkSteps
