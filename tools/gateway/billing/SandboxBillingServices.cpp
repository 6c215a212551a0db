#include "SandboxBillingServices.h"

SandboxBillingServices::SandboxBillingServices(QString dir) : fixturesDir(std::move(dir))
{
    // The whole-order discount pricing enforces the operator's limits, and a verified
    // manager code marks its confirm order authorised.
    managerAuth.attachTo(settlement);
    // Confirm orders are priced from the carts: they go with them.
    carts.setResetHook([this] { settlement.reset(); });
    // A confirm order's receiver addresses are the buyer's address book.
    settlement.setAddressLookup([this](qint64 buyer, qint64 id) { return addressBook.address(buyer, id); },
                                [this](qint64 buyer) { return addressBook.addresses(buyer); });
    // Commits that wait for the customer's agreement use the balance checks of the QR service.
    payments.setBalanceChecks([this](const QString &point, const QString &balance) { return payQr.openBalanceCheck(point, balance); },
                              [this](const QString &token) { return payQr.isBalanceCheckAgreed(token); });
}
