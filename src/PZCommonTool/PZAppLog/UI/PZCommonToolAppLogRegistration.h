#pragma once

namespace PZCommonTool {
// The app-log viewer's pages, opened by name from the test tools' list.
void registerAppLog();
} // namespace PZCommonTool
