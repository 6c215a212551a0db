#pragma once
// The guide's reward pages in the screens walk, from the guide's workbench (store 7002, where
// withdrawal is open): the data board's commission figure opens the reward account
// ("reward-account"), "提现" the withdrawal with an amount typed ("reward-withdrawal"); back on the
// account its rows open the settlement account ("reward-settlement-account") and the records,
// both tabs ("reward-records", "reward-settlements"); then back to the guide's workbench.

class QNWalk;

namespace ECRewardWalkSteps {
// Starts and ends on the guide's workbench scrolled to its top.
void addRewardAccount(QNWalk &walk);
} // namespace ECRewardWalkSteps
