#pragma once
// The customer detail's tags tab in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and loaded, its tabs docked or not) the tab "标签" is
// opened by its title, saved as "customer-tags-tab" once its rows show, and the first tab is
// opened again; it ends on the detail page as it began.

class QNWalk;

namespace ECCustomerTagsWalkSteps {
void addTagsTab(QNWalk &walk);
} // namespace ECCustomerTagsWalkSteps
