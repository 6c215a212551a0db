#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

class SandboxOrders;

// The price and cancellation routes over the sandbox's order state, checked as every order
// operation (store, right "zoDud#work.order#all", coverage):
// - "ec/order/updateOrderAmount": signed changes (decimal texts, at most two decimals) to what
//   was paid for each line ("updatedItemList" by line "itemId"), the freight
//   ("updatedDeliveryAmount") and the invoice tax ("updatedInvoiceTexAmount"). Amounts are
//   summed in whole cents. A line, the tax or the order total cut below zero, or the freight
//   cut into the distribution goods' freight ("unchangeDeliveryAmount"), is refused with
//   errcode 30004 and nothing changes; otherwise the new amounts (and the price-edit rows) become
//   the order's, so the next list or detail read shows them. Only unpaid and to-ship orders
//   (10, 20) may be repriced.
// - "ec/order/findCancelReasonList": the reasons of fixtures "cancelReasons.json" for
//   "cancelType" 2 ({"cancelReasonList": [{"id", "reason"}]}).
// - "ec/order/cancelOrder": needs a known "cancelReasonId"; an order at 10 or 20 moves to 99
//   "已取消" with no operations and keeps the reason; any other state is refused (30002).
// Stateless; thread-safe through SandboxOrders.
class SandboxOrderEdits : public SandboxService
{
public:
    static constexpr const char *CutTooDeepCode = "30004";
    static constexpr qint64 CancelledStatus = 99;

    explicit SandboxOrderEdits(SandboxOrders &orders) : m_orders(orders) {}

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
