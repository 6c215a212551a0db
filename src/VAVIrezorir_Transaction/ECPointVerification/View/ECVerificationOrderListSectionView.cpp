/*
 * Shows a fixed title with a count label close behind it, placed by hand on each resize. The count
 * starts empty and is written from outside through its accessor.
 */
#include "ECVerificationOrderListSectionView.h"

#include "ECVerificationOrderStyle.h"

#include <QLabel>

ECVerificationOrderListSectionView::ECVerificationOrderListSectionView(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECVerificationOrderStyle;
    setShowsSeparator(false);
    S::setBackground(this, S::theme(S::kAssistSexId));
    S::setBackground(contentView(), S::theme(S::kAssistSexId));
    m_titleLabel = new QLabel(QStringLiteral("同一提货人其余待核销包裹："), contentView());
    m_countLabel = new QLabel(contentView());
    for (QLabel *label : {m_titleLabel, m_countLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(S::systemFont(12));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    S::setTextColor(m_titleLabel, S::hex(S::kTextHex));
    S::setTextColor(m_countLabel, S::hex(S::kBlueHex));
}

void ECVerificationOrderListSectionView::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    const int h = contentView()->height();
    const int left = int(S::kMargin);
    // The title takes the natural width of its text, so the count follows it directly whatever the
    // font. A title 180 wide puts the count at 14 + 180 + 2 = 196, and a row 375 wide leaves it
    // 375 - 196 - 14 = 165.
    const int titleWidth = m_titleLabel->sizeHint().width();
    m_titleLabel->setGeometry(left, 0, titleWidth, h);
    const int countLeft = left + titleWidth + int(S::kSectionCountGap);
    // In a row too narrow for both, the count's width stops at 0 instead of going negative.
    m_countLabel->setGeometry(countLeft, 0, qMax(0, contentView()->width() - countLeft - left), h);
}

#include "moc_ECVerificationOrderListSectionView.cpp"
