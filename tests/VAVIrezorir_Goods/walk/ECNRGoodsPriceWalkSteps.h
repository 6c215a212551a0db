#pragma once
// The new-retail store prices in the screens walk: on the goods detail of goods 560001 with its
// sales-property tab shown first, the SKU rows, then the price pop-up of the first SKU, closed
// again; ends on the goods detail page.

class QNWalk;

namespace ECNRGoodsPriceWalkSteps {
void addSalesPropertiesAndPrice(QNWalk &walk);
} // namespace ECNRGoodsPriceWalkSteps
