#pragma once
// Asks the configuration server whether a product (the app, or what a workbench entry opens)
// has a newer version, and turns the answer into an update prompt's needs. Main thread.

#include "PZAppConfigVersionUpdateResponseModel.h"

#include <QVariantMap>
#include <functional>
#include <optional>

class PZAppConfigVersion
{
public:
    using FinishedBlock = std::function<void(bool success, const std::optional<PZAppConfigVersionUpdateResponseModel> &answer,
                                             const QString &message)>;

    static void versionRequestWithType(quint64 type, const QString &bizSign, const QString &bosId,
                                       const QString &productId, const QString &productName, const QString &pid,
                                       const QString &wid, bool isLogin, FinishedBlock finishedBlock);
    static void versionRequestWithParams(const QVariantMap &params, const QString &productName, bool isLogin,
                                         FinishedBlock finishedBlock);
};
