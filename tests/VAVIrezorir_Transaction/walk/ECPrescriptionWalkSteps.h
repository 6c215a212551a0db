#pragma once
// The prescription pages' part of the screens walk, on the merchant's store: the workbench's
// "处方审核" tile to the prescription list, a form awaiting review tapped to its detail (its rows,
// then scrolled to the goods and disease pictures), the bar's "审核处方" to the review page with
// the prescription's picture; back to the workbench without reviewing.

class QNWalk;

namespace ECPrescriptionWalkSteps {
void addPrescriptions(QNWalk &walk);
} // namespace ECPrescriptionWalkSteps
