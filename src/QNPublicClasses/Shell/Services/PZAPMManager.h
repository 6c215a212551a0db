#pragma once
// Performance monitoring as far as the shell uses it: the app key and environment it was
// started with, and the user data attached to its reports (reports carry only "appid", "pid",
// "wid", "cuid" and "nickname" of it). Main thread.

#include <QString>
#include <QVariantMap>
#include <optional>

class PZAPMManager
{
public:
    static void startWithAppKey(const QString &appKey, qint64 envType);
    // Stores the dictionary plus "appid" (the application's name) and "cuid" (a device id made
    // once and kept in user defaults). Absent data stores nothing but those two.
    static void registerUserData(const std::optional<QVariantMap> &userData);

    static QString appKey();
    static qint64 envType();
    static bool isStarted();
    static QVariantMap userData();
    // What a report carries of the user data.
    static QVariantMap reportedUserData();
    // How many times user data was registered, and whether the last call had none.
    static int registerCount();
    static bool lastRegisterWasAbsent();
    static void resetForTesting();
};
