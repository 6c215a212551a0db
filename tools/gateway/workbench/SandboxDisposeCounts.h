#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

class SandboxOrders;
class SandboxRights;

// The e-commerce workbench's counters "/ec/basicMsg/needDisposeOrderCount" (the merchant header
// and the plug-in page) read from the order and after-sale state, so a shipped order or a handled
// case lowers them on the next read:
//   needDeliveryOrderCount  the acting store's own orders waiting to be shipped: status 20, not
//                           picked up at a store (deliveryType 3) and not scan-code-buy
//                           (orderType 99); 0 without "zoDud#work.order#all" there
//   needDealRightsCount     the acting store's after-sale cases waiting for the merchant
//                           (rightsStatus 1, "待商家处理"); 0 without the after-sale right there
// Stores the fixture file "paths/zodud/ec/basicMsg/needDisposeOrderCount.json" names under
// "_answers" keep their answers there (counts null, an empty object): the malformed answers the
// pages are tested against. Stateless over the two services; thread-safe as they are.
class SandboxDisposeCounts : public SandboxService
{
public:
    static constexpr const char *CountsPath = "/ec/basicMsg/needDisposeOrderCount";

    SandboxDisposeCounts(const QString &fixturesDir, SandboxOrders &orders, SandboxRights &rights);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The answer envelope for a request body ({"param": {"storeId", ...}}).
    QJsonObject answerFor(const QJsonObject &body);

private:
    SandboxOrders &m_orders;
    SandboxRights &m_rights;
    QSet<QString> m_fixtureStores;
};
