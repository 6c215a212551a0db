#pragma once
// The activation-time version check: while signed in, the store-status request (merchants with
// a store) or the account-health request (the others), whose session-ending answers the network
// layer acts on; then the app's version-update check, which the application installs (it lives
// in the UI layer). Class operations; main thread.

#include <functional>

class AMVersionViewModel
{
public:
    static void checkVersion();
    // The version-update check run after the account requests (none: skipped).
    static void setVersionUpdateCheck(std::function<void()> check);
};
