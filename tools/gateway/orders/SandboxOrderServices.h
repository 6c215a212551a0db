#pragma once
// The order services: the order lists and their operations, the detail, the receiver and the
// edits, shipping, exchanges, packages, self-pickup, after-sale cases, merchant-started refunds
// and prescriptions. All but the refunds' own records share the one order state.

#include "SandboxExchangeRights.h"
#include "SandboxOrderDetail.h"
#include "SandboxOrderEdits.h"
#include "SandboxOrderReceiver.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"
#include "SandboxPackages.h"
#include "SandboxPrescriptions.h"
#include "SandboxRights.h"
#include "SandboxRightsApply.h"
#include "SandboxSelfPickup.h"

#include <QList>
#include <QString>

struct SandboxOrderServices
{
    explicit SandboxOrderServices(QString dir);

    const QString fixturesDir;
    SandboxOrders orders{fixturesDir};
    SandboxOrderDetail orderDetail{orders};
    SandboxOrderReceiver orderReceiver{orders};
    SandboxOrderEdits orderEdits{orders};
    SandboxOrderShipping orderShipping{orders};
    SandboxExchangeRights exchangeRights{orders};
    SandboxPackages packages{orders};
    SandboxSelfPickup selfPickup{orders};
    SandboxRights rightsCases{orders};
    SandboxRightsApply rightsApply{fixturesDir, orders};
    SandboxPrescriptions prescriptions{fixturesDir};

    // The order they are asked in: the order lists first, the self-pickup's counters (a route
    // of the workbench) after the cases, the prescriptions by their API names only.
    QList<SandboxService *> table()
    {
        return {&orders, &orderDetail, &orderReceiver, &orderEdits, &orderShipping, &exchangeRights, &packages,
                &rightsCases, &rightsApply, &selfPickup, &prescriptions};
    }
};
