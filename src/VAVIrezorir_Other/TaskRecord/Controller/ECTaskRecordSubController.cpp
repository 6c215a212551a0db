#include "ECTaskRecordSubController.h"
#include "ECTaskRecordTaskDetailController.h"
#include "ECTaskFailedListViewController.h"

#include "ECTaskRecordCell.h"
#include "ECTaskRecordStyle.h"
#include "ECTaskRecordSubModel.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QNString.h"

#include <QPointer>

namespace {
const QString kTaskListCellId = QStringLiteral("ECTaskRecordCell");
} // namespace

ECTaskRecordSubController::ECTaskRecordSubController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTaskRecordSubController::~ECTaskRecordSubController() = default;

ECTaskRecordSubViewModel *ECTaskRecordSubController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskRecordSubViewModel>(this);
    return m_viewModel.get();
}

void ECTaskRecordSubController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setGeometry(0, 0, width(), height());
    tableView()->reloadData();
}

void ECTaskRecordSubController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    if (isViewLoaded())
        tableView()->setGeometry(0, 0, width(), height());
}

void ECTaskRecordSubController::showEvent(QShowEvent *event)
{
    // A list shown for the first time loads as its view loads, already with the conditions in
    // force; only a list loaded before needs the pending reload.
    const bool wasLoaded = isViewLoaded();
    QNBaseGeneralTableController::showEvent(event);
    if (wasLoaded && m_isBeginRefresh)
        tableHeaderBeginRefreshing();
}

void ECTaskRecordSubController::tableHeaderBeginRefreshing()
{
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing()) {
        // The running refresh carries the old conditions: ask again; only the newest answer counts.
        loadData(true);
        return;
    }
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECTaskRecordSubController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    // Only a successful refresh satisfies a pending reload; a failed one tries again next time.
    if (isHeader)
        m_isBeginRefresh = false;
}

void ECTaskRecordSubController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    if (reload)
        return;
    const QString message = viewModel()->takeUnshownError();
    if (!message.isEmpty())
        makeToastWithMessage(message);
}

void ECTaskRecordSubController::searchAction(const QString &text)
{
    if (QNString::isEmpty(text))
        return;
    const ECTaskRecordQueryParameterPtr &parameter = viewModel()->queryParameter();
    if (!parameter)
        viewModel()->setQueryParameter(std::make_shared<ECTaskRecordQueryParameterModel>());
    viewModel()->queryParameter()->search = text;
    viewModel()->queryParameter()->searchType = 1;
    viewModel()->queryParameter()->taskStatus = QVariant();
    tableHeaderBeginRefreshing();
}

QString ECTaskRecordSubController::noDataShowDetailContent()
{
    const ECTaskRecordQueryParameterPtr &parameter = viewModel()->queryParameter();
    const QVariant search = parameter ? parameter->search : QVariant();
    if (QNString::isEmpty(search))
        return QStringLiteral("暂无任务");
    return QStringLiteral("未搜索到\u2019%1\u2018相关任务").arg(search.toString());
}

QNTableViewCell *ECTaskRecordSubController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                          const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECTaskRecordCell *>(table->dequeueReusableCellWithIdentifier(kTaskListCellId));
    if (!cell)
        cell = new ECTaskRecordCell(QNTableViewCell::CellStyle::Default, kTaskListCellId);
    const auto &rows = viewModel()->dataList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return cell;
    auto model = std::static_pointer_cast<ECTaskRecordSubModel>(rows.at(indexPath.row));
    cell->setBaseModel(model);
    QPointer<ECTaskRecordSubController> self(this);
    const qint64 taskId = model->taskId;
    cell->showFailTaskListBtnClickBlock = [self, taskId] {
        if (self)
            ECTaskFailedListViewController::open(self, {taskId});
    };
    return cell;
}

double ECTaskRecordSubController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &rows = viewModel()->dataList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return ECTaskRecordStyle::kCellHeight;
    const auto model = std::static_pointer_cast<ECTaskRecordSubModel>(rows.at(indexPath.row));
    return model->isFailureStyle() ? ECTaskRecordStyle::kFailureCellHeight : ECTaskRecordStyle::kCellHeight;
}

void ECTaskRecordSubController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto &rows = viewModel()->dataList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    const auto model = std::static_pointer_cast<ECTaskRecordSubModel>(rows.at(indexPath.row));
    ECTaskRecordTaskDetailController::open(this, {model->taskId});
}

#include "moc_ECTaskRecordSubController.cpp"
