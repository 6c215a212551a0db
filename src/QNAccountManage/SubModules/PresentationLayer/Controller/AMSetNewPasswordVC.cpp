/*
 * Asks for a password and sends it together with the phone change whose details came in through
 * the constructor. viewDidLoad() makes the view model, the field and the button; a tap on the
 * button runs finish(), which reads the old phone from the stored user and the password from the
 * field. The reply either posts the logout notification or shows the server's message. Callbacks
 * hold the page through a QPointer, because a reply can come after the page has gone.
 */
#include "AMSetNewPasswordVC.h"

#include "AMAccountCentreStyle.h"
#include "AMLoginRegisterViewModel.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
// Height of both the password field and the finish button.
constexpr int kSetPasswordRowHeight = 48;
} // namespace

AMSetNewPasswordVC::AMSetNewPasswordVC(const QString &newPhone, const QString &newCountryCode,
                                       const QString &verifyCode, const QString &msgId, QWidget *parent)
    : QNBaseViewController(parent), m_newPhone(newPhone), m_newCountryCode(newCountryCode), m_verifyCode(verifyCode),
      m_msgId(msgId)
{
    setWindowTitle(QStringLiteral("设置密码"));
}

// Defined here, where AMLoginRegisterViewModel is a complete type: the header only
// forward-declares it, and unique_ptr needs the full type to delete it.
AMSetNewPasswordVC::~AMSetNewPasswordVC() = default;

void AMSetNewPasswordVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Must be set before the button can be tapped, as finish() uses it without a check.
    m_viewModel = QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this);
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    m_passwordTextFiled = new QLineEdit(this);
    m_passwordTextFiled->setObjectName(QStringLiteral("passwordTextFiled"));
    m_passwordTextFiled->setFrame(false);
    m_passwordTextFiled->setEchoMode(QLineEdit::Password);
    m_passwordTextFiled->setPlaceholderText(QStringLiteral("8-16位，必须包含数字和字母"));
    m_passwordTextFiled->setFont(UIFont_PZ::barndFontWithFontType(14));
    // The margins keep the typed text off the two children laid over the field. The title spans x
    // 14 to 86, so text starts at 90; the eye button starts 42 before the right end, so text stops
    // at 44.
    m_passwordTextFiled->setTextMargins(90, 0, 44, 0);
    QPalette palette = m_passwordTextFiled->palette();
    palette.setColor(QPalette::Base, AMAccountCentreStyle::pageColor());
    m_passwordTextFiled->setPalette(palette);
    UIView_PZ::setCornerRadius(m_passwordTextFiled, 4, UIRectCorner::allCorners);
    auto *title = PZLabel::label(QStringLiteral("设置密码"), AMAccountCentreStyle::textColor(),
                                 UIFont_PZ::barndFontWithFontType(14));
    title->setParent(m_passwordTextFiled);
    title->setBackgroundColor(std::nullopt);
    // Centred by hand in the 48-high row: (48 - 17) / 2 gives y = 15 in integer division.
    title->setGeometry(28 - 14, (kSetPasswordRowHeight - 17) / 2, 72, 17);
    m_eyeSurePassword = new PZButton(QRectF(), m_passwordTextFiled);
    m_eyeSurePassword->setObjectName(QStringLiteral("eyeSurePassword"));
    // Clear over the field's grey: a button starts white.
    UIView_PZ::setBackgroundColor(m_eyeSurePassword, std::nullopt);
    // Selected means the password shows in clear.
    m_eyeSurePassword->setCheckable(true);
    m_eyeSurePassword->setImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_password_hidden")));
    m_finishBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("完成"), PZButtonShowType::normal);
    m_finishBtn->update(QStringLiteral("完成"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_finishBtn->setParent(this);
    // Children added to a parent that is already visible stay hidden until shown. The title and
    // the eye button belong to the field and appear with it.
    for (QWidget *view : {static_cast<QWidget *>(m_passwordTextFiled), static_cast<QWidget *>(m_finishBtn)})
        view->show();
    layoutViews();

    QPointer<AMSetNewPasswordVC> self(this);
    // Each tap flips the selected state and the secure entry with it; the typed text stays.
    connect(m_eyeSurePassword, &QAbstractButton::toggled, this, [this](bool shown) {
        m_passwordTextFiled->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        m_eyeSurePassword->setImage(QNImageAsset::imageNamed(shown ? QStringLiteral("am_icon_password_show")
                                                                   : QStringLiteral("am_icon_password_hidden")));
    });
    m_finishBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->finish();
    });
}

void AMSetNewPasswordVC::finish()
{
    // Without a stored user the old phone and country code come from a default-constructed model.
    const AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    showLoading();
    QPointer<AMSetNewPasswordVC> self(this);
    m_viewModel->modifyPhoneWithOldPhone(user.phone, user.countryCode, m_newPhone, m_newCountryCode, m_verifyCode,
                                         m_msgId, m_passwordTextFiled->text(),
                                         [self](bool success, const QString &message) {
        // The reply touches the page's widgets only while the page exists.
        if (self)
            self->hideLoading();
        // This branch does not depend on the page: the phone has changed on the server, so the
        // session must end even if the user has left meanwhile.
        if (success) {
            // The phone is the account's login name: the user signs in again with the new one.
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
            return;
        }
        // On failure the page stays open with the typed password, so the user can try again.
        if (self)
            self->makeToastWithMessage(message);
    });
}

void AMSetNewPasswordVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad(). The finish button is the last of the three views
    // made, so once it exists layoutViews() can use them all.
    if (m_finishBtn)
        layoutViews();
}

void AMSetNewPasswordVC::layoutViews()
{
    const int side = AMAccountCentreStyle::kSideInset;
    // A page narrower than its two insets gives width 0 instead of a negative one.
    const int w = qMax(0, width() - 2 * side);
    m_passwordTextFiled->setGeometry(side, 10, w, kSetPasswordRowHeight);
    // Relative to the field: the x sum is w - 42, so the 32-wide button ends 10 before the field's
    // right edge, and (48 - 32) / 2 = 8 centres it vertically.
    m_eyeSurePassword->setFrame(QRectF(w - 24 - 32 + 14, (kSetPasswordRowHeight - 32) / 2.0, 32, 32));
    // The field covers y 10 to 58; 50 below it the button covers 108 to 156.
    m_finishBtn->setFrame(QRectF(side, 10 + kSetPasswordRowHeight + 50, w, kSetPasswordRowHeight));
}

#include "moc_AMSetNewPasswordVC.cpp"
