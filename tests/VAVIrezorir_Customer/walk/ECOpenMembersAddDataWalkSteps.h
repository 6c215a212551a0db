#pragma once
// The add-data form in the screens walk: from the loaded form of card template 93003
// ("ECOpenMembersAddDataController" with its groups, after the open-membership steps bound the
// card) the form is saved as "open-members-add-data", the required fields are filled (name and
// phone typed, the sex chosen in the option picker, the child's name typed) and "提交资料" is
// tapped; it ends when the result page has been pushed (the next step takes it).

class QNWalk;

namespace ECOpenMembersAddDataWalkSteps {
void addAddData(QNWalk &walk);
} // namespace ECOpenMembersAddDataWalkSteps
