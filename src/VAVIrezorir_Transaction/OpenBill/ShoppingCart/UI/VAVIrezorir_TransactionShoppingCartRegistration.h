#pragma once
// Registers the ShoppingCart feature's pages: the cart page and what it opens.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Transaction {
void registerShoppingCart();
}
