#pragma once

namespace PZCommonTool {
// The leak list, opened by name from the test tools' list, and the switch the test tools turn
// on at launch.
void registerMemoryRuntime();
} // namespace PZCommonTool
