#include "ECCustomerConsumptionContentView.h"

#include "ECCustomerKeypadForm.h"
#include "ECCustomerKeypadStyle.h"

ECCustomerConsumptionContentView::ECCustomerConsumptionContentView(QWidget *parent)
    : QWidget(parent)
{
    using ECCustomerKeypadForm::makeLabel;
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    m_nameLabel = makeLabel(this, QStringLiteral("客户姓名"), "nameLabel", 17, ECCustomerKeypadStyle::kTitleHex);
    m_memberTypeLabel = makeLabel(this, QStringLiteral("普通会员"), "memberTypeLabel", 12, ECCustomerKeypadStyle::kBadgeTextHex);
    m_amountLabel = makeLabel(this, QStringLiteral("消费金额"), "amountLabel", 14, ECCustomerKeypadStyle::kSubTitleHex);
    m_guideLabel = makeLabel(this, QStringLiteral("导购：--"), "guideLabel", 13, ECCustomerKeypadStyle::kSubTitleHex);
    m_inputTF = ECCustomerKeypadForm::makeField(this, QStringLiteral("请输入消费金额"));
    restylePlaceholder();
    // The page submits from its own button; the confirm key only closes the keypad.
    m_keyboard = ECCustomerKeypadForm::attachKeypad(this, m_inputTF, {}, [this] { restylePlaceholder(); });
    m_inputTF->setFocus();
}

void ECCustomerConsumptionContentView::restylePlaceholder()
{
    ECCustomerKeypadForm::restylePlaceholder(m_inputTF);
}

void ECCustomerConsumptionContentView::clearText()
{
    m_inputTF->clear();
    restylePlaceholder();
}

void ECCustomerConsumptionContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int inner = width() - 2 * side;
    m_nameLabel->setGeometry(side, 20, inner / 2, 24);
    m_memberTypeLabel->setGeometry(side + inner / 2, 22, inner / 2, 20);
    m_guideLabel->setGeometry(side, 52, inner, 20);
    m_amountLabel->setGeometry(side, 120, inner, 20);
    m_inputTF->setGeometry(side, 150, inner, 60);
}

#include "moc_ECCustomerConsumptionContentView.cpp"
