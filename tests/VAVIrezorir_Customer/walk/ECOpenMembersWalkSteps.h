#pragma once
// The membership road in the screens walk, from counter billing: the members-only goods 80009
// (海苔脆片) in the cart, the cart's customer picker finding customer 1006 (杨丽, not a member,
// named by a step before for the next pick) and its "开通会员", the open-membership page saved
// as "open-members" once its card offers are shown; the SMS code sent and typed ("123456"), card
// 93003 chosen and saved as "open-members-filled"; "立即开通" through payment collection (a free
// card: nothing to collect) to the add-data form (ECOpenMembersAddDataWalkSteps), the result page
// saved as "open-members-result", its "继续开单" back to the cart, and the
// workbench again.

class QNWalk;

namespace ECOpenMembersWalkSteps {
// Starts on the billing goods tab the workbench's "开单" opened; ends on the workbench.
void addOpenMembers(QNWalk &walk);
} // namespace ECOpenMembersWalkSteps
