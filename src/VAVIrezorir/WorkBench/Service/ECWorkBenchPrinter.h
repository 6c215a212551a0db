#pragma once
// The one thing the workbench asks of the receipt-printer service: reconnect the printer used
// last. The printer service lives in another part of the app and may be absent from a build,
// so whoever owns it installs the call here at launch; until then reconnecting does nothing.
// Main thread.

#include <functional>

class ECWorkBenchPrinter
{
public:
    static void setAutoConnectLastPrinter(std::function<void()> reconnect);
    // Runs the installed reconnect, if any.
    static void autoConnectLastPrinter();
};
