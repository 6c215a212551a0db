#pragma once
// The customer pages' part of the screens walk: customer management as the workbench's
// "客户管理" tile opened it, ending on the workbench.

class QNWalk;

namespace ECCustomerWalkSteps {
void addCustomerBook(QNWalk &walk);
} // namespace ECCustomerWalkSteps
