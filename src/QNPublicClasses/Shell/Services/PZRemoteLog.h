#pragma once
// The remote-log switch as far as the shell uses it: its configuration (app key, debug flag,
// environment), common parameters sent with every upload, and the manual check of the switch.
// This build has no remote-log server: the check answers NO on the next turn of the event
// loop and keeps the deploy switch off. Main thread.

#include <QString>
#include <QVariantMap>
#include <functional>

class PZRemoteLog
{
public:
    static void initRemoteLogWithAppKey(const QString &appKey, bool isDebug, qint64 env);
    static void addCommonParamWithKey(const QString &key, const QVariant &value);
    static void manualCheckRemoteLogParams(std::function<void(bool ok)> completion);

    static QString appKey();
    static qint64 env();
    static bool isDebug();
    static QVariantMap commonParams();
    // A non-empty "wid" marks the user as known.
    static bool isUserKnown();
    static int checkCount();
    static void resetForTesting();
};
