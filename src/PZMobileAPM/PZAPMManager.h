#pragma once
// The host's entry into performance monitoring. startWithAppKey() stores the key, chooses the
// servers, fetches the strategy ("configManage/info") and follows reachability; the first
// strategy that allows upload starts the launch and stall monitors and the auto-track glue and
// turns the console log on. The strategy is fetched again each time the application becomes
// active; a failed or unreadable answer keeps the previous one. The host registers the
// signed-in user's data whenever the account changes. Main thread.

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

struct PZStrategyModel;

class PZAPMManager
{
public:
    static void startWithAppKey(const QString &appKey, qint64 envType);
    // The configuration's user data: "appid", the installation's "cuid" and the host's entries.
    static void registerUserData(const std::optional<QVariantMap> &userData);
    // A host record (row type 4); nothing without one.
    static void insertEvent(const std::optional<QJsonObject> &event);
    static QString getSDKVersion();
    static void setPrintEnabled(bool enabled);
    static void getReporterStrategyWithCompletion(std::function<void(const PZStrategyModel &)> completion);
    static void monitorNetworStatus();
    static void becomeActive();

    // What the host started with and registered.
    static QString appKey();
    static qint64 envType();
    static bool isStarted();
    static QVariantMap userData();
    // What a record carries of the user data.
    static QVariantMap reportedUserData();
    // How many times user data was registered, and whether the last call had none.
    static int registerCount();
    static bool lastRegisterWasAbsent();
    // Whether the first strategy started the monitors that need an allowing strategy.
    static bool monitorsStarted();
    static void resetForTesting();
};
