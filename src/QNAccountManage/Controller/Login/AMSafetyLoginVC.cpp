#include "AMSafetyLoginVC.h"

#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNAccountManageRoutes.h"
#include "QNClock.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
constexpr double kSide = 30;
constexpr double kTipTop = 24;
constexpr double kTipHeight = 40;
constexpr double kRowHeight = AMLoginStyle::kRowHeight;
} // namespace

AMSafetyLoginVC::AMSafetyLoginVC(bool isVerificationCodeLogin, QWidget *parent)
    : QNBaseViewController(parent)
    , m_isVerificationCodeLogin(isVerificationCodeLogin)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this))
{
    // This page's sign-in is the second factor: its session is stored at once.
    m_viewModel->setCompletesProtection(true);
    m_timer = new AMDeadtimeTimer(this);
    setWindowTitle(QStringLiteral("登录保护"));
}

AMSafetyLoginVC::~AMSafetyLoginVC() { m_timer->stop(); }

void AMSafetyLoginVC::setPhone(const QString &phone)
{
    m_phone = phone;
    if (m_phoneNumberView && !phone.isEmpty())
        m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setText(phone);
}

void AMSafetyLoginVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));

    const QString factor = m_isVerificationCodeLogin ? QStringLiteral("验证码") : QStringLiteral("密码");
    m_tipLabel = PZLabel::label(QStringLiteral("您已开启登录保护，还需输入「%1」才能登录").arg(factor),
                                AMLoginStyle::titleColor(), UIFont_PZ::barndFont(14), std::nullopt);
    m_tipLabel->setWordWrap(true);

    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 315, kRowHeight));
    if (!m_phone.isEmpty())
        m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setText(m_phone);
    m_passwordView = new AMPasswordView(QRectF(0, 0, 315, kRowHeight), QString(), m_isVerificationCodeLogin);
    m_passwordView->setIsVerificationCodeLogin(m_isVerificationCodeLogin, m_isVerificationCodeLogin
                                                                              ? QStringLiteral("请输入验证码")
                                                                              : QStringLiteral("请输入密码"));
    m_passwordView->setSendVerificationCodeBtnEnabled(
        !m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    AMLoginStyle::styleInputRow(m_phoneNumberView);
    AMLoginStyle::styleInputRow(m_passwordView);
    m_loginBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("登录"), PZButtonShowType::normal);
    m_loginBtn->update(QStringLiteral("登录"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));

    for (QWidget *view : {static_cast<QWidget *>(m_tipLabel), static_cast<QWidget *>(m_phoneNumberView),
                          static_cast<QWidget *>(m_passwordView), static_cast<QWidget *>(m_loginBtn)}) {
        view->setParent(this);
        view->show();
    }
    layoutViews();

    QPointer<AMSafetyLoginVC> self(this);
    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (!self || self->m_timer->timerIsRuning()
            || (option != PZSearchBarOption::change && option != PZSearchBarOption::clear))
            return;
        self->m_passwordView->setSendVerificationCodeBtnEnabled(
            !self->m_phoneNumberView->phoneTextFiled()->searchTitle().isEmpty());
    });
    m_passwordView->sendVerificationCodeBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->sendCode();
    });
    m_loginBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->login();
    });
}

void AMSafetyLoginVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_tipLabel)
        layoutViews();
}

void AMSafetyLoginVC::layoutViews()
{
    const double rowWidth = std::max(0.0, width() - 2 * kSide);
    const QRectF tip(kSide, kTipTop, rowWidth, kTipHeight);
    m_tipLabel->setFrame(tip);
    const QRectF phone(kSide, tip.bottom() + 20, rowWidth, kRowHeight);
    m_phoneNumberView->setGeometry(phone.toRect());
    const QRectF password(kSide, phone.bottom() + 16, rowWidth, kRowHeight);
    m_passwordView->setGeometry(password.toRect());
    m_loginBtn->setFrame(QRectF(kSide, password.bottom() + 50, rowWidth, kRowHeight));
}

void AMSafetyLoginVC::sendCode()
{
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    if (phone.isEmpty() || m_timer->timerIsRuning())
        return;
    showLoading();
    QPointer<AMSafetyLoginVC> self(this);
    m_viewModel->getPhoneCodePhone(phone, m_phoneNumberView->zone(), AMLoginStyle::kLoginCodeType,
                                   [self](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->m_timer->runWithDeadtime(QNClock::now().addSecs(AMLoginStyle::kResendSeconds), [self](std::optional<AMTimeLeft> left) {
            if (!self)
                return;
            self->m_passwordView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                QStringLiteral("获取验证码"));
        });
    });
}

void AMSafetyLoginVC::login()
{
    if (m_signingIn)
        return;
    m_signingIn = true;
    m_loginBtn->setUserInteractionEnabled(false);
    showLoading();
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    const QString secret = m_passwordView->passwordTextFiled()->searchTextFiled()->text();
    QPointer<AMSafetyLoginVC> self(this);
    auto finish = [self](bool success, const QString &message) {
        if (!self)
            return;
        self->m_signingIn = false;
        self->m_loginBtn->setUserInteractionEnabled(true);
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        const std::optional<AMUserInfoModel> user = self->m_viewModel->signedInUser();
        if (user && user->isNewAccount != 0)
            QNAccountManageRoutes::openCreationWizard(self);
        else
            QNAccountManageRoutes::openStoreList(self);
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
    };
    if (m_isVerificationCodeLogin)
        m_viewModel->loginByPhoneCode(phone, secret, finish);
    else
        m_viewModel->loginWithPhone(phone, secret, finish);
}
