/*
 * Builds the quick-operation card, one entry view per item of the model's menuList. The
 * constructor hands the model to setUp and then paints both the content view and the collection
 * view brand blue; cellForItemWithIndexPath later creates the entries on request.
 */
#include "QNMWBQuickOperatingCell.h"

#include "QNMWBEntryItemView.h"
#include "QNMergeWorkBenchStyle.h"

namespace {
void paintQuickBlue(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QNMergeWorkBenchStyle::hex(QNMergeWorkBenchStyle::kBrandBlue));
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window); // not the table viewport's Base
    // Without this Qt leaves a plain child widget's background unfilled, and the palette colour
    // would not show.
    widget->setAutoFillBackground(true);
}
} // namespace

QNMWBQuickOperatingCell::QNMWBQuickOperatingCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    setUp(model);
    // The quick operations sit on the blue band of the page's header.
    paintQuickBlue(contentView());
    paintQuickBlue(collectionView());
}

QWidget *QNMWBQuickOperatingCell::cellForItemWithIndexPath(int item, QWidget *collectionView)
{
    // Without a model, or for an index outside menuList, the base class supplies the cell.
    if (!mwbModel() || item < 0 || item >= mwbModel()->menuList.size())
        return QNMWBCell::cellForItemWithIndexPath(item, collectionView);
    const QNMWBItemBaseModel &entry = mwbModel()->menuList.at(item);
    auto *cell = new QNMWBQuickCVCell(collectionView);
    cell->setUpTitle(entry.name, entry.icon.isEmpty() ? entry.menuIcon : entry.icon);
    return cell;
}

#include "moc_QNMWBQuickOperatingCell.cpp"
