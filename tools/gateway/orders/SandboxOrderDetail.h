#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

class SandboxOrders;

// The order detail's routes over the sandbox's order state: "ec/order/queryOrderDetail" answers
// the order in the detail shape (the server-composed rows in "keyValues", delivery details,
// invoice rows, freight insurance, the notice strip, and the operations only the detail offers),
// built anew from the order's current record on every read so edits made through any route
// show; "ec/order/merchantConfirmReceived" completes a shipped order (a city order's packages on
// their way arrive with it), or, with "deliveryOrderId", confirms that one city package arrived
// (SandboxPackages::confirmCityPackage). The detail-only parts of
// each fixture order come from fixtures "orderDetails.json" (keyed by order number). Both are
// checked as every order operation (store, right, coverage). Stateless; thread-safe through
// SandboxOrders.
class SandboxOrderDetail : public SandboxService
{
public:
    explicit SandboxOrderDetail(SandboxOrders &orders) : m_orders(orders) {}

    // Route keys with or without the "/zodud" prefix.
    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    // The state is the orders' (SandboxOrders), which the gateway's state file keeps.
    bool changesState() const override { return true; }

private:
    SandboxOrders &m_orders;
};
