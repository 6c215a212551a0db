#pragma once
// The city-delivery part of the screens walk: the city send page of an ordinary city-delivery
// order, opened from its "同城配送" on the order list.

class QNWalk;

namespace ECCitySendWalkSteps {
// From order management (its tabs shown): the "待发货" tab, the "同城配送" of a city-delivery order
// waiting for its send (scrolled to, further pages loaded as a user scrolls), the send page with
// its package tab, saved as "city-send"; back on order management without sending.
void addCitySend(QNWalk &walk);
} // namespace ECCitySendWalkSteps
