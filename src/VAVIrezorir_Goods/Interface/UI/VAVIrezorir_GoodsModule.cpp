#include "VAVIrezorir_GoodsModule.h"

#include "CTMediator.h"
#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsController.h"
#include "ECGSGoodsImagesChooser.h"
#include "ECGSStockPricesController.h"
#include "ECGoodsDetailWebController.h"
#include "ECGoodsFiliterController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsSearchController.h"
#include "ECGoodsStockUpdateController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECInventoryController.h"
#include "ECInventoryDetailController.h"
#include "ECInventoryScanController.h"
#include "ECInventorySearchController.h"
#include "ECInventoryStoreSearchController.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "ECNRGoodsDetaiMalldetailsController.h"
#include "ECNRGoodsDetailGoodsfilesController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsMarketActivitiesListController.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsMarketingActivitiesPosterShareController.h"
#include "ECNRGoodsMarketingActivitiesShareController.h"
#include "ECNRGoodsScanController.h"
#include "ECNRGoodsSearchController.h"
#include "ECNRGoodsSearchListController.h"
#include "ECNRGoodsShareController.h"
#include "ECNRGoodsShareQRCodeController.h"
#include "ECNRGoodsListManagerController.h"
#include "ECNRGoodsDetailListController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"
#include "Target_VAVIrezorir_Goods.h"

void VAVIrezorir_GoodsModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Goods>();
    // The merged workbench's native routes reach the module only through "RouterJump".
    CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("RouterJump"));
    registry.registerClass<ECGSCreatGoodsController>();
    registry.registerClass<ECGSCategoryController>();
    ECGSGoodsImagesChooser::install();
    registry.registerClass<ECGSStockPricesController>();
    QNPageEntry<ECGSStockPricesArgs>::install([](QWidget *from, const ECGSStockPricesArgs &args, bool animated) {
        return ECGSStockPricesController::open(from, args, animated);
    });
    registry.registerClass<ECGoodsDetailWebController>();
    registry.registerClass<ECGoodsFiliterController>();
    registry.registerClass<ECGoodsListManagerController>();
    registry.registerClass<ECGoodsSearchController>();
    registry.registerClass<ECGoodsStockUpdateController>();
    registry.registerClass<ECNRGoodsDetailListController>();
    registry.registerClass<ECInventoryController>();
    registry.registerClass<ECInventorySearchController>();
    registry.registerClass<ECInventoryScanController>();
    registry.registerClass<ECInventoryDetailController>();
    registry.registerClass<ECInventoryStoreSearchController>();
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
