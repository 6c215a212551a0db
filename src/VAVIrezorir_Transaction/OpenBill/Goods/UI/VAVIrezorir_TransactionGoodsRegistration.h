#pragma once
// Registers the Goods feature's pages: the billing container and its goods tab, opened by class name.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Transaction {
void registerGoods();
}
