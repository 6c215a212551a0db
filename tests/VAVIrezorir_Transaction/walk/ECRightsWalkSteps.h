#pragma once
// The after-sale part of the screens walk: after-sale management opened from the e-commerce
// merchant's workbench ("售后" in its header), its first tab's rows, then back to the workbench.

#include <functional>

class QNWalk;

namespace ECRightsWalkSteps {
// From the merchant's workbench: taps "售后", waits for the first tab's rows (saved as
// "rights-manage"), runs `inList` with the management page on top, then goes back to the
// workbench.
void addRightsManagement(QNWalk &walk, std::function<void(QNWalk &)> inList);
} // namespace ECRightsWalkSteps
