#pragma once
// The mini-app page in the screens walk: from the merged workbench, its apps tab and the app
// "小程序商城", whose page waits for its package, loads and sets its header; the header's item
// tapped, back, and the workbench tab again.

class QNWalk;

namespace PZMiniAppWalkSteps {
void addMiniAppPage(QNWalk &walk);
} // namespace PZMiniAppWalkSteps
