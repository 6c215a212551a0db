/*
 * Enters the feature's four pages in the one shared class registry; a page added to the feature
 * needs its own line here before it can be made by name.
 */
#include "VAVIrezorir_GoodsPurchaseGoodsRegistration.h"

#include "ECPurchaseGoodsViewController.h"
#include "ECPurchaseQRViewController.h"
#include "ECPurchaseSearchViewController.h"
#include "ECPurchaseShareViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Goods::registerPurchaseGoods()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECPurchaseGoodsViewController>();
    registry.registerClass<ECPurchaseSearchViewController>();
    registry.registerClass<ECPurchaseShareViewController>();
    registry.registerClass<ECPurchaseQRViewController>();
}
