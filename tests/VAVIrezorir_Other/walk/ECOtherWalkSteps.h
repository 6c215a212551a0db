#pragma once
// The task record centre's part of the screens walk: the centre with its tabs, then its filter.

class QNWalk;

namespace ECOtherWalkSteps {
// The centre once its tabs are in (opened by the step before), then its filter.
void addTaskRecordCentre(QNWalk &walk);
} // namespace ECOtherWalkSteps
