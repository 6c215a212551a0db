#pragma once
// Registers the mini-app SDK with the app: installs its service behind QNMiniAppService, so the
// host's calls (recorded until now) reach the SDK, and registers the SDK's own APIs. Called once
// before launch. It also shows the debugging download's progress HUD, and its end message
// "Hybrid包下载完成" for two seconds.

class PZMiniAppSDKModule
{
public:
    static void registerModule();
    static constexpr int kDebugDownloadMessageMs = 2000;
};
