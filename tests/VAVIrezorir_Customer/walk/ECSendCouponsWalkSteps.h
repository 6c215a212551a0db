#pragma once
// The coupon-sending page in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and loaded, an account whose detail offers "送券") the
// bottom action "送券" opens the sending page with that customer chosen, saved as "send-coupons"
// once its first tab's coupons show; a coupon's count is raised with its stepper, the bar's
// customer line opens the chosen-customers sheet, saved as "send-coupons-sheet", which is closed
// again; the page is left by its back button without sending, so the walk ends on the detail page
// as it began.

class QNWalk;

namespace ECSendCouponsWalkSteps {
void addSendCoupons(QNWalk &walk);
} // namespace ECSendCouponsWalkSteps
