#pragma once
// The goods pages' part of the screens walk: goods management as the workbench's "商品管理"
// tile opened it (its first tab's goods), a row's operation panel, the source menu, batch mode
// and the goods filter; ends on the workbench.

class QNWalk;

namespace ECGoodsWalkSteps {
void addGoodsManagement(QNWalk &walk);
} // namespace ECGoodsWalkSteps
