#include "VAVIrezorir_GroupBuyModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyActivitiesRegistration.h"
#include "VAVIrezorir_GroupBuyAnnouncementsRegistration.h"
#include "VAVIrezorir_GroupBuyBaseRegistration.h"
#include "VAVIrezorir_GroupBuySolitairesRegistration.h"
#include "VAVIrezorir_GroupBuyWorkbenchHeaderRegistration.h"

void VAVIrezorir_GroupBuyModule::registerModule()
{
    QNClassRegistry::instance().registerClass<Target_VAVIrezorir_GroupBuy>();
    // The workbench's entry table names these actions; nothing else of the target may be started
    // from configuration.
    for (const QString &action : Target_VAVIrezorir_GroupBuy::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_GroupBuy"), action);
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_GroupBuy::registerBase();
    VAVIrezorir_GroupBuy::registerActivities();
    VAVIrezorir_GroupBuy::registerSolitaires();
    VAVIrezorir_GroupBuy::registerAnnouncements();
    VAVIrezorir_GroupBuy::registerWorkbenchHeader();
}
