#pragma once
// The route table: pulled from the configuration server per merchant account and business
// lines, kept in memory, looked up synchronously by virtual address, and each hit handed to
// the dispatch callback the app registered for its kind (native page, or mini-program,
// container app and web page). The app's callbacks do the opening; this core knows no page.
// One instance for the process; main thread.
//
// Only the latest pull may replace the table: every pull takes a ticket, and the answer
// of an older pull is dropped (a slow deploy-time pull must not overwrite a newer table).

#include "PZAppConfigProductInstanceListModel.h"
#include "PZAppConfigRouterModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class PZAppConfigRouter : public QObject
{
    Q_OBJECT
public:
    using PretreatBlock = std::function<void(quint64 kind, const QStringList &appKeys)>;
    using PushBlock = std::function<void(quint64 kind, const PZAppConfigRouterItemPtr &item)>;
    using PullFinishedBlock =
        std::function<void(bool success, const QList<PZAppConfigRouterItemPtr> &list, const QString &message)>;
    using FinishedBlock = std::function<void(bool success, const PZAppConfigRouterItemPtr &item, const QString &message)>;
    using InitModulesBlock = std::function<void(bool success, const QJsonValue &data)>;
    using SendParamsBlock = std::function<void(const QString &key, const QVariantMap &params)>;

    static PZAppConfigRouter &sharedInstance();

    static PZAppConfigRouter &deployRouterWithBosId(const QString &bosId, const QStringList &bizSignList,
                                                    PretreatBlock registerPretreatBlock,
                                                    PushBlock registerOrginPushBlock,
                                                    PushBlock registerOtherPushBlock,
                                                    PullFinishedBlock pullConfigFinishedBlock);
    static void queryRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                  FinishedBlock finishedBlock);
    static void queryRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                  bool isHandleRouter, FinishedBlock finishedBlock);
    static void queryRouterConfigForImitateAppKey(const QString &appKey, const QString &realUrl, quint64 implType,
                                                  const QVariantMap &otherParams, FinishedBlock finishedBlock);
    static void handleWithRouterItem(const PZAppConfigRouterItemPtr &item);
    static void requestInitModules(const QVariantMap &params, InitModulesBlock requestInitFinishedBlock);
    static QString convertPath(const QString &path, QString *bosId, QString *convertKey, QVariantMap *appendParams);
    static std::optional<QVariantMap> handleVirtualRouterForParams(const QString &address);
    static QString saveSendParamsCallBackWithBlock(SendParamsBlock block);
    static void executeSendParamsCallBackWithKey(const QString &key, const QVariantMap &params);
    static QString getUniqueSign();

    void pullRouterConfigWithFinishedBlock(PullFinishedBlock block);
    void _preLoad();

    QString bosId;
    QStringList bizSignList;
    PretreatBlock registerPretreatBlock;
    PushBlock registerOrginPushBlock;
    PushBlock registerOtherPushBlock;
    PullFinishedBlock pullRouterConfigFinishedBlock;
    bool hasConfigInfo = false;
    QList<PZAppConfigProductInstanceListModel> productInstanceList;
    QHash<QString, SendParamsBlock> saveCallBackParamsDic;

    PZAppConfigRouterModel &routerModel();
    int errorCount() const { return m_errorCount; }

private:
    PZAppConfigRouter() = default;
    static void handleWithRouterItem(const PZAppConfigRouterItemPtr &item, bool isComponent, bool isHandleRouter);
    // The lookup in the table held now.
    static void resolveRouterConfig(const QString &virtualUrl, const QVariantMap &otherParams, bool isAsync,
                                    bool isHandleRouter, FinishedBlock finishedBlock);
    // The latest pull answered: the lookups that waited for it are answered.
    void pullEnded();

    std::optional<PZAppConfigRouterModel> m_routerModel;
    int m_errorCount = 0;
    QNLatestRequest m_requests;
    bool m_pulling = false;
    QList<std::function<void()>> m_afterPull;
};
