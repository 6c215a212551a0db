/*
 * Shows a list of indicators as a grid of item widgets in one table row. setDataList throws away
 * the former items and builds one per model, with m_type deciding both the item class and its
 * height. The items belong to the content view, while m_items tracks them through QPointer so that
 * ones destroyed elsewhere read as null.
 */
#include "ECStatisticsDataOverIndicatorsCell.h"

#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewIndicatorsOneItem.h"
#include "ECStatisticsDataOverviewIndicatorsTwoItem.h"
#include "ECStatisticsDataOverviewStyle.h"
#include "UIView_Extension.h"

ECStatisticsDataOverIndicatorsCell::ECStatisticsDataOverIndicatorsCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECStatisticsDataOverviewStyle::setBackground(this, ECStatisticsDataOverviewStyle::white());
}

ECStatisticsDataOverIndicatorsCell *ECStatisticsDataOverIndicatorsCell::xibView(const QString &reuseIdentifier)
{
    // Created without a parent, so the caller owns the cell until it is given one.
    return new ECStatisticsDataOverIndicatorsCell(CellStyle::Default, reuseIdentifier);
}

void ECStatisticsDataOverIndicatorsCell::setDataList(const QList<ECStatisticsDataOverIndicatorssModelPtr> &dataList)
{
    m_dataList = dataList;
    // An item already destroyed has a null QPointer, and deleting null does nothing.
    for (const QPointer<ECStatisticsDataOverviewIndicatorsOneItem> &item : std::as_const(m_items))
        delete item.data();
    m_items.clear();
    using VM = ECStatisticsDataOverViewModel;
    // m_type is read during the build, so it must hold the wanted kind before the list is set.
    const int height = int(m_type != 0 ? VM::kComparisonItemHeight : VM::kTodayItemHeight);
    // Taken from the screen, not the cell, so the grid does not depend on the cell being laid out.
    // Integer division may leave a few pixels free at the right.
    const int width = UIView_Extension::screenWidth() / VM::kItemsPerLine;
    for (qsizetype i = 0; i < dataList.size(); ++i) {
        const QRect frame(width * int(i % VM::kItemsPerLine), int(VM::kIndicatorsTop) + height * int(i / VM::kItemsPerLine),
                          width, height);
        ECStatisticsDataOverviewIndicatorsOneItem *item =
            m_type != 0 ? new ECStatisticsDataOverviewIndicatorsTwoItem(frame, contentView())
                        : new ECStatisticsDataOverviewIndicatorsOneItem(frame, contentView());
        item->setLeftType(i % VM::kItemsPerLine);
        item->setIndicatorssModel(dataList.at(i));
        // Children added to a parent that is already visible stay hidden until shown.
        item->show();
        m_items.append(item);
    }
}

QList<ECStatisticsDataOverviewIndicatorsOneItem *> ECStatisticsDataOverIndicatorsCell::items() const
{
    QList<ECStatisticsDataOverviewIndicatorsOneItem *> list;
    for (const QPointer<ECStatisticsDataOverviewIndicatorsOneItem> &item : m_items) {
        // Destroyed items are left out, so the result can be shorter than the data list.
        if (item)
            list.append(item);
    }
    return list;
}

#include "moc_ECStatisticsDataOverIndicatorsCell.cpp"
