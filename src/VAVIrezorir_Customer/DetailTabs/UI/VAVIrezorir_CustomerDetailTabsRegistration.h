#pragma once
// Registers the DetailTabs feature's pages: the customer detail's behaviour and booking tabs.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerDetailTabs();
}
