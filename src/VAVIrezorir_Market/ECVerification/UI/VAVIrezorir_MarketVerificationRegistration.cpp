/*
 * Enters the coupon verification pages in the class registry, so that they can be opened by class
 * name. Running it comes before any such push.
 */
#include "VAVIrezorir_MarketVerificationRegistration.h"

#include "ECCouponVerificationController.h"
#include "ECVerificationDiscountsController.h"
#include "ECVerificationHistoryDetailController.h"
#include "ECVerificationListController.h"
#include "ECVerificationPageController.h"
#include "ECVerificationScanController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerVerification()
{
    auto &registry = QNClassRegistry::instance();
    // Coupon-code verification and its history.
    registry.registerClass<ECVerificationPageController>();
    // Action_VerificationDiscountsManual names this class as text, so renaming it means changing
    // both places.
    registry.registerClass<ECVerificationDiscountsController>();
    registry.registerClass<ECVerificationScanController>();
    registry.registerClass<ECCouponVerificationController>();
    registry.registerClass<ECVerificationListController>();
    registry.registerClass<ECVerificationHistoryDetailController>();
}
