#include "VAVIrezorir_TransactionModule.h"

#include "ECOrderDetailController.h"
#include "ECOrderCalcelController.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderEditPriceController.h"
#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECOrderSearchController.h"
#include "ECOrderInvoiceController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Transaction.h"

#include <QMetaType>

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // Router target, order-management home and order list pages.
    registry.registerClass<Target_VAVIrezorir_Transaction>();
    registry.registerClass<ECOrderListController>();
    registry.registerClass<ECOrderListHomeController>();
    // Order search.
    registry.registerClass<ECOrderSearchController>();
    // Order detail.
    registry.registerClass<ECOrderDetailController>();
    // Order detail: the invoice page, opened by class name from the detail's invoice row.
    registry.registerClass<ECOrderInvoiceController>();
    // Order edits: price and cancellation.
    registry.registerClass<ECOrderEditPriceController>();
    registry.registerClass<ECOrderCalcelController>();
    registry.registerClass<ECOrderCalcelReasonController>();
    // The order list hands its own order object to the pages it opens; a page that declares a
    // plain order takes a copy of it.
    if (!QMetaType::hasRegisteredConverterFunction<ECOrderModelPtr, ECOrderModel>())
        QMetaType::registerConverter<ECOrderModelPtr, ECOrderModel>(
            [](const ECOrderModelPtr &order) { return order ? *order : ECOrderModel(); });
}
