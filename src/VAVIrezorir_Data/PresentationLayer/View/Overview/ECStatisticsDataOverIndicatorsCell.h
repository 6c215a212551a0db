#pragma once
// The overview's indicator grid: three items to a line, plain items for the today period
// (type 0) and items with their comparison otherwise. setDataList() rebuilds the grid. The page
// keeps one per period and hands it to the table on every reload. GUI thread; owned by the
// table once handed over.

#include "ECStatisticsDataOverIndicatorssModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QPointer>

class ECStatisticsDataOverviewIndicatorsOneItem;

class ECStatisticsDataOverIndicatorsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverIndicatorsCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // The cell as its layout gives it, before the page sets type and list.
    static ECStatisticsDataOverIndicatorsCell *xibView(const QString &reuseIdentifier = QString());

    qint64 type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }
    const QList<ECStatisticsDataOverIndicatorssModelPtr> &dataList() const { return m_dataList; }
    // Drops the items and lays out one per indicator: x = width × (i mod 3), y = 15 + item
    // height × (i div 3), the item height 71 for type 0 and 94 otherwise, width screen ÷ 3.
    void setDataList(const QList<ECStatisticsDataOverIndicatorssModelPtr> &dataList);
    // The items in list order.
    QList<ECStatisticsDataOverviewIndicatorsOneItem *> items() const;

private:
    qint64 m_type = 0;
    QList<ECStatisticsDataOverIndicatorssModelPtr> m_dataList;
    QList<QPointer<ECStatisticsDataOverviewIndicatorsOneItem>> m_items;
};
