/*
 * Shows a task's materials in a table and ties three flows to it: filtering, sharing and opening a
 * row's web page. The view model holds the task id and the applied filter list, and the other
 * methods read both from there. Filtering goes from filterAction to the drawer and comes back
 * through reloadTableViewWithFilterArr, which stores the list and refreshes the table. Sharing
 * starts in operationCallback, which waits for the share data before showShareVC either shows the
 * sheet or goes on to customer selection. The task id has to be set before viewDidLoad, because
 * the progress badge is created with it there.
 */
#include "ECMaterialListController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECMateDetailWebViewController.h"
#include "ECMaterialListCell.h"
#include "ECMaterialListFilterController.h"
#include "ECMaterialShareViewController.h"
#include "ECMaterialTabFlow.h"
#include "ECModalPresentationFilterController.h"
#include "ECTaskProgressView.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMaterialListController::ECMaterialListController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECMaterialListController::~ECMaterialListController() = default;

ECMaterialListViewModel *ECMaterialListController::viewModel()
{
    // Made on first use, which can be before the view loads: setArgs already needs it to store the
    // task id.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMaterialListViewModel>(this);
    return m_viewModel.get();
}

ECModalPresentationFilterController *ECMaterialListController::pop()
{
    if (!m_pop) {
        // Parented to the page, which keeps the drawer (and the filter page in it) between showings.
        m_pop = new ECModalPresentationFilterController(this);
        ECMaterialListFilterController *filter = filterViewController();
        filter->loadViewIfNeeded();
        m_pop->setChildController(filter);
    }
    return m_pop;
}

ECMaterialListFilterController *ECMaterialListController::filterViewController()
{
    if (!m_filterViewController) {
        m_filterViewController = new ECMaterialListFilterController;
        // The panel wants its type and the no-items setting before its first use, so both are set
        // before the page is returned to a caller that loads its view.
        m_filterViewController->pageType = int(ECMaterialGeneralizeType::ShopPage);
        m_filterViewController->isCanFilterWithNoItems = true;
        QPointer<ECMaterialListController> self(this);
        // The flag is true for cancel. Confirm and reset both pass false, reset with an empty
        // list.
        m_filterViewController->didSelectFilterBlock = [self](const QList<QVariantMap> &list, bool dismiss) {
            if (self)
                self->reloadTableViewWithFilterArr(list, dismiss);
        };
    }
    return m_filterViewController;
}

ECTaskProgressView *ECMaterialListController::taskProgressView()
{
    // The badge gets the id once, at creation; a task id changed later does not reach it from
    // here.
    if (!m_taskProgressView)
        m_taskProgressView = ECTaskProgressView::taskProgressViewWithCyclicQuestId(viewModel()->cyclicQuestId);
    return m_taskProgressView;
}

void ECMaterialListController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    ECMaterialTabFlow::showNavigationBar(this);
}

void ECMaterialListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setUp();
}

void ECMaterialListController::setUp()
{
    tableView()->setSeparatorColor(Qt::transparent);
    addBarButtonItems(true);
    ECTaskProgressView *badge = taskProgressView();
    // The parent comes first because the badge is placed within it, and raise() puts it above the
    // table, which would otherwise cover it.
    badge->setParent(this);
    badge->makeConstraints();
    badge->raise();
}

void ECMaterialListController::addBarButtonItems(bool highlighted)
{
    const QString image = highlighted ? QStringLiteral("ECOrderMagageFilter_height") : QStringLiteral("ECOrderMagageFilter");
    QPointer<ECMaterialListController> self(this);
    // A new button is made on each call and put in as the right bar item, since the image is
    // chosen at creation.
    m_filterBarButton = UIBarButtonItem_Extension::itemWithImageName(image, image, [self](QAbstractButton *) {
        if (self)
            self->filterAction();
    });
    QNNavigationViewController::setRightBarButtonItem(this, m_filterBarButton);
}

void ECMaterialListController::filterAction()
{
    ECMaterialListFilterController *filter = filterViewController();
    // The definition goes in before the applied list: marking chosen values, or loading afresh for
    // an empty list, needs the sections to be available. The drawer opens last, with the panel
    // already up to date.
    filter->setFilterListResponse(viewModel()->filterListResponse());
    filter->setQueryFilterList(viewModel()->queryFilterList);
    pop()->showFromParentVc(this);
}

void ECMaterialListController::reloadTableViewWithFilterArr(const QList<QVariantMap> &filterArr, bool dismiss)
{
    // Cancel skips this block, so the applied filter and the rows stay as they are. Reset enters
    // it with an empty list, which replaces the old filter and refreshes like a confirmed one.
    if (!dismiss) {
        viewModel()->queryFilterList = filterArr;
        addBarButtonItems(true);
        tableHeaderBeginRefreshing();
    }
    // The member is tested instead of calling pop(), which would create a drawer just to close it.
    if (m_pop)
        m_pop->dismiss();
}

void ECMaterialListController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("operationAction")).toString() != QLatin1String("cellShareClick"))
        return;
    // A missing "model", or one of another type, yields a null pointer here and ends the call
    // before loading is shown.
    const ECMaterialListModelPtr row = params.value(QStringLiteral("model")).value<ECMaterialListModelPtr>();
    if (!row)
        return;
    showLoading();
    QPointer<ECMaterialListController> self(this);
    // The tapped row itself is captured, not its index, so a table refreshed while the request
    // runs cannot put another material into the share sheet.
    viewModel()->shareMaterialInfoWithModel(
        row,
        [self, row] {
            if (!self)
                return;
            self->hideLoading();
            self->showShareVC(row);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECMaterialListController::showShareVC(const ECMaterialListModelPtr &row)
{
    if (!row)
        return;
    auto *sheet = new ECMaterialShareViewController;
    sheet->setStore(store);
    sheet->shareModel = row;
    sheet->materialType = int(row->type);
    sheet->pagename = QStringLiteral("materialcenter");
    sheet->cyclicQuestId = viewModel()->cyclicQuestId.toLongLong();
    // This stands before the branch, so it runs for the shown sheet as well as for the appointed
    // customers.
    viewModel()->collectionMaterialDateModel(row);
    if (!isAppointCustomer) {
        sheet->show();
        return;
    }
    // The sheet only builds the message for the task's appointed customers; it is never shown.
    QVariantMap params = sheet->getParamsForShareSendCustomer();
    // The parameters were returned by value and stay valid after the sheet is deleted. The sheet
    // has no parent that would delete it on this path.
    delete sheet;
    params.insert(QStringLiteral("isAppointCustomer"), true);
    params.insert(QStringLiteral("cyclicQuestId"), viewModel()->cyclicQuestId);
    params.insert(QStringLiteral("msgType"), 1);
    params.insert(QStringLiteral("dataId"), QString::number(row->materialId));
    CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &params);
}

QNTableViewCell *ECMaterialListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECMaterialListCell::cellFromTableView<ECMaterialListCell>(table);
    // An index without a row gives a cell with no model set, and the height method answers 0 for
    // the same index.
    if (const ECMaterialListModelPtr row = viewModel()->rowAt(indexPath.row))
        cell->setBaseModel(row);
    return cell;
}

double ECMaterialListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECMaterialListModelPtr row = viewModel()->rowAt(indexPath.row);
    return row ? row->rowHeight() : 0;
}

void ECMaterialListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECMaterialListModelPtr row = viewModel()->rowAt(indexPath.row);
    if (!row)
        return;
    // Both conditions must hold to open the page: a row with h5Jump set but an empty address still
    // ends in the message.
    if (!row->h5Jump || row->h5Url.isEmpty()) {
        QNSVP::showSVPWithType(1, QStringLiteral("该活动无法查看详情"), 2, true, nullptr);
        return;
    }
    ECMateDetailWebViewController::open(
        this, {.type = int(row->type),
               .cyclicQuestId = viewModel()->cyclicQuestId.isEmpty() ? QStringLiteral("") : viewModel()->cyclicQuestId,
               .elementid = QStringLiteral("contentmaterial"),
               .baseModel = ECMaterialGeneralizeSubModelPtr(row),
               .webPath = row->h5Url,
               .store = store});
}

ECMaterialListController::Args ECMaterialListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    map.take("isAppointCustomer", args.isAppointCustomer);
    // The dotted text is one whole key. The value is kept in Args and reaches the view model only
    // in setArgs.
    map.take("viewModel.cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMaterialListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMaterialListController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.isAppointCustomer)
        isAppointCustomer = *args.isAppointCustomer;
    if (args.title)
        setTitle(*args.title);
    // Only a given id touches the view model, which is created here if nothing has used it yet.
    if (args.cyclicQuestId)
        viewModel()->cyclicQuestId = *args.cyclicQuestId;
}

#include "moc_ECMaterialListController.cpp"
