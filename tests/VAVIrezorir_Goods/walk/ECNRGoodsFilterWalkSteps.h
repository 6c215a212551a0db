#pragma once
// The new-retail goods filter's part of the screens walk. Starts on the new-retail goods manager
// ("商品管理" of the new-retail store): opens its filter, unfolds the first condition with "更多",
// chooses a sub-condition of its first item in the drop-down, saves "nr-goods-filter", and closes
// the filter with its close button (nothing confirmed); ends on the manager.

class QNWalk;

namespace ECNRGoodsFilterWalkSteps {
void addGoodsFilter(QNWalk &walk);
} // namespace ECNRGoodsFilterWalkSteps
