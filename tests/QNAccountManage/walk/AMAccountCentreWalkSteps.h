#pragma once
// The account centre's part of the screens walk, from the tab bar's "我的": the my page, my
// account with its nickname and password pages, the about page, clearing the cache and signing
// out by the page's own button, which ends at the login page (so it comes last).

class QNWalk;

namespace AMAccountCentreWalkSteps {
void addAccountCentre(QNWalk &walk);
} // namespace AMAccountCentreWalkSteps
