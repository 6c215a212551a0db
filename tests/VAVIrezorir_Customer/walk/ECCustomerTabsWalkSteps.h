#pragma once
// The customer detail's guide information tab in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and at rest, its tabs not docked) the title bar is
// turned until "导购信息" shows, that tab is opened and saved with its rows, and the first tab is
// opened again; it ends on the detail page as it began. A customer without the tab skips it.

class QNWalk;

namespace ECCustomerTabsWalkSteps {
void addCustomerTabs(QNWalk &walk);
} // namespace ECCustomerTabsWalkSteps
