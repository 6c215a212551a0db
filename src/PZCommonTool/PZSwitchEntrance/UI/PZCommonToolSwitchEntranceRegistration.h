#pragma once
// The environment switch page, opened by class name from the test tools' list.

namespace PZCommonTool {
void registerSwitchEntrance();
}
