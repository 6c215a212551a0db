#include "VAVIrezorir_MarketAppointmentRegistration.h"

#include "ECApptDisposeVC.h"
#include "ECApptOrderDetailVC.h"
#include "ECApptOrderManageHomeVC.h"
#include "ECApptOrderSearchVC.h"
#include "ECAssociatedOrderListVC.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerAppointment()
{
    auto &registry = QNClassRegistry::instance();
    // Store appointments: the detail (opened by the router and by push messages), the handling
    // sheet and the associated-order page.
    registry.registerClass<ECApptOrderDetailVC>();
    registry.registerClass<ECApptDisposeVC>();
    registry.registerClass<ECAssociatedOrderListVC>();
    // Store appointments: the home page with its status tabs (opened by the router) and the
    // phone search it opens.
    registry.registerClass<ECApptOrderManageHomeVC>();
    registry.registerClass<ECApptOrderSearchVC>();
}
