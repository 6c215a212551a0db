#pragma once
// The device's services a mini program's page reaches: a phone call after the user confirms it
// on a sheet, the vibration motor, and the clipboard. A location is not offered: getLocation
// answers a failure rather than leaving the page waiting. Main thread.

#include "PZPAppApi.h"

class PZMakePhoneCallApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZMakePhoneCallApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZVibrateLongApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZVibrateLongApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZVibrateShortApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZVibrateShortApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSetClipboardDataApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetClipboardDataApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetClipboardDataApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetClipboardDataApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetLocationApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetLocationApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

