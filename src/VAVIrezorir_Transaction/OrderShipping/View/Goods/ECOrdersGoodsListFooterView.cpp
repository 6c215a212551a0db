/*
 * Shows one explanatory text, preset to the distribution shipping notice and replaceable through
 * setDesStr().
 */
#include "ECOrdersGoodsListFooterView.h"

#include "ECShipGoodsStyle.h"

#include <QLabel>

ECOrdersGoodsListFooterView::ECOrdersGoodsListFooterView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECShipGoodsStyle;
    setBackground(this, theme(kAssistSexId));
    m_desLabel = new QLabel(this);
    m_desLabel->setObjectName(QStringLiteral("desLabel"));
    m_desLabel->setTextFormat(Qt::PlainText);
    m_desLabel->setFont(shipFont(12));
    setTextColor(m_desLabel, hex(kSpecHex));
    // Has to follow the label's creation, since setDesStr() writes to it.
    setDesStr(kDistributionShipText);
}

void ECOrdersGoodsListFooterView::setDesStr(const QString &text)
{
    m_desStr = text;
    m_desLabel->setText(text);
}

void ECOrdersGoodsListFooterView::resizeEvent(QResizeEvent *)
{
    // Leaves 15 at each side; a width below 30 gives an empty label.
    m_desLabel->setGeometry(15, 0, qMax(0, width() - 30), height());
}

#include "moc_ECOrdersGoodsListFooterView.cpp"
