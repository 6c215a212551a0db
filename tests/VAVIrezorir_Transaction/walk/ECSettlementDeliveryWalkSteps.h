#pragma once
// The settlement delivery part of the screens walk: a counter sale for a customer (the walk's
// customer picker chooses member 5001001) delivered to an address, the settlement page with
// both the personnel and the delivery module filled, the delivery-time choice, the address
// sheet and the guide picker.

class QNWalk;

namespace ECSettlementDeliveryWalkSteps {
// From the billing goods tab the workbench's "开单" opened: one goods, the customer on the cart
// page, "结算"; on the settlement page the delivery time chosen, then the address sheet and the
// guide picker, each closed again; ends on the workbench.
void addDeliverySale(QNWalk &walk);
} // namespace ECSettlementDeliveryWalkSteps
