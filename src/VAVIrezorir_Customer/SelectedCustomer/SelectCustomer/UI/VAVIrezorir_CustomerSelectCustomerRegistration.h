#pragma once
// Registers the SelectCustomer feature's pages: the scanned-code lookup's scan page and the
// settlement's customer choice, both reached by name. Called once by the module's registration,
// before launch.

namespace VAVIrezorir_Customer {
void registerSelectCustomer();
}
