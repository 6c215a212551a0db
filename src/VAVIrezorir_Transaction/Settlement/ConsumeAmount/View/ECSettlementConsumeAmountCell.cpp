/*
 * Builds a white row with two labels once in the constructor and afterwards changes just their
 * texts in dataFill, so a row can be filled again with another model without new widgets.
 */
#include "ECSettlementConsumeAmountCell.h"

#include "ECSettlementBaseSubModel.h"
#include "ECSettlementStyle.h"

#include <QHBoxLayout>
#include <QLabel>

ECSettlementConsumeAmountCell::ECSettlementConsumeAmountCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    setShowsSeparator(false);
    QWidget *content = contentView();
    ECSettlementStyle::setBackground(content, ECSettlementStyle::hex(ECSettlementStyle::kWhite));
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(15, 0, 15, 0);
    m_keyLabel = new QLabel(content);
    m_keyLabel->setObjectName(QStringLiteral("keyLabel"));
    m_keyLabel->setFont(ECSettlementStyle::systemFont(14));
    ECSettlementStyle::setTextColor(m_keyLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainColorId));
    m_contentLabel = new QLabel(content);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setFont(ECSettlementStyle::systemFont(14));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECSettlementStyle::setTextColor(m_contentLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainColorId));
    row->addWidget(m_keyLabel);
    // The stretch takes up the spare width, which keeps the title at the left margin and the
    // amount at the right one.
    row->addStretch(1);
    row->addWidget(m_contentLabel);
}

void ECSettlementConsumeAmountCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the table must pass rows of type ECSettlementBaseSubModel. A null
    // model empties both labels, so no text of an earlier row stays behind.
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    m_keyLabel->setText(row ? row->title : QString());
    m_contentLabel->setText(row ? row->content : QString());
}

#include "moc_ECSettlementConsumeAmountCell.cpp"
