/*
 * Draws the strip with the two column titles over the goods ranking; tables get it through
 * headerFrom, which prefers a strip the table has to spare over a new one.
 */
#include "ECGroupBuyGoodsHeader.h"

#include "ECGroupBuyDataStyle.h"

#include "QNTableView.h"

#include <QLabel>

ECGroupBuyGoodsHeader::ECGroupBuyGoodsHeader(QWidget *parent) : QWidget(parent)
{
    ECGroupBuyDataStyle::setBackground(this, ECGroupBuyDataStyle::ground());
    auto *rank = new QLabel(QStringLiteral("排名"), this);
    auto *goods = new QLabel(QStringLiteral("商品"), this);
    for (QLabel *label : {rank, goods}) {
        label->setFont(ECGroupBuyDataStyle::systemFont(13));
        ECGroupBuyDataStyle::setTextColor(label, ECGroupBuyDataStyle::detailText());
    }
    m_rank = rank;
    m_goods = goods;
}

void ECGroupBuyGoodsHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_rank->setGeometry(12, 14, 40, 20);
    // Starts at 60 and ends at width() - 15.
    m_goods->setGeometry(60, 14, width() - 75, 20);
}

QWidget *ECGroupBuyGoodsHeader::headerFrom(QNTableView *table)
{
    const QString identifier = QStringLiteral("ECGroupBuyGoodsHeader");
    if (QWidget *reused = table->dequeueReusableHeaderFooterViewWithIdentifier(identifier))
        return reused;
    auto *header = new ECGroupBuyGoodsHeader;
    // Tagged with the same identifier that the dequeue above asks for, so that the table can hand
    // this header out again.
    QNTableView::setHeaderFooterReuseIdentifier(header, identifier);
    return header;
}

#include "moc_ECGroupBuyGoodsHeader.cpp"
