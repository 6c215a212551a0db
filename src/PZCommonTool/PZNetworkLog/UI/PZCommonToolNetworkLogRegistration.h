#pragma once

namespace PZCommonTool {
// The network log's list and detail pages, opened by name from the test tools' list.
void registerNetworkLog();
} // namespace PZCommonTool
