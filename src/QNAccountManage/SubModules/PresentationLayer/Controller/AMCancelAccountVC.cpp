/*
 * Asks for a code sent to the account's own phone as the first step of the cancellation. The phone
 * is shown masked in a line that cannot be edited, while requests take the full number from the
 * stored user. sendCode passes the request and a countdown callback to the form base; submit has
 * the code checked and, on success, pushes the warning page with code and message id.
 */
#include "AMCancelAccountVC.h"

#include "AMAccountCentreStyle.h"
#include "AMCancelAccountWarningVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMUserInfoModel.h"
#include "AMUserInfoViewModel.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
// Read afresh at each call, so drawing, sending and checking each take the user stored at that
// moment; with none stored it is a default model.
AMUserInfoModel cancelAccountUser()
{
    return AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
}
} // namespace

AMCancelAccountVC::AMCancelAccountVC(QWidget *parent) : AMCodeFormVC(parent)
{
    setWindowTitle(QStringLiteral("注销账号"));
}

AMCancelAccountVC::~AMCancelAccountVC() = default;

void AMCancelAccountVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    AMUserInfoModel user = cancelAccountUser();
    m_oldPhoneNumber = new QLineEdit(this);
    m_oldPhoneNumber->setObjectName(QStringLiteral("oldPhoneNumber"));
    m_oldPhoneNumber->setFrame(false);
    // Shown only: never edited nor focused by a touch.
    m_oldPhoneNumber->setReadOnly(true);
    m_oldPhoneNumber->setFocusPolicy(Qt::NoFocus);
    // The blanks set the masked phone well to the right of the word.
    m_oldPhoneNumber->setText(QStringLiteral("账号%1%2").arg(QString(14, QLatin1Char(' ')), user.countryCodePhone()));
    m_oldPhoneNumber->setFont(UIFont_PZ::barndFontWithFontType(14));
    m_oldPhoneNumber->setTextMargins(14, 0, 0, 0);
    // A line edit paints its background with Base and its text with Text, so these two roles are
    // changed on a copy of the palette, which must then be set back.
    QPalette palette = m_oldPhoneNumber->palette();
    palette.setColor(QPalette::Base, AMAccountCentreStyle::pageColor());
    palette.setColor(QPalette::Text, AMAccountCentreStyle::textColor());
    m_oldPhoneNumber->setPalette(palette);
    UIView_PZ::setCornerRadius(m_oldPhoneNumber, 4, UIRectCorner::allCorners);

    m_verificationCodeView =
        new AMPasswordView(QRectF(0, 0, 347, AMLoginStyle::kRowHeight), QStringLiteral("验证码"), true, this);
    m_verificationCodeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
    // Enabled from the start, since the phone is the account's own and nothing has to be typed
    // first.
    m_verificationCodeView->setSendVerificationCodeBtnEnabled(true);
    AMLoginStyle::styleInputRow(m_verificationCodeView);
    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->setParent(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    for (QWidget *view : {static_cast<QWidget *>(m_oldPhoneNumber), static_cast<QWidget *>(m_verificationCodeView),
                          static_cast<QWidget *>(m_nextBtn)})
        view->show();
    layoutViews();
    // Comes after both views are built, because their pointers are handed over here.
    connectForm(m_verificationCodeView, m_nextBtn);
}

void AMCancelAccountVC::layoutViews()
{
    layoutCodeColumn(m_oldPhoneNumber, 10, m_verificationCodeView, m_nextBtn);
}

void AMCancelAccountVC::sendCode()
{
    const AMUserInfoModel user = cancelAccountUser();
    QPointer<AMCancelAccountVC> self(this);
    // The callback can run after the page has gone, hence the weak pointer. The row takes plain
    // seconds: 42 left is passed on as 42, an empty value stays empty.
    requestCode(user.phone, AMUserInfoViewModel::storedCountryCode(), kCodeType, [self](std::optional<AMTimeLeft> left) {
        if (self)
            self->m_verificationCodeView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                        QStringLiteral("获取验证码"));
    });
}

void AMCancelAccountVC::submit()
{
    // Copied before the request, so the next page gets the code that was checked, not what the
    // field holds when the answer comes.
    const QString code = m_verificationCodeView->passwordTextFiled()->searchTextFiled()->text();
    showLoading();
    QPointer<AMCancelAccountVC> self(this);
    viewModel()->verifyCodeWithPhone(cancelAccountUser().phone, code, [self, code](bool success, const QString &message) {
        if (!self)
            return;
        // Hidden before the outcome is judged, so that a failure leaves the form usable under its
        // toast.
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        // The message id of the newest code sent goes along with the code typed.
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMCancelAccountWarningVC(code, self->viewModel()->msgId()), true);
    });
}

#include "moc_AMCancelAccountVC.cpp"
