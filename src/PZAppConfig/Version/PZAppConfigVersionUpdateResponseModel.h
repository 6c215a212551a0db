#pragma once
// What an update prompt needs from a version answer. Plain value.

#include "PZAppConfigVersionModel.h"

#include <QUrl>

struct PZAppConfigVersionUpdateResponseModel
{
    bool hasNew = false;
    bool isForceUpdate = false;
    quint64 forceUpType = 0;
    QString confirmTitle;
    QString cancelTitle; // null when the update is forced
    QUrl url;            // empty when the server's text is no valid address
    QString productName;
    QString desc;

    // Whether "forced on Wi-Fi only" applies reads the client's last reachability status.
    static PZAppConfigVersionUpdateResponseModel convertWithModel(const PZAppConfigVersionModel &model);
};
