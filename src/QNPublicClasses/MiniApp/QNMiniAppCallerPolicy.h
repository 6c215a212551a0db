#pragma once
// Which mini-apps may call the extension APIs that hand out session data or end the session:
// only the in-house apps on this list, named by the "appKey" the container puts into every
// call's parameters. A call without an app key is refused. GUI thread.

#include <QStringList>
#include <QVariantMap>

class QNMiniAppCallerPolicy
{
public:
    static constexpr const char *kCallerAppKey = "appKey";

    static bool isInHouseCaller(const QVariantMap &params);
    static QStringList inHouseAppKeys();
    // Replaces the list (the launch sets the product's app keys; tests set their own).
    static void setInHouseAppKeys(const QStringList &appKeys);
    // The error a refused call completes with.
    static QVariant refusal();
};
