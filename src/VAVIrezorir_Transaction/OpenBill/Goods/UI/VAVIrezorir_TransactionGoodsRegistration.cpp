/*
 * Adds two page classes to the shared class registry, whose template call here names each class by
 * type.
 */
#include "VAVIrezorir_TransactionGoodsRegistration.h"

#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerGoods()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOpenBillMainContainer>();
    registry.registerClass<ECOpenBillGoodsListViewController>();
}
