/*
 * Builds the recharge form: customer labels, an amount field with its own keypad, and a confirm
 * button. The button and the keypad's return key both end in onClickCommitBtnActionBlock, which
 * the owner sets. Text changes in the field pass through changeCommitBtnBgWithText, so the button
 * is enabled just while the field holds text. resizeEvent places the children by hand.
 */
#include "ECCustomerRechargeContentView.h"

#include "ECCustomerKeypadStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {
int rechargeScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Caps the width at 375: a 1920 wide screen gives 375, a 320 wide one 320, and no screen at
    // all 375.
    return screen ? qMin(screen->geometry().width(), 375) : 375;
}
} // namespace

ECCustomerRechargeContentView::ECCustomerRechargeContentView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    auto label = [this](const QString &text, const char *name, double size, const char *colour) {
        auto *made = new QLabel(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ECCustomerKeypadStyle::systemFont(size));
        ECCustomerKeypadStyle::setTextColor(made, ECCustomerKeypadStyle::hex(colour));
        return made;
    };
    m_nameLabel = label(QStringLiteral("客户姓名"), "nameLabel", 17, ECCustomerKeypadStyle::kTitleHex);
    m_memberTypeLabel = label(QStringLiteral("普通会员"), "memberTypeLabel", 12, ECCustomerKeypadStyle::kBadgeTextHex);
    m_balanceLabel = label(QStringLiteral("余额：--"), "balanceLabel", 14, ECCustomerKeypadStyle::kSubTitleHex);
    m_guideLabel = label(QStringLiteral("导购：--"), "guideLabel", 13, ECCustomerKeypadStyle::kSubTitleHex);
    m_inputTF = new QLineEdit(this);
    m_inputTF->setObjectName(QStringLiteral("inputTF"));
    m_inputTF->setFrame(false);
    m_inputTF->setPlaceholderText(QStringLiteral("请输入充值金额"));
    m_inputTF->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    restylePlaceholder();
    m_commitBtn = new QPushButton(QStringLiteral("确定"), this);
    m_commitBtn->setObjectName(QStringLiteral("commitBtn"));
    m_commitBtn->setFocusPolicy(Qt::NoFocus);
    m_commitBtn->setFont(ECCustomerKeypadStyle::systemFont(16));
    // The block is looked up at click time, so the owner may set or replace it after construction;
    // while unset, a click does nothing.
    connect(m_commitBtn, &QPushButton::clicked, this, [this] {
        if (onClickCommitBtnActionBlock)
            onClickCommitBtnActionBlock();
    });

    const int width = rechargeScreenWidth();
    m_keyboard = ECCashierKeyboard::keyboardWithTextField(m_inputTF, QRect(0, 0, width, ECCustomerKeypadStyle::keypadHeight(width)));
    m_keyboard->setReturnWord(QStringLiteral("确认"));
    // The keypad's blocks hold this guarded pointer, which turns null once the view is destroyed,
    // so a late call does nothing instead of touching a dead view.
    QPointer<ECCustomerRechargeContentView> self(this);
    m_keyboard->returnBlock = [self](QAbstractButton *, const QString &) {
        if (!self)
            return;
        // The field gives up the focus before the owner's block runs.
        self->m_inputTF->clearFocus();
        if (self->onClickCommitBtnActionBlock)
            self->onClickCommitBtnActionBlock();
    };
    m_keyboard->changeTextBlock = [self](const QString &text) {
        if (self && text.isEmpty())
            self->restylePlaceholder();
    };
    m_inputTF->setFocus();
    // No signal has fired for the empty field yet, so the button's first, disabled look is set by
    // hand.
    changeCommitBtnBgWithText(QString());
    // A typed edit fires both signals and runs the slot twice; that changes nothing, since the
    // result depends on the text alone.
    connect(m_inputTF, &QLineEdit::textEdited, this, &ECCustomerRechargeContentView::changeCommitBtnBgWithText);
    // The confirm key's normalisation writes the text without an edit: follow it too.
    connect(m_inputTF, &QLineEdit::textChanged, this, &ECCustomerRechargeContentView::changeCommitBtnBgWithText);
}

void ECCustomerRechargeContentView::restylePlaceholder()
{
    QPalette palette = m_inputTF->palette();
    palette.setColor(QPalette::PlaceholderText, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kPlaceholderHex));
    m_inputTF->setPalette(palette);
    m_inputTF->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kPlaceholderFontSize));
}

void ECCustomerRechargeContentView::clearText()
{
    // Clearing emits textChanged when there was text, which also disables the button.
    m_inputTF->clear();
    restylePlaceholder();
}

// Tests for emptiness alone and does not read the amount: "0" enables the button too.
void ECCustomerRechargeContentView::changeCommitBtnBgWithText(const QString &text)
{
    const bool enabled = !text.isEmpty();
    m_commitBtn->setEnabled(enabled);
    ECCustomerKeypadStyle::setBackground(m_commitBtn, ECCustomerKeypadStyle::hex(enabled ? ECCustomerKeypadStyle::kCommitEnabledHex : ECCustomerKeypadStyle::kCommitDisabledHex), {QPalette::Button});
    ECCustomerKeypadStyle::setTextColor(m_commitBtn, Qt::white);
}

void ECCustomerRechargeContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int inner = width() - 2 * side;
    // Name and badge take half the inner width each and share a middle line: 20 + 24 / 2 and 22 +
    // 20 / 2 are both 32.
    m_nameLabel->setGeometry(side, 20, inner / 2, 24);
    m_memberTypeLabel->setGeometry(side + inner / 2, 22, inner / 2, 20);
    m_balanceLabel->setGeometry(side, 52, inner, 20);
    m_guideLabel->setGeometry(side, 78, inner, 20);
    m_inputTF->setGeometry(side, 120, inner, 60);
    m_commitBtn->setGeometry(side, 210, inner, ECCustomerKeypadStyle::kCommitHeight);
}
