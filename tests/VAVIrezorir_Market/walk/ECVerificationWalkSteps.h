#pragma once
// Coupon-code verification in the screens walk, from the e-commerce workbench (store 7001):
// "券码核销" opens the verification home, saved as "coupon-verification"; the valid fixture code
// 880012345678 typed and "查询" opens its confirmation, saved as "coupon-verification-confirm",
// left by its back button without verifying (so the code stays valid); "核销记录" opens the
// history, saved as "coupon-verification-history" once its first page came; then back to the
// workbench.

class QNWalk;

namespace ECVerificationWalkSteps {
// Starts and ends on the e-commerce workbench.
void addCouponVerification(QNWalk &walk);
} // namespace ECVerificationWalkSteps
