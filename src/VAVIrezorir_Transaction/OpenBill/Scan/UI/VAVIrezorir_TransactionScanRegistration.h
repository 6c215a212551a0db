#pragma once
// Registers the Scan feature's pages: the goods code scan.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Transaction {
void registerScan();
}
