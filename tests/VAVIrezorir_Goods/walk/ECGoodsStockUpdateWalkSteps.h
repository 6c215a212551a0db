#pragma once
// The price and stock change in the screens walk: from goods management (as the workbench's
// "商品管理" tile opened it) a distribution goods' edit opens the page; its sections folded, then
// one unfolded with its input row; ends on the workbench.

class QNWalk;

namespace ECGoodsStockUpdateWalkSteps {
void addStockAndPriceChange(QNWalk &walk);
} // namespace ECGoodsStockUpdateWalkSteps
