#pragma once
// Feeds the app log from the app's network managers (platform::NetworkAccess): a request sent
// opens its record, the answer's head and body fill it, its end closes it. Installed once, by
// the first start of the recorder; copies and queues only.

namespace PZAppLogNetworkObserver {
void install();
} // namespace PZAppLogNetworkObserver
