/*
 * Hands fifteen controller classes to the shared QNClassRegistry in one pass. Each class goes in
 * as a template argument only, so its header has to be included here, and adding a controller
 * takes both an include and a registration line.
 */
#include "VAVIrezorir_CustomerBaseRegistration.h"

#include "ECCouponsDetailGoodsViewController.h"
#include "ECCouponsDetailStoreViewController.h"
#include "ECCusmainSearchController.h"
#include "ECCustomerMaintenanceContainer.h"
#include "ECCustomerRevisitController.h"
#include "ECMarketingTaskController.h"
#include "ECRevisitAllCustomerController.h"
#include "ECRevisitBatchOperationController.h"
#include "ECRevisitCategoryContainer.h"
#include "ECSearchCouponsGoodsViewController.h"
#include "ECSelectScanViewController.h"
#include "ECSendCouponsFailedListController.h"
#include "ECSendCouponsPageController.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "ECTipInfoPopViewController.h"
#include "QNClassRegistry.h"

// Takes nothing and returns nothing: its whole effect is on the registry, so it has to run before
// anything looks up one of these classes there.
void VAVIrezorir_Customer::registerBase()
{
    // The reference matters: the entries must land in the shared instance, not in a local copy
    // that would vanish on return.
    auto &registry = QNClassRegistry::instance();
    // No name string or factory is passed along; the type is all that these calls supply.
    registry.registerClass<ECCusmainSearchController>();
    registry.registerClass<ECCustomerMaintenanceContainer>();
    registry.registerClass<ECCustomerRevisitController>();
    registry.registerClass<ECMarketingTaskController>();
    registry.registerClass<ECRevisitCategoryContainer>();
    registry.registerClass<ECRevisitAllCustomerController>();
    registry.registerClass<ECRevisitBatchOperationController>();
    registry.registerClass<ECTipInfoPopViewController>();
    registry.registerClass<ECSelectScanViewController>();
    registry.registerClass<ECSendCouponsFailedListController>();
    registry.registerClass<ECSettlementSelectCustomerViewController>();
    // The coupon detail's applicable goods and stores, and the goods search.
    registry.registerClass<ECCouponsDetailGoodsViewController>();
    registry.registerClass<ECCouponsDetailStoreViewController>();
    registry.registerClass<ECSearchCouponsGoodsViewController>();
    registry.registerClass<ECSendCouponsPageController>();
}
