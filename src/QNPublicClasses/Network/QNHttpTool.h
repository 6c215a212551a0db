#pragma once
// Common fields of the tracking events (user, account, app, device and session identity).
// Main thread.

#include <QVariantMap>

class QNHttpTool
{
public:
    // A new dictionary with the tracking fields; the caller's entries replace any of them.
    static QVariantMap settingBasiDotParams(const QVariantMap &params = {});
};
