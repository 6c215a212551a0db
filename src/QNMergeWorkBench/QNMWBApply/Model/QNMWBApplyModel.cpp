/*
 * Reads a product group from its JSON and works out the geometry its grid row needs. The layout
 * settings are set first through the two setUp methods, and the column, line, height and tile size
 * calculations then read them together with the entry count. Nothing is cached, so a change to the
 * settings or to the entries shows in the next call.
 */
#include "QNMWBApplyModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

void QNMWBApplyCustomModel::setUpBaseContainerViewEdgeInsets(const QMarginsF &insets, double width, double headerHeight)
{
    containerViewEdgeInsets = insets;
    containerViewWidth = width;
    headerViewHeight = headerHeight;
}

void QNMWBApplyCustomModel::setUpCollectionViewEdgeInsets(const QMarginsF &insets, bool calcWidthUseItemListCount,
                                                          qint64 columns, double height)
{
    collectionViewEdgeInsets = insets;
    isCalcWidthUseItemListCount = calcWidthUseItemListCount;
    maxColumn = columns;
    lineHeight = height;
}

QNMWBApplyModelPtr QNMWBApplyModel::fromJson(const QJsonObject &json)
{
    auto group = std::make_shared<QNMWBApplyModel>();
    group->bosId = QNModelMapper::textOf(json.value(QStringLiteral("bosId")));
    group->productId = QNModelMapper::textOf(json.value(QStringLiteral("productId")));
    group->productName = QNModelMapper::textOf(json.value(QStringLiteral("productName")));
    for (const QJsonValue &entry : json.value(QStringLiteral("menuList")).toArray()) {
        if (entry.isObject())
            group->menuList.append(QNModelMapper::map<QNMWBItemBaseModel>(entry.toObject()));
    }
    return group;
}

// The reference points into this group, so it must not outlive it.
QNMWBApplyCustomModel &QNMWBApplyModel::customModel()
{
    if (!m_customModel)
        m_customModel.emplace();
    return *m_customModel;
}

// Reading may create the defaults too, which is why the member is mutable; two threads making the
// first read of one group would both write it.
const QNMWBApplyCustomModel &QNMWBApplyModel::customModel() const
{
    if (!m_customModel)
        m_customModel.emplace();
    return *m_customModel;
}

// With a maxColumn of 5 and the spread flag on, 3 entries give 3 columns and 7 give 5; with the
// flag off, 3 entries still give 5. The floor of 1 keeps itemSize from dividing by zero.
int QNMWBApplyModel::columnCount() const
{
    const QNMWBApplyCustomModel &custom = customModel();
    const qint64 columns = custom.isCalcWidthUseItemListCount && menuList.size() <= custom.maxColumn && !menuList.isEmpty()
                               ? qint64(menuList.size())
                               : custom.maxColumn;
    return int(qMax<qint64>(1, columns));
}

// Rounds up: 7 entries at 5 a line are 7 / 5 = 1 full line plus 1 for the remaining 2, so 2; 10
// entries are exactly 2.
int QNMWBApplyModel::lineCount() const
{
    // A layout of no columns is no layout: one tile a line rather than a division by zero.
    const qint64 columns = qMax<qint64>(1, customModel().maxColumn);
    const qint64 count = menuList.size();
    return int(count / columns + (count % columns ? 1 : 0));
}

// 7 entries with the default 80 line height and no insets give 2 * 80 = 160.
double QNMWBApplyModel::calcCellHeight() const
{
    if (menuList.isEmpty())
        return 0;
    const QNMWBApplyCustomModel &custom = customModel();
    return custom.containerViewEdgeInsets.top() + custom.containerViewEdgeInsets.bottom()
           + custom.collectionViewEdgeInsets.top() + custom.collectionViewEdgeInsets.bottom()
           + lineCount() * custom.lineHeight;
}

// With the defaults and no insets, five columns over 375 make tiles 75 wide and 80 high.
QSizeF QNMWBApplyModel::itemSize() const
{
    const QNMWBApplyCustomModel &custom = customModel();
    const double width = (custom.containerViewWidth - custom.containerViewEdgeInsets.left()
                          - custom.containerViewEdgeInsets.right()) / columnCount();
    return {width, custom.lineHeight};
}
