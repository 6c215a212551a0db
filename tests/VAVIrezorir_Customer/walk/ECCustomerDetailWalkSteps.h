#pragma once
// The customer detail's part of the screens walk: from a customer list on screen
// ("ECMyCustomerViewController"), its first customer's detail with the header cells and the
// tabs, then the steps of `whileOpen` (which start and end on the detail), the revisit tab after docking the title bar, and back to the list.

#include <functional>

class QNWalk;

namespace ECCustomerDetailWalkSteps {
void addCustomerDetail(QNWalk &walk, const std::function<void(QNWalk &)> &whileOpen = {});
} // namespace ECCustomerDetailWalkSteps
