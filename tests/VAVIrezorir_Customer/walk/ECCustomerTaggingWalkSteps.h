#pragma once
// The tagging page in the screens walk: from a customer's detail page
// ("ECMyCustomerDetailViewController", shown and loaded) the bottom action "打标签" opens the
// tagging page, saved as "customer-tagging" once its tag cloud shows; an attribute tag of several
// values opens its value sheet, saved as "customer-tag-values"; a value is chosen and confirmed,
// and the page is left by its back button without marking anything, so the walk ends on the
// detail page as it began and the customer's tags stay as they were.

class QNWalk;

namespace ECCustomerTaggingWalkSteps {
void addTagging(QNWalk &walk);
} // namespace ECCustomerTaggingWalkSteps
