#include "VAVIrezorir_TransactionModule.h"

#include "ECOrderInvoiceController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // Order detail: the invoice page, opened by class name from the detail's invoice row.
    registry.registerClass<ECOrderInvoiceController>();
}
