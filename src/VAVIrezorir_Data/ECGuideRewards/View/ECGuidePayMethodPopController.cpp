/*
 * Turns a list of options into the data model of the base sheet, which supplies the cells and
 * reports the row chosen through its dismiss block. This class adds the row type, the row height
 * and the rule for the last line.
 */
#include "ECGuidePayMethodPopController.h"

#include "ECGuidePayMethodPopCell.h"

ECGuidePayMethodPopController::ECGuidePayMethodPopController(QWidget *parent)
    : ECModalPresentationTableViewController(parent)
{
    // A negative index means nothing was chosen and is not reported. didSelectItemActionBlock is
    // read when the sheet closes, so it may be set after construction.
    setViewDismissBlock([this](qint64 index) {
        if (index >= 0 && didSelectItemActionBlock)
            didSelectItemActionBlock(int(index));
    });
}

void ECGuidePayMethodPopController::setDataSource(const QList<ECGuidePayMethodPopModel> &options)
{
    ECModalPresentationDataModel model;
    // Each option is copied into a shared model of its own, so the caller's list need not outlive
    // the call.
    for (const ECGuidePayMethodPopModel &option : options)
        model.dataSource.append(std::make_shared<ECGuidePayMethodPopModel>(option));
    model.cellClassName = QString::fromLatin1(ECGuidePayMethodPopCell::staticMetaObject.className());
    model.cellHeight = kRowHeight;
    setDataModel(model);
}

QNTableViewCell *ECGuidePayMethodPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                              const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = ECModalPresentationTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    if (auto *row = qobject_cast<ECGuidePayMethodPopCell *>(cell)) {
        // Set both ways for each row, so a cell used before as the last row gets its line back.
        // With three options row 2 hides it.
        row->setHideSeparatedLine(indexPath.row == int(dataModel().dataSource.size()) - 1);
    }
    return cell;
}

#include "moc_ECGuidePayMethodPopController.cpp"
