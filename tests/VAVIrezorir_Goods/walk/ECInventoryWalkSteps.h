#pragma once
// The inventory lookup in the screens walk: from the inventory list just pushed (as the goods
// router's "Inventory" action pushes it), its loaded rows, then the first product's stock by
// store, and back; ends on the inventory list.

class QNWalk;

namespace ECInventoryWalkSteps {
void addInventory(QNWalk &walk);
} // namespace ECInventoryWalkSteps
