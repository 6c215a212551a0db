#include "VAVIrezorir_CustomerRechargeRegistration.h"

#include "ECRechargeController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

void VAVIrezorir_Customer::registerRecharge()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECRechargeController>();
    // The customer picker (a lower feature) opens the recharge page with its Args.
    QNPageEntry<ECRechargeArgs>::install([](QWidget *from, const ECRechargeArgs &args, bool animated) -> QWidget * {
        return ECRechargeController::open(from, args, animated);
    });
}
