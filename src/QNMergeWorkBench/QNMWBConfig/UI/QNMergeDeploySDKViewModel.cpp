#include "QNMergeDeploySDKViewModel.h"

#include "CTMediator_QNRouterJump.h"
#include "PZDataBIConfig.h"
#include "PZDataBISDK.h"
#include "PZDataBIWebController.h"
#include "QNConfig.h"
#include "QNDeliverParams.h"
#include "QNJumpVCViewModel.h"
#include "QNMWBContainerLogin.h"
#include "QNMWBDeployment.h"
#include "QNMWBVantorPort.h"
#include "QNMWBWebAddress.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNSVP.h"

#include <QPointer>

const QString QNMergeDeploySDKViewModel::kUrlErrorMessage = QStringLiteral("跳转Url解析错误");
const QString QNMergeDeploySDKViewModel::kUnavailableMessage = QStringLiteral("当前版本暂不支持打开该应用");

namespace {

constexpr int kToastMiddle = 1;
constexpr int kToastBelowMiddle = 2;
constexpr double kToastSeconds = 2;

void toast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, kToastSeconds, true, nullptr);
}

} // namespace

QNMergeDeploySDKViewModel::QNMergeDeploySDKViewModel(QObject *parent)
    : QNBaseViewModel(parent)
    , m_containerLogin(new QNMWBContainerLogin(this))
{
}

QNMergeDeploySDKViewModel::~QNMergeDeploySDKViewModel() = default;

QNMergeDeploySDKViewModel *QNMergeDeploySDKViewModel::mergeDeploySDKWithController(QObject *controller)
{
    auto *model = new QNMergeDeploySDKViewModel(controller);
    model->setRequestVCName(requestVCNameForPage(controller));
    model->m_containerLogin->setRequestVCName(model->requestVCName());
    QNMWBContainerLogin::observeSessionEnd();
    return model;
}

void QNMergeDeploySDKViewModel::deploySDK()
{
    QNMWBDeployment::deployAutomaticStatistics();
    QNMWBDeployment::deployMessageNotice();
    deployDataBISDK();
    QNMWBDeployment::deployPZniAppSDK();
    QNMWBDeployment::deployVantorSDK();
    QNMWBDeployment::deployRouter(registerOrginPushBlock(), registerOtherPushBlock(), pullConfigFinishedBlock());
}

void QNMergeDeploySDKViewModel::deployDataBISDK()
{
    PZDataBISDK::initSDKWithEnvType(int(QNConfig::sharedQNConfig().serverType()));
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

PZAppConfigRouter::PushBlock QNMergeDeploySDKViewModel::registerOrginPushBlock()
{
    QPointer<QNMergeDeploySDKViewModel> weakSelf(this);
    return [weakSelf](quint64 implType, const PZAppConfigRouterItemPtr &item) {
        if (implType != PZAppConfigRouterItemModel::Native || !item || !weakSelf)
            return;
        const QString appKey = item->appKey();
        QNNavigationViewController *nav = weakSelf->currentNav();
        const QList<QWidget *> before = nav ? nav->viewControllers() : QList<QWidget *>();
        if (!appKey.isEmpty())
            CTMediator_QNRouterJump::routerJumpWithTarget(appKey, nav, item->parsedPath(), item->useParams);
        // A route whose module opened nothing is answered like a missing page, not with silence.
        if (!nav || nav->viewControllers() == before)
            QNJumpVCViewModel::showMissingPage(nav, item->realUrl);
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
        // answer unjudged: the mini program's start record goes to its container as it came; nothing of it is shown here
        m_containerLogin->getAppInfoWithAppId(item->appKey(), item->parsedPath(), item->useParams,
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
        const QUrl url = QNMWBWebAddress::webAddressForItem(item->parsedPath(), item->useParams, QNNetworkGlobal::sharedInstance().token());
        QNNavigationViewController *nav = currentNav();
        if (!url.isValid()) {
            toast(kToastMiddle, kUrlErrorMessage);
            return;
        }
        if (!nav)
            return;
        auto *page = new PZDataBIWebController();
        page->url = url.toString(QUrl::FullyEncoded);
        PZDataBIConfig::sharedInstance().webController = page;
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

#include "moc_QNMergeDeploySDKViewModel.cpp"
