#pragma once
// The new-retail goods manager's part of the screens walk, starting on the manager just opened
// (its first tab loading): the loaded first tab, batch mode with a few goods chosen, then batch
// mode left again; ends on the manager page.

class QNWalk;

namespace ECNRGoodsWalkSteps {
void addGoodsManager(QNWalk &walk);
// From the manager, a tap on goods 560001's row opens its detail; ends once the detail is shown.
void addGoodsDetail(QNWalk &walk);
// From the page of class `pageClass` on screen, back to the root of its stack (the workbench).
void addBackToWorkbench(QNWalk &walk, const char *pageClass);
} // namespace ECNRGoodsWalkSteps
