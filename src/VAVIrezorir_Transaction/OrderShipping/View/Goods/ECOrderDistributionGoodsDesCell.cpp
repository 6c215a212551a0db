/*
 * Shows a single text line in a cell, preset in the constructor and replaceable through setDesStr,
 * which keeps the stored string and the label in step.
 */
#include "ECOrderDistributionGoodsDesCell.h"

#include "ECShipGoodsStyle.h"

#include <QLabel>

ECOrderDistributionGoodsDesCell::ECOrderDistributionGoodsDesCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECShipGoodsStyle;
    setBackground(contentView(), theme(kAssistSexId));
    m_desLabel = new QLabel(contentView());
    m_desLabel->setObjectName(QStringLiteral("desLabel"));
    m_desLabel->setTextFormat(Qt::PlainText);
    m_desLabel->setFont(shipFont(12));
    setTextColor(m_desLabel, hex(kSpecHex));
    // Goes through the setter so that desStr() also returns the default text.
    setDesStr(kDistributionShipText);
}

void ECOrderDistributionGoodsDesCell::setDesStr(const QString &text)
{
    m_desStr = text;
    m_desLabel->setText(text);
}

void ECOrderDistributionGoodsDesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Placed after the base class has handled the resize, since it is measured from the content
    // view; below a width of 30 the label gets 0.
    m_desLabel->setGeometry(15, 0, qMax(0, contentView()->width() - 30), contentView()->height());
}

#include "moc_ECOrderDistributionGoodsDesCell.cpp"
