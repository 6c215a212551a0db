/*
 * Adds the three pages of the hot-sell feature to the shared class registry, so they can be found
 * by class once this call has run.
 */
#include "VAVIrezorir_GoodsGoodsHotSellRegistration.h"

#include "ECGoodsGoodsHotSellController.h"
#include "ECHotGoodsQRViewController.h"
#include "ECHotGoodsShareViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Goods::registerGoodsHotSell()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGoodsGoodsHotSellController>();
    registry.registerClass<ECHotGoodsShareViewController>();
    registry.registerClass<ECHotGoodsQRViewController>();
}
