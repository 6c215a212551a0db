#pragma once
// The mini-app page in the screens walk: the merged workbench's mini-app mall once its package
// has arrived and its page has set its header, then back to the workbench.

class QNWalk;

namespace PZMiniAppWalkSteps {
void addMiniAppPage(QNWalk &walk);
} // namespace PZMiniAppWalkSteps
