/*
 * Builds the form once and passes its code row and button to AMCodeFormVC through connectForm,
 * while sendCode and submit supply the two requests. The signed-in user is read from
 * AMUserInfoModel each time it is needed and not kept in the page. Both answers arrive in
 * callbacks that check a QPointer first, because the page may be gone by then.
 */
#include "AMCheckUserPhoneNumberVC.h"

#include "AMAccountCentreStyle.h"
#include "AMBindNewPhoneNumberVC.h"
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
// Without a stored user this gives a default-built model, so callers can read its fields without a
// check of their own.
AMUserInfoModel checkPhoneUser()
{
    return AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
}
} // namespace

AMCheckUserPhoneNumberVC::AMCheckUserPhoneNumberVC(QWidget *parent) : AMCodeFormVC(parent)
{
    setWindowTitle(QStringLiteral("修改手机号"));
}

AMCheckUserPhoneNumberVC::~AMCheckUserPhoneNumberVC() = default;

void AMCheckUserPhoneNumberVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    AMUserInfoModel user = checkPhoneUser();
    m_oldPhoneNumber = new QLineEdit(this);
    m_oldPhoneNumber->setObjectName(QStringLiteral("oldPhoneNumber"));
    m_oldPhoneNumber->setFrame(false);
    // Shown only: never edited nor focused by a touch.
    m_oldPhoneNumber->setReadOnly(true);
    m_oldPhoneNumber->setFocusPolicy(Qt::NoFocus);
    // Title, seven spaces and number form one text in one field. It is for display only: the
    // requests take the phone from the user model and never read it back from here.
    m_oldPhoneNumber->setText(QStringLiteral("旧手机号%1%2").arg(QString(7, QLatin1Char(' ')), user.countryCodePhone()));
    m_oldPhoneNumber->setFont(UIFont_PZ::barndFontWithFontType(14));
    m_oldPhoneNumber->setTextMargins(14, 0, 0, 0);
    QPalette palette = m_oldPhoneNumber->palette();
    palette.setColor(QPalette::Base, AMAccountCentreStyle::pageColor());
    palette.setColor(QPalette::Text, AMAccountCentreStyle::textColor());
    m_oldPhoneNumber->setPalette(palette);
    UIView_PZ::setCornerRadius(m_oldPhoneNumber, 4, UIRectCorner::allCorners);

    m_verificationCodeView =
        new AMPasswordView(QRectF(0, 0, 347, AMLoginStyle::kRowHeight), QStringLiteral("验证码"), true, this);
    m_verificationCodeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
    m_verificationCodeView->setSendVerificationCodeBtnEnabled(true);
    AMLoginStyle::styleInputRow(m_verificationCodeView);
    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_nextBtn->setParent(this);
    for (QWidget *view : {static_cast<QWidget *>(m_oldPhoneNumber), static_cast<QWidget *>(m_verificationCodeView),
                          static_cast<QWidget *>(m_nextBtn)})
        view->show();
    // The layout uses all three widgets, so it can run only after they exist.
    layoutViews();
    connectForm(m_verificationCodeView, m_nextBtn);
}

void AMCheckUserPhoneNumberVC::layoutViews()
{
    layoutCodeColumn(m_oldPhoneNumber, 10, m_verificationCodeView, m_nextBtn);
}

// Sends the stored phone and country code with this page's SMS kind. The callback feeds the
// countdown: a value whose second is 59 passes 59 on, while no value passes nullopt along with the
// button's title.
void AMCheckUserPhoneNumberVC::sendCode()
{
    const AMUserInfoModel user = checkPhoneUser();
    QPointer<AMCheckUserPhoneNumberVC> self(this);
    requestCode(user.phone, user.countryCode, kCodeType, [self](std::optional<AMTimeLeft> left) {
        if (self)
            self->m_verificationCodeView->showCountdown(left ? std::optional<qint64>(left->second) : std::nullopt,
                                                        QStringLiteral("获取验证码"));
    });
}

// Passes the code on as typed, and the server's answer decides. The loading display starts before
// the request, so that the callback can end it.
void AMCheckUserPhoneNumberVC::submit()
{
    const QString code = m_verificationCodeView->passwordTextFiled()->searchTextFiled()->text();
    showLoading();
    QPointer<AMCheckUserPhoneNumberVC> self(this);
    viewModel()->verifyCodeWithPhone(checkPhoneUser().phone, code, [self](bool success, const QString &message) {
        if (!self)
            return;
        // Runs before the result is looked at, so that success and failure both end the loading
        // display.
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        // The new page is created inside the check, so without a navigation stack nothing is built
        // that would have to be deleted.
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMBindNewPhoneNumberVC(), true);
    });
}

#include "moc_AMCheckUserPhoneNumberVC.cpp"
