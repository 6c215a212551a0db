#include "VAVIrezorir_TransactionModule.h"

#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECOrderSearchController.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Transaction.h"

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // Router target, order-management home and order list pages.
    registry.registerClass<Target_VAVIrezorir_Transaction>();
    registry.registerClass<ECOrderListController>();
    registry.registerClass<ECOrderListHomeController>();
    // Order search.
    registry.registerClass<ECOrderSearchController>();

    // Counter billing: the container and its goods tab, opened by class name.
    registry.registerClass<ECOpenBillMainContainer>();
    registry.registerClass<ECOpenBillGoodsListViewController>();

    // Counter billing: search pages and promotion suits
    registry.registerClass<ECOpenBillBaseSearchViewController>();
    registry.registerClass<ECOpenBillSerachGoodsViewController>();
    registry.registerClass<ECFlexibleSuitDetailViewController>();
    registry.registerClass<ECFixSuitDetailViewController>();
}
