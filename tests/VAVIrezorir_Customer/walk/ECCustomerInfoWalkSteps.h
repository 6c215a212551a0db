#pragma once
// The customer information pages in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and at rest) the basic information page with its
// groups and addresses, back, then the remarks page with its remarks, back; it ends on the
// detail page again. Both pages are opened by class name with the detail's customer, as the
// detail's rows and its remarks button open them.

class QNWalk;

namespace ECCustomerInfoWalkSteps {
void addCustomerInfo(QNWalk &walk);
} // namespace ECCustomerInfoWalkSteps
