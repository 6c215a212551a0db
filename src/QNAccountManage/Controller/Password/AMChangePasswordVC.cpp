/*
 * Takes a new password and submits it together with the phone, code and message id given at
 * construction. viewDidLoad() builds the four widgets, layoutViews() places them, and finish()
 * sends the request. m_submitting admits one request at a time. After a success the page shows the
 * message and then returns to the root of its navigation stack; after a failure it stays open with
 * the text still in place.
 */
#include "AMChangePasswordVC.h"

#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
using AMLoginStyle::kPasswordPageSide;
using AMLoginStyle::kPasswordPageTop;
using AMLoginStyle::kRowHeight;
// Gives the message a moment on screen before the page starts to leave.
constexpr int kPopDelayMs = 250;
} // namespace

// The three values are kept unchanged until finish() sends them.
AMChangePasswordVC::AMChangePasswordVC(const QString &phone, const QString &verifyCode, const QString &msgId,
                                       QWidget *parent)
    : QNBaseViewController(parent)
    , m_phone(phone)
    , m_verifyCode(verifyCode)
    , m_msgId(msgId)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this))
{
    // Read once here, so the title does not follow later changes. Without a stored record the page
    // is titled as setting a password, not changing one.
    const auto user = AMUserInfoModel::userInfo();
    setWindowTitle(user && user->isSetPassword ? QStringLiteral("修改密码") : QStringLiteral("设置密码"));
}

AMChangePasswordVC::~AMChangePasswordVC() = default;

void AMChangePasswordVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));

    m_passwordTextFiled = new QLineEdit(this);
    m_passwordTextFiled->setFrame(false);
    m_passwordTextFiled->setFont(UIFont_PZ::barndFont(14));
    // Starts masked, in step with the unchecked eye button and its hidden icon; all three have to
    // agree at the start, because the handler below runs only on a change.
    m_passwordTextFiled->setEchoMode(QLineEdit::Password);
    m_passwordTextFiled->setPlaceholderText(QStringLiteral("8-16位，必须包含数字和字母"));
    // The label and the eye button lie over the field's blank margins.
    m_passwordTextFiled->setTextMargins(90, 0, 44, 0);
    m_passwordTextFiled->setStyleSheet(AMLoginStyle::passwordFieldSheet());

    m_titleLabel = PZLabel::label(QStringLiteral("新密码"), AMLoginStyle::titleColor(),
                                  UIFont_PZ::barndFont(14), std::nullopt);
    m_titleLabel->setParent(this);

    // The empty frame is a placeholder until layoutViews() gives the button its real one.
    m_eyeSurePassword = new PZButton(QRectF(), this);
    UIView_PZ::setBackgroundColor(m_eyeSurePassword, std::nullopt);
    m_eyeSurePassword->setCheckable(true);
    m_eyeSurePassword->setImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_password_hidden")));
    QPointer<AMChangePasswordVC> self(this);
    // Icon and echo mode are both derived from the checked state, so they stay in step. Changing
    // the echo mode leaves the typed text alone. With the page as context object, the plain
    // capture of this does not outlive it.
    connect(m_eyeSurePassword, &QAbstractButton::toggled, this, [this](bool shown) {
        m_eyeSurePassword->setImage(QNImageAsset::imageNamed(shown ? QStringLiteral("am_icon_password_show")
                                                                   : QStringLiteral("am_icon_password_hidden")));
        m_passwordTextFiled->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });

    m_finishBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("完成"), PZButtonShowType::normal);
    m_finishBtn->update(QStringLiteral("完成"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_finishBtn->setParent(this);
    // Built while the page is being shown: children made now are not shown with it.
    for (QWidget *view : {static_cast<QWidget *>(m_passwordTextFiled), static_cast<QWidget *>(m_titleLabel),
                          static_cast<QWidget *>(m_eyeSurePassword), static_cast<QWidget *>(m_finishBtn)})
        view->show();
    m_finishBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->finish();
    });
    // Comes last because layoutViews() uses all four widgets without checking them.
    layoutViews();
}

void AMChangePasswordVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Focus is requested again each time the page is shown, so typing can start without a tap. The
    // check covers a show event that arrives before the field has been built.
    if (m_passwordTextFiled)
        m_passwordTextFiled->setFocus();
}

void AMChangePasswordVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The button is the last of the four widgets to be made, so its presence means that the others
    // exist too. Earlier resize events are skipped, and viewDidLoad() does the first layout
    // itself.
    if (m_finishBtn)
        layoutViews();
}

// The label and the eye are centred on the field's middle line by subtracting half their height,
// 8.5 and 16. The label spans 28 to 73 across; on a page 375 wide the eye spans 319 to 351.
void AMChangePasswordVC::layoutViews()
{
    const double rowWidth = std::max(0.0, width() - 2 * kPasswordPageSide);
    const QRectF field(kPasswordPageSide, kPasswordPageTop, rowWidth, kRowHeight);
    m_passwordTextFiled->setGeometry(field.toRect());
    m_titleLabel->setFrame(QRectF(28, field.center().y() - 17.0 / 2, 45, 17));
    m_eyeSurePassword->setFrame(QRectF(width() - 24 - 32, field.center().y() - 16, 32, 32));
    m_finishBtn->setFrame(QRectF(kPasswordPageSide, field.bottom() + 50, rowWidth, kRowHeight));
}

// Runs from the button's tap. The flag is raised before the request starts, so a second tap
// returns at once until the answer has come back.
void AMChangePasswordVC::finish()
{
    // One submission at a time: the code can be used once.
    if (m_submitting)
        return;
    m_submitting = true;
    showLoading();
    QPointer<AMChangePasswordVC> self(this);
    m_viewModel->modifyPasswordWithPhone(m_phone, m_verifyCode, m_msgId, m_passwordTextFiled->text(),
                                         [self](bool success, const QString &message) {
        if (!self)
            return;
        self->m_submitting = false;
        self->hideLoading();
        // Shown for success and failure alike, which is why it stands before the check.
        self->makeToastWithMessage(message);
        if (!success)
            return;
        // The page is the timer's context object, so the call is dropped if the page is destroyed
        // during the delay.
        QTimer::singleShot(kPopDelayMs, self, [self] {
            if (!self)
                return;
            // Goes back to the root rather than one page, so the pages in between, which led here,
            // are left as well.
            if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
                navigation->popToRootViewControllerAnimated(true);
        });
    });
}

#include "moc_AMChangePasswordVC.cpp"
