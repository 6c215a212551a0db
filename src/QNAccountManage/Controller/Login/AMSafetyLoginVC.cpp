/*
 * Asks for the second sign-in factor and finishes a protected sign-in. The factor is fixed at
 * construction and decides the tip, the input row and the request that submit() sends. Phone and
 * calling code come from the first step through the setters, or else from fallbacks.
 * updateForInput() is the one place that derives the button's state from the typed text and
 * m_signingIn, so it must run whenever either changes. A failed request leaves the page ready for
 * another try, while a successful one goes on to loginSuccess().
 */
#include "AMSafetyLoginVC.h"

#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMUserInfoModel.h"
#include "AMZoneInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNAccountManageRoutes.h"
#include "QNClock.h"
#include "QNHexColor.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
using AMLoginStyle::kPageSide;
constexpr double kSafetyTitleTop = 30;
constexpr double kSafetyTitleHeight = 26;
constexpr double kSubTitleGap = 8;
constexpr double kSubTitleHeight = 17;
constexpr double kInputGap = 21;
constexpr double kInputHeight = 48;
constexpr double kSafetyButtonGap = 114;
constexpr double kButtonHeight = 48;
} // namespace

// The mode has no setter: the tip, the row and the choice of request all read the same flag, so
// they cannot drift apart during the page's life.
AMSafetyLoginVC::AMSafetyLoginVC(bool isVerificationCodeLogin, QWidget *parent)
    : AMCodeFormVC(parent)
    , m_isVerificationCodeLogin(isVerificationCodeLogin)
{
    // This page's sign-in is the second factor: its session is the one stored.
    viewModel()->setCompletesProtection(true);
    setWindowTitle(QStringLiteral("登录保护"));
}

AMSafetyLoginVC::~AMSafetyLoginVC() = default;

// Works before and after viewDidLoad(). Before it there is no row yet, so only m_phone is kept and
// viewDidLoad() fills the row through phone(). An empty phone clears m_phone, which brings back
// the stored record's phone, but leaves the row's text as it was.
void AMSafetyLoginVC::setPhone(const QString &phone)
{
    m_phone = phone;
    if (m_phoneNumberView && !phone.isEmpty())
        m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setText(phone);
}

// Requests take the phone from here, not from the hidden row. The result is empty when neither
// setPhone() nor a stored record supplies one.
QString AMSafetyLoginVC::phone() const
{
    if (!m_phone.isEmpty())
        return m_phone;
    const auto user = AMUserInfoModel::userInfo();
    return user ? user->phone : QString();
}

// Three sources in order: the value set by the first step, the stored record's code if it has one,
// then the currently chosen zone.
QString AMSafetyLoginVC::countryCode() const
{
    if (!m_countryCode.isEmpty())
        return m_countryCode;
    const auto user = AMUserInfoModel::userInfo();
    if (user && !user->countryCode.isEmpty())
        return user->countryCode;
    return AMZoneInfoModel::zoneInfo().zone;
}

void AMSafetyLoginVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));

    m_titleLabel = PZLabel::label(QStringLiteral("已开启安全保护"), QNHexColor::colorWithHexString(AMLoginStyle::kTitleHex),
                                  UIFont_PZ::barndMediumFont(22));
    const QString factor = m_isVerificationCodeLogin ? QStringLiteral("验证码") : QStringLiteral("密码");
    m_tipLabel = PZLabel::label(QStringLiteral("您已开启登录保护，还需输入「%1」才能登录").arg(factor),
                                QNHexColor::colorWithHexString(AMLoginStyle::kGreyTextHex), UIFont_PZ::barndFont(13));

    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 315, kInputHeight));
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setText(phone());
    m_phoneNumberView->hide();

    m_passwordView = new AMPasswordView(QRectF(0, 0, 315, kInputHeight), QString(), m_isVerificationCodeLogin);
    m_passwordView->setIsVerificationCodeLogin(m_isVerificationCodeLogin, m_isVerificationCodeLogin
                                                                              ? QStringLiteral("请输入验证码")
                                                                              : QStringLiteral("请输入密码"));
    m_passwordView->setSendVerificationCodeBtnEnabled(true);
    UIView_PZ::setBackgroundColor(m_passwordView, QBrush(*QNHexColor::colorWithHexString(AMLoginStyle::kRowBackgroundHex)));
    UIView_PZ::setCornerRadius(m_passwordView, 4, UIRectCorner::allCorners);

    m_loginBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("安全登录"), PZButtonShowType::normal);
    m_loginBtn->update(QStringLiteral("安全登录"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));

    // Children added to a page that is already visible stay hidden until shown. The phone row is
    // left out of this list on purpose, so that it keeps its hidden state.
    for (QWidget *view : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_tipLabel),
                          static_cast<QWidget *>(m_passwordView), static_cast<QWidget *>(m_loginBtn)}) {
        view->setParent(this);
        view->show();
    }
    // Parenting the row makes the page its owner, although it is neither shown nor laid out.
    m_phoneNumberView->setParent(this);
    layoutViews();
    updateForInput();

    QPointer<AMSafetyLoginVC> self(this);
    m_passwordView->passwordTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (self && (option == PZSearchBarOption::change || option == PZSearchBarOption::clear))
            self->updateForInput();
    });
    connectForm(m_passwordView, m_loginBtn);
}

// Each row hangs from the bottom of the one above, so a changed height or gap moves everything
// below it. From the top: title 30 to 56, tip 64 to 81, input 102 to 150, button 264 to 312. Needs
// the views built by viewDidLoad().
void AMSafetyLoginVC::layoutViews()
{
    // A page narrower than its two margins gets rows of zero width, not negative ones.
    const double rowWidth = std::max(0.0, width() - 2 * kPageSide);
    const QRectF title(kPageSide, kSafetyTitleTop, rowWidth, kSafetyTitleHeight);
    m_titleLabel->setFrame(title);
    const QRectF subTitle(kPageSide, title.bottom() + kSubTitleGap, rowWidth, kSubTitleHeight);
    m_tipLabel->setFrame(subTitle);
    const QRectF input(kPageSide, subTitle.bottom() + kInputGap, rowWidth, kInputHeight);
    m_passwordView->setGeometry(input.toRect());
    m_loginBtn->setFrame(QRectF(kPageSide, input.bottom() + kSafetyButtonGap, rowWidth, kButtonHeight));
}

void AMSafetyLoginVC::updateForInput()
{
    // The text is not trimmed, so a single space already counts as input.
    const bool hasText = !m_passwordView->passwordTextFiled()->searchTextFiled()->text().isEmpty();
    m_loginBtn->setUserInteractionEnabled(hasText && !m_signingIn);
    m_passwordView->passwordLineV()->setVisible(hasText);
}

void AMSafetyLoginVC::sendCode()
{
    QPointer<AMSafetyLoginVC> self(this);
    requestCode(phone(), countryCode(), AMLoginStyle::kLoginCodeType, [self](std::optional<AMTimeLeft> left) {
        self->m_passwordView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                            QStringLiteral("获取验证码"));
    });
}

void AMSafetyLoginVC::submit()
{
    // The flag, and not just the disabled button, keeps a second request from starting while one
    // is running.
    if (m_signingIn)
        return;
    m_signingIn = true;
    m_loginBtn->setUserInteractionEnabled(false);
    showLoading();
    const QString secret = m_passwordView->passwordTextFiled()->searchTextFiled()->text();
    QPointer<AMSafetyLoginVC> self(this);
    auto finish = [self](bool success, const QString &message) {
        if (!self)
            return;
        // Cleared before updateForInput(), which reads it; the other way round the button would
        // stay disabled after a failure.
        self->m_signingIn = false;
        self->updateForInput();
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->loginSuccess();
    };
    // Both requests share one completion, so the two factors differ only in the call made here.
    if (m_isVerificationCodeLogin)
        viewModel()->loginByPhoneCode(phone(), secret, finish);
    else
        viewModel()->loginWithPhone(phone(), secret, finish);
}

void AMSafetyLoginVC::loginSuccess()
{
    QNAccountManageRoutes::openStoreList(this);
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLoginNotificationName);
}

#include "moc_AMSafetyLoginVC.cpp"
