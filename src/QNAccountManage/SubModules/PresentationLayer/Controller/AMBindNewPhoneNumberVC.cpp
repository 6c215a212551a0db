/*
 * Builds a form of a phone row, a code row and a next button, and hands the code row and button to
 * the form base through connectForm. Typing a number opens the send button; a code request that
 * succeeds starts a timer whose remaining seconds are drawn in the code row. Submitting has phone
 * and code checked, and success pushes the password page with phone, zone, code and message id.
 * Answers come back later, so their callbacks hold the page by QPointer and do nothing once it is
 * gone.
 */
#include "AMBindNewPhoneNumberVC.h"

#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMSetNewPasswordVC.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

AMBindNewPhoneNumberVC::AMBindNewPhoneNumberVC(QWidget *parent) : AMCodeFormVC(parent)
{
    setWindowTitle(QStringLiteral("修改手机号"));
}

AMBindNewPhoneNumberVC::~AMBindNewPhoneNumberVC() = default;

// The field's text unchanged; the typing callback strips the blanks from its own copy before it
// judges emptiness.
QString AMBindNewPhoneNumberVC::typedPhone() const
{
    return m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
}

void AMBindNewPhoneNumberVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 347, AMLoginStyle::kRowHeight), this);
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->clear();
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setPlaceholderText(QStringLiteral("请输入修改后的手机号码"));
    AMLoginStyle::styleInputRow(m_phoneNumberView);
    m_verificationCodeView =
        new AMPasswordView(QRectF(0, 0, 347, AMLoginStyle::kRowHeight), QStringLiteral("验证码"), true, this);
    m_verificationCodeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
    // The phone field has just been cleared, so there is no number to send to yet; the typing
    // callback below opens the button.
    m_verificationCodeView->setSendVerificationCodeBtnEnabled(false);
    AMLoginStyle::styleInputRow(m_verificationCodeView);
    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_nextBtn->setParent(this);
    for (QWidget *view : {static_cast<QWidget *>(m_phoneNumberView), static_cast<QWidget *>(m_verificationCodeView),
                          static_cast<QWidget *>(m_nextBtn)})
        view->show();
    layoutViews();

    QPointer<AMBindNewPhoneNumberVC> self(this);
    // While the timer runs, the countdown has the send button and a keystroke must not enable it
    // early. Otherwise blanks do not count as a number: two spaces leave it disabled, "138 0"
    // becomes "1380" and enables it.
    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (!self || self->timer()->timerIsRuning()
            || (option != PZSearchBarOption::change && option != PZSearchBarOption::clear))
            return;
        QString digits = self->typedPhone();
        digits.remove(QLatin1Char(' '));
        self->m_verificationCodeView->setSendVerificationCodeBtnEnabled(!digits.isEmpty());
    });
    connectForm(m_verificationCodeView, m_nextBtn, false);
}

void AMBindNewPhoneNumberVC::showEvent(QShowEvent *event)
{
    AMCodeFormVC::showEvent(event);
    // Null until viewDidLoad has built the row, so an earlier show event sets no focus.
    if (m_phoneNumberView)
        m_phoneNumberView->phoneTextFiled()->searchTextFiled()->setFocus();
}

void AMBindNewPhoneNumberVC::layoutViews()
{
    layoutCodeColumn(m_phoneNumberView, 16, m_verificationCodeView, m_nextBtn);
}

void AMBindNewPhoneNumberVC::sendCode()
{
    // One code at a time: a second request while one is on its way would text twice.
    if (m_sending || !m_verificationCodeView->sendVerificationCodeBtn()->isEnabled())
        return;
    // With no stored user a default model stands in, and the request goes out with that model's
    // phone and country code.
    const AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    m_sending = true;
    showLoading();
    QPointer<AMBindNewPhoneNumberVC> self(this);
    viewModel()->getPhoneCodePhoneOldPhone(typedPhone(), user.phone, user.countryCode,
                                           [self](bool success, const QString &message) {
        if (!self)
            return;
        // Lowered before the outcome is looked at: left up after a failure, it would block every
        // further request from this page.
        self->m_sending = false;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->timer()->runWithDeadtime(QNClock::now().addSecs(AMLoginStyle::kResendSeconds),
                                       [self](std::optional<AMTimeLeft> left) {
            // Checked again because the timer calls later than the answer did, when the page may
            // be gone.
            if (self)
                self->m_verificationCodeView->showCountdown(
                    left ? std::optional<qint64>(left->second) : std::nullopt, QStringLiteral("获取验证码"));
        });
    });
}

void AMBindNewPhoneNumberVC::submit()
{
    // Copied before the request, so the next page gets the very phone and code that were checked,
    // even if the fields are edited meanwhile.
    const QString phone = typedPhone();
    const QString code = m_verificationCodeView->passwordTextFiled()->searchTextFiled()->text();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    showLoading();
    QPointer<AMBindNewPhoneNumberVC> self(this);
    viewModel()->verifyCodeWithPhone(phone, code, [self, phone, code](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMSetNewPasswordVC(phone, self->m_phoneNumberView->zone(), code,
                                                                  self->viewModel()->msgId()),
                                           true);
    });
}

#include "moc_AMBindNewPhoneNumberVC.cpp"
