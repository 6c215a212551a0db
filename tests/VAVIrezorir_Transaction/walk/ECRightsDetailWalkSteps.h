#pragma once
// The after-sale detail part of the screens walk: one case opened from the after-sale list, its
// summary, row sections, note and operation bar once read.

class QNWalk;

namespace ECRightsDetailWalkSteps {
// From the after-sale list (its rows shown, the list on top): a tap on the first case's row,
// the detail once its case has been read (saved as "rights-detail"), then back to the list.
void addRightsDetail(QNWalk &list);
} // namespace ECRightsDetailWalkSteps
