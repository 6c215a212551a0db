#pragma once
// The express packages part of the screens walk: "包裹管理" of an order shipped in three packages,
// its tabs page and, from the first package's bar, the logistics edit of that package.

class QNWalk;

namespace ECPackageWalkSteps {
// From order management (its tabs shown): the "已发货" tab, the order's "包裹管理", the tabs page,
// the first package's "修改物流" and the edit page, left without saving; back on order management.
void addPackages(QNWalk &walk);
} // namespace ECPackageWalkSteps
