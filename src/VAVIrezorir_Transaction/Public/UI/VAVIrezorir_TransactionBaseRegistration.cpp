#include "VAVIrezorir_TransactionBaseRegistration.h"

#include "ECOrderOpBtnListViewModel.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerBase()
{
    auto &registry = QNClassRegistry::instance();
    // The operation dispatcher, by name, for checks that walk every operation of an order.
    registry.registerClass<ECOrderOpBtnListViewModel>();
}
