#pragma once
// The page and the host application: another mini program opened through the host, back to the
// previous one, a navigation the host may take over, leaving the mini program, the page's login
// change handed to the host, and the account, login and launch facts. Login facts answer only
// an allow-list of keys: never the refresh token or the signing salt. Main thread.

#include "PZPAppApi.h"

#include <QStringList>

class PZNavigateToMiniProgramApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZNavigateToMiniProgramApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZNavigateBackMiniProgramApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZNavigateBackMiniProgramApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZCombinNavigateToApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZCombinNavigateToApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZExitMiniProgramApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZExitMiniProgramApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZLoginStatusChangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZLoginStatusChangeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetAccountInfoSyncApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetAccountInfoSyncApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetAppLoginInfoSyncApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetAppLoginInfoSyncApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // The login keys a page may read.
    static QStringList allowedLoginKeys();
};

class PZGetLaunchOptionsSyncApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetLaunchOptionsSyncApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

