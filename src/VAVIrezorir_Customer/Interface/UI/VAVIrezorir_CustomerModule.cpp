/*
 * Makes the customer module reachable by name. The mediator target is registered first, then the
 * actions that configuration may start, and last the pages, through one register function for each
 * feature. The target's actions push pages by class string, so these registrations have to be in
 * place before the first action runs.
 */
#include "VAVIrezorir_CustomerModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Customer.h"
#include "VAVIrezorir_CustomerAccountRecordsRegistration.h"
#include "VAVIrezorir_CustomerBookRegistration.h"
#include "VAVIrezorir_CustomerCashierRegistration.h"
#include "VAVIrezorir_CustomerCustomerDetailRegistration.h"
#include "VAVIrezorir_CustomerCustomerInfoRegistration.h"
#include "VAVIrezorir_CustomerDetailTabsRegistration.h"
#include "VAVIrezorir_CustomerGoodsCustomerRegistration.h"
#include "VAVIrezorir_CustomerGuideRegistration.h"
#include "VAVIrezorir_CustomerMaintenanceRegistration.h"
#include "VAVIrezorir_CustomerOpenMembersRegistration.h"
#include "VAVIrezorir_CustomerRechargeRegistration.h"
#include "VAVIrezorir_CustomerSelectCustomerRegistration.h"
#include "VAVIrezorir_CustomerSendCouponsRegistration.h"
#include "VAVIrezorir_CustomerTaggingRegistration.h"

// A new feature with pages opened by name needs its own call in this list.
void VAVIrezorir_CustomerModule::registerModule()
{
    // The same singleton that registerGuide adds its pages to.
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Customer>();
    // The workbench's entry table names these two actions; nothing else of the target may be
    // started from configuration.
    for (const QString &action : Target_VAVIrezorir_Customer::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Customer"), action);
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Customer::registerSendCoupons();
    VAVIrezorir_Customer::registerMaintenance();
    VAVIrezorir_Customer::registerSelectCustomer();
    VAVIrezorir_Customer::registerAccountRecords();
    VAVIrezorir_Customer::registerTagging();
    VAVIrezorir_Customer::registerCustomerInfo();
    VAVIrezorir_Customer::registerDetailTabs();
    VAVIrezorir_Customer::registerCashier();
    VAVIrezorir_Customer::registerCustomerDetail();
    VAVIrezorir_Customer::registerBook();
    VAVIrezorir_Customer::registerGoodsCustomer();
    VAVIrezorir_Customer::registerOpenMembers();
    VAVIrezorir_Customer::registerRecharge();
    // Brings in, among others, ECGuideTaskPageController, ECCustomerCluesViewController and
    // ECInviteCustomerViewController, which Target_VAVIrezorir_Customer pushes by name; without
    // this call those names would not be registered here.
    VAVIrezorir_Customer::registerGuide();
}
