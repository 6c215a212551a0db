#pragma once
// Registers the mini-app SDK with the app: installs its service behind QNMiniAppService, so the
// host's calls (recorded until now) reach the SDK, and registers the SDK's own APIs. Called once
// before launch.

class PZMiniAppSDKModule
{
public:
    static void registerModule();
};
