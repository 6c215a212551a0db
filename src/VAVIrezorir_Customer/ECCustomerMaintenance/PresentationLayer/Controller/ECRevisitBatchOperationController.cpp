/*
 * The user chooses several customers here and sends coupons to all of them at once. The rows are
 * handed in through setArgs and shown by viewDidLoad, with no request made here. The view model
 * holds the choice; cells, window title and send button are derived from it, so each change must
 * be followed by a refresh of the row and a call of updateSelection. The page is left through its
 * cancel button, as the back item is blank and the back gesture is off.
 */
#include "ECRevisitBatchOperationController.h"

#include "ECCusmainStyle.h"
#include "ECRevisitAllCustomerCell.h"
#include "ECRevisitBatchBarLayout.h"
#include "ECRevisitBatchOperationView.h"
#include "ECSendCouponsPageController.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

ECRevisitBatchOperationController::ECRevisitBatchOperationController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    // This is the text updateSelection gives for a count of 0, so the title is right before the
    // first choice.
    setWindowTitle(QStringLiteral("已选0位待访客户"));
}

ECRevisitBatchOperationController::~ECRevisitBatchOperationController() = default;

ECRevisitBatchOperationViewModel *ECRevisitBatchOperationController::viewModel()
{
    // The view model is made on first use, because setArgs may need it before the page has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRevisitBatchOperationViewModel>(this);
    return m_viewModel.get();
}

ECRevisitBatchOperationController *ECRevisitBatchOperationController::open(QWidget *from, const Args &args,
                                                                           bool animated)
{
    return qnOpenPage<ECRevisitBatchOperationController>(from, args, animated);
}

ECRevisitBatchOperationController::Args ECRevisitBatchOperationController::fromVariantMap(const QVariantMap &params,
                                                                                         QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("viewModel.visitStatus", args.visitStatus);
    map.take("viewModel.cyclicQuestId", args.cyclicQuestId);
    // Rows come only from the list page in the app: a typed list, never text of a route.
    QVariant rows;
    // The exact type is compared, so text or a plain variant list under this key leaves dataList
    // unset, and setArgs then keeps the rows it has.
    if (map.take("viewModel.dataList", rows) && rows.metaType() == QMetaType::fromType<QList<ECRevisitAllCustomerModelPtr>>())
        args.dataList = rows.value<QList<ECRevisitAllCustomerModelPtr>>();
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRevisitBatchOperationController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECRevisitBatchOperationController::setArgs(const Args &args)
{
    ECRevisitBatchOperationViewModel *vm = viewModel();
    if (args.visitStatus)
        vm->visitStatus = *args.visitStatus;
    if (args.cyclicQuestId)
        vm->cyclicQuestId = *args.cyclicQuestId;
    // An unset list keeps the present rows, while an empty one clears them.
    if (args.dataList) {
        vm->dataList().clear();
        for (const ECRevisitAllCustomerModelPtr &customer : *args.dataList) {
            // Null entries are dropped, so each row number stands for a real customer: 5 entries
            // with 2 nulls give 3 rows.
            if (customer)
                vm->dataList().append(customer);
        }
    }
    if (args.store)
        m_store = *args.store;
}

void ECRevisitBatchOperationController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(-1);
    configureNavigationItem();
    configureTableViewFooter();
    addBatchOperationView();
    // The gesture is switched off along with the blank left item, otherwise a swipe would still
    // leave the page.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    // This shows the rows received so far. setArgs does not reload the table, so the rows must be
    // handed over before the page loads.
    tableView()->reloadData();
}

void ECRevisitBatchOperationController::configureNavigationItem()
{
    QPointer<ECRevisitBatchOperationController> self(this);
    QNBarButtonItem *cancel = UIBarButtonItem_Extension::itemWithTitle(
        QStringLiteral("取消"), ECCusmainStyle::hex(ECCusmainStyle::kKeyHex), [self](QAbstractButton *) {
            if (!self)
                return;
            // Without a navigation controller around the page, the click does nothing.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(false);
        });
    cancel->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, cancel);
    // An empty left item: no back arrow, only "取消" leaves.
    auto *empty = new QNBarButtonItem(new QWidget, this);
    QNNavigationViewController::setLeftBarButtonItem(this, empty);
    m_cancelItem = cancel;
}

void ECRevisitBatchOperationController::configureTableViewFooter()
{
    // The blank footer leaves 50 of space below the last row. The table is told the same height as
    // the widget, so the two values must be changed together.
    auto *footer = new QWidget;
    footer->setFixedHeight(50);
    tableView()->setTableFooterView(footer);
    tableView()->setTableFooterViewHeight(50);
}

void ECRevisitBatchOperationController::addBatchOperationView()
{
    QWidget *holder = nullptr;
    ECRevisitBatchOperationView *bar = ECRevisitBatchBarLayout::addBar(this, &holder);
    bar->setEnableSelect(true);
    // Nothing is chosen at the start, so sending stays off until updateSelection counts at least
    // one customer.
    bar->setEnableClickSendButton(false);
    QPointer<ECRevisitBatchOperationController> self(this);
    bar->didClickOperationViewBlock = [self](qint64 index) {
        // Only the bar's index 1 sends coupons; other indexes are ignored.
        if (self && index == 1)
            self->didClickSendCouponAction();
    };
    m_batchHolder = holder;
    m_batchView = bar;
    holder->show();
    // layoutBar reads m_batchHolder and m_batchView, so it has to come after both are assigned.
    layoutBar();
}

void ECRevisitBatchOperationController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBar();
}

void ECRevisitBatchOperationController::layoutBar()
{
    ECRevisitBatchBarLayout::layout(this, m_batchHolder, m_batchView, tableView());
}

void ECRevisitBatchOperationController::updateSelection()
{
    // Title and button come from one count and cannot disagree: 3 gives "已选3位待访客户" and an active
    // button, 0 turns the button off.
    const qsizetype count = viewModel()->selectedCount();
    setWindowTitle(QStringLiteral("已选%1位待访客户").arg(count));
    if (m_batchView)
        m_batchView->setEnableClickSendButton(count > 0);
}

void ECRevisitBatchOperationController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // A finished load may have changed the rows, so title and button are worked out again.
    updateSelection();
}

int ECRevisitBatchOperationController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECRevisitBatchOperationController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = ECRevisitAllCustomerCell::cellFromTableView<ECRevisitAllCustomerCell>(table);
    // The list page sets a search key and a revisit action on this cell class; here both are
    // emptied, since a tap on a row only changes the choice.
    cell->searchKey.clear();
    cell->didClickRevisitButtonBlock = {};
    cell->setEditing(true);
    // The mark is read from the view model each time, so it is still right when a cell scrolls out
    // and is used for another row.
    cell->setItemIsSelected(viewModel()->isRowSelected(indexPath.row));
    if (const ECRevisitAllCustomerModelPtr customer = viewModel()->customerAt(indexPath.row))
        cell->setBaseModel(customer);
    return cell;
}

double ECRevisitBatchOperationController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // The height is kept in the row model, so a customer already measured on the list page is not
    // measured again here.
    return ECRevisitBatchBarLayout::rowHeight(viewModel()->customerAt(indexPath.row), table->width());
}

ECRevisitAllCustomerCell *ECRevisitBatchOperationController::cellAt(int row)
{
    return qobject_cast<ECRevisitAllCustomerCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECRevisitBatchOperationController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // The choice must change first, because both the reloaded cell and updateSelection read it
    // from the view model.
    viewModel()->didSelectRowAtIndexPath(indexPath.row);
    // The row alone is filled again, its new choice fading in.
    table->reloadRowsAtIndexPaths({indexPath}, QNTableView::RowAnimation::Fade);
    updateSelection();
}

void ECRevisitBatchOperationController::didClickSendCouponAction()
{
    // The chosen customers are collected at the click, and an empty choice opens nothing even if
    // the button is pressed.
    const ECMyCustomerRows chosen = viewModel()->didSelectCustomers();
    if (chosen.isEmpty())
        return;
    ECSendCouponsPageController::open(this, {.selectedCustomerArr = chosen, .from = 2, .store = m_store});
}

#include "moc_ECRevisitBatchOperationController.cpp"
