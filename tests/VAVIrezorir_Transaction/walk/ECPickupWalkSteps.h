#pragma once
// The pickup point's part of the screens walk, once the pickup point is chosen: its workbench's
// "待核销订单" counter to "自提订单" with its three tabs, the "核销" button to the code scan, the
// code entry page, the verification page of a batch code and the pickup customer's orders of a
// typed pickup code; ends on the workbench.

class QNWalk;

namespace ECPickupWalkSteps {
void addPickupOrders(QNWalk &walk);
} // namespace ECPickupWalkSteps
