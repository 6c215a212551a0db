#include "ECSettlementSelectCustomerHeaderCell.h"

#include "ECSettlementSelectCustomerStyle.h"

#include <QLabel>

namespace S = ECSettlementSelectCustomerStyle;

void ECSettlementSelectCustomerHeaderCell::addAllSubViewsToContentView(QWidget *contentView)
{
    S::paint(this, S::theme(S::kAssistSexId));
    S::paint(contentView, S::theme(S::kAssistSexId));
    setShowsSeparator(false);
    m_contentLabel = new QLabel(contentView);
    m_contentLabel->setFont(S::systemFont(S::kHeaderFontSize));
    S::setTextColor(m_contentLabel, S::hex(S::kGreyTextHex));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ECSettlementSelectCustomerHeaderCell::setTitle(const QString &title)
{
    m_title = title;
    if (m_contentLabel)
        m_contentLabel->setText(title);
}

void ECSettlementSelectCustomerHeaderCell::resizeEvent(QResizeEvent *event)
{
    ECBaseTableViewCell::resizeEvent(event);
    if (m_contentLabel)
        m_contentLabel->setGeometry(S::kHeaderLeft, 0, qMax(0, width() - S::kHeaderLeft), height());
}

#include "moc_ECSettlementSelectCustomerHeaderCell.cpp"
