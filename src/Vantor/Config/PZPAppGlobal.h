#pragma once
// The container's process-wide state: the registered credentials, the host's extension APIs
// and callbacks, the request domains per mini program, the entrance of the last start, the
// before-unload question and the table of running package downloads. One instance, made on
// first use, never persisted; main thread only, not locked.

#include "PZPSDKInfo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZPAppGlobal
{
public:
    // Answers the text the page-jump call reports, or nothing when the host opened a page.
    using CombinNavigateTo = std::function<std::optional<QString>(const QString &url)>;
    using JumpToMiniProgram = std::function<bool(const QString &appId, const QString &path, QVariantMap &extraData)>;
    using LoginStatusChange = std::function<void(const QVariant &params)>;

    static PZPAppGlobal &sharedPZPAppGlobal();

    PZPSDKInfo sdkInfo;
    // API name → class name.
    QHash<QString, QString> extensionApiDic;
    // appId → the request domains the container's server gave for it.
    QHash<QString, QJsonValue> domainList;
    CombinNavigateTo combinNavigateTo;
    JumpToMiniProgram jumpToMiniProgramHandler;
    LoginStatusChange loginStatusChange;
    // The navigation controller of the last start (not owned).
    QPointer<QObject> entrance;
    bool alertBeforeUnloadEnable = false;
    QString alertMessage;
    // md5Key → address of every package download on its way.
    QHash<QString, QString> dowloadingTasks;

    // The data a mini program handed the next one it opened: {"appId", "extraData"}.
    void saveToMiniProgramExtraData(const QVariantMap &data) { toMiniProgramExtraData = data; }
    void removeToMiniProgramExtraData() { toMiniProgramExtraData.clear(); }
    // The saved extraData when it was saved for `appId` or without an id; otherwise empty.
    QVariantMap getToMiniProgramExtraData(const QString &appId) const
    {
        const QString savedFor = toMiniProgramExtraData.value(QStringLiteral("appId")).toString();
        if (toMiniProgramExtraData.isEmpty() || (!savedFor.isEmpty() && savedFor != appId))
            return {};
        return toMiniProgramExtraData.value(QStringLiteral("extraData")).toMap();
    }
    QVariantMap toMiniProgramExtraData;

    // Back to a fresh state (tests).
    void resetForTesting();

private:
    PZPAppGlobal() = default;
};
