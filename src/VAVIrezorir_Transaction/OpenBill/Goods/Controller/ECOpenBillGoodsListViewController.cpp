/*
 * Runs the goods list of counter billing, as the main page with search bar, group bar and mini
 * cart, or as the bare list inside the search page. On the main page the groups are requested
 * first and their arrival starts the first goods load; a search list loads when handleSearchResult
 * gives it a key. Group choices, from the bar or the full-screen page, go to the view model, and
 * only a reported change redraws the bar and calls startRefresh. Adding goods goes through the
 * shared ECOpenBillGoodsSingleton, whose cart the destructor ends with the main page.
 */
#include "ECOpenBillGoodsListViewController.h"

#include "ECOpenBillScanGoodsCodeViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"

#include "ECCollectionDataViewModel.h"
#include "ECDisplaySearchBarView.h"
#include "ECGoodsStepper.h"
#include "ECOBGoodsCategoryViewController.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECShoppingCartAnimation.h"
#include "QNBadgeView.h"
#include "QNButton.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPushButton>

namespace {
// Height of the search bar and of the group bar below it, so the table of the main page starts at
// 2 * 50 = 100.
constexpr int kGoodsListBarHeight = 50;
} // namespace

ECOpenBillGoodsListViewController::ECOpenBillGoodsListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECOpenBillGoodsListViewController::~ECOpenBillGoodsListViewController()
{
    // Leaving the billing container ends this billing's cart; a search result list is only a
    // view on the same billing.
    if (!m_isSearchResultContainer)
        ECOpenBillGoodsSingleton::clearInstance();
}

// Created on first use, so handleSearchResult can store a key whether or not anything has asked
// for the view model before.
ECOpenBillGoodsListViewModel *ECOpenBillGoodsListViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillGoodsListViewModel>(this);
    return m_viewModel.get();
}

// A call on this class starts nothing. startRefresh is the way to load, and it reaches the base
// class version with a qualified call.
void ECOpenBillGoodsListViewController::tableHeaderBeginRefreshing() {}

void ECOpenBillGoodsListViewController::startRefresh()
{
    // A choice made while a page is still loading must load too: the header ignores a second
    // start while it refreshes, so the new request goes out directly and the older answer is
    // dropped by the view model.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing())
        loadData(true);
    else
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECOpenBillGoodsListViewController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    // The cart bar may not exist yet at this point; placeTable then counts it as 0, and
    // viewDidLoad places the table again once the bar is there.
    placeTable();
}

void ECOpenBillGoodsListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    m_cartView = ECOpenBillMiniShoppingCart::addInstanceToViewController(this);
    // Leaves a gap of 10 above the first row that scrolls away with the rows.
    auto *spacer = new QWidget;
    spacer->resize(width(), 10);
    tableView()->setTableHeaderView(spacer);
    // A search list gets neither bar and requests no groups. m_searchBar and m_classifyHeader are
    // not created for it, so code shared by both modes must not count on them.
    if (m_isSearchResultContainer) {
        placeTable();
        return;
    }
    m_searchBar = new ECDisplaySearchBarView(this);
    m_searchBar->setGeometry(0, 0, width(), kGoodsListBarHeight);
    m_searchBar->show();
    QPointer<ECOpenBillGoodsListViewController> self(this);
    m_searchBar->didClickRightBtnBlock = [self](QPushButton *) {
        if (!self)
            return;
        self->dotActionElementid(QStringLiteral("scan"));
        ECOpenBillScanGoodsCodeViewController::open(self);
    };
    m_searchBar->didClickSearchAreaViewBlock = [self] {
        if (!self)
            return;
        self->dotActionElementid(QStringLiteral("search"));
        auto *result = new ECOpenBillGoodsListViewController;
        result->setIsSearchResultContainer(true);
        QWidget *pushed = ECOpenBillSerachGoodsViewController::open(self, {result});
        // The search page adopts the result list when it loads; until then it goes with that
        // page, and without a search page nobody holds it.
        if (!pushed) {
            delete result;
        } else if (!result->parent()) {
            result->setParent(pushed);
            result->hide();
        }
    };

    m_classifyHeader = new ECOBGoodsNavTitleView(QRect(0, kGoodsListBarHeight, width(), kGoodsListBarHeight), this);
    m_classifyHeader->show();
    m_classifyHeader->didSelectItemBlock = [self](qsizetype index, const QList<ECOBGoodsClassifyModelPtr> &) {
        if (!self)
            return;
        self->dotActionElementid(QStringLiteral("goodsgroup"));
        // The view model stores the choice and says whether it changed anything. On false nothing
        // is redrawn or loaded.
        const bool changed = self->viewModel()->handleClassifyListWithIndex(index);
        if (changed) {
            // Titles first, then the selection: the index refers to the array just set.
            self->m_classifyHeader->setTitleArray(self->viewModel()->classifyInfoList);
            self->m_classifyHeader->manualSelectItem(index);
            self->startRefresh();
        }
    };
    m_classifyHeader->didSelectSwitchButtonBlock = [self] {
        if (self)
            self->openCategoryPage();
    };
    placeTable();
    // Comes after the group bar is created, because the answer is written straight into it.
    requestClassifyData();
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QString::fromLatin1(PageName), QVariantMap());
}

void ECOpenBillGoodsListViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    if (m_searchBar)
        m_searchBar->setGeometry(0, 0, width(), kGoodsListBarHeight);
    placeTable();
}

// Fits the table between the bars and the mini cart. With a page height of 667 and a cart bar of
// 60 the main page leaves 667 - 100 - 60 = 507. A page lower than its bars gives 0, not a negative
// height.
void ECOpenBillGoodsListViewController::placeTable()
{
    QNTableView *table = tableView();
    // The position is in this page's coordinates, so it is applied only while the table is a
    // direct child.
    if (table->parentWidget() != this)
        return;
    const int top = m_isSearchResultContainer ? 0 : 2 * kGoodsListBarHeight;
    const int bottom = m_cartView ? m_cartView->barHeight() : 0;
    table->setGeometry(0, top, width(), qMax(0, height() - top - bottom));
}

// Success fills the group bar and starts the goods load; failure only ends the loading display.
// Both callbacks can arrive after the page is gone, hence the guarded pointer.
void ECOpenBillGoodsListViewController::requestClassifyData()
{
    showLoading();
    QPointer<ECOpenBillGoodsListViewController> self(this);
    viewModel()->requestClassifyInfoListWithComplete(
        [self](const QList<ECOBGoodsClassifyModelPtr> &list) {
            if (!self)
                return;
            self->hideLoading();
            self->m_classifyHeader->setTitleArray(list);
            self->startRefresh();
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECOpenBillGoodsListViewController::openCategoryPage()
{
    // Keeps a second tap on the switch button from opening another page over the first.
    if (m_categoryPage)
        return;
    auto *page = new ECOBGoodsCategoryViewController;
    // The page gets the same list in the same order, so the section it reports can be used below
    // as the index in the group bar. It must be set before presenting, since the page draws from
    // it when it loads.
    page->dataList = viewModel()->classifyInfoList;
    QPointer<ECOpenBillGoodsListViewController> self(this);
    page->didSelectClassifyBlock = [self](bool isHeader, qsizetype section, qsizetype row) {
        if (!self || !self->viewModel()->handleClassifyListWithIndexPath(section, row, isHeader))
            return;
        self->m_classifyHeader->setTitleArray(self->viewModel()->classifyInfoList);
        self->m_classifyHeader->manualSelectItem(section);
        self->startRefresh();
    };
    m_categoryPage = page;
    page->presentFrom(this);
}

// Accepts a map with text and type, or a plain value taken as the text. The plain form leaves
// searchType as it was; a map without a type sets it to 0.
void ECOpenBillGoodsListViewController::handleSearchResult(const QVariant &result)
{
    ECOpenBillGoodsListViewModel *vm = viewModel();
    if (result.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = result.toMap();
        vm->searchKey = map.value(QStringLiteral("searchText")).toString();
        vm->searchType = map.value(QStringLiteral("type")).toLongLong();
    } else {
        vm->searchKey = result.toString();
    }
    // Trimmed only for this test: "  " counts as empty, while " tea" is searched with its space.
    if (!vm->searchKey.trimmed().isEmpty()) {
        startRefresh();
        return;
    }
    // An empty key sends no request. The rows are cleared and the refresh is reported as finished
    // by hand, as no answer will come to do so.
    vm->dataList().clear();
    tableView()->reloadData();
    tableViewDidFinishTriggerHeader(true, true, false);
}

// Brings a typed query into one of the two forms the other overload takes. The type is optional:
// text "tea" with type 2 travels as a map, without a type as the string alone, so an absent type
// is not mistaken for 0.
void ECOpenBillGoodsListViewController::handleSearchResult(const ECOpenBillSearchQuery &query)
{
    if (query.type)
        handleSearchResult(QVariant(QVariantMap{{QStringLiteral("searchText"), query.searchText},
                                                {QStringLiteral("type"), *query.type}}));
    else
        handleSearchResult(QVariant(query.searchText));
}

// Starts over with an empty billing: the shared state is dropped first, then the list is loaded
// again.
void ECOpenBillGoodsListViewController::reStartOperation()
{
    ECOpenBillGoodsSingleton::clearInstance();
    startRefresh();
}

void ECOpenBillGoodsListViewController::dotActionElementid(const QString &elementId)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QString::fromLatin1(PageName), elementId,
                                                                    QVariantMap());
}

void ECOpenBillGoodsListViewController::dotActionAppcartgoodsid(qint64 goodsId)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QString::fromLatin1(PageName), QStringLiteral("appcart"), QVariantMap{{QStringLiteral("goodsid"), goodsId}});
}

QNTableViewCell *ECOpenBillGoodsListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenBillSingleGoodsCell>(table);
    const qsizetype row = indexPath.row;
    // The row can lie outside the data the list holds now; such a cell is not given a model.
    if (row >= 0 && row < dataList().size())
        cell->setBaseModel(dataList().at(row));
    QPointer<ECOpenBillGoodsListViewController> self(this);
    QPointer<ECOpenBillSingleGoodsCell> guard(cell);
    // Set anew each time because cells are reused: a block left from an earlier row would add that
    // row's goods. The stepper's values are ignored, since here a press means "add" and not a new
    // quantity.
    cell->stepper()->setStepperValueWillChangeBlock([self, guard, row](ECGoodsStepper *, qint64, qint64) {
        if (self && guard)
            self->addGoodsAtRow(guard, row);
    });
    return cell;
}

double ECOpenBillGoodsListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

void ECOpenBillGoodsListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

void ECOpenBillGoodsListViewController::addGoodsAtRow(ECOpenBillSingleGoodsCell *cell, qsizetype row)
{
    // Looked up at the time of the press. Leaving before showLoading matters, as otherwise nothing
    // would hide the indicator again.
    const std::shared_ptr<ECSelectedGoodsModel> goods = viewModel()->goodsAt(row);
    if (!goods)
        return;
    showLoading();
    QPointer<ECOpenBillGoodsListViewController> self(this);
    // The list can be reloaded while the SKU query runs, so the button is held by a guarded
    // pointer and the goods id is copied now.
    QPointer<QNButton> plus(cell->stepper()->plusButton());
    const qint64 goodsId = goods->goodsId;
    ECOpenBillGoodsSingleton::shareInstance()->queryGoodsSkuThenAddToShoppingCartWithGoodsModel(
        goods, this, [self, plus, goodsId](bool ok) {
            if (!self)
                return;
            self->hideLoading();
            // Recorded for a failed add as well; only the animation below depends on ok.
            self->dotActionAppcartgoodsid(goodsId);
            if (!ok || !plus || !self->m_cartView)
                return;
            ECShoppingCartAnimation::zoomAnimationToValue(plus, 1.3, 0.21, 1);
            QPointer<QNBadgeView> badge(self->m_cartView->badgeView());
            // The steps follow each other: the plus button swells, a dot flies from it to the
            // cart's badge, and the badge swells when the dot arrives. The badge is guarded
            // because it may be gone by then.
            ECShoppingCartAnimation::parabolaAnimationWithStartView(
                plus, badge, QPointF(-150, -100), 0.44, QStringLiteral("ec_ob_add_goods_blue_animation"), QSizeF(12, 12),
                [badge] {
                    if (badge)
                        ECShoppingCartAnimation::zoomAnimationToValue(badge, 1.3, 0.15, 1);
                });
        });
}

#include "moc_ECOpenBillGoodsListViewController.cpp"
