/*
 * Shows one line of centred text on a coloured strip. The constructor builds the label once, and
 * dataFill() only changes its text, so the cell can be reused for another row.
 */
#include "ECSettlementReceivableStartPriceCell.h"

#include "ECSettlementBaseSubModel.h"
#include "ECSettlementStyle.h"

#include <QHBoxLayout>
#include <QLabel>

ECSettlementReceivableStartPriceCell::ECSettlementReceivableStartPriceCell(CellStyle style, const QString &reuseIdentifier,
                                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    setShowsSeparator(false);
    QWidget *content = contentView();
    ECSettlementStyle::setBackground(content, ECSettlementStyle::hex(ECSettlementStyle::kStartPriceBackground));
    auto *row = new QHBoxLayout(content);
    // No margins, so the label fills the whole strip and its text is centred across the full row.
    row->setContentsMargins(0, 0, 0, 0);
    m_contentLabel = new QLabel(content);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setFont(ECSettlementStyle::systemFont(12));
    ECSettlementStyle::setTextColor(m_contentLabel, ECSettlementStyle::hex(ECSettlementStyle::kStartPriceText));
    row->addWidget(m_contentLabel);
}

void ECSettlementReceivableStartPriceCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the table has to give this cell an ECSettlementBaseSubModel. A
    // null model clears the text, so nothing of an earlier row is left.
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    m_contentLabel->setText(row ? row->content : QString());
}

#include "moc_ECSettlementReceivableStartPriceCell.cpp"
