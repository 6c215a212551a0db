/*
 * Sets up an empty table row with a white ground and no separator; it adds no child views or
 * state, so there is nothing to lay out or refill.
 */
#include "ECStatisticsDataOverGoodsBottomCell.h"

#include "ECStatisticsDataOverviewStyle.h"

ECStatisticsDataOverGoodsBottomCell::ECStatisticsDataOverGoodsBottomCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECStatisticsDataOverviewStyle::setBackground(this, ECStatisticsDataOverviewStyle::white());
}

#include "moc_ECStatisticsDataOverGoodsBottomCell.cpp"
