#pragma once
// The customer search in the screens walk: from a customer list on screen
// ("ECMyCustomerViewController") its search button opens the search page, a name is typed and
// searched, the results are saved, and the walk goes back to the list.

class QNWalk;

namespace ECCustomerSearchWalkSteps {
void addCustomerSearch(QNWalk &walk);
} // namespace ECCustomerSearchWalkSteps
