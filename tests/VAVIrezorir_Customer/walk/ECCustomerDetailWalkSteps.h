#pragma once
// The customer detail's part of the screens walk: from a customer list on screen
// ("ECMyCustomerViewController"), its first customer's detail with the header cells and the
// tabs, the revisit tab after docking the title bar, and back to the list.

class QNWalk;

namespace ECCustomerDetailWalkSteps {
void addCustomerDetail(QNWalk &walk);
} // namespace ECCustomerDetailWalkSteps
