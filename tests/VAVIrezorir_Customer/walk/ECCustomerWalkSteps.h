#pragma once
// The customer pages' part of the screens walk.
//
// addCustomerBook: customer management as the workbench's "客户管理" tile opened it (the list of
// the store's customers), the steps of `whileOpen` (which start and end on that list), its sort
// menu, the list sorted by the second option; it ends back on the workbench.
//
// addMyCustomerGroups: "我的客户" as the workbench's "我的客户" tile opened it (it starts on the visible
// "ECMyCustomerPageController"): the customers tab, the groups tab with its tip card, one
// group's customers; it ends back on the page that opened "我的客户".

#include <functional>

class QNWalk;

namespace ECCustomerWalkSteps {
void addCustomerBook(QNWalk &walk, const std::function<void(QNWalk &)> &whileOpen = {});
void addMyCustomerGroups(QNWalk &walk);
} // namespace ECCustomerWalkSteps
