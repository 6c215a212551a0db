/*
 * Places a title on the left and an add button on the right, and passes the button's click to the
 * delegate if one is set.
 */
#include "ECOBExpressHeaderView.h"

#include "ECSettlementStyle.h"

#include <QLabel>
#include <QPushButton>

ECOBExpressHeaderView::ECOBExpressHeaderView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECSettlementStyle;
    setObjectName(QStringLiteral("ECOBExpressHeaderView"));
    m_titleLabel = new QLabel(QStringLiteral("选择收货地址"), this);
    m_titleLabel->setObjectName(QStringLiteral("expressHeaderTitle"));
    m_titleLabel->setFont(S::systemFont(16, true));
    S::setTextColor(m_titleLabel, S::hex(S::kExpressTitleHex));
    m_addButton = new QPushButton(QStringLiteral("新增地址"), this);
    m_addButton->setObjectName(QStringLiteral("expressHeaderAdd"));
    m_addButton->setFlat(true);
    m_addButton->setFont(S::systemFont(14));
    // name() gives "#rrggbb"; mid(1) drops its "#" because the style text already has one.
    m_addButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #%1; }")
                                   .arg(S::theme(S::kMainColorId).name().mid(1)));
    connect(m_addButton, &QPushButton::clicked, this, &ECOBExpressHeaderView::addAddressClick);
}

void ECOBExpressHeaderView::addAddressClick()
{
    if (delegate)
        delegate->addNewAddress();
}

void ECOBExpressHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At a width of 375 the title covers 15 to 202 and the button 270 to 360, keeping 15 free on
    // the right.
    m_titleLabel->setGeometry(15, 0, width() / 2, height());
    m_addButton->setGeometry(width() - 15 - 90, 0, 90, height());
}

#include "moc_ECOBExpressHeaderView.cpp"
