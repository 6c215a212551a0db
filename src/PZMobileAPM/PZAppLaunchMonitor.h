#pragma once
// The launch and the foreground and background periods as "app.launch" records (row type 0).
// The launch runs from the process's start (/proc/self/stat with the boot time) to the first
// event-loop pass after the first window shows. It is stamped at that pass whatever the
// strategy says (stampLaunch(), at the manager's start), and reported once a strategy allows
// (launchTime()), so the strategy's round trip never lengthens it. Periods: each return to the
// active state closes a background period, each move to the background a foreground period;
// a period whose beginning was never seen writes nothing. Times come from QNClock. Main thread.

#include <QJsonObject>

#include <functional>
#include <optional>

class PZAppLaunchMonitor
{
public:
    // Stamps the end of the launch at the first event-loop pass after the first window shows.
    static void stampLaunch();
    // Reports the launch once (waiting for the stamp when it is still to come), and starts
    // following the periods.
    static void launchTime();
    // Calls back with QNClock's milliseconds at the next pass of the event loop.
    static void observerRunloopForRender(std::function<void(double ms)> callback);
    // The process's start in milliseconds since 1970; 0 (and "无法取得进程的信息" logged) when
    // the kernel's record does not read.
    static double processStartTime();
    static void becomeActive();
    static void didEnterBackground();
    // Launch milliseconds, foreground and background seconds; -1 when not given.
    static void reportWithStartTime(double launchMs, double foregroundSeconds, double backgroundSeconds);
    // The record reportWithStartTime() hands to the store.
    static QJsonObject recordFor(double launchMs, double foregroundSeconds, double backgroundSeconds);

    static std::optional<double> stampedLaunchMs();
    static void resetForTesting();
};
