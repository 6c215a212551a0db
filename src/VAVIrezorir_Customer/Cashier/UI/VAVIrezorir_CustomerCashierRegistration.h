#pragma once
// Registers the Cashier feature's pages: the account operations the detail opens, and the coupon choice.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerCashier();
}
