#pragma once
// The self-pickup part of the screens walk: the stock-up page of a self-pickup order opened
// from its "备货" on the order list, with its goods, rows and confirmation.

class QNWalk;

namespace ECSelfPickupWalkSteps {
// From order management (its tabs shown): the "待发货" tab, an order's "备货", the stock-up page
// and its confirmation, which is cancelled; back on the order list, nothing changed.
void addStockUp(QNWalk &walk);
} // namespace ECSelfPickupWalkSteps
