#pragma once
// Registers the CustomerDetail feature's pages: the customer detail and its own child tabs.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerCustomerDetail();
}
