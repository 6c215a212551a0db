/*
 * Lays out one input row from the right: the eye or send-code button sits near the right edge, the
 * divider 8 left of it, and the field takes what remains after the optional title. All parts are
 * created once in build; switching the mode only hides, shows and reconfigures them. Changes of
 * mode, send-code title or row size end in layoutSubviews, which reads the mode flag, the title's
 * hidden state and the button's measured title.
 */
#include "AMPasswordView.h"

#include "AMInputSearchBar.h"
#include "AMLoginStyle.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

#include <cmath>

#include <algorithm>

namespace {
constexpr double kTitleLeft = 14;
constexpr double kTitleWidth = 50;
constexpr double kTitleHeight = 17;
constexpr double kFieldLeftWithTitle = 95.5;
constexpr double kFieldLeft = 18;
constexpr double kFieldGap = 4;
using AMLoginStyle::kDividerWidth;
using AMLoginStyle::kDividerHeight;
constexpr double kLineGap = 8;
using AMLoginStyle::kEyeSize;
constexpr double kEyeTrailing = 10;
constexpr double kSendTrailing = 18;
constexpr double kSendMaxWidth = 100;
using AMLoginStyle::kSendCodeTitle;
} // namespace

AMPasswordView::AMPasswordView(const QRectF &frame, QWidget *parent)
    : AMPasswordView(frame, QString(), false, parent)
{
}

// The flag is stored before build runs because the layout at the end of build reads it to choose
// the divider's anchor.
AMPasswordView::AMPasswordView(const QRectF &frame, const QString &title, bool isVerificationCodeLogin, QWidget *parent)
    : QWidget(parent)
    , m_isVerificationCodeLogin(isVerificationCodeLogin)
{
    // The widget is not shown yet, so Qt holds the resize event back until it is; the layout it
    // triggers then finds the parts that build creates.
    setGeometry(frame.toRect());
    build(title);
}

void AMPasswordView::build(const QString &title)
{
    m_titleLabel = PZLabel::label(title, AMLoginStyle::titleColor(), UIFont_PZ::barndFont(14),
                                  std::nullopt);
    m_titleLabel->setParent(this);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The hidden flag doubles as the record of whether the row has a title: the divider rule and
    // the layout both test isHidden. Testing isVisible instead would also report no title while
    // the row itself is not on screen.
    m_titleLabel->setHidden(title.isEmpty());

    m_passwordTextFiled = new AMInputSearchBar(QRectF(0, 0, 105, 48), QStringLiteral("请输入密码"), this);
    m_passwordTextFiled->searchTextFiled()->setEchoMode(QLineEdit::Password);

    // Half a point along the right edge of a one-pixel column: the screen's thinnest line.
    auto *line = new QNLineView(AMLoginStyle::dividerColor(), this, AMLoginStyle::kDividerWidth);
    line->setEdge(Qt::RightEdge);
    m_passwordLineV = line;
    // The divider starts hidden even beside a title; within this class only the search action set
    // below reveals it.
    m_passwordLineV->hide();

    m_eyeBtn = new PZButton(QRectF(), this);
    UIView_PZ::setBackgroundColor(m_eyeBtn, std::nullopt);
    m_eyeBtn->setCheckable(true);
    // The toggled signal fires only on a change, so the first image has to be set by hand.
    refreshEyeImage();
    // Each tap flips the button and whether the typed characters are hidden, together.
    connect(m_eyeBtn, &QAbstractButton::toggled, this, [this](bool shown) {
        refreshEyeImage();
        m_passwordTextFiled->searchTextFiled()->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });

    m_sendVerificationCodeBtn = PZButton::button(kSendCodeTitle, AMLoginStyle::greyTextColor(),
                                                 UIFont_PZ::barndMediumFont(14));
    m_sendVerificationCodeBtn->setParent(this);
    UIView_PZ::setBackgroundColor(m_sendVerificationCodeBtn, std::nullopt);
    m_sendVerificationCodeBtn->hide();

    // The divider shows while the user types into a non-empty field; on an empty field it
    // shows only beside a title.
    QPointer<AMPasswordView> self(this);
    // The block is held by the search bar, so it captures a guarded pointer and does nothing once
    // the row is gone.
    m_passwordTextFiled->setSearchActionBlock([self](const QString &text, PZSearchBarOption option) {
        if (!self)
            return;
        if (!text.isEmpty())
            self->m_passwordLineV->setVisible(option == PZSearchBarOption::change || option == PZSearchBarOption::begin);
        else
            self->m_passwordLineV->setVisible(!self->m_titleLabel->isHidden());
    });

    layoutSubviews();
}

void AMPasswordView::refreshEyeImage()
{
    m_eyeBtn->setImage(QNImageAsset::imageNamed(m_eyeBtn->isChecked() ? QStringLiteral("am_icon_password_show")
                                                                       : QStringLiteral("am_icon_password_hidden")));
}

void AMPasswordView::setIsVerificationCodeLogin(bool isVerificationCodeLogin, const QString &placeholder)
{
    // Set before the layout at the end, which places the divider against the button of the new
    // mode.
    m_isVerificationCodeLogin = isVerificationCodeLogin;
    QLineEdit *field = m_passwordTextFiled->searchTextFiled();
    field->clear();
    m_passwordTextFiled->setSearchTitle(QString());
    field->clearFocus();
    m_eyeBtn->setHidden(isVerificationCodeLogin);
    m_sendVerificationCodeBtn->setHidden(!isVerificationCodeLogin);
    field->setPlaceholderText(placeholder);
    field->setEchoMode(isVerificationCodeLogin ? QLineEdit::Normal : QLineEdit::Password);
    // This is only a hint to input methods such as on-screen keyboards; it does not reject letters
    // typed on a hardware keyboard or pasted.
    field->setInputMethodHints(isVerificationCodeLogin ? Qt::ImhDigitsOnly : Qt::ImhNone);
    layoutSubviews();
}

void AMPasswordView::setSendVerificationCodeBtnEnabled(bool enabled)
{
    m_sendVerificationCodeBtn->setEnabled(enabled);
    m_sendVerificationCodeBtn->update(kSendCodeTitle,
                                      enabled ? UIColor_PZ::brandColor(1) : AMLoginStyle::greyTextColor(),
                                      UIFont_PZ::barndMediumFont(14));
    layoutSubviews();
}

void AMPasswordView::showCountdown(std::optional<qint64> secondsLeft, const QString &endTitle)
{
    // A value of 0 still counts as time left and shows "0s后重新获取"; only nullopt switches to
    // endTitle.
    if (secondsLeft)
        m_sendVerificationCodeBtn->update(QStringLiteral("%1s后重新获取").arg(*secondsLeft),
                                          AMLoginStyle::greyTextColor(), UIFont_PZ::barndMediumFont(14));
    else
        m_sendVerificationCodeBtn->update(endTitle, UIColor_PZ::brandColor(1), UIFont_PZ::barndMediumFont(14));
    // The title's width changes with its text, and in code mode the button, divider and field are
    // all placed from that width.
    layoutSubviews();
}

void AMPasswordView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Example for an untitled 320 x 48 password row: the eye starts at 320 - 10 - 32 = 278, the
// divider's right edge is at 270, and the field runs from 18 with width 269.5 - 4 - 18 = 247.5.
// With a title it starts at 95.5 and is 170 wide.
void AMPasswordView::layoutSubviews()
{
    const double w = width();
    const double h = height();
    const bool titled = !m_titleLabel->isHidden();
    m_titleLabel->setFrame(QRectF(kTitleLeft, (h - kTitleHeight) / 2, titled ? kTitleWidth : 0, kTitleHeight));

    m_eyeBtn->setFrame(QRectF(w - kEyeTrailing - kEyeSize, (h - kEyeSize) / 2, kEyeSize, kEyeSize));
    // Rounded up so that a fraction of a point does not clip the text, then capped: a title
    // measuring 73.2 gets 74, one measuring 130 gets 100.
    const double sendWidth = std::min(kSendMaxWidth, std::ceil(m_sendVerificationCodeBtn->titleSize().width()));
    m_sendVerificationCodeBtn->setFrame(QRectF(w - kSendTrailing - sendWidth, 0, sendWidth, h));

    // Reads back the frames just set, so both buttons must be placed before this line.
    const double anchorLeft = m_isVerificationCodeLogin ? m_sendVerificationCodeBtn->frame().left()
                                                        : m_eyeBtn->frame().left();
    m_passwordLineV->setGeometry(AMLoginStyle::hairlineColumn(anchorLeft - kLineGap, (h - kDividerHeight) / 2, kDividerHeight));

    const double left = titled ? kFieldLeftWithTitle : kFieldLeft;
    // The field ends 4 left of the divider's own left edge (half a point before its right one).
    const double lineLeft = anchorLeft - kLineGap - kDividerWidth;
    // The clamp keeps a very narrow row from giving the field a negative width.
    const QRectF field(left, 0, std::max(0.0, lineLeft - kFieldGap - left), h);
    m_passwordTextFiled->setFrame(field);
    // A hidden row gets its resize pass only when shown; the inner field is placed now.
    m_passwordTextFiled->updateSubViewFrame(QRectF(QPointF(), field.size()));
}

#include "moc_AMPasswordView.cpp"
