/*
 * Builds the two-row form of a password reset and carries its values from one server step to the
 * next. The send-code button follows the phone field: it is usable when the field has text, and
 * typing leaves it alone while a countdown runs. Sending a code ends in a countdown shown on the
 * code row. Submitting takes the phone, the code and the message id together, has the server check
 * the code, and on success pushes the new-password page with those same values.
 */
#include "AMForgetPasswordVC.h"

#include "AMChangePasswordVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
using AMLoginStyle::kPasswordPageSide;
using AMLoginStyle::kPasswordPageTop;
using AMLoginStyle::kRowHeight;
} // namespace

AMForgetPasswordVC::AMForgetPasswordVC(QWidget *parent)
    : AMCodeFormVC(parent)
{
    setWindowTitle(QStringLiteral("忘记密码"));
}

AMForgetPasswordVC::~AMForgetPasswordVC() = default;

void AMForgetPasswordVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));

    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 347, kRowHeight), this);
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setPlaceholderText(QStringLiteral("请输入"));
    AMLoginStyle::styleInputRow(m_phoneNumberView);

    m_verificationCodeView = new AMPasswordView(QRectF(0, 0, 347, kRowHeight), QStringLiteral("验证码"), true, this);
    m_verificationCodeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
    // The button starts in the state the phone field calls for, because the block set below reacts
    // only to later changes and clears.
    m_verificationCodeView->setSendVerificationCodeBtnEnabled(
        !m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    AMLoginStyle::styleInputRow(m_verificationCodeView);

    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_nextBtn->setParent(this);
    // Built while the page is being shown: children made now are not shown with it.
    for (QWidget *view : {static_cast<QWidget *>(m_phoneNumberView), static_cast<QWidget *>(m_verificationCodeView),
                          static_cast<QWidget *>(m_nextBtn)})
        view->show();
    // The layout dereferences the two rows and the button without a check, so it can run only
    // after all of them exist.
    layoutViews();

    QPointer<AMForgetPasswordVC> self(this);
    // During a countdown the timer decides about the send button, so edits of the phone return
    // early here; otherwise typing one digit would enable it again before the wait is over.
    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (!self || self->timer()->timerIsRuning()
            || (option != PZSearchBarOption::change && option != PZSearchBarOption::clear))
            return;
        self->m_verificationCodeView->setSendVerificationCodeBtnEnabled(
            !self->m_phoneNumberView->phoneTextFiled()->searchTitle().isEmpty());
    });
    connectForm(m_verificationCodeView, m_nextBtn);
}

void AMForgetPasswordVC::layoutViews()
{
    // A page narrower than its two side margins would give a negative width; the row then gets
    // width 0.
    const double rowWidth = std::max(0.0, width() - 2 * kPasswordPageSide);
    const QRectF phone(kPasswordPageSide, kPasswordPageTop, rowWidth, kRowHeight);
    m_phoneNumberView->setGeometry(phone.toRect());
    // Each row is placed from the bottom of the one above: the code row 16 below the phone row,
    // the button 50 below the code row. On a QRectF, bottom() is top plus height, without the
    // one-pixel offset QRect has.
    const QRectF code(kPasswordPageSide, phone.bottom() + 16, rowWidth, kRowHeight);
    m_verificationCodeView->setGeometry(code.toRect());
    m_nextBtn->setFrame(QRectF(kPasswordPageSide, code.bottom() + 50, rowWidth, kRowHeight));
}

void AMForgetPasswordVC::sendCode()
{
    QPointer<AMForgetPasswordVC> self(this);
    requestCode(m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text(), m_phoneNumberView->zone(),
                AMLoginStyle::kResetPasswordCodeType, [self](std::optional<AMTimeLeft> left) {
        // No time left is passed on as an empty optional, which is different from a countdown of 0
        // seconds.
        self->m_verificationCodeView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                    QStringLiteral("重新获取"));
    });
}

void AMForgetPasswordVC::submit()
{
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    const QString code = m_verificationCodeView->passwordTextFiled()->searchTextFiled()->text();
    // Read before the request starts and captured by value, so the next page gets the values that
    // were verified, even if the fields or the view model change while the answer is on its way.
    const QString msgId = viewModel()->msgId();
    showLoading();
    QPointer<AMForgetPasswordVC> self(this);
    viewModel()->verifyCodeWithPhone(phone, code, [self, phone, code, msgId](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        // A page outside a navigation stack has nowhere to push to, so a verified code then opens
        // nothing.
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMChangePasswordVC(phone, code, msgId), true);
    });
}

#include "moc_AMForgetPasswordVC.cpp"
