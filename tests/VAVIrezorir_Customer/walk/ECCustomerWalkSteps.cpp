#include "ECCustomerWalkSteps.h"

#include "QNWalk.h"

namespace ECCustomerWalkSteps {
void addCustomerBook(QNWalk &)
{
}
} // namespace ECCustomerWalkSteps
