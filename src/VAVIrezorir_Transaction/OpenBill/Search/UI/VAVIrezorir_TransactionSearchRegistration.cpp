/*
 * Enters the base search page and the goods search page in the shared class registry with a single
 * call.
 */
#include "VAVIrezorir_TransactionSearchRegistration.h"

#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerSearch()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOpenBillBaseSearchViewController>();
    registry.registerClass<ECOpenBillSerachGoodsViewController>();
}
