/*
 * Hands eight page classes to the one shared registry, each named only as a template argument. A
 * page added to this feature needs its include above and its own line below before it can be
 * looked up.
 */
#include "VAVIrezorir_CustomerMaintenanceRegistration.h"

#include "ECCusmainSearchController.h"
#include "ECCustomerMaintenanceContainer.h"
#include "ECCustomerRevisitController.h"
#include "ECMarketingTaskController.h"
#include "ECRevisitAllCustomerController.h"
#include "ECRevisitBatchOperationController.h"
#include "ECRevisitCategoryContainer.h"
#include "ECTipInfoPopViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerMaintenance()
{
    // Bound by reference so that the classes go into the shared registry and not a local copy.
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerMaintenanceContainer>();
    registry.registerClass<ECCustomerRevisitController>();
    registry.registerClass<ECMarketingTaskController>();
    registry.registerClass<ECRevisitCategoryContainer>();
    registry.registerClass<ECRevisitAllCustomerController>();
    registry.registerClass<ECRevisitBatchOperationController>();
    registry.registerClass<ECCusmainSearchController>();
    registry.registerClass<ECTipInfoPopViewController>();
}
