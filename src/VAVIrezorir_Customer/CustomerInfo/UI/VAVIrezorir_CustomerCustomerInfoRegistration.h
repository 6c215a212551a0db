#pragma once
// Registers the CustomerInfo feature's pages: basic information, member detail and remarks.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerCustomerInfo();
}
