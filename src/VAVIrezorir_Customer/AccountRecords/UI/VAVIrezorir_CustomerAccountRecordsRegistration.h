#pragma once
// Registers the AccountRecords feature's pages: the account block's ledgers the customer detail opens.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerAccountRecords();
}
