#include "VAVIrezorir_CustomerModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Customer.h"
#include "VAVIrezorir_CustomerBaseRegistration.h"
#include "VAVIrezorir_CustomerBookRegistration.h"
#include "VAVIrezorir_CustomerGoodsCustomerRegistration.h"
#include "VAVIrezorir_CustomerGuideRegistration.h"
#include "VAVIrezorir_CustomerOpenMembersRegistration.h"
#include "VAVIrezorir_CustomerRechargeRegistration.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Customer>();
    // The workbench's entry table names these two actions; nothing else of the target may be
    // started from configuration.
    for (const QString &action : Target_VAVIrezorir_Customer::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Customer"), action);
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Customer::registerBase();
    VAVIrezorir_Customer::registerBook();
    VAVIrezorir_Customer::registerGoodsCustomer();
    VAVIrezorir_Customer::registerOpenMembers();
    VAVIrezorir_Customer::registerRecharge();
    VAVIrezorir_Customer::registerGuide();
}
