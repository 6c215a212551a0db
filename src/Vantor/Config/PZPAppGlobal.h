#pragma once
// The container's process-wide state: the registered credentials, the host's extension APIs
// and callbacks, the request domains per mini program, the entrance of the last start, the
// before-unload question and the table of running package downloads, in memory for the
// process; and the extra data one mini program hands the next, in the persistent cache
// "PZExtraData", so it survives a restart. One instance, made on first use; main thread only,
// not locked.

#include "PZPSDKInfo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

// The persistent cache of the extra data, and the key of its one entry.
inline constexpr char PZP_FILE_PZExtraData[] = "PZExtraData";
inline constexpr char PZP_EXTRADATA[] = "extraData";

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

    // The data a mini program handed the next one it opened, {"appId", "extraData"}: written
    // into the cache, replacing any earlier entry.
    void saveToMiniProgramExtraData(const QVariantMap &data);
    void removeToMiniProgramExtraData();
    // The saved extraData when it was saved for `appId` or with an empty id; otherwise (and
    // with nothing saved) an empty dictionary.
    QVariantMap getToMiniProgramExtraData(const QString &appId) const;
    // The same for the current mini program (the running-app stack's last app); defined with
    // the stack, which this layer does not see.
    QVariantMap getToMiniProgramExtraData() const;
    // The cache's file.
    static QString extraDataCachePath();

    // Back to a fresh state (tests): the cached extra data goes too.
    void resetForTesting();

private:
    PZPAppGlobal() = default;
};
