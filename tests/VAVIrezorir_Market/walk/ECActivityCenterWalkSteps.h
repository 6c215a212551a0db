#pragma once
// The activity centre in the screens walk, from the e-commerce workbench (store 7001): "排行有礼"
// opens the centre on its tab of all activities; once its cards are in and their countdowns
// have reported, saved as "activity-centre"; then back to the workbench. The store's group
// leaderboard event floats its button over the workbench: a tap opens its board, saved as
// "group-leaderboard" once its ranks are in; then back to the workbench. A store's ranking
// notice comes up over its workbench once a day: the walk closes it wherever it meets it.

class QNWalk;

namespace ECActivityCenterWalkSteps {
// Starts and ends on the e-commerce workbench.
void addActivityCenter(QNWalk &walk);
void addGroupBoard(QNWalk &walk);
// The ranking notice closed by its button whenever it is up.
void addNoticeInterruption(QNWalk &walk);
} // namespace ECActivityCenterWalkSteps
