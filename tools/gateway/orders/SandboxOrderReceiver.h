#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

class SandboxOrders;

// The order edits and records the detail opens beside its own routes, over the sandbox's order
// state, so the next detail or list read shows each change:
//   "ec/order/updateReceiverInfo"   receiver, region, address, postcode and ID card (name,
//                                   district and address are required; a completed or closed
//                                   order is refused; needs "zoDud#work.order#shippingmanage")
//   "ec/order/updateOrderFlag"      flag rank 0-5 and a remark of at most 200 characters on
//                                   every order of "orderNoList"
//   "VAVIrezorir.order.querySettingDelayReceivedTime"  the extension's day count (3)
//   "VAVIrezorir.order.delayAutoConfirmReceivedTime"   extends a shipped order (at most twice)
//                                   and records the extension
//   "VAVIrezorir.order.queryDelayReceivedRecord"       those records, newest first
//   "VAVIrezorir.order.queryFreightInsuranceInfo"      the policy log of fixtures
//                                   "freightInsuranceLogs.json", keyed by policy number
// Every route that names an order is checked as every order operation (store, right, coverage).
// Stateless itself; thread-safe through SandboxOrders.
class SandboxOrderReceiver : public SandboxService
{
public:
    explicit SandboxOrderReceiver(SandboxOrders &orders) : m_orders(orders) {}

    // Route keys with or without the "/zodud" prefix.
    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    // The state is the orders' (SandboxOrders), which the gateway's state file keeps.
    bool changesState() const override { return true; }
    // Adds the extension-record row to a detail answer whose order was extended.
    static void decorateDetail(QJsonObject &answer);

private:
    SandboxOrders &m_orders;
};
