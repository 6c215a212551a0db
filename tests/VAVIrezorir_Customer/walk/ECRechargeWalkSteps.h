#pragma once
// The counter recharge in the screens walk, from the e-commerce workbench (store 7001): "储值管理"
// opens the customer picker in its recharge mode, 13900001001 typed and "搜索", the found
// customer saved as "customer-picker-recharge"; "选择" opens the recharge page, saved as
// "recharge" once its confirm order came; 100 chosen so the grants name coupons, the coupon
// fold-out opened and saved as "recharge-coupons", closed; then back (the page's question
// answered "放弃充值") through the picker to the workbench. Nothing is paid.

class QNWalk;

namespace ECRechargeWalkSteps {
// Starts and ends on the e-commerce workbench.
void addRecharge(QNWalk &walk);
} // namespace ECRechargeWalkSteps
