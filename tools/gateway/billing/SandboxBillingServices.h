#pragma once
// Counter billing and payment: promotions and suits on the cart's routes, pay methods and QR
// collection, the manager's authorisation, the confirm order and what it picks (receiver
// addresses, custom options, pickup sites, identity cards, cashier guides), activity goods and
// the carts.

#include "SandboxActivityGoods.h"
#include "SandboxAddressBook.h"
#include "SandboxCarts.h"
#include "SandboxCashierGuides.h"
#include "SandboxCustomOptions.h"
#include "SandboxIdentityCards.h"
#include "SandboxManagerAuth.h"
#include "SandboxPayQR.h"
#include "SandboxPayments.h"
#include "SandboxPickupSites.h"
#include "SandboxPromotions.h"
#include "SandboxSettlement.h"
#include "SandboxSuits.h"

#include <QList>
#include <QString>

struct SandboxBillingServices
{
    explicit SandboxBillingServices(QString dir);

    const QString fixturesDir;
    SandboxCarts carts{fixturesDir};
    SandboxPayments payments;
    SandboxPayQR payQr;
    SandboxSettlement settlement{fixturesDir, carts};
    SandboxManagerAuth managerAuth;
    SandboxPromotions promotions{fixturesDir};
    SandboxSuits suits{fixturesDir};
    SandboxActivityGoods activityGoods{fixturesDir};
    SandboxAddressBook addressBook{fixturesDir};
    SandboxCustomOptions customOptions{fixturesDir};
    SandboxPickupSites pickupSites{fixturesDir};
    SandboxIdentityCards identityCards{fixturesDir};
    SandboxCashierGuides cashierGuides{fixturesDir};

    // The order they are asked in. Services sharing a route come before the one that answers the
    // rest of it: promotions, suits and payments before the settlement and the carts.
    QList<SandboxService *> table()
    {
        return {&promotions, &suits, &payments, &payQr, &managerAuth, &settlement, &activityGoods, &carts,
                &identityCards, &cashierGuides, &pickupSites, &addressBook, &customOptions};
    }
};
