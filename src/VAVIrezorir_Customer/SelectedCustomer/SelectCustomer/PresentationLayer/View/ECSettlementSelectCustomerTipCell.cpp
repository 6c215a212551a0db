#include "ECSettlementSelectCustomerTipCell.h"

#include "QNRoundedBox.h"

#include "ECSettlementSelectCustomerStyle.h"

#include <QLabel>
#include <QPixmap>

namespace S = ECSettlementSelectCustomerStyle;

void ECSettlementSelectCustomerTipCell::addAllSubViewsToContentView(QWidget *contentView)
{
    S::paint(this, S::theme(S::kAssistSexId));
    S::paint(contentView, S::theme(S::kAssistSexId));
    setShowsSeparator(false);
    m_box = new QWidget(contentView);
    m_box->setObjectName(QStringLiteral("tipBox"));
    QNRoundedBox::apply(m_box, {S::kTipBoxRadius, S::hex(S::kTipFillHex), 0, QColor(), false});
    m_icon = new QLabel(m_box);
    m_icon->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(S::kPictureExclamation, QSize(S::kTipIconSize, S::kTipIconSize))));
    m_icon->setScaledContents(true);
    m_contentLabel = new QLabel(m_box);
    m_contentLabel->setFont(S::systemFont(S::kTipFontSize));
    S::setTextColor(m_contentLabel, S::hex(S::kDarkTextHex));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ECSettlementSelectCustomerTipCell::setErrorTip(const QString &errorTip)
{
    m_errorTip = errorTip;
    if (m_contentLabel)
        m_contentLabel->setText(errorTip);
}

void ECSettlementSelectCustomerTipCell::resizeEvent(QResizeEvent *event)
{
    ECBaseTableViewCell::resizeEvent(event);
    if (!m_box)
        return;
    const int boxWidth = qMax(0, width() - 2 * S::kTipBoxSide);
    const int boxHeight = qMax(0, height() - S::kTipBoxBottom);
    m_box->setGeometry(S::kTipBoxSide, 0, boxWidth, boxHeight);
    m_icon->setGeometry(S::kTipIconLeft, (boxHeight - S::kTipIconSize) / 2, S::kTipIconSize, S::kTipIconSize);
    const int textLeft = S::kTipIconLeft + S::kTipIconSize + S::kTipTextGap;
    m_contentLabel->setGeometry(textLeft, 0, qMax(0, boxWidth - textLeft), boxHeight);
}

#include "moc_ECSettlementSelectCustomerTipCell.cpp"
