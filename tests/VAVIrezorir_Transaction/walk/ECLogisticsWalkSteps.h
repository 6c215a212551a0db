#pragma once
// The logistics part of the screens walk: the trace page "查看物流" of an express order opened
// from its list row, with the first package's rows and its trace.

class QNWalk;

namespace ECLogisticsWalkSteps {
// From order management (its tabs shown): the "已发货" tab, order 2026121800000041's "查看物流",
// the trace page once its trace has loaded (saved as "view-logistics"), then back to order
// management.
void addViewLogistics(QNWalk &walk);
} // namespace ECLogisticsWalkSteps
