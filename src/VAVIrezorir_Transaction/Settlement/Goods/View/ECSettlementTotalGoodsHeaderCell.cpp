#include "ECSettlementTotalGoodsHeaderCell.h"

#include "ECSettlementBaseSubModel.h"

#include <QLabel>

ECSettlementTotalGoodsHeaderCell::ECSettlementTotalGoodsHeaderCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_titleLabel = new QLabel(contentView());
    QFont font = m_titleLabel->font();
    font.setPixelSize(15);
    font.setBold(true);
    m_titleLabel->setFont(font);
}

void ECSettlementTotalGoodsHeaderCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    m_titleLabel->setText(row ? row->title : QString());
}

void ECSettlementTotalGoodsHeaderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_titleLabel->setGeometry(15, 0, qMax(0, contentView()->width() - 30), contentView()->height());
}

#include "moc_ECSettlementTotalGoodsHeaderCell.cpp"
