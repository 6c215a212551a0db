#pragma once
// Registers the SendCoupons feature's pages: the batch coupon send, its failed sends and the
// coupon detail's applicable goods and stores with their goods search, all reached by name.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerSendCoupons();
}
