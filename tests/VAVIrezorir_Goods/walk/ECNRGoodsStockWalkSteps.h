#pragma once
// The new-retail sellable stock in the screens walk: from the new-retail goods manager (its
// first tab loaded, goods 560001 a row on it) the row's operation panel and "修改库存" open the
// stock page; its card opened on the first editable warehouse, then closed; back to the
// manager, where it ends.

class QNWalk;

namespace ECNRGoodsStockWalkSteps {
void addSellableStock(QNWalk &walk);
} // namespace ECNRGoodsStockWalkSteps
