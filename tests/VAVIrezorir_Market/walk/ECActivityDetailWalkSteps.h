#pragma once
// The ranking activity detail in the screens walk, from the e-commerce workbench (store 7001):
// "排行有礼" opens the activity centre; once its cards are there the running activity
// "双旦业绩冲刺赛" is tapped, and its detail, with the rank rows and the own line, is saved as
// "activity-detail"; then back through the centre to the workbench.

class QNWalk;

namespace ECActivityDetailWalkSteps {
// Starts and ends on the e-commerce workbench.
void addActivityDetail(QNWalk &walk);
} // namespace ECActivityDetailWalkSteps
