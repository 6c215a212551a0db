/*
 * Puts the goods code scan page into the shared class registry when the module registers.
 */
#include "VAVIrezorir_TransactionScanRegistration.h"

#include "ECOpenBillScanGoodsCodeViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerScan()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOpenBillScanGoodsCodeViewController>();
}
