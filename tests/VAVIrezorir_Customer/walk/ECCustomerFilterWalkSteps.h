#pragma once
// The customer filter in the screens walk: from the customer list ("ECMyCustomerViewController",
// shown and at rest) its "筛选" button opens the filter page; the promoter option opens the
// option sub-page, which goes back; the close button ends on the customer list again.

class QNWalk;

namespace ECCustomerFilterWalkSteps {
void addCustomerFilter(QNWalk &walk);
} // namespace ECCustomerFilterWalkSteps
