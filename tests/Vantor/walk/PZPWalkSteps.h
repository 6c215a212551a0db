#pragma once
// A running mini program in the screens walk: the workbench entry of the report mini program
// opens it, its launch loading view shows while the package comes, then its page; the back
// button leaves it for the workbench.

class QNWalk;

namespace PZPWalkSteps {
void addMiniProgram(QNWalk &walk);
} // namespace PZPWalkSteps
