/*
 * Launch sets up the network service, starts the attribution and one-tap SDKs, installs the
 * version-check and staff-login callbacks and asks for the privacy-policy version. Each activation
 * then runs the merchant and version checks and sends the statistics events. The two phases share
 * m_completeResult: the one-tap callback fills it whenever the SDK answers, and an answer that
 * comes after one activation is reported at the next.
 */
#include "AMAppDelegate.h"
#include "AMSelectAccountVC.h"

#include "AMCheckMerchantViewModel.h"
#include "AMNetworkService.h"
#include "AMPrivacyPolicyAlertVC.h"
#include "AMSelAccountModel.h"
#include "AMStatisticsPoint.h"
#include "AMUserInfoModel.h"
#include "AMVersionViewModel.h"
#include "CTMediator_QNOverPowerTool.h"
#include "InstallAttribution.h"
#include "QNBuildSettings.h"
#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNPublicVersionUpdatePopController.h"

#include <QPointer>

namespace {
// Used both to start the SDKs and in the reports, so the two carry the same ids.
const QString kAttributionAppKey = QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey);
const QString kOneTapAppId = QString::fromLatin1(QNBuildSettings::QNOneTapAppId);
const QString kChannel = QStringLiteral("AppStore");

// The first page of the key window's root page list (the root itself when it is no stack).
QWidget *firstRootPage()
{
    QWidget *root = QNCommonTool::rootViewController();
    if (auto *navigation = qobject_cast<QNNavigationViewController *>(root)) {
        // An empty stack gives null, so callers can receive no page even when a root exists.
        const QList<QWidget *> pages = navigation->viewControllers();
        return pages.isEmpty() ? nullptr : pages.first();
    }
    return root;
}

void checkVersionUpdate()
{
    // A prompt still on screen, or a check on its way, is the answer already.
    const QNPublicVersionUpdatePopController *card = QNPublicVersionUpdatePopController::current();
    // A card that exists but is hidden does not count, so a dismissed prompt does not block later
    // checks.
    if ((card && card->isVisible()) || QNPublicVersionUpdateClass::versionUpdate().isChecking())
        return;
    // With no account selected, or one without a bizSign, this is an empty string and the check
    // still goes ahead.
    const QString bizSign = AMSelAccountModel::selectedAccount()
                                .value_or(QVariantMap())
                                .value(QStringLiteral("bizSign"))
                                .toString();
    const bool isLogin = AMVersionViewModel::isLogin();
    // The result callback does nothing: no code here waits for the outcome or acts on it.
    QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), bizSign, isLogin,
                                                                [](bool, const std::optional<QString> &) {});
}
} // namespace

AMAppDelegate::~AMAppDelegate() = default;

bool AMAppDelegate::applicationDidFinishLaunchingWithOptions(QObject *, const QVariantMap &)
{
    // Comes first, so the account server is registered before later steps that may need it, such
    // as the privacy-version query.
    AMNetworkService::amNetworkServiceConfig();

    auto &attribution = platform::InstallAttribution::instance();
    attribution.init(kAttributionAppKey, QString::fromLatin1(QNBuildSettings::QNInstallAttributionChannel));
    // Hands over the function itself; it reads the account and login state when it is called, not
    // at launch.
    AMVersionViewModel::setVersionUpdateCheck(checkVersionUpdate);

    // The SDK singleton can answer after this delegate is gone; the QPointer is then null and the
    // result is dropped instead of being written to freed memory.
    QPointer<AMAppDelegate> self = this;
    platform::OneTapLogin::instance().start(kOneTapAppId, [self](const platform::OneTapResult &result) {
        if (self)
            self->m_completeResult = result;
    });

    registerOverPowerTool();
    // The current privacy-policy version, asked once per launch.
    AMPrivacyPolicyAlertVC::getSecretVersion();
    return true;
}

void AMAppDelegate::registerOverPowerTool()
{
    // Neither callback captures the delegate, so both stay valid after it is destroyed.
    CTMediator_QNOverPowerTool::overPowerLoginSuccess(
        [](const QVariant &) {
            // The root page is looked up at login time, not at registration, because the window's
            // root may have changed since. The store list is opened before observers hear of the
            // login.
            AMSelectAccountVC::open(firstRootPage());
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
        },
        [](const QVariant &) {
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
        });
}

void AMAppDelegate::applicationDidBecomeActive(QObject *)
{
    AMCheckMerchantViewModel::checkBusiness();
    AMVersionViewModel::checkVersion();
    const auto user = AMUserInfoModel::userInfo();
    // The flag is only read here, so the event goes out at each activation for as long as the
    // stored user has the value 1.
    if (user && user->isNewAccount == 1) {
        AMStatisticsPoint::applocationElementid(
            QStringLiteral("installLaunch"),
            {{QStringLiteral("channel"), kChannel}, {QStringLiteral("eventtype"), QStringLiteral("view")}});
    }
    // This event carries the device id and is sent only after the privacy policy has been agreed
    // to.
    if (AMPrivacyPolicyAlertVC::isAgreeSecret()) {
        AMStatisticsPoint::applocationElementid(
            QStringLiteral("RY_Register"),
            {{QStringLiteral("channel"), kChannel},
             {QStringLiteral("sdkAppKey"), kAttributionAppKey},
             {QStringLiteral("DeviceId"), platform::InstallAttribution::instance().deviceId()}});
    }
    // Before the SDK has answered, its start counts as a success.
    AMStatisticsPoint::applocationElementid(
        QStringLiteral("SY_Register"),
        AMStatisticsPoint::oneTapResultFields(m_completeResult.value_or(platform::OneTapResult::success()), kOneTapAppId));
}

#include "moc_AMAppDelegate.cpp"
