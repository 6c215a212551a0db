#pragma once
// The coupon management in the screens walk, from the e-commerce workbench (store 7001): "优惠券"
// opens the list, saved as "coupon-list" once its valid coupons came; "新建" opens the coupon form,
// saved as "coupon-form"; then back to the list and back to the workbench. Nothing is saved.

class QNWalk;

namespace ECCouponsWalkSteps {
// Starts and ends on the e-commerce workbench.
void addCouponManagement(QNWalk &walk);
} // namespace ECCouponsWalkSteps
