#pragma once

#include <QJsonObject>
#include <QString>

class SandboxOrders;

// The order detail's routes over the sandbox's order state: "ec/order/queryOrderDetail" answers
// the order in the detail shape (the server-composed rows in "keyValues", delivery details,
// invoice rows, freight insurance, the notice strip, and the operations only the detail offers),
// built anew from the order's current record on every read so edits made through any route
// show; "ec/order/merchantConfirmReceived" completes a shipped order. The detail-only parts of
// each fixture order come from fixtures "orderDetails.json" (keyed by order number). Both are
// checked as every order operation (store, right, coverage). Stateless; thread-safe through
// SandboxOrders.
namespace SandboxOrderDetail {
bool handles(const QString &route);
QJsonObject answer(SandboxOrders &orders, const QString &route, const QJsonObject &param);
} // namespace SandboxOrderDetail
