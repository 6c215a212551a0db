/*
 * Builds the common-function card: the constructor passes the model to setUp, and each requested
 * index yields a new entry view parented to the collection view, with menuIcon standing in for an
 * empty icon.
 */
#include "QNMWBUsualModulesCell.h"

#include "QNMWBEntryItemView.h"

QNMWBUsualModulesCell::QNMWBUsualModulesCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    setUp(model);
}

QWidget *QNMWBUsualModulesCell::cellForItemWithIndexPath(int item, QWidget *collectionView)
{
    // This keeps at() within range; with three entries, index 3 goes to the base class.
    if (!mwbModel() || item < 0 || item >= mwbModel()->menuList.size())
        return QNMWBCell::cellForItemWithIndexPath(item, collectionView);
    const QNMWBItemBaseModel &entry = mwbModel()->menuList.at(item);
    auto *cell = new QNMWBUsualCVCell(collectionView);
    // The "全部" entry carries a bundle picture, never an address.
    cell->setUpTitle(entry.name, entry.icon.isEmpty() ? entry.menuIcon : entry.icon, entry.itemType == 1);
    return cell;
}

#include "moc_QNMWBUsualModulesCell.cpp"
