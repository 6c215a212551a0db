/*
 * Drives the ranking page in two stages: viewDidLoad asks for the sort choices, and the answer
 * builds the sort bar, whose immediate first choice writes sortIndex and sortType into the view
 * model and starts the first list load. Later taps on the bar take the same path through
 * refreshFromTop. Rows are read from the view model's list, and taps inside a cell come back
 * through one delegate call whose type picks goods detail or sharing. The page's store supplies
 * the currency sign and goes along to the pages opened from here.
 */
#include "ECGoodsGoodsHotSellController.h"

#include "ECGoodsGoodsHotSellSortView.h"
#include "ECHotGoodsShareViewController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNavTitleView.h"
#include "ECPurchaseGoodsStyle.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"

namespace PGS = ECPurchaseGoodsStyle;

ECGoodsGoodsHotSellController::ECGoodsGoodsHotSellController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECGoodsGoodsHotSellController::~ECGoodsGoodsHotSellController() = default;

ECGoodsGoodsHotSellViewModel *ECGoodsGoodsHotSellController::viewModel()
{
    // Built on first use. The currency sign is copied again on every call, so a store set by
    // setArgs after the view model exists is still picked up.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsGoodsHotSellViewModel>(this);
    m_viewModel->currencySign = store.currencySign;
    return m_viewModel.get();
}

ECNavTitleView *ECGoodsGoodsHotSellController::navTitleView()
{
    // Held by a QPointer: if the title view is deleted elsewhere the pointer turns null and the
    // next call builds a new one.
    if (!m_navTitleView) {
        m_navTitleView = ECNavTitleView::titleView(this);
        m_navTitleView->setObjectName(QStringLiteral("hotGoodsTitle"));
        m_navTitleView->setTitle(QStringLiteral("热销商品榜"));
        m_navTitleView->setSubTitle(QString());
        m_navTitleView->setIsShowArrow(false);
        m_navTitleView->setSubTitleColor(ECPurchaseGoodsStyle::kHotSellSubtitleColor);
        m_navTitleView->setSubTitleFontSize(13);
    }
    return m_navTitleView;
}

void ECGoodsGoodsHotSellController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    // The answer may come before or after the title view is installed below; addSortView gets the
    // title through navTitleView(), which creates it when needed.
    loadSortData();
    QNNavigationViewController::setTitleView(this, navTitleView());
}

void ECGoodsGoodsHotSellController::loadSortData()
{
    showLoading();
    // The answer can arrive after the page is gone. The guarded pointer is null by then and both
    // callbacks do nothing.
    QPointer<ECGoodsGoodsHotSellController> self(this);
    viewModel()->queryGoodsSortListSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->addSortView();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECGoodsGoodsHotSellController::addSortView()
{
    // Set before the check for choices, so the cycle text shows even when there is no sort bar.
    navTitleView()->setSubTitle(viewModel()->fiscalYearCycle);
    // No choice offered: no bar, the table keeps the page's top, and the list loads once as a
    // pull-down made before any choice would.
    if (viewModel()->sortsTitles.isEmpty()) {
        refreshFromTop();
        return;
    }
    // The bar is built once; a later call keeps it and addSorts replaces just its items.
    if (!m_sortContainer) {
        m_sortContainer = new QWidget(this);
        m_sortContainer->setObjectName(QStringLiteral("hotGoodsSortBar"));
        m_sortView = new ECGoodsGoodsHotSellSortView(m_sortContainer);
        m_sortContainer->show();
        m_sortView->show();
    }
    layoutSortBar();
    QPointer<ECGoodsGoodsHotSellController> self(this);
    // Has to be in place before addSorts, which reports the first choice during the call; set
    // later, that choice would be lost and the first list load with it.
    m_sortView->sortBlock = [self](int index, quint64 sortType) {
        if (!self)
            return;
        // Index and direction are stored before the refresh starts, so that the request is made
        // under the new choice.
        self->viewModel()->sortIndex = index;
        self->viewModel()->sortType = sortType;
        self->refreshFromTop();
    };
    m_sortView->addSorts(viewModel()->sortsTitles);
}

void ECGoodsGoodsHotSellController::refreshFromTop()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    else
        loadData(true);
}

void ECGoodsGoodsHotSellController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Runs after the base's handler, so that the table geometry set by layoutSortBar is the one
    // that stays.
    layoutSortBar();
}

void ECGoodsGoodsHotSellController::layoutSortBar()
{
    // Null until addSortView has built the bar; until then, and on a page without choices, the
    // table keeps the geometry it has.
    if (!m_sortContainer)
        return;
    m_sortContainer->setGeometry(0, 0, width(), PGS::kHotSortBarHeight);
    m_sortView->setGeometry(m_sortContainer->rect());
    // The table takes what is left under the bar; on a page lower than the bar its height stops at
    // 0 instead of going negative.
    tableView()->setGeometry(0, PGS::kHotSortBarHeight, width(), qMax(0, height() - PGS::kHotSortBarHeight));
    m_sortContainer->raise();
}

QString ECGoodsGoodsHotSellController::noDataShowDetailContent()
{
    const std::optional<ECGoodsGoodsHotSortModel> sort = viewModel()->chosenSort();
    if (!sort)
        return QStringLiteral("暂无数据");
    // The sort name comes from the server and is HTML-escaped, so that it brings no markup of its
    // own into a text shown as rich text.
    return QStringLiteral("暂无%1排序").arg(sort->name.toHtmlEscaped());
}

int ECGoodsGoodsHotSellController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGoodsGoodsHotSellController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = ECGoodsHotGoodsSinglesSalesCell::cellFromTableView<ECGoodsHotGoodsSinglesSalesCell>(table);
    // Sign and delegate go in before the model, because the cell builds its price text from
    // currencySign when it is filled.
    cell->currencySign = store.currencySign;
    cell->delegate = this;
    cell->setBaseModel(viewModel()->goodsAt(indexPath.row));
    // Told to each row, true or false, so a reused cell gets its line back. With 20 rows only row
    // 19 goes without.
    cell->setIsLast(indexPath.row == viewModel()->dataList().size() - 1);
    return cell;
}

double ECGoodsGoodsHotSellController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return PGS::kHotRowHeight;
}

double ECGoodsGoodsHotSellController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return PGS::kHotSectionHeaderHeight;
}

double ECGoodsGoodsHotSellController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.01;
}

ECGoodsHotGoodsSinglesSalesCell *ECGoodsGoodsHotSellController::cellAt(int row)
{
    // Null before the view is loaded, so asking early does not touch the table; also null when the
    // cell found is of another type.
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECGoodsHotGoodsSinglesSalesCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECGoodsGoodsHotSellController::hotGoodsSinglesSalesCell(ECGoodsHotGoodsSinglesSalesCell *,
                                                             const ECGoodsGoodsHotModelPtr &model, qint64 type)
{
    if (!model)
        return;
    // The cell sends 0 for a tap on the image and 1 for its share button; any type other than 0 is
    // handled as sharing.
    if (type == 0) {
        bool numeric = false;
        // The detail page takes a number while the record holds text: " 123 " opens goods 123, but
        // "12a" or a value beyond 64 bits fails the conversion and nothing opens.
        const qint64 goodsId = model->goodsId.trimmed().toLongLong(&numeric);
        if (model->goodsId.isEmpty() || !numeric)
            return;
        ECNRGoodsDetailViewController::Args args;
        args.goodsId = goodsId;
        args.store = store;
        ECNRGoodsDetailViewController::open(this, args);
        return;
    }
    if (!model->canShare) {
        QNSVP::showSVPWithType(2, model->canShareDesc, 2, true, nullptr);
        return;
    }
    ECHotGoodsShareViewController::Args args;
    args.pagename = QStringLiteral("hotgoods");
    // A copy of the record, so the sheet keeps its goods when the list is reloaded underneath.
    args.hotModel = *model;
    args.store = store;
    ECHotGoodsShareViewController::showFor(args);
}

ECGoodsGoodsHotSellController *ECGoodsGoodsHotSellController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGoodsGoodsHotSellController>(from, args, animated);
}

ECGoodsGoodsHotSellController::Args ECGoodsGoodsHotSellController::fromVariantMap(const QVariantMap &,
                                                                                  QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment. The page reads no key.
    args.store = ECStoreContext::current();
    if (taken)
        taken->clear();
    return args;
}

QStringList ECGoodsGoodsHotSellController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGoodsGoodsHotSellController::setArgs(const Args &args)
{
    // Arguments without a store leave the page's present one untouched.
    if (args.store)
        store = *args.store;
}

#include "moc_ECGoodsGoodsHotSellController.cpp"
