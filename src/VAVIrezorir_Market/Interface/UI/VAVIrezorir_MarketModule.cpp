#include "VAVIrezorir_MarketModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Market.h"
#include "VAVIrezorir_MarketAppointmentRegistration.h"
#include "VAVIrezorir_MarketContentMaterialRegistration.h"
#include "VAVIrezorir_MarketCouponsRegistration.h"
#include "VAVIrezorir_MarketMaterialGeneralizeRegistration.h"
#include "VAVIrezorir_MarketRankingRegistration.h"
#include "VAVIrezorir_MarketVerificationRegistration.h"

void VAVIrezorir_MarketModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Market>();
    // The workbench's entry table names these actions; nothing else of the target may be started
    // from configuration.
    for (const QString &action : Target_VAVIrezorir_Market::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Market"), action);
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Market::registerCoupons();
    VAVIrezorir_Market::registerVerification();
    VAVIrezorir_Market::registerRanking();
    VAVIrezorir_Market::registerContentMaterial();
    VAVIrezorir_Market::registerMaterialGeneralize();
    VAVIrezorir_Market::registerAppointment();
}
