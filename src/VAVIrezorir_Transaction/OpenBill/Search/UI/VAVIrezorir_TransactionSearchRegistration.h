#pragma once
// Registers the Search feature's pages: the billing goods search pages.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Transaction {
void registerSearch();
}
