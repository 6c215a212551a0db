/*
 * The table is filled from the view model's task list, one row per task, and a tap leads to the
 * categories page of that task. The base class supplies the page and the table, while this class
 * supplies the rows, the empty text and the tap. The store kept in m_store goes along to the page
 * that is opened.
 */
#include "ECCustomerRevisitController.h"

#include "ECCustomerRevisitCell.h"
#include "ECRevisitCategoryContainer.h"
#include "QNTableView.h"

ECCustomerRevisitController::ECCustomerRevisitController(QWidget *parent) : ECCusMainBaseController(parent) {}

QString ECCustomerRevisitController::noDataShowDetailContent()
{
    return QStringLiteral("管理员暂未下达回访任务，您可在客群中主动发起回访");
}

int ECCustomerRevisitController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCustomerRevisitController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECCustomerRevisitCell::cellFromTableView<ECCustomerRevisitCell>(table);
    // The search key is set before the model, so it is already in place when setBaseModel runs.
    cell->searchKey = viewModel()->searchKey;
    if (const ECCustomerRevisitModelPtr task = viewModel()->taskAt(indexPath.row))
        cell->setBaseModel(task);
    return cell;
}

double ECCustomerRevisitController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECCustomerRevisitCell::kHeight;
}

ECCustomerRevisitCell *ECCustomerRevisitController::cellAt(int row)
{
    return qobject_cast<ECCustomerRevisitCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECCustomerRevisitController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Deselecting comes before the checks, so a row that opens nothing does not stay selected.
    table->deselectRowAtIndexPath(indexPath, true);
    const ECCustomerRevisitModelPtr task = viewModel()->taskAt(indexPath.row);
    if (!task || !task->hasCustomers)
        return;
    ECRevisitCategoryContainer::open(this, {task->title, task->cyclicQuestId, m_store});
}

#include "moc_ECCustomerRevisitController.cpp"
