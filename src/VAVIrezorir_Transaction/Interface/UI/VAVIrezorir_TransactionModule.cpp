#include "VAVIrezorir_TransactionModule.h"

#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();

    // Counter billing: search pages and promotion suits
    registry.registerClass<ECOpenBillBaseSearchViewController>();
    registry.registerClass<ECOpenBillSerachGoodsViewController>();
}
