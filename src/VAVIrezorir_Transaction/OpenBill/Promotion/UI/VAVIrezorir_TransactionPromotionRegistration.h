#pragma once
// Registers the Promotion feature's pages: the promotion tab and the promotion suits.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Transaction {
void registerPromotion();
}
