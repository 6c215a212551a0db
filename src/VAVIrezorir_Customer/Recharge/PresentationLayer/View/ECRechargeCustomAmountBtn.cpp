/*
 * Puts a button and a line edit in the same place and shows one of them at a time. A tap only
 * calls actionBlock; the field opens when setIsSelect(true) is called, and the end of editing
 * leads through textFieldDidEndEditing() back to the button and on to valueBlock. The filtering
 * and the removal of the sign are the static helpers of ECRechargeCustomAmountCell, and the looks
 * are those of ECRechargeFixedAmountBtn. The currency sign has to be set before a selection or a
 * default value, as both write it into the field.
 */
#include "ECRechargeCustomAmountBtn.h"

#include "ECEditGateTextField.h"
#include "ECRechargeCustomAmountCell.h"
#include "ECRechargeStyle.h"
#include "QNString.h"
#include "UIView_PZ.h"

namespace RCStyle = ECRechargeStyle;

namespace {
const char *const kRcOtherAmountTitle = "其他金额";
} // namespace

ECRechargeCustomAmountBtn::ECRechargeCustomAmountBtn(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    m_textField = new ECEditGateTextField(this);
    m_textField->setFrame(false);
    m_textField->setAlignment(Qt::AlignCenter);
    m_textField->setFont(RCStyle::systemFont(15));
    m_textField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QPalette fieldPalette = m_textField->palette();
    fieldPalette.setColor(QPalette::Text, RCStyle::hex(RCStyle::kTextHex));
    m_textField->setPalette(fieldPalette);
    UIView_PZ::setBorder(m_textField, 0.5, RCStyle::hex(RCStyle::kSelectedHex), RCStyle::kItemRadius);
    m_textField->hide();
    m_shadowLayer = ECRechargeFixedAmountBtn::makeShadowLayer(this);
    m_itemBtn = new ECRechargeFixedAmountBtn::ItemButton(this);
    m_itemBtn->setText(QString::fromUtf8(kRcOtherAmountTitle));
    ECRechargeFixedAmountBtn::applyPlainLook(m_itemBtn, m_shadowLayer);
    connect(m_itemBtn, &QAbstractButton::clicked, this, [this] {
        if (actionBlock)
            actionBlock(m_tag);
    });
    // textEdited fires for the user's edits only, so the setText() calls in this class and in the
    // filter itself do not run the filter again.
    connect(m_textField, &QLineEdit::textEdited, this,
            [this] { ECRechargeCustomAmountCell::filterAmountField(m_textField, m_olTextField, m_currencySign); });
    connect(m_textField, &ECEditGateTextField::editingEnded, this, &ECRechargeCustomAmountBtn::textFieldDidEndEditing);
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { m_textField->clearFocus(); });
}

// The field outlives this part of the view while its widgets are torn down (and may lose the
// focus then): it must not call back into it.
ECRechargeCustomAmountBtn::~ECRechargeCustomAmountBtn()
{
    m_textField->disconnect(this);
}

void ECRechargeCustomAmountBtn::setIsSelect(bool select)
{
    // Set before any widget is hidden: when deselecting, an end of editing caused by hide() or
    // clearFocus() then finds false and reports no amount.
    m_isSelect = select;
    m_textField->setText(m_currencySign);
    m_olTextField = m_currencySign;
    if (select) {
        m_itemBtn->hide();
        m_textField->show();
        m_textField->setFocus(Qt::OtherFocusReason);
    } else {
        m_itemBtn->setText(QString::fromUtf8(kRcOtherAmountTitle));
        m_itemBtn->show();
        m_textField->hide();
        m_textField->clearFocus();
    }
    ECRechargeFixedAmountBtn::applyPlainLook(m_itemBtn, m_shadowLayer);
}

void ECRechargeCustomAmountBtn::showChosenButton()
{
    ECRechargeFixedAmountBtn::applyChosenLook(m_itemBtn, m_shadowLayer);
    m_itemBtn->show();
    m_textField->hide();
}

void ECRechargeCustomAmountBtn::textFieldDidEndEditing()
{
    // showChosenButton() below hides the field, which can end the editing a second time; that
    // nested call stops here because the field is already hidden.
    if (!m_isSelect || m_textField->isHidden())
        return;
    showChosenButton();
    m_textField->clearFocus();
    const QString amount = ECRechargeCustomAmountCell::amountOf(m_textField->text(), m_currencySign);
    // Selecting leaves the button's old title in place, so the title tells whether something was
    // entered before. With the title "¥50" and only "¥" in the field, the title stays "¥50" and
    // valueBlock is not called.
    if (amount.isEmpty() && m_itemBtn->text() != QString::fromUtf8(kRcOtherAmountTitle))
        return;
    m_itemBtn->setText(m_textField->text());
    if (valueBlock)
        valueBlock(amount);
}

void ECRechargeCustomAmountBtn::setDefaultValue(const QString &value)
{
    if (QNString::isBlankString(value)) {
        setIsSelect(false);
        return;
    }
    m_isSelect = true;
    m_textField->setText(m_currencySign + value);
    // The filter compares the next edit with this text, so it must match what the field holds.
    m_olTextField = m_textField->text();
    showChosenButton();
}

void ECRechargeCustomAmountBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_shadowLayer->setGeometry(rect());
    m_itemBtn->setGeometry(rect());
    m_textField->setGeometry(5, 0, qMax(0, width() - 10), height());
}

#include "moc_ECRechargeCustomAmountBtn.cpp"
