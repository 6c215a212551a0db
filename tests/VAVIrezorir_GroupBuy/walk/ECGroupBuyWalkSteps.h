#pragma once
// The community store's part of the screens walk, once the community store is chosen: its
// workbench, the "团购活动" tile to the activity list with its three tabs, one activity's detail
// with its countdown, goods and operations; ends on the workbench.

class QNWalk;

namespace ECGroupBuyWalkSteps {
void addActivities(QNWalk &walk);
} // namespace ECGroupBuyWalkSteps
