#pragma once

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
namespace SandboxOrderEdits {
inline constexpr const char *CutTooDeepCode = "30004";
inline constexpr qint64 CancelledStatus = 99;

bool handles(const QString &route);
QJsonObject answer(SandboxOrders &orders, const QString &route, const QJsonObject &param);
} // namespace SandboxOrderEdits
