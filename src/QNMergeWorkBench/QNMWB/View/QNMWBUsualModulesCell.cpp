#include "QNMWBUsualModulesCell.h"

#include "QNMWBEntryItemView.h"

QNMWBUsualModulesCell::QNMWBUsualModulesCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    setUp(model);
}

QWidget *QNMWBUsualModulesCell::cellForItemWithIndexPath(int item, QWidget *collectionView)
{
    if (!mwbModel() || item < 0 || item >= mwbModel()->menuList.size())
        return QNMWBCell::cellForItemWithIndexPath(item, collectionView);
    return new QNMWBEntryItemView(mwbModel()->menuList.at(item), 24, collectionView);
}
