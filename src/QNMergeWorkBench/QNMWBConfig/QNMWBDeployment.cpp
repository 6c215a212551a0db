/*
 * Sets up routing, statistics, message notices, the mini program service and the container port,
 * each through its own deploy function, and resolves the jumps that container apps ask for. Both
 * jump handlers go through prepareJumpWithPath, which blocks the calling thread while the main
 * thread looks up the route and fetches the ids for its key. The route found is then opened by a
 * call queued on the main thread. The handlers therefore work only off the main thread; on it they
 * report that no route was found.
 */
#include "QNMWBDeployment.h"

#include "ASCollectionData.h"
#include "CTMediator.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkServiceManager.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNHttpTool.h"
#include "QNMWBContainerLogin.h"
#include "QNMWBVantorPort.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNNetworkService.h"
#include "QNPlistUtil.h"
#include "QNSessionParams.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// The reporter lives in a function-local static, so it is built on first use. Until
// setFailureReporter stores one, failures are dropped silently.
std::function<void(const QString &)> &failureReporter()
{
    static std::function<void(const QString &)> reporter;
    return reporter;
}

// Called on the main thread (the key lookup answers there).
void reportFailure(const QString &message)
{
    if (failureReporter())
        failureReporter()(message);
}

// Session ids a mini program's jump always carries; the session is the authority for them,
// so neither the caller's extra data nor the path's own query can name another store.
void applySessionIds(QVariantMap &params)
{
    QNSessionParams::enforceOn(params, QNSessionParams::Wid | QNSessionParams::Organisation | QNSessionParams::VidName
                                           | QNSessionParams::MerchantId);
}

// Keys in over replace those in base, and the other keys of base stay.
QVariantMap merged(QVariantMap base, const QVariantMap &over)
{
    for (auto it = over.constBegin(); it != over.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Also false when there is no application object, so a caller that needs one has to test for it
// separately.
bool onMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Gives an invalid QVariant if the resource is absent. Callers test the type they expect, so a
// missing table and one of the wrong shape are handled alike.
QVariant bundleTable(const char *name)
{
    const QString path = QNPlistUtil::bundlePathForResource(QString::fromLatin1(name));
    if (path.isEmpty() || !QFile::exists(path))
        return QVariant();
    return QNPlistUtil::decryptPlistJsonWithPath(path);
}

} // namespace

void QNMWBDeployment::setFailureReporter(std::function<void(const QString &message)> reporter)
{
    failureReporter() = std::move(reporter);
}

void QNMWBDeployment::deployRouter(PZAppConfigRouter::PushBlock originPush, PZAppConfigRouter::PushBlock otherPush,
                                   PZAppConfigRouter::PullFinishedBlock pullFinished)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    PZAppConfigSDK::setWid(session.wid());
    QStringList bizSigns;
    // A row without a bizSign adds an empty string, so the list keeps one item per row.
    for (const QVariantMap &row : QNBizSignClass::bizSignArray())
        bizSigns.append(row.value(QStringLiteral("bizSign")).toString());
    PZAppConfigRouter::deployRouterWithBosId(session.bosId(), bizSigns, registerPretreatBlock(), std::move(originPush),
                                             std::move(otherPush), std::move(pullFinished));
    // The answer is ignored here; the call only sets the request going.
    PZAppConfigRouter::requestInitModules(QNSessionParams::build(QNSessionParams::Organisation),
                                          [](bool, const QJsonValue &) {});
}

void QNMWBDeployment::deployAutomaticStatistics()
{
    const QVariant maps = bundleTable("QNMergeWorkBenchDot_plist.pz");
    ASCollectionData *statistics = ASCollectionData::sharedASCollectionData();
    // A table that is not a map is passed as nullopt, which keeps "no configuration" distinct from
    // an empty one.
    statistics->loadConfigurationDic(maps.typeId() == QMetaType::QVariantMap ? std::optional(maps.toMap())
                                                                             : std::nullopt);
    statistics->updateCommonParams(QNHttpTool::settingBasiDotParams());
}

void QNMWBDeployment::deployMessageNotice()
{
    CTMediator::sharedInstance()->messageNoticInitialize();
}

void QNMWBDeployment::deployPZniAppSDK()
{
    QNMiniAppService *service = QNMiniAppService::shared();
    service->startAppkey(QStringLiteral("QNMergeWorkBench"), int(QNConfig::sharedQNConfig().serverType()));
    // Each table is registered on its own, so a missing or malformed one does not hold back the
    // other.
    for (const char *name : {"PZMiniExtensionAPIs_plist.pz", "QNMergeWorkBenchAPIs_plist.pz"}) {
        const QVariant table = bundleTable(name);
        if (table.typeId() == QMetaType::QVariantList)
            service->registerExtensionAPIs(table.toList());
    }
}

void QNMWBDeployment::deployVantorSDK()
{
    QNMWBVantorPort &port = QNMWBVantorPort::shared();
    // The three handlers are static functions, so the port can keep them without any object having
    // to outlive it.
    port.loginStatusChangeWithCompletion(&QNMWBContainerLogin::loginStatusChange);
    port.prepareJumpWithHandler(&QNMWBDeployment::prepareJump);
    port.prepareJumpToMiniProgramWithHandler(&QNMWBDeployment::prepareJumpToMiniProgram);
    auto api = [](const char *key, const char *className) {
        return QVariantMap{{QStringLiteral("apiKey"), QString::fromLatin1(key)},
                           {QStringLiteral("className"), QString::fromLatin1(className)}};
    };
    port.registerExtensionAPIs({api("openExternalApps", "QNMWBVantorOpenExternalAppsApi"),
                                api("goAppWorkbench", "QNMWBVantorGoAppWorkbenchApi"),
                                api("openWeChatMiniProgram", "QNMWBVantorOpenWeChatMiniProgramApi")});
}

PZAppConfigRouter::PretreatBlock QNMWBDeployment::registerPretreatBlock()
{
    // Only mini programs and containers are prepared ahead; for other types the block does
    // nothing. A container entry carries just its app id, with no path or login data.
    return [](quint64 implType, const QStringList &appKeys) {
        if (implType == PZAppConfigRouterItemModel::MiniProgram) {
            QNMiniAppService::shared()->getPublishNewestVersionAppKeys(appKeys);
        } else if (implType == PZAppConfigRouterItemModel::Container) {
            QList<QNMWBVantorPort::AppInfo> apps;
            for (const QString &key : appKeys) {
                QNMWBVantorPort::AppInfo info;
                info.appId = key;
                apps.append(info);
            }
            QNMWBVantorPort::shared().preDownloadApplets(apps);
        }
    };
}

bool QNMWBDeployment::prepareJumpWithPath(const QString &path, const std::optional<QVariantMap> &extreData,
                                                    PZAppConfigRouterItemPtr *returnRouterItem)
{
    // Cleared first, so a caller that reuses its pointer does not see an earlier route after an
    // early return.
    if (returnRouterItem)
        returnRouterItem->reset();
    // The key lookup answers on the main thread: waiting there would never end.
    if (path.isEmpty() || !QCoreApplication::instance() || onMainThread())
        return false;

    struct State
    {
        QMutex mutex;
        QSemaphore answered;
        bool found = false;
        PZAppConfigRouterItemPtr item;
    };
    // Shared between the waiting thread and the queued work. If the wait times out and this
    // function returns, the later callbacks still have a valid state to write to.
    auto state = std::make_shared<State>();
    QVariantMap params = extreData.value_or(QVariantMap());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state, path, params]() mutable {
            applySessionIds(params);
            QString bosId;
            QString key;
            QVariantMap query;
            const QString converted = PZAppConfigRouter::convertPath(path, &bosId, &key, &query);
            // The path's own query wins over the caller's extra data: extra {a:1, b:1} with a
            // query of b=2 gives {a:1, b:2}.
            params = merged(params, query);
            // The query may just have brought session ids back in, so they are enforced again
            // after the merge and before the lookup.
            applySessionIds(params);
            bool found = false;
            PZAppConfigRouterItemPtr item;
            // The callback writes to locals by reference, so this relies on the router answering
            // before the call returns. An asynchronous answer would write to variables that no
            // longer exist.
            PZAppConfigRouter::queryRouterConfig(converted, params, false, false,
                                                 [&found, &item](bool success, const PZAppConfigRouterItemPtr &answer,
                                                                 const QString &) {
                                                     found = success;
                                                     item = answer;
                                                 });
            {
                // The waiting thread may wake on its timeout while this runs, so both sides take
                // the mutex for these two fields.
                QMutexLocker lock(&state->mutex);
                state->found = found;
                state->item = item;
            }
            // Without a route there are no ids to fetch. The release lets the caller go at once
            // instead of sitting out the full wait.
            if (!found) {
                state->answered.release();
                return;
            }
            // answer unjudged: the ids become the route's parameters as sent; nothing of them is shown
            QNNetworkService::sendKeyForIds(
                key, false, [state, item](bool ok, const std::optional<QVariantMap> &ids, const QString &message) {
                    // Fetched ids replace route parameters of the same name. A failed lookup is
                    // reported but leaves found as it is, so the jump still goes ahead without the
                    // ids.
                    if (ok && ids && item)
                        item->useParams = merged(item->useParams, *ids);
                    else if (!ok && !message.isEmpty())
                        reportFailure(message);
                    state->answered.release();
                });
        },
        Qt::QueuedConnection);

    // The margin on top of the network timeout leaves room for the ids request to fail by itself
    // before the wait gives up. If the main thread has stored nothing by then, found is still
    // false and the jump counts as not found.
    const int waitMs = PZNetworkServiceManager::sharedManager().jsonTimeoutMs() + kJumpWaitMarginMs;
    state->answered.tryAcquire(1, waitMs);
    QMutexLocker lock(&state->mutex);
    if (returnRouterItem)
        *returnRouterItem = state->item;
    return state->found;
}

// Returns nullopt when the jump is taken over here, and otherwise the path unchanged. The route is
// opened later on the main thread, so it may not be open yet when this returns.
std::optional<QString> QNMWBDeployment::prepareJump(const QString &path)
{
    PZAppConfigRouterItemPtr item;
    if (prepareJumpWithPath(path, std::nullopt, &item) && item) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [item] { PZAppConfigRouter::handleWithRouterItem(item); },
            Qt::QueuedConnection);
        return std::nullopt;
    }
    return path;
}

bool QNMWBDeployment::prepareJumpToMiniProgram(const QString &, const QString &path,
                                                         const QVariantMap &extraData)
{
    PZAppConfigRouterItemPtr item;
    const bool found = prepareJumpWithPath(path, extraData, &item);
    if (found && item) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [item] {
                // The timer is started from the main thread because it needs a running event loop,
                // which the calling thread may not have. The handler's result goes back without
                // waiting for the delay.
                QTimer::singleShot(kMiniProgramJumpDelayMs, QCoreApplication::instance(), [item] {
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [item] { PZAppConfigRouter::handleWithRouterItem(item); },
                        Qt::QueuedConnection);
                });
            },
            Qt::QueuedConnection);
    }
    return found;
}
