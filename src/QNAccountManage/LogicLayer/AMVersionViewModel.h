#pragma once
// The activation-time checks: while signed in, the store-status request (a store chosen in the
// session) or the account-health request (none chosen), whose session-ending answers the
// network layer acts on; then the app's version-update check, which the application installs
// (it lives in the UI layer). Class operations; main thread.

#include "AMVersionModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AMVersionViewModel
{
public:
    // The main application's sign, sent when no account (or no sign) is chosen.
    static constexpr const char *DefaultBizSign = "QNMainApp";

    // Whether a sign-in is in force: the session holds a token and a sign-in is stored (both are
    // written together when a sign-in is committed and removed together at logout).
    static bool isLogin();
    // The account-health parameters: bizSign always; extStr, storeId and authKeySign only when
    // they have a value.
    static QVariantMap checkPermissionParamDic();
    static void checkVersion();
    static void checkAccountHealth();
    static void checkBosStatus();
    // The version-update check run after the account requests (none: skipped).
    static void setVersionUpdateCheck(std::function<void()> check);
};
