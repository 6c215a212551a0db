#pragma once
// The one channel through which a failed write of the app's own data (settings, session,
// statistics, caches, logs) reaches the user. The store that failed calls report(); the failure is
// logged, and on the main thread the notification kNotificationName is posted, which the app
// shell turns into one toast. A burst of failures (a read-only or full data folder fails every
// write for a while) is told once: after a notice, further failures stay quiet for kQuietMs
// (by QNClock), and are only logged, once per file in that time.
// A page that tells the user itself about a write it just made calls toldByPage(), so the
// general notice does not repeat what the page said.
// report() from any thread; the rest on the main thread. Process-wide.

#include <QString>

class QNStorageFailure
{
public:
    static constexpr const char *kNotificationName = "QNStorageWriteFailedNotification";
    // userInfo keys of the notification: the kind of data (one of the kinds below) and the file.
    static constexpr const char *kWhatKey = "what";
    static constexpr const char *kPathKey = "path";
    static constexpr qint64 kQuietMs = 10000;

    static constexpr const char *kSettings = "settings";
    static constexpr const char *kSession = "session";
    static constexpr const char *kStatistics = "statistics";
    static constexpr const char *kCache = "cache";
    static constexpr const char *kLog = "log";

    static void report(const char *what, const QString &path);
    static void toldByPage();
    // Tests: forget the last notice and what was logged.
    static void resetForTesting();
};
