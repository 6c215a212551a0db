/*
 * Two list pages, coupons and customers, that differ in view model and cell but share their layout
 * and life cycle. The task id comes in through `setArgs` or, for pages opened by name, through
 * `handOffParameters`, and waits in the controller. `viewDidLoad` copies it into the view model
 * before the base class starts loading, and the table then asks the controller for cells built
 * from the loaded rows. An id has to be set before that point to decide what is loaded.
 */
#include "ECTaskRecordDrillDownControllers.h"
#include "QNPageOpen.h"

#include "ECTaskDetailCustometCell.h"
#include "ECTaskPagesStyle.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNHandOffMap.h"

namespace {
// Both lists sit 10 points below the bar, over the page's grey.
void placeDrillDownTable(QNBaseTableViewController *page)
{
    QNTableView *table = page->tableView();
    // Qt hides a widget when it moves to a new parent, so `show` has to follow below. On later
    // resizes the parent is unchanged and this line does nothing.
    table->setParent(page);
    // A page 600 high gives a table of 590; one of 6 would give -4, which qMax turns into 0.
    table->setGeometry(0, 10, page->width(), qMax(0, page->height() - 10));
    table->show();
}
} // namespace

// ---- coupons

ECTaskRecordCouponsListController *ECTaskRecordCouponsListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaskRecordCouponsListController>(from, args, animated);
}

void ECTaskRecordCouponsListController::setArgs(const Args &args)
{
    // Stores the id in the controller only. The view model gets it in `viewDidLoad`, so a later
    // change does not reach a list already loaded.
    setMainTaskId(args.mainTaskId);
}

ECTaskRecordCouponsListController::ECTaskRecordCouponsListController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTaskRecordCouponsListController::~ECTaskRecordCouponsListController() = default;

ECTaskDetailCouponsListViewModel *ECTaskRecordCouponsListController::viewModel()
{
    // Made on first use, so it exists whether `viewDidLoad` or the base class asks first. The
    // controller keeps ownership of the pointer it returns.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskDetailCouponsListViewModel>(this);
    return m_viewModel.get();
}

void ECTaskRecordCouponsListController::viewDidLoad()
{
    // The id must be in place before the base starts the first load.
    viewModel()->mainTaskId = m_mainTaskId;
    setWindowTitle(QStringLiteral("优惠券信息"));
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->reloadData();
}

void ECTaskRecordCouponsListController::addSubTableview()
{
    placeDrillDownTable(this);
}

void ECTaskRecordCouponsListController::resizeEvent(QResizeEvent *event)
{
    // The base handles the resize first, so the geometry set afterwards is the one that stays.
    QNBaseGeneralTableController::resizeEvent(event);
    placeDrillDownTable(this);
}

QNTableViewCell *ECTaskRecordCouponsListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    const auto coupon = viewModel()->couponAt(indexPath.row);
    // A row without a coupon still has to yield a cell, so it goes back without this row's name
    // and count.
    if (!coupon)
        return cell;
    cell->setCellTitle(coupon->name);
    cell->setCellDetail(QStringLiteral("x ") + QString::number(coupon->number));
    cell->setCellDetailColor(ECTaskRecordStyle::theme("kMain_three"));
    // A line is drawn under each row but the last: with three coupons, rows 0 and 1 have one and
    // row 2 has none.
    cell->setShowBottomLine(indexPath.row != dataList().size() - 1);
    cell->setShowArrows(false);
    return cell;
}

double ECTaskRecordCouponsListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskPagesStyle::kRowHeight;
}

void ECTaskRecordCouponsListController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                         const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

// ---- customers

ECTaskRecordCustomerListController *ECTaskRecordCustomerListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaskRecordCustomerListController>(from, args, animated);
}

void ECTaskRecordCustomerListController::setArgs(const Args &args)
{
    setMainTaskId(args.mainTaskId);
}

ECTaskRecordCustomerListController::ECTaskRecordCustomerListController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTaskRecordCustomerListController::~ECTaskRecordCustomerListController() = default;

ECTaskDetailCustomerListViewModel *ECTaskRecordCustomerListController::viewModel()
{
    // Created once and kept, as for the coupons, so the id set in `viewDidLoad` and the rows read
    // later belong to the same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskDetailCustomerListViewModel>(this);
    return m_viewModel.get();
}

void ECTaskRecordCustomerListController::viewDidLoad()
{
    // Has to precede the base call, which starts the first load; otherwise that load would go out
    // with the view model's own initial id.
    viewModel()->mainTaskId = m_mainTaskId;
    setWindowTitle(QStringLiteral("客户信息"));
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->reloadData();
}

void ECTaskRecordCustomerListController::addSubTableview()
{
    placeDrillDownTable(this);
}

void ECTaskRecordCustomerListController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeDrillDownTable(this);
}

QNTableViewCell *ECTaskRecordCustomerListController::tableViewCellForRowAtIndexPath(QNTableView *,
                                                                                   const QNIndexPath &indexPath)
{
    // A new cell is built at each call and the table is not asked for one to reuse, so no content
    // from another row can linger in it.
    auto *cell = new ECTaskDetailCustometCell(QNTableViewCell::CellStyle::Default,
                                              QStringLiteral("ECTaskDetailCustometCell"));
    // With no customer at this row, the cell is returned without a model.
    if (const auto customer = viewModel()->customerAt(indexPath.row))
        cell->setBaseModel(customer);
    return cell;
}

double ECTaskRecordCustomerListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskPagesStyle::kRowHeight;
}

void ECTaskRecordCustomerListController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                          const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

// An absent key leaves the id at 0, the same as a given 0. The `taken` list tells the two apart,
// and callers that don't need this may pass null.
ECTaskRecordCouponsListController::Args ECTaskRecordCouponsListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("mainTaskId", args.mainTaskId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaskRecordCouponsListController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Without this check an absent key would overwrite the id with 0. With 42 already set, empty
    // parameters keep 42, while a "mainTaskId" of 7 replaces it.
    if (taken.contains(QLatin1String("mainTaskId")))
        setMainTaskId(args.mainTaskId);
    return taken;
}

ECTaskRecordCustomerListController::Args ECTaskRecordCustomerListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("mainTaskId", args.mainTaskId);
    if (taken)
        *taken = map.taken();
    return args;
}

// Follows the coupons list's rule: the id changes only if its key was taken, and the taken keys
// are reported back. It has to run before `viewDidLoad` to affect the first load.
QStringList ECTaskRecordCustomerListController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    if (taken.contains(QLatin1String("mainTaskId")))
        setMainTaskId(args.mainTaskId);
    return taken;
}

#include "moc_ECTaskRecordDrillDownControllers.cpp"
