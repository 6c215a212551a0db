#include "QNMergeDeploySDKViewModel.h"

#include "ASCollectionData.h"
#include "CTMediator.h"
#include "CTMediator_QNRouterJump.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNConfig.h"
#include "QNDeliverParams.h"
#include "QNGlobalVariable.h"
#include "QNHttpTool.h"
#include "QNMWBService.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNetworkService.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPlistUtil.h"
#include "QNSVP.h"
#include "SecureStorage.h"

#if __has_include("PZDataBISDK.h")
#include "PZDataBIConfig.h"
#include "PZDataBISDK.h"
#include "PZDataBIWebController.h"
#define QNMWB_HAS_DATABI 1
#else
#include "QNBaseWebViewController.h"
#endif

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

const QString QNMergeDeploySDKViewModel::kVantorLoginInfoDic = QStringLiteral("kVantorLoginInfoDic");
const QString QNMergeDeploySDKViewModel::kVantorLoginPath = QStringLiteral("manage/token/vantorLogin");
const QString QNMergeDeploySDKViewModel::kDefaultLogoutMessage = QStringLiteral("账号异常，请重新登录");
const QString QNMergeDeploySDKViewModel::kUrlErrorMessage = QStringLiteral("跳转Url解析错误");
const QString QNMergeDeploySDKViewModel::kUnavailableMessage = QStringLiteral("当前版本暂不支持打开该应用");

namespace {

constexpr int kToastMiddle = 1;
constexpr int kToastBelowMiddle = 2;
constexpr double kToastSeconds = 2;

QStringList &tokenHostOverride()
{
    static QStringList hosts;
    return hosts;
}

QStringList tokenHosts()
{
    if (!tokenHostOverride().isEmpty())
        return tokenHostOverride();
    QStringList hosts;
    for (const QString &host : QString::fromUtf8(QNBuildSettings::QNTokenWebHosts).split(QLatin1Char(',')))
        if (!host.trimmed().isEmpty())
            hosts.append(host.trimmed().toLower());
    return hosts;
}

void toast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, kToastSeconds, true, nullptr);
}

// Session ids a mini program's jump always carries; the session is the authority for them,
// so neither the caller's extra data nor the path's own query can name another store.
void applySessionIds(QVariantMap &params)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    const QList<std::pair<QString, QString>> ids{{QStringLiteral("wid"), session.wid()},
                                                 {QStringLiteral("vid"), session.vid()},
                                                 {QStringLiteral("vidType"), session.vidType()},
                                                 {QStringLiteral("vidName"), session.vidName()},
                                                 {QStringLiteral("bosId"), session.bosId()},
                                                 {QStringLiteral("merchantId"), session.merchantId()}};
    for (const auto &[key, value] : ids) {
        if (value.isEmpty())
            params.remove(key);
        else
            params.insert(key, value);
    }
}

QVariantMap merged(QVariantMap base, const QVariantMap &over)
{
    for (auto it = over.constBegin(); it != over.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

bool onMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QVariant bundleTable(const char *name)
{
    const QString path = QNPlistUtil::bundlePathForResource(QString::fromLatin1(name));
    if (path.isEmpty() || !QFile::exists(path))
        return QVariant();
    return QNPlistUtil::decryptPlistJsonWithPath(path);
}

} // namespace

QNMergeDeploySDKViewModel::QNMergeDeploySDKViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QNMergeDeploySDKViewModel::~QNMergeDeploySDKViewModel() = default;

QNMergeDeploySDKViewModel *QNMergeDeploySDKViewModel::mergeDeploySDKWithController(QObject *controller)
{
    auto *model = new QNMergeDeploySDKViewModel(controller);
    model->setRequestVCName(requestVCNameForPage(controller));
    observeSessionEnd();
    return model;
}

void QNMergeDeploySDKViewModel::deploySDK()
{
    deployAutomaticStatistics();
    deployMessageNotice();
    deployDataBISDK();
    deployPZniAppSDK();
    deployVantorSDK();
    deployRouter();
}

void QNMergeDeploySDKViewModel::deployAutomaticStatistics()
{
    const QVariant maps = bundleTable("QNMergeWorkBenchDot_plist.pz");
    ASCollectionData *statistics = ASCollectionData::sharedASCollectionData();
    statistics->loadConfigurationDic(maps.typeId() == QMetaType::QVariantMap ? std::optional(maps.toMap())
                                                                             : std::nullopt);
    statistics->updateCommonParams(QNHttpTool::settingBasiDotParams());
}

void QNMergeDeploySDKViewModel::deployMessageNotice()
{
    CTMediator::sharedInstance()->messageNoticInitialize();
}

void QNMergeDeploySDKViewModel::deployDataBISDK()
{
#ifdef QNMWB_HAS_DATABI
    PZDataBISDK::initSDKWithEnvType(int(QNConfig::sharedQNConfig().serverType()));
#endif
}

void QNMergeDeploySDKViewModel::deployPZniAppSDK()
{
    QNMiniAppService *service = QNMiniAppService::shared();
    service->startAppkey(QStringLiteral("QNMergeWorkBench"), int(QNConfig::sharedQNConfig().serverType()));
    for (const char *name : {"PZMiniExtensionAPIs_plist.pz", "QNMergeWorkBenchAPIs_plist.pz"}) {
        const QVariant table = bundleTable(name);
        if (table.typeId() == QMetaType::QVariantList)
            service->registerExtensionAPIs(table.toList());
    }
}

void QNMergeDeploySDKViewModel::deployVantorSDK()
{
    QNMWBVantorPort &port = QNMWBVantorPort::shared();
    port.loginStatusChangeWithCompletion(&QNMergeDeploySDKViewModel::loginStatusChange);
    port.prepareJumpWithHandler(&QNMergeDeploySDKViewModel::prepareJump);
    port.prepareJumpToMiniProgramWithHandler(&QNMergeDeploySDKViewModel::prepareJumpToMiniProgram);
    auto api = [](const char *key, const char *className) {
        return QVariantMap{{QStringLiteral("apiKey"), QString::fromLatin1(key)},
                           {QStringLiteral("className"), QString::fromLatin1(className)}};
    };
    port.registerExtensionAPIs({api("openExternalApps", "QNMWBVantorOpenExternalAppsApi"),
                                api("goAppWorkbench", "QNMWBVantorGoAppWorkbenchApi"),
                                api("openWeChatMiniProgram", "QNMWBVantorOpenWeChatMiniProgramApi")});
}

void QNMergeDeploySDKViewModel::deployRouter()
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    PZAppConfigSDK::setWid(session.wid());
    QStringList bizSigns;
    for (const QVariantMap &row : QNBizSignClass::bizSignArray())
        bizSigns.append(row.value(QStringLiteral("bizSign")).toString());
    PZAppConfigRouter::deployRouterWithBosId(session.bosId(), bizSigns, registerPretreatBlock(),
                                             registerOrginPushBlock(), registerOtherPushBlock(),
                                             pullConfigFinishedBlock());
    QVariantMap modules;
    for (const auto &[key, value] : {std::pair{QStringLiteral("bosId"), session.bosId()},
                                     std::pair{QStringLiteral("vid"), session.vid()},
                                     std::pair{QStringLiteral("vidType"), session.vidType()}})
        if (!value.isEmpty())
            modules.insert(key, value);
    PZAppConfigRouter::requestInitModules(modules, [](bool, const QJsonValue &) {});
}

PZAppConfigRouter::PullFinishedBlock QNMergeDeploySDKViewModel::pullConfigFinishedBlock()
{
    QPointer<QNMergeDeploySDKViewModel> weakSelf(this);
    return [weakSelf](bool success, const QList<PZAppConfigRouterItemPtr> &, const QString &message) {
        if (success) {
            if (weakSelf && weakSelf->getRouterFinishedBlock)
                weakSelf->getRouterFinishedBlock();
            return;
        }
        if (!message.isEmpty())
            toast(kToastBelowMiddle, message);
    };
}

PZAppConfigRouter::PretreatBlock QNMergeDeploySDKViewModel::registerPretreatBlock()
{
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

PZAppConfigRouter::PushBlock QNMergeDeploySDKViewModel::registerOrginPushBlock()
{
    QPointer<QNMergeDeploySDKViewModel> weakSelf(this);
    return [weakSelf](quint64 implType, const PZAppConfigRouterItemPtr &item) {
        if (implType != PZAppConfigRouterItemModel::Native || !item || !weakSelf)
            return;
        const QString appKey = item->appKey();
        if (appKey.isEmpty())
            return;
        CTMediator_QNRouterJump::routerJumpWithTarget(appKey, weakSelf->currentNav(), item->parsedPath(),
                                                      item->useParams);
    };
}

PZAppConfigRouter::PushBlock QNMergeDeploySDKViewModel::registerOtherPushBlock()
{
    QPointer<QNMergeDeploySDKViewModel> weakSelf(this);
    return [weakSelf](quint64 implType, const PZAppConfigRouterItemPtr &item) {
        if (weakSelf && item)
            weakSelf->openOtherItem(implType, item);
    };
}

void QNMergeDeploySDKViewModel::openOtherItem(quint64 implType, const PZAppConfigRouterItemPtr &item)
{
    switch (implType) {
    case PZAppConfigRouterItemModel::MiniProgram: {
        const QString appKey = item->appKey();
        if (appKey.isEmpty())
            return;
        QNMiniAppService *service = QNMiniAppService::shared();
        service->getPublishNewestVersionAppKeys({appKey});
        QWidget *page = service->pageNamed(item->parsedPath(), QString());
        QNNavigationViewController *nav = currentNav();
        if (!page || !nav) {
            delete page;
            toast(kToastMiddle, kUnavailableMessage);
            return;
        }
        QNDeliverParams::setQnDeliverParams(page, item->useParams);
        nav->pushViewController(page, true);
        return;
    }
    case PZAppConfigRouterItemModel::Container: {
        QPointer<QNMergeDeploySDKViewModel> weakSelf(this);
        getAppInfoWithAppId(item->appKey(), item->parsedPath(), item->useParams,
                            [weakSelf](bool success, const std::optional<QNMWBVantorPort::AppInfo> &info,
                                       const QString &message) {
                                if (!success || !info) {
                                    toast(kToastMiddle, message);
                                    return;
                                }
                                QObject *entrance = weakSelf ? weakSelf->currentNav() : nullptr;
                                if (!QNMWBVantorPort::shared().startAppWithInfo(*info, entrance))
                                    toast(kToastMiddle, kUnavailableMessage);
                            });
        return;
    }
    case PZAppConfigRouterItemModel::WebPage: {
        const QUrl url = webAddressForItem(item->parsedPath(), item->useParams, QNNetworkGlobal::sharedInstance().token());
        QNNavigationViewController *nav = currentNav();
        if (!url.isValid()) {
            toast(kToastMiddle, kUrlErrorMessage);
            return;
        }
        if (!nav)
            return;
#ifdef QNMWB_HAS_DATABI
        auto *page = new PZDataBIWebController();
        page->url = url.toString(QUrl::FullyEncoded);
        PZDataBIConfig::sharedInstance().webController = page;
#else
        auto *page = new QNBaseWebViewController();
        page->setWebPath(url.toString(QUrl::FullyEncoded));
#endif
        nav->pushViewController(page, true);
        return;
    }
    default:
        return;
    }
}

QNNavigationViewController *QNMergeDeploySDKViewModel::currentNav() const
{
    return getCurrentNavBlock ? getCurrentNavBlock() : nullptr;
}

bool QNMergeDeploySDKViewModel::isTokenHost(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString &entry : tokenHosts()) {
        if (entry.startsWith(QLatin1Char('.'))) {
            if (host == entry.mid(1) || host.endsWith(entry))
                return true;
        } else if (host == entry) {
            return true;
        }
    }
    return false;
}

void QNMergeDeploySDKViewModel::setTokenHostsForTesting(const QStringList &hosts)
{
    tokenHostOverride() = hosts;
}

QUrl QNMergeDeploySDKViewModel::webAddressForItem(const QString &parsedPath, const QVariantMap &useParams,
                                                  const QString &token)
{
    const QUrl base(parsedPath, QUrl::StrictMode);
    if (parsedPath.isEmpty() || !base.isValid() || base.scheme().isEmpty())
        return QUrl();
    // Keys and values are encoded whole: a value holding "&" or "=" cannot add a parameter.
    QStringList pairs;
    auto append = [&pairs](const QString &key, const QString &value) {
        pairs.append(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    // The session token goes only to the platform's own https pages.
    if (isTokenHost(base) && !token.isEmpty())
        append(QStringLiteral("token"), token);
    static const char *const keys[] = {"menuId", "productId", "productVersionId", "productInstanceId",
                                       "merchantId", "vidType", "vid", "comeFromType", "wid", "bosId", "authCode"};
    for (const char *key : keys) {
        const QVariant value = useParams.value(QString::fromLatin1(key));
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            append(QString::fromLatin1(key), value.toString());
    }
    if (pairs.isEmpty())
        return base;
    const QString separator = parsedPath.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
    QUrl url(parsedPath + separator + pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

bool QNMergeDeploySDKViewModel::prepareJumpWithPath(const QString &path, const std::optional<QVariantMap> &extreData,
                                                    PZAppConfigRouterItemPtr *returnRouterItem)
{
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
            params = merged(params, query);
            applySessionIds(params);
            bool found = false;
            PZAppConfigRouterItemPtr item;
            PZAppConfigRouter::queryRouterConfig(converted, params, false, false,
                                                 [&found, &item](bool success, const PZAppConfigRouterItemPtr &answer,
                                                                 const QString &) {
                                                     found = success;
                                                     item = answer;
                                                 });
            {
                QMutexLocker lock(&state->mutex);
                state->found = found;
                state->item = item;
            }
            if (!found) {
                state->answered.release();
                return;
            }
            QNNetworkService::sendKeyForIds(
                key, false, [state, item](bool ok, const std::optional<QVariantMap> &ids, const QString &message) {
                    if (ok && ids && item)
                        item->useParams = merged(item->useParams, *ids);
                    else if (!ok && !message.isEmpty())
                        toast(kToastBelowMiddle, message);
                    state->answered.release();
                });
        },
        Qt::QueuedConnection);

    const int waitMs = PZNetworkServiceManager::sharedManager().jsonTimeoutMs() + kJumpWaitMarginMs;
    state->answered.tryAcquire(1, waitMs);
    QMutexLocker lock(&state->mutex);
    if (returnRouterItem)
        *returnRouterItem = state->item;
    return state->found;
}

std::optional<QString> QNMergeDeploySDKViewModel::prepareJump(const QString &path)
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

bool QNMergeDeploySDKViewModel::prepareJumpToMiniProgram(const QString &, const QString &path,
                                                         const QVariantMap &extraData)
{
    PZAppConfigRouterItemPtr item;
    const bool found = prepareJumpWithPath(path, extraData, &item);
    if (found && item) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [item] {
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

void QNMergeDeploySDKViewModel::loginStatusChange(const QVariant &params)
{
    QVariantMap map;
    if (params.typeId() == QMetaType::QString)
        map = QJsonDocument::fromJson(params.toString().toUtf8()).object().toVariantMap();
    else
        map = params.toMap();
    const QVariant errmsg = map.value(QStringLiteral("errmsg"));
    const QString message = errmsg.typeId() == QMetaType::QString && !errmsg.toString().isEmpty()
                                ? errmsg.toString()
                                : kDefaultLogoutMessage;
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName, message);
}

void QNMergeDeploySDKViewModel::getAppInfoWithAppId(const QString &appId, const QString &path,
                                                    const QVariantMap &otherParams, AppInfoFinished finishedBlock)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QNMWBVantorPort::AppInfo info;
    info.appId = appId;
    info.appPath = path;
    info.userId = session.wid();
    info.shareAppId = QNConfig::sharedQNConfig().wxAppId();
    info.universalLink = QNConfig::sharedQNConfig().wxUniversalLink();

    const QString refreshToken = session.refreshToken();
    const QVariantMap entry = vantorLoginInfo().value(appId).toMap();
    if (!refreshToken.isEmpty() && entry.contains(QStringLiteral("userInfo"))
        && entry.value(QStringLiteral("refreshToken")).toString() == refreshToken) {
        info.userInfo = merged(entry.value(QStringLiteral("userInfo")).toMap(), otherParams);
        if (finishedBlock)
            finishedBlock(true, info, QString());
        return;
    }
    getAppInfoWithAppId(appId, refreshToken,
                        [info, appId, refreshToken, otherParams, finishedBlock](
                            bool success, const std::optional<QVariantMap> &loginData, const QString &message) mutable {
                            if (!success || !loginData) {
                                if (finishedBlock)
                                    finishedBlock(false, std::nullopt, message);
                                return;
                            }
                            info.userInfo = merged(*loginData, otherParams);
                            QVariantMap cache = vantorLoginInfo();
                            cache.insert(appId, QVariantMap{{QStringLiteral("refreshToken"), refreshToken},
                                                            {QStringLiteral("userInfo"), *loginData}});
                            setVantorLoginInfo(cache);
                            if (finishedBlock)
                                finishedBlock(true, info, QString());
                        });
}

void QNMergeDeploySDKViewModel::getAppInfoWithAppId(const QString &appId, const QString &refreshToken,
                                                    LoginDataFinished finishedBlock)
{
    const QString timestamp = QString::number(QNClock::nowMs());
    const std::optional<QString> encrypted = PZNetworkTool::AESKeyEncrypt(refreshToken + timestamp);
    if (!encrypted) {
        if (finishedBlock)
            finishedBlock(false, std::nullopt, QStringLiteral("登录信息异常，请重新登录"));
        return;
    }
    const QVariantMap body{{QStringLiteral("vantorAppId"), appId},
                           {QStringLiteral("timestamp"), timestamp},
                           {QStringLiteral("refreshToken"), *encrypted}};
    QNMWBService::postForManagerDomainWithUrl(
        kVantorLoginPath, requestVCName(), false, body,
        [finishedBlock](bool success, const PZNetworkResponseModel &response) {
            if (!finishedBlock)
                return;
            if (!success) {
                finishedBlock(false, std::nullopt,
                              response.message.isEmpty() ? PZNetworkErrors::serviceErrorText() : response.message);
                return;
            }
            if (!response.data.isObject()) {
                finishedBlock(false, std::nullopt, PZNetworkErrors::serviceErrorText());
                return;
            }
            QVariantMap data = response.data.toObject().toVariantMap();
            for (const char *name : {"encryptKey", "refreshToken", "signSalt", "token"}) {
                const QString key = QString::fromLatin1(name);
                const QVariant value = data.value(key);
                const std::optional<QString> plain = value.typeId() == QMetaType::QString
                                                         ? PZNetworkTool::AESKeyDecrypt(value.toString())
                                                         : std::nullopt;
                if (plain)
                    data.insert(key, *plain);
                else
                    data.remove(key);
            }
            finishedBlock(true, data, QString());
        });
}

QVariantMap QNMergeDeploySDKViewModel::vantorLoginInfo()
{
    const std::optional<QString> text = platform::SecureStorage::instance().read(kVantorLoginInfoDic);
    if (!text)
        return QVariantMap();
    return QJsonDocument::fromJson(text->toUtf8()).object().toVariantMap();
}

void QNMergeDeploySDKViewModel::setVantorLoginInfo(const QVariantMap &cache)
{
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(cache)).toJson(QJsonDocument::Compact);
    platform::SecureStorage::instance().write(kVantorLoginInfoDic, QString::fromUtf8(json));
}

void QNMergeDeploySDKViewModel::removeVantorLoginInfo()
{
    platform::SecureStorage::instance().remove(kVantorLoginInfoDic);
}

void QNMergeDeploySDKViewModel::observeSessionEnd()
{
    // Login data of one account must never start another account's container apps.
    static QObject *context = nullptr;
    if (context)
        return;
    context = new QObject();
    QNNotificationCenter &center = QNNotificationCenter::defaultCenter();
    center.addObserver(context, QNAccountLogoutNotificationName, [](const QNNotification &) { removeVantorLoginInfo(); });
    center.addObserver(context, QNAccountChangeNotificationName, [](const QNNotification &) { removeVantorLoginInfo(); });
}

#undef QNMWB_HAS_DATABI
