#pragma once
// Registers the PurchaseGoods feature's pages: what the mediator, the router and pages of other
// features reach by name. Called once by the module's registration, before launch.

namespace VAVIrezorir_Goods {
void registerPurchaseGoods();
}
