#pragma once
// Registers the GoodsHotSell feature's pages: what the mediator and the router reach by name.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Goods {
void registerGoodsHotSell();
}
