#pragma once
// The new-retail goods manager's part of the screens walk, starting on the manager just opened
// (its first tab loading): the loaded first tab, batch mode with a few goods chosen, then batch
// mode left again; ends on the manager page.

class QNWalk;

namespace ECNRGoodsWalkSteps {
void addGoodsManager(QNWalk &walk);
} // namespace ECNRGoodsWalkSteps
