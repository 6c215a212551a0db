/*
 * Enters the inventory page controllers in the one shared QNClassRegistry. The registrations are
 * made when registerInventory() is called, not at static initialisation, so it has to run before
 * the registry is asked for these classes.
 */
#include "VAVIrezorir_GoodsInventoryRegistration.h"

#include "ECInventoryController.h"
#include "ECInventoryDetailController.h"
#include "ECInventoryScanController.h"
#include "ECInventorySearchController.h"
#include "ECInventoryStoreSearchController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Goods::registerInventory()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECInventoryController>();
    registry.registerClass<ECInventorySearchController>();
    registry.registerClass<ECInventoryScanController>();
    registry.registerClass<ECInventoryDetailController>();
    registry.registerClass<ECInventoryStoreSearchController>();
}
