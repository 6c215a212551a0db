/*
 * Makes the goods module known to the app: its mediator target, the goods detail web page and the
 * pages of six features go into the shared class registry. Nothing is opened here; the code only
 * fills tables that later lookups read.
 */
#include "VAVIrezorir_GoodsModule.h"

#include "CTMediator.h"
#include "ECGoodsDetailWebController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Goods.h"
#include "VAVIrezorir_GoodsCreationRegistration.h"
#include "VAVIrezorir_GoodsInventoryRegistration.h"
#include "VAVIrezorir_GoodsManagementRegistration.h"
#include "VAVIrezorir_GoodsNewRetailRegistration.h"
#include "VAVIrezorir_GoodsPurchaseGoodsRegistration.h"
#include "VAVIrezorir_GoodsGoodsHotSellRegistration.h"

void VAVIrezorir_GoodsModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    // Registering the target does not open it to outside callers; that takes the separate call
    // below, made for one action only.
    registry.registerClass<Target_VAVIrezorir_Goods>();
    // The merged workbench's native routes reach the module only through "RouterJump".
    CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("RouterJump"));
    registry.registerClass<ECGoodsDetailWebController>();
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Goods::registerCreation();
    VAVIrezorir_Goods::registerManagement();
    VAVIrezorir_Goods::registerNewRetail();
    VAVIrezorir_Goods::registerInventory();
    VAVIrezorir_Goods::registerPurchaseGoods();
    VAVIrezorir_Goods::registerGoodsHotSell();
}
