#pragma once
// The goods ranking's closing row: white space under the last goods. GUI thread; owned by the
// table.

#include "QNBaseTableViewCell.h"

class ECStatisticsDataOverGoodsBottomCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverGoodsBottomCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
};
