/*
 * Lays out one key and value pair as two labels on a single line, the key in a fixed column and
 * the value in the width that remains. setRowModel() changes only the texts and resizeEvent() only
 * the geometry, so the two can run in any order.
 */
#include "ECSettlementResultInfoCell.h"

#include "ECSettlementResultStyle.h"

#include <QLabel>

namespace ResultStyle = ECSettlementResultStyle;

ECSettlementResultInfoCell::ECSettlementResultInfoCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_leftTitleLabel = new QLabel(contentView());
    m_leftTitleLabel->setFont(ResultStyle::systemFont(ResultStyle::kInfoFontPixels));
    m_leftTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_leftTitleLabel->setTextFormat(Qt::PlainText);
    ResultStyle::setTextColor(m_leftTitleLabel, ResultStyle::hex(ResultStyle::kKeyHex));
    m_rightContentLabel = new QLabel(contentView());
    m_rightContentLabel->setFont(ResultStyle::systemFont(ResultStyle::kInfoFontPixels));
    m_rightContentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // QLabel's default format guesses whether a text is rich text; plain text shows a value
    // containing tags literally.
    m_rightContentLabel->setTextFormat(Qt::PlainText);
    ResultStyle::setTextColor(m_rightContentLabel, ResultStyle::hex(ResultStyle::kValueHex));
    setShowsSeparator(false);
    setSeparatorInset(QMargins());
    setLayoutMargins(QMargins());
}

void ECSettlementResultInfoCell::setRowModel(const QNCommonCellModelPtr &row)
{
    // A null row clears both labels, so a cell used again doesn't keep the texts of its former
    // row.
    m_leftTitleLabel->setText(row ? row->key() : QString());
    m_rightContentLabel->setText(row ? row->value : QString());
}

void ECSettlementResultInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    m_leftTitleLabel->setGeometry(ResultStyle::kInfoSide, 0, ResultStyle::kInfoKeyWidth, h);
    // The value starts after margin, key column and a gap as wide as the margin: 15 + 80 + 15 =
    // 110. In a content view 375 wide it gets 375 - 110 - 15 = 250; below 125 the width stays at 0
    // instead of going negative.
    const int left = ResultStyle::kInfoSide + ResultStyle::kInfoKeyWidth + ResultStyle::kInfoSide;
    m_rightContentLabel->setGeometry(left, 0, qMax(0, contentView()->width() - left - ResultStyle::kInfoSide), h);
}

#include "moc_ECSettlementResultInfoCell.cpp"
