/*
 * Builds a figure widget for an entry in the model's menu list and answers the grid's questions
 * about size and taps. A list with exactly one entry switches both the cell class and the size, so
 * the two checks on the list size have to agree. Without a model, or for an index outside the
 * list, the cell comes from the base card.
 */
#include "QNMWBDataGeneralViewCell.h"

#include "QNMWBDataPopController.h"
#include "QNMWBDataSingleCVCell.h"

QNMWBDataGeneralViewCell::QNMWBDataGeneralViewCell(CellStyle style, const QString &reuseIdentifier,
                                                   const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    setUp(model);
}

QWidget *QNMWBDataGeneralViewCell::cellForItemWithIndexPath(int item, QWidget *collectionView)
{
    const QNMWBModelPtr &model = mwbModel();
    if (!model || item < 0 || item >= model->menuList.size())
        return QNMWBCell::cellForItemWithIndexPath(item, collectionView);
    QNMWBDataCVCell *cell = model->menuList.size() == 1 ? new QNMWBDataSingleCVCell(collectionView)
                                                        : new QNMWBDataCVCell(collectionView);
    const QNMWBItemBaseModel &entry = model->menuList.at(item);
    cell->setUpNumStr(entry.value, entry.name);
    // The handler is copied into the cell as it is made, so setting clickDataBlock later does not
    // reach cells that already exist.
    if (clickDataBlock) {
        cell->clickDataBlock = clickDataBlock;
    } else {
        // Captures nothing, so it stays valid however long the cell keeps it. The bubble may come
        // back null and is then not shown.
        cell->clickDataBlock = [](const QString &text, const QRectF &rect, double width) {
            if (QNMWBDataPopController *pop = QNMWBDataPopController::popWithAttrStr(text, rect, width))
                pop->show();
        };
    }
    return cell;
}

QSizeF QNMWBDataGeneralViewCell::sizeForItemAtIndexPath(int item) const
{
    const QNMWBModelPtr &model = mwbModel();
    if (model && model->menuList.size() == 1) {
        // With a container 351 wide and insets of 12 on both sides the figure is 327 wide.
        const QNMWBCustomModel &record = model->customModel;
        return QSizeF(record.containerViewWidth - record.containerViewEdgeInsets.left()
                          - record.containerViewEdgeInsets.right(),
                      kSingleFigureHeight);
    }
    return QNMWBCell::sizeForItemAtIndexPath(item);
}

void QNMWBDataGeneralViewCell::didSelectItemAtIndexPath(int item)
{
    // The cast gives null when the item is no figure cell, and then just the base handling runs.
    if (auto *figure = qobject_cast<QNMWBDataCVCell *>(itemWidget(item)))
        figure->clickAction();
    QNMWBCell::didSelectItemAtIndexPath(item);
}

#include "moc_QNMWBDataGeneralViewCell.cpp"
