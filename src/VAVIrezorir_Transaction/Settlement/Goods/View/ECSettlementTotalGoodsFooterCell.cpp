#include "ECSettlementTotalGoodsFooterCell.h"

#include "ECSettlementBaseSubModel.h"
#include "QNStyleHelpers.h"

#include <QLabel>

ECSettlementTotalGoodsFooterCell::ECSettlementTotalGoodsFooterCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_titleLabel = new QLabel(contentView());
    m_contentLabel = new QLabel(contentView());
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setFont(QNStyleHelpers::numberFont(15));
}

void ECSettlementTotalGoodsFooterCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    m_titleLabel->setText(row ? row->title : QString());
    m_contentLabel->setText(row ? row->content : QString());
}

void ECSettlementTotalGoodsFooterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(15, 0, w / 2 - 15, h);
    m_contentLabel->setGeometry(w / 2, 0, w / 2 - 15, h);
}

#include "moc_ECSettlementTotalGoodsFooterCell.cpp"
