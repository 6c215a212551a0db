#pragma once
// A running mini program in the screens walk, once its entry was tapped: its launch loading
// view shows while the package comes, then its page; the back button leaves it for the apps
// tab, and the workbench tab follows.

class QNWalk;

namespace PZPWalkSteps {
void addMiniProgram(QNWalk &walk);
} // namespace PZPWalkSteps
