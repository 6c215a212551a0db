/*
 * Builds the recharge form once in the constructor and places its parts at fixed offsets on each
 * resize. A press on the submit button runs onClickCommitBtnActionBlock, as does the keypad's
 * action, and the owner then reads the amount from the field. Each change of the field's text
 * passes through changeCommitBtnBgWithText, so the button follows the text however it was written.
 */
#include "ECCustomerRechargeContentView.h"

#include "ECCustomerKeypadForm.h"
#include "ECCustomerKeypadStyle.h"

ECCustomerRechargeContentView::ECCustomerRechargeContentView(QWidget *parent)
    : QWidget(parent)
{
    using ECCustomerKeypadForm::makeLabel;
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    m_nameLabel = makeLabel(this, QStringLiteral("客户姓名"), "nameLabel", 17, ECCustomerKeypadStyle::kTitleHex);
    m_memberTypeLabel = makeLabel(this, QStringLiteral("普通会员"), "memberTypeLabel", 12, ECCustomerKeypadStyle::kBadgeTextHex);
    m_balanceLabel = makeLabel(this, QStringLiteral("余额：--"), "balanceLabel", 14, ECCustomerKeypadStyle::kSubTitleHex);
    m_guideLabel = makeLabel(this, QStringLiteral("导购：--"), "guideLabel", 13, ECCustomerKeypadStyle::kSubTitleHex);
    m_inputTF = ECCustomerKeypadForm::makeField(this, QStringLiteral("请输入充值金额"));
    restylePlaceholder();
    // The callback is tested at the moment of the press, because the owner can assign it only
    // after this constructor has returned; while it is unset, a press does nothing.
    m_commitBtn = ECCustomerKeypadForm::makeCommitButton(this, [this] {
        if (onClickCommitBtnActionBlock)
            onClickCommitBtnActionBlock();
    });

    m_keyboard = ECCustomerKeypadForm::attachKeypad(
        this, m_inputTF,
        [this] {
            if (onClickCommitBtnActionBlock)
                onClickCommitBtnActionBlock();
        },
        [this] { restylePlaceholder(); });
    m_inputTF->setFocus();
    // Sets the starting state by hand: the connections below do not exist yet and no change signal
    // has been sent for the empty field.
    changeCommitBtnBgWithText(QString());
    // Typing sends both signals, so the slot runs twice for one key; that does no harm because its
    // result depends on the text alone.
    connect(m_inputTF, &QLineEdit::textEdited, this, &ECCustomerRechargeContentView::changeCommitBtnBgWithText);
    // The confirm key's normalisation writes the text without an edit: follow it too.
    connect(m_inputTF, &QLineEdit::textChanged, this, &ECCustomerRechargeContentView::changeCommitBtnBgWithText);
}

void ECCustomerRechargeContentView::restylePlaceholder()
{
    ECCustomerKeypadForm::restylePlaceholder(m_inputTF);
}

void ECCustomerRechargeContentView::clearText()
{
    // Clearing a filled field sends textChanged with an empty string, which also disables the
    // submit button.
    m_inputTF->clear();
    restylePlaceholder();
}

void ECCustomerRechargeContentView::changeCommitBtnBgWithText(const QString &text)
{
    ECCustomerKeypadForm::setCommitButtonEnabled(m_commitBtn, !text.isEmpty());
}

void ECCustomerRechargeContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int inner = width() - 2 * side;
    m_nameLabel->setGeometry(side, 20, inner / 2, 24);
    m_memberTypeLabel->setGeometry(side + inner / 2, 22, inner / 2, 20);
    m_balanceLabel->setGeometry(side, 52, inner, 20);
    m_guideLabel->setGeometry(side, 78, inner, 20);
    m_inputTF->setGeometry(side, 120, inner, 60);
    m_commitBtn->setGeometry(side, 210, inner, ECCustomerKeypadStyle::kCommitHeight);
}

#include "moc_ECCustomerRechargeContentView.cpp"
