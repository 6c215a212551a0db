#pragma once
// The shipping pages' part of the screens walk: from the merchant's workbench to order
// management's 待发货 tab and an order's "发货", the shipping page with the default company's
// electronic-waybill rows, the company picker and the ship-quantity editor of a line; ends on the
// workbench again.

#include <functional>

class QNWalk;

namespace ECShippingWalkSteps {
// Starts and ends on the merchant's workbench (as ECTransactionWalkSteps::addReceiverEditAndSearch
// leaves it). `whileOnOrders` adds steps that start and end on order management once the shipping
// page has gone back to it.
void addShipping(QNWalk &walk, const std::function<void(QNWalk &)> &whileOnOrders = {});
} // namespace ECShippingWalkSteps
