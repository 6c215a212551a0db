#pragma once
// Deploys what the merged workbench's entries need (statistics, message notice, BI web pages,
// mini-app SDK, mini-program container, route table, in that order) and opens route items of
// every kind: native pages through the mediator, mini-app pages, container apps after a token
// exchange with a local cache, web pages with the session token.
//
// Owned by the main tab bar (its QObject parent), which sets the two blocks. Main thread,
// except prepareJumpWithPath(), which the container calls from its own threads and which
// refuses to run on the main thread. The container login cache lives in secure storage and
// is dropped at logout and at a change of account.

#include "PZAppConfigRouter.h"
#include "QNBaseViewModel.h"
#include "QNMWBVantorPort.h"

#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

class QNNavigationViewController;

class QNMergeDeploySDKViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using GetCurrentNavBlock = std::function<QNNavigationViewController *()>;
    using RouterFinishedBlock = std::function<void()>;
    using AppInfoFinished =
        std::function<void(bool success, const std::optional<QNMWBVantorPort::AppInfo> &info, const QString &message)>;
    using LoginDataFinished =
        std::function<void(bool success, const std::optional<QVariantMap> &loginData, const QString &message)>;

    static const QString kVantorLoginInfoDic;
    static const QString kVantorLoginPath;
    static const QString kDefaultLogoutMessage;
    static const QString kUrlErrorMessage;
    static const QString kUnavailableMessage;
    // Added to the network layer's transfer time-out for the key lookup of a jump.
    static constexpr int kJumpWaitMarginMs = 2000;
    static constexpr int kMiniProgramJumpDelayMs = 300;

    Q_INVOKABLE explicit QNMergeDeploySDKViewModel(QObject *parent = nullptr);
    ~QNMergeDeploySDKViewModel() override;

    // A new view model owned by `controller`, requesting under its request name.
    static QNMergeDeploySDKViewModel *mergeDeploySDKWithController(QObject *controller);

    void deploySDK();
    void deployAutomaticStatistics();
    void deployMessageNotice();
    void deployDataBISDK();
    void deployPZniAppSDK();
    void deployVantorSDK();
    void deployRouter();

    static PZAppConfigRouter::PretreatBlock registerPretreatBlock();
    PZAppConfigRouter::PushBlock registerOrginPushBlock();
    PZAppConfigRouter::PushBlock registerOtherPushBlock();
    PZAppConfigRouter::PullFinishedBlock pullConfigFinishedBlock();

    // Resolves a mini program's path against the route table and fills in the ids its key
    // stands for. Blocks the calling thread until the key lookup answers, at most the
    // transfer time-out plus kJumpWaitMarginMs; answers false at once on the main thread.
    // Keeps nothing of a view model: the container may call it after the tab bar has gone.
    static bool prepareJumpWithPath(const QString &path, const std::optional<QVariantMap> &extreData,
                                    PZAppConfigRouterItemPtr *returnRouterItem);

    void getAppInfoWithAppId(const QString &appId, const QString &path, const QVariantMap &otherParams,
                             AppInfoFinished finishedBlock);
    // The token exchange.
    void getAppInfoWithAppId(const QString &appId, const QString &refreshToken, LoginDataFinished finishedBlock);

    // The container's handlers.
    static void loginStatusChange(const QVariant &params);
    static std::optional<QString> prepareJump(const QString &path);
    static bool prepareJumpToMiniProgram(const QString &appId, const QString &path, const QVariantMap &extraData);

    // The address a web route item opens: the path with the token (only for an https host on
    // the token allow-list) and the listed ids of `useParams`, every value fully encoded.
    // Invalid when the text does not form a URL.
    static QUrl webAddressForItem(const QString &parsedPath, const QVariantMap &useParams, const QString &token);
    static bool isTokenHost(const QUrl &url);
    // Hosts of QNTokenWebHosts (tests replace them; empty restores the build's list).
    static void setTokenHostsForTesting(const QStringList &hosts);

    // The container login cache.
    static QVariantMap vantorLoginInfo();
    static void setVantorLoginInfo(const QVariantMap &cache);
    static void removeVantorLoginInfo();
    // Clears the cache on logout and on a change of account (once per process).
    static void observeSessionEnd();

    GetCurrentNavBlock getCurrentNavBlock;
    RouterFinishedBlock getRouterFinishedBlock;

private:
    QNNavigationViewController *currentNav() const;
    void openOtherItem(quint64 implType, const PZAppConfigRouterItemPtr &item);
};
