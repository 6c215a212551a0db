/*
 * Shows a product's stock as one card per store, with a title that opens a sheet of sort orders.
 * setArgs passes the product id to the view model, whose refresh brings the stores and the sort
 * titles; the finished refresh then puts the current order into the subtitle. A pick in the sheet
 * goes through sortPicked, which stores the index in the view model and reloads page 1 in that
 * order. The titles end in "取消", so code that treats an index as a sort order has to leave out the
 * last one.
 */
#include "ECInventoryDetailController.h"

#include "ECInventoryDetailCell.h"
#include "ECInventoryLookupStyle.h"
#include "ECNavTitleView.h"
#include "PZIphoneAdaptation.h"
#include "QNCallManagerVC.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIScreen_PZ.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace ILS = ECInventoryLookupStyle;
constexpr double kInvDetailHeaderHeight = 5;
constexpr double kInvDetailFooterHeight = 0.01;
constexpr double kInvDetailNavigationBar = 44;
} // namespace

ECInventoryDetailController::ECInventoryDetailController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setObjectName(QStringLiteral("ECInventoryDetailController"));
}

ECInventoryDetailController::~ECInventoryDetailController()
{
    // The sheet is an overlay in the window, not a child of the page: it goes with the page.
    if (m_filterController)
        m_filterController->deleteLater();
}

// Created on first use, since setSingleProductId may need it before the view is loaded.
ECInventoryDetailViewModel *ECInventoryDetailController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECInventoryDetailViewModel>(this);
    return m_viewModel.get();
}

void ECInventoryDetailController::setSingleProductId(qint64 singleProductId)
{
    m_singleProductId = singleProductId;
    // Only stores the id and loads nothing. It has to be in place before the first load, and a
    // later change shows only after a refresh.
    viewModel()->singleProductId = singleProductId;
}

ECNavTitleView *ECInventoryDetailController::titleView()
{
    if (!m_titleView) {
        m_titleView = ECNavTitleView::titleView(this);
        m_titleView->setObjectName(QStringLiteral("inventoryDetailTitleView"));
        // The title view and the sheet call back through weak pointers, so a late tap cannot reach
        // a destroyed page.
        QPointer<ECInventoryDetailController> self(this);
        m_titleView->onClickAction = [self](bool) {
            if (self)
                self->titleViewClicked();
        };
    }
    return m_titleView;
}

void ECInventoryDetailController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("库存详情"));
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setKeyboardDismissOnDrag(true);
    ILS::setBackground(table, ILS::hex(ILS::kPageBackgroundHex));
    // The same test guards titleViewClicked and the subtitle update, so a page without the title
    // view has no sort sheet either.
    if (showsTitleView()) {
        ECNavTitleView *title = titleView();
        title->setTitle(QStringLiteral("库存详情"));
        title->setIsShowArrow(true);
        QNNavigationViewController::setTitleView(this, title);
    }
    QNBaseGeneralTableController::viewDidLoad();
}

void ECInventoryDetailController::refreshFromFirstPage()
{
    loadViewIfNeeded();
    // A pick made during a running refresh takes the direct load, since the header cannot be
    // started twice. Only the later request's answer is applied.
    if (QNRefreshHeader *header = tableView()->refreshHeader(); header && !header->isRefreshing())
        header->beginRefreshing();
    else
        loadData(true);
}

// Distance from the window's top to the lower edge of the navigation bar, where the sheet begins.
// A status bar of 20 gives 20 + 44 = 64.
double ECInventoryDetailController::sortSheetTopInset()
{
    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    // Without a reported height the usual one is assumed: 44 on the iPhone X kind, which makes the
    // inset 88, otherwise 20.
    if (statusBar <= 0)
        statusBar = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
    return statusBar + kInvDetailNavigationBar;
}

void ECInventoryDetailController::titleViewClicked()
{
    if (!showsTitleView())
        return;
    ECInventoryDetailViewModel *model = viewModel();
    // The sheet keeps the list it was built with for the page's life: one built before the first
    // answer would stay empty, so a tap before then only turns the arrow back.
    if (!m_filterController && model->titleList.isEmpty()) {
        // The tap has already turned the arrow up, and with no sheet to close nothing else would
        // turn it back.
        titleView()->reset();
        return;
    }
    // Built on the first usable tap and only shown again after that. Titles, top inset and
    // starting selection are those of that moment.
    if (!m_filterController) {
        QVariantList titles;
        for (const QString &title : std::as_const(model->titleList))
            titles << title;
        QPointer<ECInventoryDetailController> self(this);
        m_filterController = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets{sortSheetTopInset(), 0, 0, 0}, titles, model->sortIndex,
            [self](qint64 index, const QString &title) {
                if (self)
                    self->sortPicked(index, title);
            },
            [self] {
                if (self && self->m_titleView)
                    self->m_titleView->reset();
            });
    }
    // The title view turned its arrow up on the tap itself.
    m_filterController->show();
}

void ECInventoryDetailController::sortPicked(qint64 index, const QString &title)
{
    // "取消" is the sheet's last row: it closes the sheet and changes nothing.
    const qint64 count = m_filterController ? qint64(m_filterController->dataList().size()) : 0;
    // With 3 sort orders the sheet has 4 rows: 0 to 2 pass, 3 is "取消" and returns here. Without a
    // sheet the count is 0 and no index passes.
    if (index < 0 || index >= count - 1)
        return;
    titleView()->setSubTitle(title);
    titleView()->reset();
    // Must be set before the refresh, because the request body takes its order from this index.
    viewModel()->sortIndex = index;
    refreshFromFirstPage();
}

void ECInventoryDetailController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // The base class finishes the refresh first; the subtitle follows only for page 1, as further
    // pages leave the titles alone.
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    if (isHeader && showsTitleView())
        showSubtitleForSortIndex();
}

void ECInventoryDetailController::showSubtitleForSortIndex()
{
    const ECInventoryDetailViewModel *model = viewModel();
    // The title list ends in "取消", which is no sort order: only real entries become the
    // subtitle (an answer without sort entries leaves it as it was).
    if (model->sortIndex >= 0 && model->sortIndex < qint64(model->titleList.size()) - 1)
        titleView()->setSubTitle(model->titleList.at(model->sortIndex));
}

void ECInventoryDetailController::callStore(const QString &tel)
{
    // Stores may come without a phone number; the user then gets a hint and no call is started.
    if (tel.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("该门店未填写联系电话"), 2, true, nullptr);
        return;
    }
    QNCallManagerVC::call(tel, this, nullptr);
}

int ECInventoryDetailController::numberOfSectionsInTableView(QNTableView *)
{
    // Each store is a section of its own with a single row, so the header height becomes the gap
    // between the cards.
    return int(viewModel()->dataList().size());
}

int ECInventoryDetailController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return 1;
}

QNTableViewCell *ECInventoryDetailController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECInventoryDetailCell::cellFromTableView<ECInventoryDetailCell>(table);
    cell->searchKey = viewModel()->searchKey;
    // An id that is not a number becomes 0 here.
    cell->currentStoreId = store.workbenchId.toLongLong();
    QPointer<ECInventoryDetailController> self(this);
    cell->telCallback = [self](const QString &tel) {
        if (self)
            self->callStore(tel);
    };
    // The section picks the store, as the row is 0 in each of them. Inside this if, the local name
    // hides the page's own store member, which is read above.
    if (const ECInventoryDetailModelPtr store = viewModel()->storeAt(indexPath.section))
        cell->setBaseModel(store);
    return cell;
}

double ECInventoryDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kCardHeight;
}

double ECInventoryDetailController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kInvDetailHeaderHeight;
}

double ECInventoryDetailController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kInvDetailFooterHeight;
}

void ECInventoryDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Selecting a card only clears the highlight; calling the store goes through telCallback.
    table->deselectRowAtIndexPath(indexPath, true);
}

ECInventoryDetailController *ECInventoryDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECInventoryDetailController>(from, args, animated);
}

ECInventoryDetailController::Args ECInventoryDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("singleProductId", args.singleProductId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Reports which keys were used, for callers that ask; the store is not among them, as it does
    // not come from the map.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECInventoryDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECInventoryDetailController::setArgs(const Args &args)
{
    // Empty fields leave the page as it is. Nothing here starts a request, so a page already
    // showing a product needs a refresh afterwards.
    if (args.store)
        store = *args.store;
    if (args.singleProductId)
        setSingleProductId(*args.singleProductId);
}

#include "moc_ECInventoryDetailController.cpp"
