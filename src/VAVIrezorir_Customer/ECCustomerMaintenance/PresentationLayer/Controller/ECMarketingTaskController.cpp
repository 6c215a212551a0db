/*
 * The table shows two lists of the view model, unfinished tasks in section 0 and completed ones in
 * section 1, and a tap on an unfinished task opens the page for its type. The view model's
 * isFolder decides whether section 1 has rows. The header writes that flag when clicked and is set
 * from it whenever the table asks for the header, so the two stay in step. Header view and header
 * height test the same condition, a completed list that is not empty.
 */
#include "ECMarketingTaskController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediatorParams.h"
#include "ECMarketingTaskEndCell.h"
#include "ECMarketingTaskingCell.h"
#include "ECMarketingTaskSectionHeader.h"
#include "ECSendCouponsPageController.h"
#include "QNTableView.h"

#include <QVBoxLayout>

ECMarketingTaskController::ECMarketingTaskController(QWidget *parent) : ECCusMainBaseController(parent)
{
    refreshOnAppear = true;
}

ECMarketingTaskController::~ECMarketingTaskController() = default;

QString ECMarketingTaskController::noDataShowDetailContent()
{
    return QStringLiteral("管理员暂未下达营销任务，您可在导购商品、发券、营销素材中主动发起营销");
}

int ECMarketingTaskController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    ECMarketingTaskViewModel *vm = viewModel();
    if (section == 0)
        return int(vm->unCompleteTaskList.size());
    // Folding hides rows but keeps the list, so unfolding needs no request. With 3 completed tasks
    // the section reports 0 rows folded and 3 unfolded, and its header stays because it depends on
    // the list and not on the row count.
    return vm->isFolder ? 0 : int(vm->completeTaskList.size());
}

QNTableViewCell *ECMarketingTaskController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECMarketingTaskViewModel *vm = viewModel();
    if (indexPath.section == 0) {
        auto *cell = ECMarketingTaskingCell::cellFromTableView<ECMarketingTaskingCell>(table);
        cell->searchKey = vm->searchKey;
        // QList::value gives a null pointer for a row outside the list, where operator[] would be
        // undefined.
        if (const ECMarketingTaskModelPtr task = vm->unCompleteTaskList.value(indexPath.row))
            cell->setBaseModel(task);
        return cell;
    }
    auto *cell = ECMarketingTaskEndCell::cellFromTableView<ECMarketingTaskEndCell>(table);
    cell->searchKey = vm->searchKey;
    // Only the last completed row gets true: with 4 tasks that is row 3. It is set for each row,
    // so a cell used again does not keep the value of another row.
    cell->setIsNeedCircleCorner(indexPath.row == vm->completeTaskList.size() - 1);
    if (const ECMarketingTaskModelPtr task = vm->completeTaskList.value(indexPath.row))
        cell->setBaseModel(task);
    return cell;
}

double ECMarketingTaskController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return indexPath.section == 0 ? ECMarketingTaskingCell::kHeight : ECMarketingTaskEndCell::kHeight;
}

double ECMarketingTaskController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // This condition must match the one in tableViewViewForHeaderInSection, or the table would
    // leave room for a missing header or get a header without height.
    return section == 1 && !viewModel()->completeTaskList.isEmpty() ? ECMarketingTaskSectionHeader::kHeight : 0;
}

QWidget *ECMarketingTaskController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    ECMarketingTaskViewModel *vm = viewModel();
    if (section != 1 || vm->completeTaskList.isEmpty())
        return nullptr;
    // The header is built once and then reused. Both pointers are guarded, and the header is a
    // child of the holder, so if the holder is deleted both turn null and the next call builds a
    // new pair.
    if (!m_headerHolder) {
        auto *holder = new QWidget;
        holder->setFixedHeight(ECMarketingTaskSectionHeader::kHeight);
        auto *fill = new QVBoxLayout(holder);
        fill->setContentsMargins(0, 0, 0, 0);
        auto *header = new ECMarketingTaskSectionHeader(holder);
        fill->addWidget(header);
        QPointer<ECMarketingTaskController> self(this);
        header->didClickSectionHeaderBlock = [self](bool isFolder) {
            if (!self)
                return;
            // The flag must be written before reloadData, because the row count reads it. After
            // folding, section 1 has 0 rows and the fade loop does not run.
            self->viewModel()->isFolder = isFolder;
            // The completed section alone changes: its rows fade in, the tasks above stay.
            QNTableView *table = self->tableView();
            table->reloadData();
            for (int row = 0; row < table->numberOfRowsInSection(1); ++row)
                table->fadeInRowAtIndexPath(QNIndexPath::indexPathForRow(row, 1));
        };
        m_headerHolder = holder;
        m_header = header;
    }
    // The header follows every load, as the rows do.
    m_header->setIsFolder(vm->isFolder);
    m_header->completeTaskCount = vm->completeTaskList.size();
    m_header->setIsAllCompleted(vm->isAllCompleted);
    return m_headerHolder;
}

ECMarketingTaskingCell *ECMarketingTaskController::taskingCellAt(int row)
{
    return qobject_cast<ECMarketingTaskingCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

ECMarketingTaskEndCell *ECMarketingTaskController::endCellAt(int row)
{
    return qobject_cast<ECMarketingTaskEndCell *>(tableView()->cellForRowAtIndexPath({1, row}));
}

void ECMarketingTaskController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // A completed task is deselected and opens nothing.
    if (indexPath.section != 0)
        return;
    const ECMarketingTaskModelPtr task = viewModel()->unCompleteTaskList.value(indexPath.row);
    if (!task)
        return;
    // Goods and material pages are reached through the mediator with a parameter map, while the
    // coupon page takes typed arguments and also receives the store. A type outside these three
    // opens nothing.
    switch (task->questType) {
    case ECMarketingTaskModel::kGoodsQuest: {
        QVariantMap params = CTMediatorParams::taskParams(task->title, task->cyclicQuestId);
        CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(this, &params);
        break;
    }
    case ECMarketingTaskModel::kMaterialQuest: {
        QVariantMap params{{QStringLiteral("cyclicQuestId"), task->cyclicQuestId}, {QStringLiteral("title"), task->title}};
        CTMediator_VAVIrezorir_Customer::goToECMaterialCenter(this, &params);
        break;
    }
    case ECMarketingTaskModel::kCouponQuest:
        ECSendCouponsPageController::open(
            this, {.title = task->title, .cyclicQuestId = task->cyclicQuestId, .store = m_store});
        break;
    default:
        break;
    }
}

#include "moc_ECMarketingTaskController.cpp"
