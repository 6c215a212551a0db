#pragma once
// getSystemInfo and its two synchronous forms: screen, window, system, host application and
// permission state in one answer, each field read at the moment of the call and left out when
// its source yields nothing. Main thread.

#include "PZPAppApi.h"

#include <QVariantMap>

class PZGetSystemInfoApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSystemInfoApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    static QVariantMap systemInfo();
};

class PZGetSystemInfoSyncApi : public PZGetSystemInfoApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSystemInfoSyncApi() = default;
};

// Answered in the synchronous form too: its name holds the letters of "syncapi".
class PZGetSystemInfoAsyncApi : public PZGetSystemInfoApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSystemInfoAsyncApi() = default;
};
