#pragma once
// Entry of the BI web pages: the environment, opening a page for the session and registering
// the app's own bridge operations. GUI thread.

#include "PZDataBIWebController.h"

#include <QVariantList>

class PZDataBISDK
{
public:
    static void initSDKWithEnvType(int envType);
    // A new page (also made the current page); the caller pushes it.
    static PZDataBIWebController *openPageWithToken(const QString &token, const QString &pid, const QString &storeId,
                                                    const QVariantMap &extraParam);
    // The address of a BI page: base/pid/storeId?token=…[&extraParam=Base64(pretty JSON)], every
    // part percent-encoded.
    static QUrl pageUrlWithToken(const QString &token, const QString &pid, const QString &storeId,
                                 const QVariantMap &extraParam);
    // Each element: {"apiKey": event name, "apiClassName": class registered in QNClassRegistry}.
    static void registerAPIs(const QVariantList &apis);
    static void registerAPI(const QString &apiKey, const QString &apiClassName);
    static QString getSDKVersion();
};
