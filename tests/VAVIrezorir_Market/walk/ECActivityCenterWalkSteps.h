#pragma once
// The activity centre in the screens walk, from the e-commerce workbench (store 7001): "排行有礼"
// opens the centre on its tab of all activities; once its cards are in and their countdowns
// have reported, saved as "activity-centre"; then back to the workbench.

class QNWalk;

namespace ECActivityCenterWalkSteps {
// Starts and ends on the e-commerce workbench.
void addActivityCenter(QNWalk &walk);
} // namespace ECActivityCenterWalkSteps
