#pragma once
// What the launch leaves until its first scene is on screen: settings writes wait in memory
// (QNUserDefaults::deferWrites) and go to disk in one sync, and recorded statistics wait before
// the statistics store opens its database and uploads; the network reachability backend starts
// afterwards too (its status reads as not yet known until then), and so do the permission probes
// (a notification check at launch answers once its probe has run), and so do the monitoring
// framework's requests (its strategy asked for at launch leaves then). begin() before the launch,
// then firstSceneShown() after the first paint; applicationWillTerminate() (connected to the
// application's aboutToQuit by begin()) writes whatever still waits, so no setting is lost when
// the app quits before its first paint. Main thread.

class QNLaunchDeferral
{
public:
    static void begin();
    static void firstSceneShown();
    static void applicationWillTerminate();
    // Whether begin() ran and firstSceneShown() did not yet.
    static bool isDeferring();
};
