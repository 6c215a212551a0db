#pragma once
// The stage of the tests that send coupons from the customer search list: the harness with the
// app's theme and the customer module, store 7001's customer management with the right to send
// coupons, the search page opened with chosen coupons, and the result alert of a send. GUI
// thread; the stage once per test run, the rest once per case.

#include "ECSendCouponsPageListModel.h"

#include <QList>
#include <QPair>

class ECAlertController;
class ECSearchCustomerViewController;
class QNPageHarness;
class QTemporaryDir;
class SandboxGateway;

namespace ECTestCouponSend {
// Instant animations, the harness started in `dir`, the app's colour theme, the customer
// businesses of the gateway and the customer module registered; false (with a warning naming
// the step) when one failed.
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);

// Account 10006 signed in at store 7001 with the right to send coupons, the customer book and
// the coupon sends back to the fixtures, and no request kept.
void resetCase(SandboxGateway &gateway);

// Coupon rows as the coupon page hands them on: (template id, number) each.
[[nodiscard]] ECSendCouponsRows coupons(const QList<QPair<qint64, qint64>> &templatesAndNumbers);

// The search page of store customers pushed to send `coupons`, once its first page of ten rows
// came; nullptr when the rows never came.
[[nodiscard]] ECSearchCustomerViewController *pushForCoupons(QNPageHarness &harness, const ECSendCouponsRows &coupons);

// The result alert of a send once it is presented; null when none came in ten seconds.
[[nodiscard]] ECAlertController *resultAlert();
} // namespace ECTestCouponSend
