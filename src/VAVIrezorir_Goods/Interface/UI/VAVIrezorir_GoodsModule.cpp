#include "VAVIrezorir_GoodsModule.h"

#include "ECGoodsDetailWebController.h"
#include "ECGoodsFiliterController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsSearchController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Goods.h"

void VAVIrezorir_GoodsModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Goods>();
    registry.registerClass<ECGoodsDetailWebController>();
    registry.registerClass<ECGoodsFiliterController>();
    registry.registerClass<ECGoodsListManagerController>();
    registry.registerClass<ECGoodsSearchController>();
}
