#include "AMLoginVC.h"
#include "QNLine.h"

#include <cmath>

#include "AMAgreeOptionView.h"
#include "AMDeadtimeTimer.h"
#include "AMForgetPasswordVC.h"
#include "AMLoginStyle.h"
#include "AMLoginRegisterViewModel.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistVC.h"
#include "AMSafetyLoginVC.h"
#include "AMStatisticsPoint.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZSearchBar.h"
#include "QNAccountManageRoutes.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {
using AMLoginStyle::kPageSide;
constexpr double kMenuTopGap = 22;
constexpr double kMenuWidth = 200;
constexpr double kMenuHeight = 45;
using AMLoginStyle::kRowHeight;
constexpr double kPhoneTopGap = 36;
constexpr double kPasswordTopGap = 16;
constexpr double kLoginTopGap = 50;
constexpr double kAgreeTopGap = 20;
constexpr double kAgreeHeight = 30;
constexpr double kLineBottom = 20;
constexpr double kLinkGap = 16;

std::function<QString()> &carrierCountryCode()
{
    static std::function<QString()> provider;
    return provider;
}

// The desktop has no cellular provider: no SIM, so the page opens in password mode.
bool hasSimCard()
{
    return carrierCountryCode() && !carrierCountryCode()().isEmpty();
}

void track(const char *elementid) { AMStatisticsPoint::loginWithEventtype(QStringLiteral("tap"), QString::fromLatin1(elementid)); }

PZButton *linkButton(const QString &text, Qt::Alignment alignment)
{
    PZButton *button = PZButton::button(text, UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(13));
    UIView_PZ::setBackgroundColor(button, std::nullopt);
    button->titleLabel()->setAlignment(alignment | Qt::AlignVCenter);
    return button;
}
} // namespace

void AMLoginVC::setCarrierCountryCodeProviderForTesting(std::function<QString()> provider)
{
    carrierCountryCode() = std::move(provider);
}

AMLoginVC::AMLoginVC(QWidget *parent)
    : AMCodeFormVC(parent)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

AMLoginVC::~AMLoginVC() = default;

void AMLoginVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    m_isVerificationCodeLogin = hasSimCard();
    setupViews();
    setupActions();
    updateUIWithIsVerificationCodeLogin(m_isVerificationCodeLogin);
    m_agreeOptionView->updateLoginType(!m_isVerificationCodeLogin);
}

void AMLoginVC::setupViews()
{
    m_menuBar = PZMenuBar::barWithFrame(QRect(), 0);
    m_menuBar->setSelectedTitleFont(UIFont_PZ::barndMediumFont(22));
    m_menuBar->setSelectedTitleColor(AMLoginStyle::titleColor());
    m_menuBar->setNormalTitleFont(UIFont_PZ::barndMediumFont(18));
    m_menuBar->setNormalTitleColor(AMLoginStyle::greyTextColor());
    m_menuBar->setBackgroundColor(std::nullopt);
    // The tabs stand on the page's own background.
    m_menuBar->setNormalBackgroundColor(QColor(Qt::transparent));
    m_menuBar->setSelectedBackgroundColor(QColor(Qt::transparent));
    m_menuBar->setSelectedlineSize(QSizeF(20, 4));
    m_menuBar->setSelectedLineCornerRadius(2);
    m_menuBar->setItemTitleSpace(0);
    m_menuBar->setSelectedLineSpace(7);

    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 315, kRowHeight));

    m_passwordView = new AMPasswordView(QRectF(0, 0, 315, kRowHeight), QString(), m_isVerificationCodeLogin);
    m_passwordView->setSendVerificationCodeBtnEnabled(!m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());

    AMLoginStyle::styleInputRow(m_phoneNumberView);
    AMLoginStyle::styleInputRow(m_passwordView);

    m_loginBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("登录"), PZButtonShowType::normal);
    m_loginBtn->update(QStringLiteral("登录"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_loginBtn->setUserInteractionEnabled(false);

    m_agreeOptionView = new AMAgreeOptionView();

    // 0.5 wide: the screen's thinnest upright line.
    m_lineView = new QNLineView(AMLoginStyle::dividerColor(), nullptr, 0.5);
    m_registBtn = linkButton(QStringLiteral("新用户注册"), Qt::AlignRight);
    m_forgetBtn = linkButton(QStringLiteral("忘记密码"), Qt::AlignLeft);

    m_menuBar->updateWithTitleItems({QStringLiteral("短信登录"), QStringLiteral("密码登录")},
                                    m_isVerificationCodeLogin ? 0 : 1);

    // One place adds every element, in the page's stacking order.
    for (QWidget *view : {static_cast<QWidget *>(m_menuBar), static_cast<QWidget *>(m_phoneNumberView),
                          static_cast<QWidget *>(m_passwordView), static_cast<QWidget *>(m_loginBtn),
                          static_cast<QWidget *>(m_agreeOptionView), static_cast<QWidget *>(m_registBtn),
                          static_cast<QWidget *>(m_lineView), static_cast<QWidget *>(m_forgetBtn)}) {
        view->setParent(this);
        view->show();
    }
    // The mode decides these two; updateUIWithIsVerificationCodeLogin shows them when needed.
    m_lineView->hide();
    m_forgetBtn->hide();
    layoutViews();
}

void AMLoginVC::setupActions()
{
    QPointer<AMLoginVC> self(this);

    m_menuBar->setDidSelectedItemAction([self](const PZIndexPath &indexPath) {
        if (!self)
            return;
        const int index = indexPath.item;
        self->updateUIWithIsVerificationCodeLogin(index == 0);
        self->m_agreeOptionView->updateLoginType(index == 1);
    });

    // The tick button flips itself (it is checkable); the login button follows it, except while
    // a sign-in is already on its way.
    m_agreeOptionView->agreeBtn()->setActionBlock([self](PZButton *button, int) {
        if (self)
            self->m_loginBtn->setUserInteractionEnabled(button->isChecked() && !self->m_signingIn);
    });

    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (!self || (option != PZSearchBarOption::change && option != PZSearchBarOption::clear))
            return;
        if (self->timer()->timerIsRuning())
            return;
        self->m_passwordView->setSendVerificationCodeBtnEnabled(
            !self->m_phoneNumberView->phoneTextFiled()->searchTitle().isEmpty());
    });

    connectForm(m_passwordView, m_loginBtn, false);
    m_registBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->pushPage(new AMRegistVC);
    });
    m_forgetBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->pushPage(new AMForgetPasswordVC);
    });
}

void AMLoginVC::updateUIWithIsVerificationCodeLogin(bool isVerificationCodeLogin)
{
    m_isVerificationCodeLogin = isVerificationCodeLogin;
    m_passwordView->setIsVerificationCodeLogin(isVerificationCodeLogin, isVerificationCodeLogin
                                                                             ? QStringLiteral("请输入验证码")
                                                                             : QStringLiteral("请输入密码"));
    m_passwordView->setSendVerificationCodeBtnEnabled(
        !m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    m_lineView->setHidden(isVerificationCodeLogin);
    m_forgetBtn->setHidden(isVerificationCodeLogin);
    layoutViews();
}

void AMLoginVC::layoutViews()
{
    const double w = width();
    const double h = height();
    const double navigationHeight = UIScreen_PZ::topTooBarContainerHeight();
    const double rowWidth = std::max(0.0, w - 2 * kPageSide);

    const QRectF menu(kPageSide, navigationHeight + kMenuTopGap, kMenuWidth, kMenuHeight);
    m_menuBar->setGeometry(menu.toRect());
    const QRectF phone(kPageSide, menu.bottom() + kPhoneTopGap, rowWidth, kRowHeight);
    m_phoneNumberView->setGeometry(phone.toRect());
    const QRectF password(kPageSide, phone.bottom() + kPasswordTopGap, rowWidth, kRowHeight);
    m_passwordView->setGeometry(password.toRect());
    const QRectF login(kPageSide, password.bottom() + kLoginTopGap, rowWidth, kRowHeight);
    m_loginBtn->setFrame(login);
    m_agreeOptionView->setGeometry(QRectF(kPageSide, login.bottom() + kAgreeTopGap, rowWidth, kAgreeHeight).toRect());

    const double lineBottom = h - kLineBottom - UIScreen_PZ::homeIndicatorHeight();
    const QRectF line(w / 2 - AMLoginStyle::kDividerWidth / 2, lineBottom - AMLoginStyle::kDividerHeight,
                      AMLoginStyle::kDividerWidth, AMLoginStyle::kDividerHeight);
    m_lineView->setGeometry(QRect(int(std::floor(line.left())), int(std::floor(line.top())), 1, int(std::ceil(line.height()))));
    const double linkTop = line.center().y() - 17.0 / 2;
    const double registLeft = m_isVerificationCodeLogin ? (w - 70) / 2 : line.left() - kLinkGap - 70;
    m_registBtn->setFrame(QRectF(registLeft, linkTop, 70, 17));
    m_forgetBtn->setFrame(QRectF(line.left() + kLinkGap, linkTop, 55, 17));
}

void AMLoginVC::showEvent(QShowEvent *event)
{
    AMCodeFormVC::showEvent(event);
    AMStatisticsPoint::loginWithEventtype(QStringLiteral("view"), QStringLiteral("PV"));
}

void AMLoginVC::mousePressEvent(QMouseEvent *event)
{
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->clearFocus();
    m_passwordView->passwordTextFiled()->searchTextFiled()->clearFocus();
    AMCodeFormVC::mousePressEvent(event);
}

void AMLoginVC::sendCode()
{
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    if (phone.isEmpty() || isCodeRequestBusy())
        return;
    track("getCode");
    QPointer<AMLoginVC> self(this);
    requestCode(
        phone, m_phoneNumberView->zone(), AMLoginStyle::kLoginCodeType,
        [self](std::optional<AMTimeLeft> left) {
            self->m_passwordView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                QStringLiteral("获取验证码"));
        },
        [](bool success) {
            if (success)
                track("getCodeSuccess");
        });
}

void AMLoginVC::login()
{
    if (m_signingIn)
        return;
    track("clickLogin");
    showLoading();
    m_signingIn = true;
    m_loginBtn->setUserInteractionEnabled(false);
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    const QString secret = m_passwordView->passwordTextFiled()->searchTextFiled()->text();
    const bool codeLogin = m_isVerificationCodeLogin;
    QPointer<AMLoginVC> self(this);
    auto finish = [self, codeLogin](bool success, const QString &message) {
        if (self) {
            self->finishSignIn(codeLogin, success, message);
            return;
        }
        // The page has gone and its end cancelled the request, whose failure the view model
        // still reports: the result is recorded, and nothing is shown.
        if (!success)
            track(codeLogin ? "codeLoginFailure" : "loginFailure");
    };
    if (codeLogin) {
        track("loginByPhoneCode");
        viewModel()->loginByPhoneCode(phone, secret, finish);
    } else {
        track("login");
        viewModel()->loginWithPhone(phone, secret, finish);
    }
}

void AMLoginVC::endSigningIn()
{
    m_signingIn = false;
    m_loginBtn->setUserInteractionEnabled(m_agreeOptionView->agreeBtn()->isChecked());
}

void AMLoginVC::finishSignIn(bool codeLogin, bool success, const QString &message)
{
    hideLoading();
    endSigningIn();
    if (!success) {
        track(codeLogin ? "codeLoginFailure" : "loginFailure");
        makeToastWithMessage(message);
        return;
    }
    // The record of this very sign-in: with login protection on, nothing is stored yet.
    const std::optional<AMUserInfoModel> user = viewModel()->signedInUser();
    const bool isNew = user && user->isNewAccount != 0;
    const bool protectedLogin = user && user->isLoginProtection != 0;
    if (codeLogin)
        track(isNew ? "codeRegisterSuccess" : "codeLoginSuccess");
    if (protectedLogin) {
        // The protection page asks for the other factor and stores its own session.
        auto *safety = new AMSafetyLoginVC(!codeLogin);
        safety->setPhone(user->phone.isEmpty() ? m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text()
                                               : user->phone);
        pushPage(safety);
    } else {
        loginSuccess();
    }
    if (!codeLogin)
        track("loginSuccess");
}

void AMLoginVC::loginSuccess()
{
    std::optional<AMUserInfoModel> user = viewModel()->signedInUser();
    if (!user)
        user = AMUserInfoModel::userInfo();
    if (user && user->isNewAccount != 0)
        QNAccountManageRoutes::openCreationWizard(this);
    else
        QNAccountManageRoutes::openStoreList(this);
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
}

void AMLoginVC::pushPage(QWidget *page)
{
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->pushViewController(page, true);
    else
        delete page;
}

#include "moc_AMLoginVC.cpp"
