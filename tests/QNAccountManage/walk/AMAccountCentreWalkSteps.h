#pragma once
// The account centre's part of the screens walk, from the tab bar's "我的": the my page, my
// account with its nickname, phone and password pages, the privacy and permission pages, the
// about page, clearing the cache and signing
// out by the page's own button, which ends at the login page (so it comes last).

class QNWalk;

namespace AMAccountCentreWalkSteps {
void addAccountCentre(QNWalk &walk);
// Signed in with the organisation store chosen: the my page's "设备管理" with the sandbox's
// printer found, connected and a test receipt printed, then my account's cancellation through
// its code, risks and reasons to its result (the account's session ends there).
void addOrganisationAndCancellation(QNWalk &walk);
// Signed in again after the cancellation: my account's "注销账号" shows the result again; then
// signs out by the my page's button.
void addCancellationAgain(QNWalk &walk);
} // namespace AMAccountCentreWalkSteps
