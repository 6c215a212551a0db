#pragma once
// Opens what a virtual URL with a product key names (a workbench dialog, a scan result, a guide
// card): looks the URL up in the app-configuration route table, turns the key into the account
// ids the target needs through the gateway, adds them to the route's parameters and, when asked,
// hands the route to the table's dispatcher. The completion runs exactly once, on the GUI
// thread, before any dispatch.

#include "PZAppConfigRouterItemModel.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNAppConfigRouterHelper
{
public:
    using FinishedBlock = std::function<void(bool success, const PZAppConfigRouterItemPtr &item, const QString &message)>;
    using IdsFinished = std::function<void(bool success, const std::optional<QVariantMap> &ids, const QString &message)>;
    using KeyConverter = std::function<void(const QString &key, bool showErrorMsg, IdsFinished finished)>;

    static void routerForChangeKeysWithPath(const QString &path, const std::optional<QVariantMap> &otherParams,
                                            bool isHandleRouter, FinishedBlock finishedBlock);
    static void routerForChangeKeysWithPath(const QString &path, const std::optional<QVariantMap> &otherParams,
                                            bool isPassIdCheck, bool isHandleRouter, FinishedBlock finishedBlock);

    // Replaces the key conversion (empty restores QNNetworkService::sendKeyForIds).
    static void setKeyConverter(KeyConverter converter);
};
