/*
 * Enters the new-retail page controllers in the shared class registry, with one registerClass call
 * per line. The controller headers are included because a class is passed as a template argument,
 * so a new page needs both its include and its line here.
 */
#include "VAVIrezorir_GoodsNewRetailRegistration.h"

#include "ECNRGoodsDetaiMalldetailsController.h"
#include "ECNRGoodsDetailGoodsfilesController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsListManagerController.h"
#include "ECNRGoodsMarketActivitiesListController.h"
#include "ECNRGoodsMarketingActivitiesPosterShareController.h"
#include "ECNRGoodsMarketingActivitiesShareController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "ECNRGoodsScanController.h"
#include "ECNRGoodsSearchController.h"
#include "ECNRGoodsSearchListController.h"
#include "ECNRGoodsShareController.h"
#include "ECNRGoodsShareQRCodeController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Goods::registerNewRetail()
{
    // Bound by reference so that the entries reach the shared instance; plain auto would ask for a
    // copy, and entries made in a copy would be lost with it at the end of the function.
    auto &registry = QNClassRegistry::instance();
    // The class is given only as the template argument, with no name or factory beside it, so what
    // the registry knows of a controller comes from the type itself.
    registry.registerClass<ECNRGoodsDetailListController>();
    registry.registerClass<ECNRGoodsFiliterController>();
    registry.registerClass<ECNRGoodsModifyInventoryTableController>();
    registry.registerClass<ECNRGoodsDetailGoodsfilesController>();
    registry.registerClass<ECNRGoodsDetaiMalldetailsController>();
    registry.registerClass<ECNRGoodsDetailViewController>();
    registry.registerClass<ECNRGoodsMarketActivitiesListController>();
    registry.registerClass<ECNRGoodsListController>();
    registry.registerClass<ECNRGoodsListManagerController>();
    registry.registerClass<ECNRGoodsSearchListController>();
    registry.registerClass<ECNRGoodsSearchController>();
    registry.registerClass<ECNRGoodsScanController>();
    registry.registerClass<ECNRGoodsShareController>();
    registry.registerClass<ECNRGoodsShareQRCodeController>();
    registry.registerClass<ECNRGoodsMarketingActivitiesShareController>();
    registry.registerClass<ECNRGoodsMarketingActivitiesPosterShareController>();
    registry.registerClass<ECNRGoodsDetailListController>();
}
