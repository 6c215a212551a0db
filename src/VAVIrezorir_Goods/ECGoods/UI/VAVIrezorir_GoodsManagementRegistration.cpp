/*
 * Enters the goods management controllers, from filter and list to search and stock update, in the
 * shared class registry; a further controller needs its own line in registerManagement().
 */
#include "VAVIrezorir_GoodsManagementRegistration.h"

#include "ECGoodsFiliterController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsSearchController.h"
#include "ECGoodsStockUpdateController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Goods::registerManagement()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGoodsFiliterController>();
    registry.registerClass<ECGoodsListManagerController>();
    registry.registerClass<ECGoodsSearchController>();
    registry.registerClass<ECGoodsStockUpdateController>();
}
