#include "VAVIrezorir_GoodsModule.h"

#include "ECGoodsFiliterController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Goods.h"

void VAVIrezorir_GoodsModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Goods>();
    registry.registerClass<ECGoodsFiliterController>();
}
