#pragma once
// The user's permissions in the mini-program world's scope names: the settings answer built
// from the platform's current states, the system's settings page (answered once the user is
// back in the app), and a request that asks the user first, with the container's dialog, for a
// permission never asked. Main thread.

#include "PZPAppApi.h"

#include <QVariantMap>

class PZGetSettingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSettingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // The settings answer from the platform's permission states at this moment.
    static QVariantMap settingAnswer();
};

class PZOpenSettingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOpenSettingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZAuthorizeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZAuthorizeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

