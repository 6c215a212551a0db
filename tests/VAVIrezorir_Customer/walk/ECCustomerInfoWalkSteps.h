#pragma once
// The customer information pages in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and at rest) the basic information page with its
// groups and addresses, back, then the remarks page with its remarks, back; it ends on the
// detail page again. The customer's own row opens the first, the bar's "客户备注" the second.

class QNWalk;

namespace ECCustomerInfoWalkSteps {
void addCustomerInfo(QNWalk &walk);
} // namespace ECCustomerInfoWalkSteps
