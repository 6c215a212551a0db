/*
 * Builds a two-field password form, checks it and submits it in two asynchronous steps.
 * viewDidLoad() creates the widgets before actions() attaches handlers to them, and layoutFields()
 * places them once built and again on each resize. finish() checks the input and asks for a key
 * pair; its answer leads to setPassword(), which encrypts the text and sends the change.
 * m_submitting spans both steps, so every way a step can end on a living page has to clear it. The
 * callbacks hold the page through a QPointer because an answer can arrive after the page is gone.
 */
#include "AMRegistSetPasswordVC.h"

#include "AMLoginStyle.h"
#include "AMNetworkService.h"
#include "AMZoneInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNAccountManageRoutes.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNStringRSA.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {
using AMLoginStyle::kPageSide;
constexpr double kFieldHeight = 48;
using AMLoginStyle::kEyeSize;
// Distance from the page's right edge, not the field's, to the right edge of an eye button.
constexpr double kSetPasswordEyeTrailing = 40;
// The page hides the navigation bar: the heading keeps clear of where the bar would be.
double headingTop() { return UIScreen_PZ::statusBarFrameHeight() + UIScreen_PZ::kNavigationBarHeight + 36; }

// The picture tells the present state: `shown` means the characters are readable now, not that a
// tap would make them so.
QImage eyeImage(bool shown)
{
    return QNImageAsset::imageNamed(shown ? QStringLiteral("am_icon_password_show")
                                          : QStringLiteral("am_icon_password_hidden"));
}
} // namespace

// Only stores the inputs. The widgets stay null until viewDidLoad(), so code that can run earlier
// has to test for that. The message id and the code are kept unchanged, because setPassword()
// sends them along as proof for the phone number.
AMRegistSetPasswordVC::AMRegistSetPasswordVC(const QString &phone, const QString &msgId, const QString &verifyCode,
                                             QWidget *parent)
    : QNBaseViewController(parent)
    , m_phone(phone)
    , m_msgId(msgId)
    , m_verifyCode(verifyCode)
{
    setObjectName(QStringLiteral("AMRegistSetPasswordVC"));
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    // The account exists already: the way on is "完成" or "跳过", never back to registering.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

AMRegistSetPasswordVC::~AMRegistSetPasswordVC() = default;

// The field comes back without a parent: the caller has to give it one, as initUI() does, or
// delete it.
QLineEdit *AMRegistSetPasswordVC::passwordTextFiled()
{
    auto *field = new QLineEdit;
    field->setFrame(false);
    // The wide right margin keeps long input from running under the eye button that lies over that
    // end of the field.
    field->setTextMargins(18, 0, 44, 0);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(UIFont_PZ::barndFont(14));
    field->setStyleSheet(AMLoginStyle::passwordFieldSheet());
    // Asks the input method to treat the text as secret: no suggestions from it and no storing of
    // it.
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

// The order matters: actions() uses the buttons without a null check, so initUI() must have
// created them.
void AMRegistSetPasswordVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    initUI();
    actions();
}

void AMRegistSetPasswordVC::initUI()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowTitle(QStringLiteral("泰珑店宝"));

    m_titleLabel = PZLabel::label(QStringLiteral("欢迎注册泰珑"), UIColor_PZ::shex(AMLoginStyle::kTitleHex),
                                  UIFont_PZ::barndMediumFont(22));
    m_titleLabel->setParent(this);

    m_password = passwordTextFiled();
    m_password->setParent(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setPlaceholderText(QStringLiteral("密码(8-16位，包含数字和字母)"));

    // Checkable, so that the button itself remembers whether its field is readable. It starts
    // unchecked with the "hidden" picture, which matches the Password echo mode
    // passwordTextFiled() sets; change one and the other must follow.
    auto makeEye = [this](const QString &name) {
        auto *eye = new PZButton(QRectF(), this);
        eye->setObjectName(name);
        eye->setCheckable(true);
        UIView_PZ::setBackgroundColor(eye, std::nullopt);
        eye->setImage(eyeImage(false));
        return eye;
    };
    m_eyePassword = makeEye(QStringLiteral("eyePassword"));

    m_surePassword = passwordTextFiled();
    m_surePassword->setParent(this);
    m_surePassword->setObjectName(QStringLiteral("surePassword"));
    m_surePassword->setPlaceholderText(QStringLiteral("请再次输入密码"));
    m_eyeSurePassword = makeEye(QStringLiteral("eyeSurePassword"));

    m_finishBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("完成"), PZButtonShowType::normal);
    m_finishBtn->setParent(this);
    m_finishBtn->setObjectName(QStringLiteral("finishBtn"));
    m_finishBtn->update(QStringLiteral("完成"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));

    m_skipBtn = PZButton::button(QStringLiteral("跳过"), UIColor_PZ::shex(AMLoginStyle::kGreyTextHex),
                                 UIFont_PZ::barndFont(13));
    m_skipBtn->setParent(this);
    m_skipBtn->setObjectName(QStringLiteral("skipBtn"));
    UIView_PZ::setBackgroundColor(m_skipBtn, std::nullopt);
    // Built while the page may already be on screen: children added then must be shown.
    for (QWidget *w : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_password),
                       static_cast<QWidget *>(m_eyePassword), static_cast<QWidget *>(m_surePassword),
                       static_cast<QWidget *>(m_eyeSurePassword), static_cast<QWidget *>(m_finishBtn),
                       static_cast<QWidget *>(m_skipBtn)})
        w->show();
    // A resize that came before the widgets existed was ignored by layoutFields(), so the first
    // placement has to be made here.
    layoutFields();
}

// Stacks everything downwards from the heading. With h for headingTop(), the first field is at h +
// 26 + 36 = h + 62, the second at h + 62 + 48 + 16 = h + 126, the finish button at h + 126 + 48 +
// 50 = h + 224 and the skip button at h + 224 + 48 + 20 = h + 292.
void AMRegistSetPasswordVC::layoutFields()
{
    // Resize events can arrive before viewDidLoad(). One pointer stands for all the widgets, since
    // initUI() creates them together.
    if (!m_password)
        return;
    const double w = width();
    m_titleLabel->setGeometry(QRectF(kPageSide, headingTop(), 132, 26).toRect());
    const double passwordY = headingTop() + 26 + 36;
    m_password->setGeometry(QRectF(kPageSide, passwordY, w - 2 * kPageSide, kFieldHeight).toRect());
    m_eyePassword->setFrame(QRectF(w - kSetPasswordEyeTrailing - kEyeSize, passwordY + (kFieldHeight - kEyeSize) / 2, kEyeSize,
                                   kEyeSize));
    const double sureY = passwordY + kFieldHeight + 16;
    m_surePassword->setGeometry(QRectF(kPageSide, sureY, w - 2 * kPageSide, kFieldHeight).toRect());
    m_eyeSurePassword->setFrame(
        QRectF(w - kSetPasswordEyeTrailing - kEyeSize, sureY + (kFieldHeight - kEyeSize) / 2, kEyeSize, kEyeSize));
    const double finishY = sureY + kFieldHeight + 50;
    m_finishBtn->setFrame(QRectF(kPageSide, finishY, w - 2 * kPageSide, kFieldHeight));
    m_skipBtn->setFrame(QRectF((w - 30) / 2, finishY + kFieldHeight + 20, 30, 17));
    // The eyes overlap the fields, so they must be on top to be seen and to receive the tap.
    m_eyePassword->raise();
    m_eyeSurePassword->raise();
}

// Serves both pairs of eye and field. Only the display changes: text() returns the real characters
// in either echo mode.
void AMRegistSetPasswordVC::toggleEye(PZButton *eye, QLineEdit *field)
{
    // The click already flipped the checked (selected) state.
    const bool shown = eye->isChecked();
    eye->setImage(eyeImage(shown));
    field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

void AMRegistSetPasswordVC::actions()
{
    QPointer<AMRegistSetPasswordVC> self(this);
    m_eyePassword->setActionBlock([self](PZButton *b, int) {
        if (self)
            toggleEye(b, self->m_password);
    });
    m_eyeSurePassword->setActionBlock([self](PZButton *b, int) {
        if (self)
            toggleEye(b, self->m_surePassword);
    });
    m_finishBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->finish();
    });
    m_skipBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            QNAccountManageRoutes::openCreationWizard(self);
    });
}

// The empty check comes first because two blank fields are equal and would pass the comparison. So
// "" and "" ask for a password, "abc12345" and "abc12346" report a mismatch, and only equal,
// non-empty texts go on to the request.
void AMRegistSetPasswordVC::finish()
{
    const QString first = m_password->text();
    const QString second = m_surePassword->text();
    if (first.isEmpty() || second.isEmpty()) {
        makeToastWithMessage(QStringLiteral("请输入密码"));
        return;
    }
    if (first != second) {
        makeToastWithMessage(QStringLiteral("两次密码不一致"));
        return;
    }
    // One submission at a time: a second tap would send the code twice.
    if (m_submitting)
        return;
    // Set before the request is made: a callback that ran during the call would otherwise have its
    // reset overwritten, and the button would stay dead.
    m_submitting = true;
    QPointer<AMRegistSetPasswordVC> self(this);
    // Named after the page class, not the page: the account is being finished and the answer
    // must not be cancelled when the page goes away.
    // answer unjudged: only the key pair's two texts are read; one that is empty or encrypts nothing fails the step
    AMNetworkService::getKeyPairWithRequestVCName(
        QStringLiteral("AMRegistSetPasswordVC"),
        [self](const QString &shortKey, const QString &publicKey) {
            if (self)
                self->setPassword(shortKey, publicKey, self->m_password->text());
        },
        [self](const QString &message, const QVariant &) {
            if (!self)
                return;
            // Without this reset the user could read the message but never try again.
            self->m_submitting = false;
            self->makeToastWithMessage(message);
        });
}

// Second step, reached from finish() with m_submitting still set. The public key is used only
// here, to encrypt; the short key travels with the encrypted text. If encryption gives nothing or
// the short key is empty, nothing is sent and the page is ready for another try.
void AMRegistSetPasswordVC::setPassword(const QString &shortKey, const QString &publicKey, const QString &password)
{
    const std::optional<QString> encrypted = QNStringRSA::encryptByRSAPublicKey(password, publicKey);
    if (!encrypted || shortKey.isEmpty()) {
        m_submitting = false;
        makeToastWithMessage(QStringLiteral("获取临时码错误!"));
        return;
    }
    // Named by its inputs in clear: the same password sent again (after a lost answer) is the
    // same action, though it is encrypted afresh.
    const QString zone = AMZoneInfoModel::zoneInfo().zone;
    // The zone is read once and used for both the id and the request, so the two cannot disagree.
    const QString requestId = AMNetworkService::modifyPasswordActionId(QString(), m_phone, password, zone,
                                                                       m_verifyCode, m_msgId, kCodeType);
    QPointer<AMRegistSetPasswordVC> self(this);
    AMNetworkService::modifyPasswordWithRequestVCName(
        QString(), requestId, m_phone, *encrypted, zone, m_verifyCode, m_msgId, kCodeType,
        shortKey, [self](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Cleared for success and failure alike, before anything below can take the page away.
            self->m_submitting = false;
            // Copied before the wizard opens, since the toast needs the text afterwards. A failed
            // answer skips the wizard and leaves the user on the form with the message.
            const QString message = response.message;
            if (success)
                QNAccountManageRoutes::openCreationWizard(self);
            // Opening the wizard may have taken this page off the stack already.
            if (self)
                self->makeToastWithMessage(message);
        });
}

// Puts the cursor in the first field each time the page is shown, so typing can start at once. The
// page may be shown before its widgets exist, hence the test.
void AMRegistSetPasswordVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (m_password)
        m_password->setFocus(Qt::OtherFocusReason);
}

void AMRegistSetPasswordVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutFields();
}

// A press that no child widget has taken lands here and ends text entry. Testing the first field
// is enough, as both are created together.
void AMRegistSetPasswordVC::mousePressEvent(QMouseEvent *event)
{
    if (m_password) {
        m_password->clearFocus();
        m_surePassword->clearFocus();
    }
    QNBaseViewController::mousePressEvent(event);
}

#include "moc_AMRegistSetPasswordVC.cpp"
