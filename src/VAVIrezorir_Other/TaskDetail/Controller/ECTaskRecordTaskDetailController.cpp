/*
 * Shows one task as a two-section table: information rows in section 0, progress steps in section
 * 1. Both lists live in the view model; the two reload methods ask it for fresh data and then have
 * the table call the row, cell and header methods here, which read the lists again. The task id
 * has to be set before viewDidLoad, which sends the first requests with whatever m_taskId holds;
 * setting it later loads nothing by itself. Request callbacks reach the page through a QPointer
 * and do nothing once it is gone.
 */
#include "ECTaskRecordTaskDetailController.h"
#include "ECTaskRecordDrillDownControllers.h"
#include "ECTaskFailedListViewController.h"
#include "QNPageOpen.h"

#include "ECTaskPagesStyle.h"
#include "ECTaskProgressCell.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIView_Extension.h"

#include <QLabel>
#include "QNHandOffMap.h"

namespace {

QWidget *detailBlankView(double height, bool white)
{
    QWidget *view = UIView_Extension::tableViewSpaceView();
    view->resize(int(ECTaskPagesStyle::screenWidth()), int(height));
    // A plain child widget does not paint its Window colour by itself, so without
    // autoFillBackground the white would not appear.
    if (white) {
        view->setAutoFillBackground(true);
        QPalette pal = view->palette();
        pal.setColor(QPalette::Window, Qt::white);
        view->setPalette(pal);
    }
    return view;
}
} // namespace

ECTaskRecordTaskDetailController *ECTaskRecordTaskDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaskRecordTaskDetailController>(from, args, animated);
}

void ECTaskRecordTaskDetailController::setArgs(const Args &args)
{
    setTaskId(args.taskId);
}

ECTaskRecordTaskDetailController::ECTaskRecordTaskDetailController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECTaskRecordTaskDetailController::~ECTaskRecordTaskDetailController() = default;

// Created on first use and then kept for the life of the page, so the table methods and both
// requests share the same lists.
ECTaskRecordTaskDetailViewModel *ECTaskRecordTaskDetailController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskRecordTaskDetailViewModel>(this);
    return m_viewModel.get();
}

QWidget *ECTaskRecordTaskDetailController::sectionHeaderView()
{
    // The table owns the section views it is handed, so each request gets a fresh header.
    const double w = ECTaskPagesStyle::screenWidth();
    QWidget *header = detailBlankView(50, true);
    auto *label = new QLabel(QStringLiteral("任务进度"), header);
    label->setGeometry(15, 14, int(w / 2), 22);
    label->setFont(ECTaskRecordStyle::semibold(15));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ECTaskRecordStyle::theme("kMain_two"));
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Remembers the newest header without owning it; the QPointer turns null when that widget is
    // deleted.
    m_sectionHeaderView = header;
    return header;
}

void ECTaskRecordTaskDetailController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("任务详情"));
    tableView()->setSeparatorColor(Qt::transparent);
    reloadTaskDetail();
    reloadTaskProgress();
    setRefreshHeader();
}

void ECTaskRecordTaskDetailController::setRefreshHeader()
{
    QPointer<ECTaskRecordTaskDetailController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (!self)
            return;
        self->reloadTaskDetail();
        self->reloadTaskProgress();
    });
    header->lastUpdatedTimeLabel()->hide();
    tableView()->setRefreshHeader(header);
}

void ECTaskRecordTaskDetailController::reloadTaskDetail()
{
    QPointer<ECTaskRecordTaskDetailController> self(this);
    viewModel()->requestTaskDetailWithTaskId(
        m_taskId, true,
        [self](const QList<ECTaskDetailKeyValueModel> &) {
            if (self)
                self->tableView()->reloadData();
        },
        [](const QString &) {});
}

// Loads the steps and also ends the pull-to-refresh, on success and on failure alike.
// reloadTaskDetail leaves the refresh header alone, so the spinner follows this request.
void ECTaskRecordTaskDetailController::reloadTaskProgress()
{
    QPointer<ECTaskRecordTaskDetailController> self(this);
    auto finish = [self](bool reload) {
        if (!self)
            return;
        // viewDidLoad starts the first request before it installs the refresh header, so a missing
        // header is tolerated.
        if (QNRefreshHeader *header = self->tableView()->refreshHeader())
            header->endRefreshing();
        if (reload)
            self->tableView()->reloadData();
    };
    viewModel()->requestAllTaskProgressListWithTaskId(
        m_taskId, [finish](const QList<ECTaskRecordTaskProgressItemModel> &) { finish(true); },
        [finish](const QString &) { finish(false); });
}

int ECTaskRecordTaskDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == 0)
        return int(viewModel()->taskDetailList().size());
    if (section == 1)
        return int(viewModel()->taskProgressList().size());
    return 0;
}

QNTableViewCell *ECTaskRecordTaskDetailController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    if (indexPath.section == 0) {
        const auto &rows = viewModel()->taskDetailList();
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        // A row outside the list gets an unfilled cell, because rows.at() must not be called with
        // an index out of range.
        if (indexPath.row < 0 || indexPath.row >= rows.size())
            return cell;
        const ECTaskDetailKeyValueModel &row = rows.at(indexPath.row);
        cell->setCellTitle(row.key);
        cell->setCellDetail(row.value);
        // The status colour needs both conditions: a taskStatus row with style 0 stays plain, and
        // a coupon row with style 1 gets the arrow but the plain colour.
        const bool statusStyled = row.style == 1 && row.type == QLatin1String("taskStatus");
        cell->setCellDetailColor(ECTaskRecordStyle::theme(statusStyled ? "kAssist_one" : "kMain_three"));
        cell->setShowBottomLine(indexPath.row != rows.size() - 1);
        cell->setShowArrows(row.style == 1);
        return cell;
    }
    const auto &steps = viewModel()->taskProgressList();
    auto *cell = new ECTaskProgressCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECTaskProgressCell"));
    if (indexPath.row < 0 || indexPath.row >= steps.size())
        return cell;
    // Position goes in before the model, since filling the cell reads the last-cell flag to pick
    // the current step's colour. A list of one step sets both flags, which leaves a point without
    // a line.
    cell->setIsLastCell(indexPath.row == steps.size() - 1);
    cell->setIsFirstCell(indexPath.row == 0);
    cell->setBaseModel(std::make_shared<ECTaskRecordTaskProgressItemModel>(steps.at(indexPath.row)));
    return cell;
}

double ECTaskRecordTaskDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskPagesStyle::kRowHeight;
}

// Has to agree with the views built in tableViewViewForHeaderInSection: 50 for the progress title,
// 10 for the blank strip above the information rows.
double ECTaskRecordTaskDetailController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 1 ? 50 : 10;
}

double ECTaskRecordTaskDetailController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 10;
}

QWidget *ECTaskRecordTaskDetailController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    return section == 1 ? sectionHeaderView() : detailBlankView(10, false);
}

QWidget *ECTaskRecordTaskDetailController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    return detailBlankView(10, section == 1);
}

void ECTaskRecordTaskDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section != 0)
        return;
    const auto &rows = viewModel()->taskDetailList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    // The type is copied, so it stays valid if the list is replaced while another page opens. It
    // alone decides the target; style is not looked at, and any other type does nothing.
    const QString type = rows.at(indexPath.row).type;
    if (type == QLatin1String("coupon"))
        ECTaskRecordCouponsListController::open(this, {m_taskId});
    else if (type == QLatin1String("customer"))
        ECTaskRecordCustomerListController::open(this, {m_taskId});
    else if (type == QLatin1String("taskStatus"))
        ECTaskFailedListViewController::open(this, {m_taskId});
}

// Args starts with id 0 and takes what the map offers. The optional list tells the caller which
// keys were read, so a missing id can be told from a given 0.
ECTaskRecordTaskDetailController::Args ECTaskRecordTaskDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("taskId", args.taskId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaskRecordTaskDetailController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Without this test a map lacking taskId would reset the page to 0; with it, a page on task 42
    // stays on 42.
    if (taken.contains(QLatin1String("taskId")))
        setTaskId(args.taskId);
    return taken;
}

#include "moc_ECTaskRecordTaskDetailController.cpp"
