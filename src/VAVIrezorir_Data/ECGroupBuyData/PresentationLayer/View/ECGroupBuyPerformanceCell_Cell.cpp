/*
 * Draws one after-sale record as two lines of text over a closing strip. The constructor makes the
 * views, a fill sets their texts and colours, and a resize places them. The positions depend on
 * the width alone and not on the texts, so a fill needs no new layout. The currency sign is read
 * during the fill and must be set before it.
 */
#include "ECGroupBuyPerformanceCell_Cell.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyPerformanceListModel.h"

#include <QLabel>

ECGroupBuyPerformanceCell_Cell::ECGroupBuyPerformanceCell_Cell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECGroupBuyDataStyle::setBackground(content, ECGroupBuyDataStyle::ground());
    m_cellTitleLabel = new QLabel(content);
    m_cellStateLabel = new QLabel(content);
    m_cellTimeLabel = new QLabel(content);
    m_cellMoneyLabel = new QLabel(content);
    // The amount is left out of this loop because its colour depends on its sign and is set by
    // each fill.
    for (QLabel *label : {m_cellTitleLabel, m_cellStateLabel, m_cellTimeLabel}) {
        label->setFont(ECGroupBuyDataStyle::systemFont(12));
        ECGroupBuyDataStyle::setTextColor(label, ECGroupBuyDataStyle::detailText());
    }
    m_cellMoneyLabel->setFont(ECGroupBuyDataStyle::systemFont(14, true));
    m_cellMoneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sepLine = new QWidget(content);
    ECGroupBuyDataStyle::setBackground(m_sepLine, ECGroupBuyDataStyle::line());
    m_sepLastView = new QWidget(content);
    ECGroupBuyDataStyle::setBackground(m_sepLastView, ECGroupBuyDataStyle::white());
}

// Unlike the order row above it, a positive amount carries no plus: 8 with "¥" gives "¥8.00" and
// -8 gives "-¥8.00".
QString ECGroupBuyPerformanceCell_Cell::moneyText(QNMoney amount, const QString &currencySign)
{
    const QNMoney absolute = amount.isNegative() ? -amount : amount;
    return (amount.isNegative() ? QStringLiteral("-") : QString()) + currencySign + absolute.toText();
}

void ECGroupBuyPerformanceCell_Cell::dataFill(const QNBaseModelPtr &model)
{
    const auto record = std::static_pointer_cast<ECGroupBuyPerformanceModel>(model);
    if (!record)
        return;
    // Exactly one of the two separators shows: the thin line between records, or the white block
    // after the last one. Both are set on each fill because a reused cell still has the state of
    // its former record.
    m_sepLine->setVisible(!record->isEndIndex);
    m_sepLastView->setVisible(record->isEndIndex);
    m_cellTitleLabel->setText(QStringLiteral("售后单号:%1").arg(record->rightsNo));
    m_cellStateLabel->setText(record->rightsStatusName);
    m_cellTimeLabel->setText(QStringLiteral("申请时间:%1").arg(record->rightsTime));
    const QNMoney amount = record->amount();
    m_cellMoneyLabel->setText(moneyText(amount, currencySign));
    // Both colours are written explicitly, otherwise a reused cell could keep the minus colour for
    // a positive amount.
    ECGroupBuyDataStyle::setTextColor(m_cellMoneyLabel, amount.isNegative() ? ECGroupBuyDataStyle::minusText()
                                                                           : ECGroupBuyDataStyle::detailText());
}

void ECGroupBuyPerformanceCell_Cell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // With a width of 375 the left column runs from 30 to 250, and the right column starts there
    // and ends at 360.
    m_cellTitleLabel->setGeometry(30, 12, qMax(40, w - 155), 18);
    m_cellTimeLabel->setGeometry(30, 36, qMax(40, w - 155), 18);
    m_cellMoneyLabel->setGeometry(w - 125, 10, 110, 20);
    m_cellStateLabel->setGeometry(w - 125, 36, 110, 18);
    m_sepLine->setGeometry(30, 64, w - 45, 1);
    // The block covers 65 to 75, so the row of a last record must be 75 high to show it whole.
    m_sepLastView->setGeometry(0, 65, w, 10);
}

#include "moc_ECGroupBuyPerformanceCell_Cell.cpp"
