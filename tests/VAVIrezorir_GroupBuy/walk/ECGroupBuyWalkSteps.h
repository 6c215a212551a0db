#pragma once
// The community store's part of the screens walk, once the community store is chosen: its
// workbench, the "团购活动" tile to the activity list with its three tabs, one activity's detail
// with its countdown, goods and operations, its buyer information settings, and a running
// solitaire's share sheet from its row; ends on the workbench.

class QNWalk;

namespace ECGroupBuyWalkSteps {
// Ends with addWorkbenchHeader().
void addActivities(QNWalk &walk);
// The workbench's group-buy header, its reward tile to the leader's data area and its three
// tabs, and its tip bar to the community information; ends on the workbench.
void addWorkbenchHeader(QNWalk &walk);
} // namespace ECGroupBuyWalkSteps
