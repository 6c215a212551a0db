/*
 * Tries a one-tap sign-in and falls back to an ordinary page when it cannot be used. viewDidLoad()
 * asks for the server switch, whose answer leads either to quickAuthLogin() or to
 * otherTypeLogin(). The one-tap path runs from the SDK's token through oneClickRegisterAndLogin()
 * to finishSignIn(), and an error reported on the way leads to otherTypeLogin(). Both ends close
 * the SDK page first and continue in its completion. m_fellBack lets the fallback happen once,
 * however many callbacks ask for it.
 */
#include "AMOneKeyLoginVC.h"

#include "AMConfig.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginVC.h"
#include "AMNetworkService.h"
#include "AMPrivacyConsent.h"
#include "AMRegistVC.h"
#include "AMSafetyLoginVC.h"
#include "AMStatisticsPoint.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZUIThemeManager.h"
#include "QNAccountManageRoutes.h"
#include "QNBuildSettings.h"
#include "QNDispatch.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "AMLoginStyle.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QResizeEvent>

namespace {
// Used here only to label the statistics records built from SDK results.
const QString kSdkAppId = QString::fromLatin1(QNBuildSettings::QNOneTapAppId);

// Sets the top, the size and horizontal centring; the left and right edges keep their defaults,
// unlike the agreement text, which is placed by its edges.
platform::OneTapLayout centred(qreal top, qreal width, qreal height)
{
    platform::OneTapLayout layout;
    layout.top = top;
    layout.width = width;
    layout.height = height;
    layout.centeredX = true;
    return layout;
}
} // namespace

AMOneKeyLoginVC::AMOneKeyLoginVC(QWidget *parent)
    : AMOneKeyLoginVC(true, parent)
{
}

AMOneKeyLoginVC::AMOneKeyLoginVC(bool isLogin, QWidget *parent)
    : QNBaseViewController(parent)
    , m_isLogin(isLogin)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

AMOneKeyLoginVC::~AMOneKeyLoginVC() = default;

// Made on first use, so a page that falls back before the token exchange never creates one.
// finishSignIn() must read the same instance that did the exchange, because a protected sign-in
// exists only there and not yet in the stored record.
AMLoginRegisterViewModel *AMOneKeyLoginVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this);
    return m_viewModel.get();
}

void AMOneKeyLoginVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    // Started ahead of the switch request and not waited for. Its result goes to statistics only
    // and does not influence which login is offered.
    preGetPhonenumber();
    getOneClickConfigReason();
    AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("pv"), QStringLiteral("OnKeyLoginPage"),
                                            {{QStringLiteral("eventtype"), QStringLiteral("view")}});
}

void AMOneKeyLoginVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The pointer is set as soon as the fallback starts, so a resize can reach the content before
    // it has been parented; its geometry is set again when it is shown.
    if (m_contentPage)
        m_contentPage->setGeometry(rect());
}

void AMOneKeyLoginVC::preGetPhonenumber()
{
    QPointer<AMOneKeyLoginVC> page = this;
    platform::OneTapLogin::instance().preGetPhonenumber([page](const platform::OneTapResult &result) {
        if (!page)
            return;
        AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("preGetPhonenumber"), QString(),
                                                AMStatisticsPoint::oneTapResultFields(result, kSdkAppId));
    });
}

// Starts the loading indicator that stays up across the switch request. It is taken down either by
// the open listener in quickAuthLogin() or by otherTypeLogin().
void AMOneKeyLoginVC::getOneClickConfigReason()
{
    showLoading();
    QPointer<AMOneKeyLoginVC> page = this;
    // answer unjudged: only the switch "configStatus" is read; anything but a true value takes the other login
    AMNetworkService::getOneClickConfigReasonWithRequestVCName(
        requestVCName(), 1, [page](bool success, const PZNetworkResponseModel &response) {
            if (!page)
                return;
            const QJsonValue status = response.data.toObject().value(QStringLiteral("configStatus"));
            // A failed request, data that is not an object, and a missing or null value all count
            // as off. The QVariant conversion accepts several forms: true, 1 and "1" switch it on,
            // while false, 0, "0", "false" and an empty string do not.
            const bool switchedOn = success && response.data.isObject() && !status.isUndefined() && !status.isNull()
                                    && QVariant(status.toVariant()).toBool();
            if (switchedOn && !AMPrivacyConsent::privacyPolicyShowing())
                page->quickAuthLogin();
            else
                page->otherTypeLogin();
        });
}

void AMOneKeyLoginVC::quickAuthLogin()
{
    AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("openLoginAuth"), QStringLiteral("TaveloAuthPageView"),
                                            {{QStringLiteral("sdkAppID"), 1}});
    QPointer<AMOneKeyLoginVC> page = this;
    // The two listeners report different moments: the first the opening of the authorisation page,
    // the second the outcome of the login on it. Each can carry an error of its own, so both lead
    // to the fallback.
    platform::OneTapLogin::instance().openAuthorisationPage(
        oneKeyLoginUIConfigure(),
        [page](const platform::OneTapResult &result) {
            if (!page)
                return;
            // Done before looking at the result, so the indicator goes away whether or not the
            // authorisation page opened.
            page->hideLoading();
            AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("openLoginAuthpage"),
                                                    QStringLiteral("TaveloAuthPageView"),
                                                    AMStatisticsPoint::oneTapResultFields(result, kSdkAppId));
            if (result.hasError())
                page->otherTypeLogin();
        },
        [page](const platform::OneTapResult &result) {
            if (!page)
                return;
            AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("SY_Login"), QStringLiteral("TaveloLoginView"),
                                                    AMStatisticsPoint::oneTapResultFields(result, kSdkAppId));
            if (result.hasError()) {
                page->otherTypeLogin();
                return;
            }
            // A result without a token yields an empty string, which is still passed on; the
            // exchange's answer then decides what happens.
            page->oneClickRegisterAndLogin(result.data.value(QStringLiteral("token")).toString());
        });
}

// Exchanges the SDK's token for a session. A failure shows the message and falls back, and a
// success goes on to finishSignIn() only after the SDK page has closed.
void AMOneKeyLoginVC::oneClickRegisterAndLogin(const QString &token)
{
    QPointer<AMOneKeyLoginVC> page = this;
    viewModel()->oneClickRegisterAndLogin(token, [page](bool success, const QString &message) {
        if (!page)
            return;
        if (!success) {
            page->makeToastWithMessage(message);
            page->otherTypeLogin();
            return;
        }
        // Queued rather than run inside the view model's callback. The next page is opened from
        // the close completion, so it does not compete with an authorisation page that is still on
        // screen.
        QNDispatch::async(page, [page] {
            auto &sdk = platform::OneTapLogin::instance();
            sdk.hideLoading();
            sdk.closeAuthorisationPage(false, [page] {
                if (page)
                    page->finishSignIn();
            });
        });
    });
}

// Chooses the next page from the signed-in user: protection first, then new or existing account.
// Without a user it does nothing, and no notification goes out.
void AMOneKeyLoginVC::finishSignIn()
{
    const std::optional<AMUserInfoModel> user = viewModel()->signedInUser();
    if (!user)
        return;
    // With login protection on, nothing is stored yet: the protection page asks for the
    // password (the device's number already stood in for a code) and completes the sign-in.
    if (user->isLoginProtection != 0) {
        if (auto *navigation = QNNavigationViewController::navigationControllerOf(this)) {
            auto *protection = new AMSafetyLoginVC(false);
            // The stored phone may be an earlier user's: nothing of this sign-in is stored yet.
            protection->setPhone(user->phone);
            navigation->pushViewController(protection, true);
        }
        // Leaves without the login notification; the protection page posts it itself once the
        // second factor has been accepted.
        return;
    }
    const QString quick = QStringLiteral("SY_Quick");
    // A new account is recorded as a registration and goes to the creation wizard, an existing one
    // is recorded as a login and goes to the store list. Both then share the notification below.
    if (user->isNewAccount != 0) {
        AMStatisticsPoint::setRegisterWithAccountID(user->wid, quick);
        QNAccountManageRoutes::openCreationWizard(this);
    } else {
        AMStatisticsPoint::setLoginWithAccountID(user->wid, quick);
        QNAccountManageRoutes::openStoreList(this);
    }
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
}

void AMOneKeyLoginVC::otherTypeLogin()
{
    // The switch answer, the open listener, the login listener and the exchange can each end
    // in the fallback; the content page is made once.
    if (m_fellBack)
        return;
    // Set before any work is queued, so a second caller arriving before the queued block runs
    // already finds it. It is never reset: the fallback is final for this page.
    m_fellBack = true;
    QWidget *content = m_isLogin ? static_cast<QWidget *>(new AMLoginVC) : new AMRegistVC(true);
    m_contentPage = content;
    QPointer<AMOneKeyLoginVC> page = this;
    QPointer<QWidget> guarded = content;
    QNDispatch::async(this, [page, guarded] {
        if (!page) {
            // The content has no parent at this point, so when the page is gone nothing else would
            // delete it. Deleting a null pointer does no harm.
            delete guarded.data();
            return;
        }
        page->hideLoading();
        // The content is attached in the completion, so that it appears once the authorisation
        // page has closed.
        platform::OneTapLogin::instance().closeAuthorisationPage(false, [page, guarded] {
            if (!page || !guarded)
                return;
            guarded->setParent(page);
            guarded->setGeometry(page->rect());
            // Puts the content beneath the children the page already has, so that it does not
            // cover them.
            guarded->lower();
            guarded->show();
        });
    });
}

// Adds the hint and the link to the other login on the SDK's own page. A container that is null or
// not a widget is left as it is, which leaves the page without both.
void AMOneKeyLoginVC::buildCustomArea(QObject *container)
{
    auto *area = qobject_cast<QWidget *>(container);
    if (!area)
        return;
    const double screenWidth = UIScreen_PZ::width();
    auto *label = PZLabel::label(QStringLiteral("本机号码未注册将自动创建新账号"), UIColor_PZ::shex(AMLoginStyle::kTitleHex),
                                 UIFont_PZ::barndFont(13));
    label->setParent(area);
    // Centred on the screen's width, while the button below is centred on the area's width. On a
    // screen 375 wide the label starts at 87.5 before rounding.
    label->setGeometry(QRectF((screenWidth - 200) / 2, UIScreen_PZ::rateHeight(348), 200, 17).toRect());
    label->show();

    auto *other = PZButton::button(m_isLogin ? QStringLiteral("其他手机号登录") : QStringLiteral("其他手机号注册"),
                                   UIColor_PZ::brandColor(), UIFont_PZ::barndFont(13));
    other->setParent(area);
    const int width = other->sizeHint().width();
    // Measured upwards from the area's bottom edge. With an area 800 high and a home indicator of
    // 34, bottom is 746 and the button spans 729 to 746.
    const double bottom = area->height() - 20 - UIScreen_PZ::homeIndicatorHeight();
    other->setGeometry(QRectF((area->width() - width) / 2.0, bottom - 17, width, 17).toRect());
    QPointer<AMOneKeyLoginVC> page = this;
    other->setActionBlock([page](PZButton *, int) {
        if (page)
            page->otherTypeLogin();
    });
    other->show();
}

// Builds the configuration on the first call and returns the same object afterwards, so the screen
// size, the brand colour and the texts for the mode are those of that first call. The reference
// points into the page and is valid as long as the page is.
const platform::OneTapUIConfiguration &AMOneKeyLoginVC::oneKeyLoginUIConfigure()
{
    if (m_configuration)
        return *m_configuration;
    platform::OneTapUIConfiguration c;
    const QString brand = PZUIThemeManager::manager()->brandColorValue();
    const double screenWidth = UIScreen_PZ::width();
    auto h = [](double value) { return UIScreen_PZ::rateHeight(value); };

    c.presentingPage = this;
    c.crossDissolveTransition = true;
    c.fullScreenPresentation = true;
    c.autorotate = false;
    c.animatedPresentation = false;
    // Pairs with the explicit closeAuthorisationPage() calls after a successful exchange and in
    // the fallback; a new way out of the SDK page needs such a call too.
    c.manualClose = true;
    c.backButtonHidden = true;

    c.logoImage = QN_PICTURE("am_image_onekey_logo");
    c.logoCornerRadius = 0;
    c.logoLayout = centred(h(50.5), 211, 244);

    c.numberStyle = {AMLoginStyle::kTitleHex, 22, true, true};
    c.numberLayout = centred(h(314), screenWidth, 26);
    c.sloganStyle = {AMLoginStyle::kGreyTextHex, 13, false, true};
    c.sloganLayout = centred(h(373), 135, 15);
    c.brandLineHidden = true;

    c.loginButtonTitle = m_isLogin ? QStringLiteral("本机号码一键登录") : QStringLiteral("本机号码一键注册");
    c.loginButtonTitleStyle = {AMLoginStyle::kLoginButtonTitleHex, 16, true, true};
    c.loginButtonBackgroundColor = brand;
    // Half the screen width less 60, cut to a whole number: a width of 375 gives 157.5 and so an
    // image 157 wide. Both button images share this size.
    const QSize imageSize(int((screenWidth - 60) / 2), 48);
    c.loginButtonNormalImage = {brand, imageSize, 4};
    c.loginButtonDisabledImage = {AMLoginStyle::kLoginButtonDisabledHex, imageSize, 4};
    c.loginButtonCornerRadius = 4;
    c.loginButtonLayout = centred(h(403), h(315), 48);

    c.checkBoxShown = true;
    c.checkBoxTicked = false;
    c.checkBoxSize = QSize(24, 24);
    c.checkBoxImageInsets = QMargins(4, 0, 4, 4); // left, top, right, bottom
    c.checkBoxAlignedWithFirstLine = true;
    c.checkBoxUncheckedImage = QN_PICTURE("am_icon_choose_circle_gary_normal");
    c.checkBoxCheckedImage = QN_PICTURE("am_icon_choose_circle_gary_selected");

    // The first agreement depends on the mode, the service one for login and the registration one
    // otherwise; the personal information rules come second in both.
    c.agreements = {m_isLogin ? platform::OneTapAgreement{QStringLiteral("《服务协议》"), AMConfig::service_url()}
                              : platform::OneTapAgreement{QStringLiteral("《注册协议》"), AMConfig::register_url()},
                    platform::OneTapAgreement{QStringLiteral("《个人信息处理规则》"), AMConfig::secret_url()}};
    c.agreementFontSize = 11;
    c.agreementTextColor = AMLoginStyle::kGreyTextHex;
    c.agreementNameColor = brand;
    c.agreementLineSpacing = 4.5;
    c.agreementAlignedLeft = true;
    c.punctuationBetweenNames = true;
    c.agreementTextBefore = QStringLiteral("我已阅读并同意");
    c.agreementJoiningTexts = {QString(), QString(), QString(), QString()};
    c.agreementClosingText = QStringLiteral("使用本机号码%@");
    c.agreementClosingVerb = m_isLogin ? QStringLiteral("登录") : QStringLiteral("注册");
    c.carrierAgreementLast = true;
    platform::OneTapLayout agreement;
    agreement.top = h(471.5);
    agreement.left = 50;
    agreement.right = -29.5;
    agreement.height = 35;
    c.agreementLayout = agreement;

    // Held weakly because the configuration is handed to the SDK, which may call back after the
    // page has gone.
    QPointer<AMOneKeyLoginVC> page = this;
    c.customArea = [page](QObject *container) {
        if (page)
            page->buildCustomArea(container);
    };
    m_configuration = c;
    return *m_configuration;
}

#include "moc_AMOneKeyLoginVC.cpp"
