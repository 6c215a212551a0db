#include "AMVerificationCodeVC.h"

#include "AMChangePasswordVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
AMUserInfoModel verificationUser()
{
    return AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
}
} // namespace

AMVerificationCodeVC::AMVerificationCodeVC(QWidget *parent) : AMCodeFormVC(parent)
{
    setWindowTitle(verificationUser().isSetPassword ? QStringLiteral("修改密码") : QStringLiteral("设置密码"));
}

AMVerificationCodeVC::~AMVerificationCodeVC() = default;

void AMVerificationCodeVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    m_verificationCodeView =
        new AMPasswordView(QRectF(0, 0, 347, AMLoginStyle::kRowHeight), QStringLiteral("验证码"), true, this);
    m_verificationCodeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
    m_verificationCodeView->setSendVerificationCodeBtnEnabled(true);
    AMLoginStyle::styleInputRow(m_verificationCodeView);
    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_nextBtn->setParent(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    for (QWidget *view : {static_cast<QWidget *>(m_verificationCodeView), static_cast<QWidget *>(m_nextBtn)})
        view->show();
    layoutViews();
    connectForm(m_verificationCodeView, m_nextBtn);
}

void AMVerificationCodeVC::layoutViews()
{
    layoutCodeColumn(nullptr, 0, m_verificationCodeView, m_nextBtn);
}

void AMVerificationCodeVC::sendCode()
{
    const AMUserInfoModel user = verificationUser();
    QPointer<AMVerificationCodeVC> self(this);
    requestCode(user.phone, user.countryCode, kCodeType, [self](std::optional<AMTimeLeft> left) {
        if (self)
            self->m_verificationCodeView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                        QStringLiteral("获取验证码"));
    });
}

void AMVerificationCodeVC::submit()
{
    const QString phone = verificationUser().phone;
    const QString code = m_verificationCodeView->passwordTextFiled()->searchTextFiled()->text();
    // The keyboard goes down before the check.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    showLoading();
    QPointer<AMVerificationCodeVC> self(this);
    viewModel()->verifyCodeWithPhone(phone, code, [self, phone, code](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMChangePasswordVC(phone, code, self->viewModel()->msgId()), true);
    });
}

#include "moc_AMVerificationCodeVC.cpp"
