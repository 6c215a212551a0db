/*
 * Shows the tasks of its view model in a table and sends a tapped task to the page for its kind.
 * Showing the list triggers loadData, whose two callbacks end the table's refresh state and then
 * report the total. Rows, heights and the row count are read from the view model on demand, so the
 * table follows whatever the last load left there.
 */
#include "ECGuideTaskListController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediatorParams.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskListCell.h"
#include "ECGuideTaskStyle.h"
#include "ECSendCouponsPageController.h"
#include "QNImageAsset.h"
#include "QNTableView.h"

#include <QPointer>

ECGuideTaskListController::ECGuideTaskListController(quint64 status, quint64 finishedStatus,
                                                     RefreshListBlock refreshListBlock, QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
    , m_status(status)
    , m_finishedStatus(finishedStatus)
    , m_refreshListBlock(std::move(refreshListBlock))
{
}

ECGuideTaskListController::~ECGuideTaskListController() = default;

// The statuses are set before the model is handed out, so its first request already carries the
// right filter.
std::unique_ptr<ECGuideTaskListViewModel> ECGuideTaskListController::makeViewModel()
{
    auto model = QNBaseViewModel::viewModelWithVC<ECGuideTaskListViewModel>(this);
    model->status = m_status;
    model->finishedStatus = m_finishedStatus;
    return model;
}

ECGuideTaskListViewModel *ECGuideTaskListController::viewModel()
{
    // Created on first use because makeViewModel is virtual: called from the constructor, it would
    // not reach a subclass's override.
    if (!m_viewModel)
        m_viewModel = makeViewModel();
    return m_viewModel.get();
}

void ECGuideTaskListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    ECGuideTaskStyle::paint(table->viewport(), ECGuideTaskStyle::theme(ECGuideTaskStyle::kPageTheme));
    // Only the unfiltered in-progress list gets this empty header as space above its first row.
    if (m_status == ECGuideTaskListModel::kStatusInProgress && m_finishedStatus == ECGuideTaskListModel::kStatusAll) {
        auto *inset = new QWidget;
        ECGuideTaskStyle::paint(inset, ECGuideTaskStyle::theme(ECGuideTaskStyle::kPageTheme));
        table->setTableHeaderView(inset);
        table->setTableHeaderViewHeight(ECGuideTaskStyle::kListTopInset);
    }
}

void ECGuideTaskListController::showEvent(QShowEvent *event)
{
    // Must be read before the base handles the event, since the first showing loads the view there
    // and the flag would then look like a later showing.
    const bool firstShow = !isViewLoaded();
    QNBaseGeneralTableController::showEvent(event);
    // The first showing loads through the base; every later one (back from a task's page, a tab
    // switch) reloads from page 1.
    if (!firstShow)
        tableHeaderBeginRefreshing();
}

void ECGuideTaskListController::loadData(bool isHeader)
{
    // The answer may arrive after the list is closed; the QPointer is then null and both blocks
    // return without touching the table.
    QPointer<ECGuideTaskListController> self(this);
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (!self)
                return;
            self->tableViewDidFinishTriggerHeader(isHeader, true, more);
            self->reportTotal();
        },
        [self, isHeader] {
            if (!self)
                return;
            // A failure also has to end the refresh state. The total reported next is the one the
            // view model holds at that moment.
            self->tableViewDidFinishTriggerHeader(isHeader, false);
            self->reportTotal();
        });
}

// A list filtered to one quest status stays silent, as its total covers just part of the tab's
// tasks.
void ECGuideTaskListController::reportTotal()
{
    if (m_finishedStatus == ECGuideTaskListModel::kStatusAll && m_refreshListBlock)
        m_refreshListBlock(viewModel()->status, viewModel()->totalCount);
}

// Words are filled in for the ended tab alone: its completed chip gives "暂时没有已完成任务", while the
// in-progress list leaves the gap empty and gives "暂时没有任务".
QString ECGuideTaskListController::noDataShowDetailContent()
{
    QString words;
    if (m_status == ECGuideTaskListModel::kStatusEnded) {
        if (m_finishedStatus == ECGuideTaskListModel::kStatusAll)
            words = QStringLiteral("已结束");
        else if (m_finishedStatus == ECGuideTaskListModel::kQuestCompleted)
            words = QStringLiteral("已完成");
        else if (m_finishedStatus == ECGuideTaskListModel::kQuestNotCompleted)
            words = QStringLiteral("未完成");
    }
    return QStringLiteral("暂时没有%1任务").arg(words);
}

QPixmap ECGuideTaskListController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_GuideTask_List_No_Data")));
}

void ECGuideTaskListController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("action")).toString() != QLatin1String("cellCallBack"))
        return;
    // value() gives a null pointer when the entry is missing or of another type, so such a call
    // ends here.
    const auto task = params.value(QStringLiteral("model")).value<ECGuideTaskListModelPtr>();
    if (!task)
        return;
    // The goods and material pages are another module's: reached through the mediator.
    QVariantMap parameters = CTMediatorParams::taskParams(task->title, task->cyclicQuestId, task->isAppointCustomer());
    // Revisit and coupon pages take typed arguments including the store, so setStore must have run
    // before a tap. The other two get the parameter map.
    switch (task->questType) {
    case ECGuideTaskListModel::kQuestRevisit:
        ECGuideTaskCustomerPageController::open(this, {task->title, task->cyclicQuestId, m_store});
        break;
    case ECGuideTaskListModel::kQuestGoods:
        CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(this, &parameters);
        break;
    case ECGuideTaskListModel::kQuestMaterial:
        CTMediator_VAVIrezorir_Customer::goToMaterialList(this, &parameters);
        break;
    case ECGuideTaskListModel::kQuestCoupons: {
        ECSendCouponsPageController::Args coupons{
            .isAppointCustomer = task->isAppointCustomer(), .title = task->title, .store = m_store};
        // The task id is text but the coupon page takes a number. If it does not parse, the field
        // is left unset, so that the page is not given 0 as if it were a real id.
        bool numeric = false;
        const qint64 questId = task->cyclicQuestId.toLongLong(&numeric);
        if (numeric)
            coupons.cyclicQuestId = questId;
        ECSendCouponsPageController::open(this, coupons);
        break;
    }
    // A kind without a page of its own leaves the tap without effect.
    default:
        break;
    }
}

// Null when the table has no cell for that row or the cell is of another class, so callers must
// check.
ECGuideTaskListCell *ECGuideTaskListController::cellAt(int row)
{
    return qobject_cast<ECGuideTaskListCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECGuideTaskListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGuideTaskListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // A refresh refills each row in view on its own cell: the same tasks repaint nothing.
    auto *cell = qobject_cast<ECGuideTaskListCell *>(table->dequeueReusableCellWithIdentifier(
        QString::fromLatin1(ECGuideTaskListCell::staticMetaObject.className()), indexPath));
    // The cast also yields null for a reused cell of another class, and a new cell is made in both
    // cases.
    if (!cell)
        cell = ECGuideTaskListCell::cellFromTableView<ECGuideTaskListCell>(table);
    // Without a task for the row the cell is returned as it is, since the table still needs one.
    if (const auto task = viewModel()->taskAt(indexPath.row))
        cell->setBaseModel(task);
    return cell;
}

double ECGuideTaskListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // The fixed height covers a row that has no task behind it.
    const auto task = viewModel()->taskAt(indexPath.row);
    return task ? task->cellHeight : ECGuideTaskStyle::kRowHeight;
}

#include "moc_ECGuideTaskListController.cpp"
