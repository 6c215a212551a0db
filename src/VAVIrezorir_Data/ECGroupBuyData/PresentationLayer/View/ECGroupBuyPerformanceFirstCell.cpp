/*
 * Shows one bold title on the page's ground colour, with the text handed in directly through
 * setCellTitle instead of through a model fill.
 */
#include "ECGroupBuyPerformanceFirstCell.h"

#include "ECGroupBuyDataStyle.h"

#include <QLabel>

ECGroupBuyPerformanceFirstCell::ECGroupBuyPerformanceFirstCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECGroupBuyDataStyle::setBackground(contentView(), ECGroupBuyDataStyle::ground());
    m_cellTitleLabel = new QLabel(contentView());
    m_cellTitleLabel->setFont(ECGroupBuyDataStyle::systemFont(16, true));
    ECGroupBuyDataStyle::setTextColor(m_cellTitleLabel, ECGroupBuyDataStyle::titleText());
}

void ECGroupBuyPerformanceFirstCell::setCellTitle(const QString &title)
{
    m_cellTitleLabel->setText(title);
}

// The base handler runs first, and the label is then fitted to the content view's width less 15 on
// either side, so a width of 375 gives 345.
void ECGroupBuyPerformanceFirstCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_cellTitleLabel->setGeometry(15, 20, contentView()->width() - 30, 25);
}

#include "moc_ECGroupBuyPerformanceFirstCell.cpp"
