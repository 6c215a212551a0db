#pragma once
// The new-retail goods search's part of the screens walk: from the new-retail goods manager (its
// search look-alike on screen), opens the search, searches a goods name and shows the results
// ("nr-goods-search"), then goes back; ends on the manager.

class QNWalk;

namespace ECNRGoodsSearchWalkSteps {
void addGoodsSearch(QNWalk &walk);
} // namespace ECNRGoodsSearchWalkSteps
