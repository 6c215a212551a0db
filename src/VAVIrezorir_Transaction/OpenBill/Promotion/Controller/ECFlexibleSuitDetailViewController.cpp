/*
 * Loads one promotion suit and shows it as a table of two sections: the description card and the
 * goods of one group. The goods live in the view model; rows hold an index and look their goods up
 * when drawn. A change of count or SKU is first sent for calculation, and its success writes the
 * goods, redraws the row and updates the price and the saving line, while a failure redraws the
 * row from the unchanged goods. Loading, building the goods section and showing the result are
 * virtual steps that a subclass can replace.
 */
#include "ECFlexibleSuitDetailViewController.h"

#include "ECOpenBillSettlementEntry.h"
#include "QNPageOpen.h"

#include "ECActivitySuitBottomPriceBar.h"
#include "ECActivitySuitDesciptionCell.h"
#include "ECActivitySuitDiscountAmountView.h"
#include "ECActivitySuitEmptyGroupCell.h"
#include "ECActivitySuitScrollTitleView.h"
#include "ECActivitySuitSingleGoodsCell.h"
#include "ECActivitySuitStyle.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECToastView.h"
#include "PZIphoneAdaptation.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIScreen_PZ.h"

#include <QVBoxLayout>

namespace {
// Lends the page's one title bar to the table while its section is in view and takes it back
// (hidden, under the page) when the table drops the holder, so the bar keeps its selection.
class ECSuitTitleBarHolder : public QWidget
{
public:
    ECSuitTitleBarHolder(QWidget *bar, QWidget *home) : m_bar(bar), m_home(home)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the holder the bar's parent. The bar was hidden when it was created, or
        // by an earlier holder, so it has to be shown again.
        layout->addWidget(bar);
        bar->show();
    }
    ~ECSuitTitleBarHolder() override
    {
        // Without this the bar would be deleted along with the holder as its child. The parent
        // test covers a table that builds the new holder before it drops the old one: the bar then
        // belongs to the new one and must stay there.
        if (m_bar && m_bar->parentWidget() == this) {
            m_bar->hide();
            m_bar->setParent(m_home);
        }
    }

private:
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_home;
};
} // namespace

ECFlexibleSuitDetailViewController *ECFlexibleSuitDetailViewController::open(QWidget *from, const Args &args,
                                                                             bool animated)
{
    return qnOpenPage<ECFlexibleSuitDetailViewController>(from, args, animated);
}

// viewDidLoad starts the query on this view model, so the args have to be set before it. An
// activity id of 0 counts as not given.
void ECFlexibleSuitDetailViewController::setArgs(const Args &args)
{
    if (args.detailModel)
        viewModel()->setDetailModel(*args.detailModel);
    if (args.activityId != 0)
        viewModel()->setActivityId(args.activityId);
}

ECFlexibleSuitDetailViewController::ECFlexibleSuitDetailViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
    , m_currencySign(ECOpenBillGoodsSingleton::runningCurrencySign())
{
}

ECFlexibleSuitDetailViewController::~ECFlexibleSuitDetailViewController()
{
    // The table outlives the factory member: unhook it first.
    if (QNTableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->setEmptyDataSetSource(nullptr);
        table->setEmptyDataSetDelegate(nullptr);
    }
}

std::unique_ptr<ECFlexibleSuitDetailViewModel> ECFlexibleSuitDetailViewController::makeViewModel()
{
    return QNBaseViewModel::viewModelWithVC<ECFlexibleSuitDetailViewModel>(this);
}

ECFlexibleSuitDetailViewModel *ECFlexibleSuitDetailViewController::viewModel()
{
    // Created on first use, not in the constructor, because a virtual call made there would not
    // reach a subclass's makeViewModel.
    if (!m_viewModel)
        m_viewModel = makeViewModel();
    return m_viewModel.get();
}

void ECFlexibleSuitDetailViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("活动详情"));
    // No group is chosen until the title bar is created and selects its first title.
    m_selectedTitleIndex = -1;
    invocationQueryActivityDeailApi();
}

int ECFlexibleSuitDetailViewController::bottomBarHeight() const
{
    return hasBottomSafeArea() ? ECActivitySuitStyle::kBarHeightWithSafeArea : ECActivitySuitStyle::kBarContentHeight;
}

void ECFlexibleSuitDetailViewController::invocationQueryActivityDeailApi()
{
    showLoading();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    // Both blocks end the loading. A suit without goods gets a table with no sections, which
    // brings up the empty text, and no bottom bar; after a failure the table is not set up at all.
    viewModel()->queryActivitySuitDetailWithSuccessBlock(
        [self](bool hasGoods) {
            if (!self)
                return;
            self->hideLoading();
            if (hasGoods) {
                self->didLoadSuitWithGoods();
            } else {
                self->configTableView();
            }
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECFlexibleSuitDetailViewController::didLoadSuitWithGoods()
{
    // The order matters: configTableView sizes the table around the bar, and buildDataSources then
    // measures the description card at the table's width.
    addBottomBar();
    configTableView();
    buildDataSources();
}

void ECFlexibleSuitDetailViewController::addBottomBar()
{
    // Makes a repeated call harmless: one bar is kept for the life of the page.
    if (m_bottomBar)
        return;
    const int h = bottomBarHeight();
    m_bottomBar = new ECActivitySuitBottomPriceBar(QRect(0, height() - h, width(), h), this);
    m_bottomBar->setCurrencySign(m_currencySign);
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    m_bottomBar->onClickAddShoppingCartBlock = [self] {
        if (self)
            self->onClickAddGoodsToShoppingCart();
    };
    m_bottomBar->onClickBuyBlock = [self] {
        if (self)
            self->onClickBuy();
    };
    m_bottomBar->show();
    placeViews();
}

void ECFlexibleSuitDetailViewController::configTableView()
{
    QNTableView *table = tableView();
    table->setDataSource(&m_tableViewAdapt);
    table->setDelegate(&m_tableViewAdapt);
    table->setEmptyDataSetSource(this);
    table->setEmptyDataSetDelegate(this);
    // Until this is set, placeViews leaves the table's geometry alone, so an early resize does not
    // touch it.
    m_tableConfigured = true;
    placeViews();
    table->reloadData();
}

void ECFlexibleSuitDetailViewController::placeViews()
{
    // Stacks the views from the bottom up, a missing one taking no height. With a page 700 high, a
    // bar of 50 and a line of 30, the bar starts at 650, the line at 620 and the table gets the
    // 620 above.
    const int barHeight = m_bottomBar ? bottomBarHeight() : 0;
    const int lineHeight = m_discountAmountView ? ECActivitySuitStyle::kDiscountLineHeight : 0;
    if (m_bottomBar)
        m_bottomBar->setGeometry(0, height() - barHeight, width(), barHeight);
    if (m_discountAmountView)
        m_discountAmountView->setGeometry(0, height() - barHeight - lineHeight, width(), lineHeight);
    if (m_tableConfigured)
        tableView()->setGeometry(0, 0, width(), qMax(0, height() - barHeight - lineHeight));
}

void ECFlexibleSuitDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

QString ECFlexibleSuitDetailViewController::descriptionForEmptyDataSet(QNTableView *)
{
    return QStringLiteral("暂无活动商品");
}

void ECFlexibleSuitDetailViewController::buildDataSources()
{
    auto description = createSuitDescSection();
    auto goods = createGoodsSection();
    // The goods must stay the second section, because goodsRowsSection builds its index paths with
    // section 1 and uses them for callbacks and row reloads.
    m_tableViewAdapt.sectionModelArray = {description, goods};
    tableView()->reloadData();
}

std::shared_ptr<ECTableViewAdaptSectionModel> ECFlexibleSuitDetailViewController::createSuitDescSection()
{
    auto section = std::make_shared<ECTableViewAdaptSectionModel>();
    // The row works on its own copy of the detail, and the same copy is measured and drawn, so the
    // height matches the text shown.
    auto detail = std::make_shared<ECPromotionSuitDetailModel>(viewModel()->detailModel());
    auto row = std::make_shared<ECTableViewAdaptCellModel>();
    // The card's height follows its texts at the table's width.
    ECActivitySuitDesciptionCell measure;
    measure.setBaseModel(detail);
    // A table that has not been laid out yet reports no width; the page's width is used instead.
    const int tableWidth = tableView()->viewport()->width() > 0 ? tableView()->viewport()->width() : width();
    row->height = measure.heightForWidth(tableWidth);
    row->renderBlock = [detail](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECActivitySuitDesciptionCell>(table);
        cell->setBaseModel(detail);
        return cell;
    };
    section->cellModelArray.append(row);
    return section;
}

std::shared_ptr<ECTableViewAdaptSectionModel> ECFlexibleSuitDetailViewController::createGoodsSection()
{
    // The title bar is created once and outlives every rebuild of the sections, which keeps its
    // selection and scroll position.
    const bool firstBuild = !m_scrollTitlView;
    if (firstBuild) {
        m_scrollTitlView = new ECActivitySuitScrollTitleView(QRect(0, 0, width(), ECActivitySuitStyle::kTitleBarHeight), this);
        m_scrollTitlView->hide();
        m_scrollTitlView->setTitleArray(viewModel()->groupTitlList());
        QPointer<ECFlexibleSuitDetailViewController> self(this);
        m_scrollTitlView->didClickItemBlock = [self](qint64 index, const QString &) {
            if (!self)
                return;
            // The index is stored before the rebuild so that the new rows can follow it.
            self->m_selectedTitleIndex = index;
            self->buildDataSources();
        };
    }
    // This comes after the click block is set, so that a selection can be reported through it. A
    // rebuild started from that block finds the bar already there and does not select again, which
    // ends the nesting.
    if (firstBuild)
        m_scrollTitlView->manualSelectItem(0); // selects the first group before its rows are built
    auto section = goodsRowsSection(true, true);
    section->headerHeight = ECActivitySuitStyle::kTitleBarHeight;
    QPointer<ECActivitySuitScrollTitleView> bar = m_scrollTitlView;
    QPointer<ECFlexibleSuitDetailViewController> home(this);
    section->headerViewRenderBlock = [bar, home](int, QNTableView *) -> QWidget * {
        if (!bar)
            return nullptr;
        // Each call makes a new holder, whose layout takes the bar over from wherever it was, so
        // the single bar is never in two headers.
        return new ECSuitTitleBarHolder(bar, home);
    };
    return section;
}

std::shared_ptr<ECTableViewAdaptSectionModel> ECFlexibleSuitDetailViewController::goodsRowsSection(bool enableAddGoodsNum,
                                                                                                   bool emptyGroupRow)
{
    auto section = std::make_shared<ECTableViewAdaptSectionModel>();
    const qint64 groupIndex = goodsGroupIndex();
    const ECPromotionSuitDetailModel detail = viewModel()->detailModel();
    // An index outside the groups, such as -1, gives a section with no rows at all. The
    // empty-group row further down is for a group that exists but has no goods.
    if (groupIndex < 0 || groupIndex >= detail.groupInfoList.size())
        return section;
    const qsizetype count = detail.groupInfoList.at(groupIndex).goodsList.size();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    for (qsizetype i = 0; i < count; ++i) {
        auto row = std::make_shared<ECTableViewAdaptCellModel>();
        row->height = ECActivitySuitStyle::kGoodsRowHeight;
        const QNIndexPath indexPath{1, int(i)};
        row->renderBlock = [self, groupIndex, indexPath, enableAddGoodsNum](const QNIndexPath &,
                                                                            QNTableView *table) -> QNTableViewCell * {
            auto *cell = QNBaseTableViewCell::cellFromTableView<ECActivitySuitSingleGoodsCell>(table);
            if (!self)
                return cell;
            // Cells are reused, so the settings and both blocks are given again on every draw;
            // otherwise a tap could act on the row the cell showed before.
            cell->setEnableAddGoodsNum(enableAddGoodsNum);
            cell->setCurrencySign(self->m_currencySign);
            cell->setDidClickSelectSkuBlock([self, indexPath] {
                if (self)
                    self->onClickMultipleBtnWithIndexPath(indexPath);
            });
            cell->setDidClickStepperBlock([self, indexPath](ECGoodsStepper *stepper, qint64 pre, qint64 value) {
                if (self)
                    self->onClickStepper(stepper, pre, value, indexPath);
            });
            // The cell receives a copy of the goods. A later change in the view model does not
            // reach it until the row is drawn again or reloadGoodsRow runs.
            if (const ECPromotionSuitDetailGoodsModel *goods = self->viewModel()->goodsAt(groupIndex, indexPath.row))
                cell->setBaseModel(std::make_shared<ECPromotionSuitDetailGoodsModel>(*goods));
            return cell;
        };
        section->cellModelArray.append(row);
    }
    if (count == 0 && emptyGroupRow) {
        auto row = std::make_shared<ECTableViewAdaptCellModel>();
        // The status bar as it stands; a hidden one counts as a notched device's or a plain one's.
        const double statusBar = UIScreen_PZ::statusBarFrameHeight() > 0 ? UIScreen_PZ::statusBarFrameHeight()
                                                                        : (PZIphoneAdaptation::isIPhoneX() ? 44 : 20);
        // Half of what is left of the screen: with a height of 667, a status bar of 20 and a
        // bottom bar of 50, this is (667 - 64 - 50) * 0.5 = 276.5.
        row->height = (UIScreen_PZ::height() - (statusBar + 44) - bottomBarHeight()) * 0.5;
        row->renderBlock = [](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
            auto *cell = ECBaseTableViewCell::cellFromTableView<ECActivitySuitEmptyGroupCell>(table);
            cell->setEmptyBgColor(ECOpenBillStyle::theme(ECActivitySuitStyle::kPageGreyId));
            cell->setEmptyText(QStringLiteral("此分组无商品"));
            return cell;
        };
        section->cellModelArray.append(row);
    }
    return section;
}

void ECFlexibleSuitDetailViewController::reloadGoodsRow(const QNIndexPath &indexPath)
{
    // Refreshes a single cell in place without reloading the table. With no goods cell at that
    // position there is nothing to do, as the render block reads the current goods when the row is
    // next drawn.
    auto *cell = qobject_cast<ECActivitySuitSingleGoodsCell *>(tableView()->cellForRowAtIndexPath(indexPath));
    const ECPromotionSuitDetailGoodsModel *goods = viewModel()->goodsAt(goodsGroupIndex(), indexPath.row);
    if (cell && goods)
        cell->setBaseModel(std::make_shared<ECPromotionSuitDetailGoodsModel>(*goods));
}

bool ECFlexibleSuitDetailViewController::checkCustomerForGoods(const ECPromotionSuitDetailGoodsModel &goods)
{
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    // A limited goods needs a chosen customer. The alert is raised here, so a caller that gets
    // false has no message of its own to show.
    if (goods.adaptIsLimit() && !cart->customerInfo) {
        cart->popAlertForRequireCustomerWithTitle(QStringLiteral("该商品限购，请先选择客户"));
        return false;
    }
    return true;
}

void ECFlexibleSuitDetailViewController::onClickMultipleBtnWithIndexPath(const QNIndexPath &indexPath)
{
    const ECPromotionSuitDetailGoodsModel *goods = viewModel()->goodsAt(goodsGroupIndex(), indexPath.row);
    if (!goods || !checkCustomerForGoods(*goods))
        return;
    chooseSkuAtIndexPath(indexPath);
}

void ECFlexibleSuitDetailViewController::chooseSkuAtIndexPath(const QNIndexPath &indexPath)
{
    const qint64 groupIndex = goodsGroupIndex();
    ECPromotionSuitDetailGoodsModel *goods = viewModel()->goodsAt(groupIndex, indexPath.row);
    if (!goods)
        return;
    // The group id is read now, together with the index, so the answer is applied to the group the
    // tap was made in even if another one is chosen meanwhile.
    const qint64 groupId = viewModel()->detailModel().groupInfoList.at(groupIndex).groupId;
    showLoading();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    viewModel()->querySkuInfoWithGoodsModel(
        goods,
        [self, groupIndex, groupId, indexPath](std::shared_ptr<ECSkuSelectSumModel> skuModel) {
            if (!self)
                return;
            self->hideLoading();
            // The goods are looked up again rather than kept as a pointer across the request,
            // since the view model's data may have changed by the time the answer arrives.
            const ECPromotionSuitDetailGoodsModel *chosen = self->viewModel()->goodsAt(groupIndex, indexPath.row);
            if (!chosen)
                return;
            // Without a SKU model there is nothing to choose, so the goods goes on with the SKU it
            // already has. On this path and after the popup alike, the count sent is 1, whatever
            // it was before.
            if (!skuModel) {
                self->invocationQueryInteractCalResultApiWithGroupId(groupId, indexPath, chosen->skuVoModel,
                                                                     chosen->skuId, chosen->skuAttrVoList, 1);
                return;
            }
            auto *pop = ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(
                *skuModel, [self, groupId, indexPath](const ECSkuSelectSkuValueVosModel &sku, const QStringList &values) {
                    if (self)
                        self->invocationQueryInteractCalResultApiWithGroupId(groupId, indexPath, sku, sku.hostId, values, 1);
                });
            pop->show();
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECFlexibleSuitDetailViewController::onClickStepper(ECGoodsStepper *, qint64 preVal, qint64 newValue,
                                                        const QNIndexPath &indexPath)
{
    const qint64 groupIndex = goodsGroupIndex();
    const ECPromotionSuitDetailGoodsModel *goods = viewModel()->goodsAt(groupIndex, indexPath.row);
    if (!goods)
        return;
    // The stepper may already show the new number, so a refusal redraws the row from the stored
    // goods to take it back.
    if (!checkCustomerForGoods(*goods)) {
        reloadGoodsRow(indexPath);
        return;
    }
    // Raising the count of a multi-spec goods that has no SKU yet opens the SKU choice instead: a
    // step from 0 to 1 ends in a calculation with count 1. Once a SKU is set, a step from 1 to 2
    // goes straight to the calculation, and lowering the count never asks for a SKU.
    if (preVal < newValue && goods->isMultiSpec && goods->skuId == 0) {
        chooseSkuAtIndexPath(indexPath);
        return;
    }
    const qint64 groupId = viewModel()->detailModel().groupInfoList.at(groupIndex).groupId;
    invocationQueryInteractCalResultApiWithGroupId(groupId, indexPath, goods->skuVoModel, goods->skuId,
                                                   goods->skuAttrVoList, newValue);
}

void ECFlexibleSuitDetailViewController::invocationQueryInteractCalResultApiWithGroupId(
    qint64 groupId, const QNIndexPath &indexPath, std::optional<ECSkuSelectSkuValueVosModel> skuVoModel, qint64 skuId,
    const QStringList &skuVoNameList, qint64 buyNum)
{
    // Remembered for the answer, which may arrive after the user has moved to another group.
    const qint64 groupIndex = goodsGroupIndex();
    const ECPromotionSuitDetailGoodsModel *goods = viewModel()->goodsAt(groupIndex, indexPath.row);
    if (!goods)
        return;
    // The goods as it will be, so its stock is the one of the SKU being chosen.
    ECPromotionSuitDetailGoodsModel prospective = *goods;
    // Without a new SKU the copy keeps the one the goods already has. The stored goods is not
    // touched until the calculation succeeds.
    if (skuVoModel)
        prospective.skuVoModel = skuVoModel;
    showLoading();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    viewModel()->queryInteractCalResultWithGroupId(
        groupId, prospective, skuId, buyNum,
        [self, groupIndex, indexPath, skuVoModel, skuId, skuVoNameList, buyNum](const ECPromotionInteractCalModel &answer) {
            if (!self)
                return;
            if (ECPromotionSuitDetailGoodsModel *target = self->viewModel()->goodsAt(groupIndex, indexPath.row)) {
                // The count and the SKU's fields are written together, so the next step on this
                // row starts from one consistent choice.
                target->buyNum = buyNum;
                target->skuId = skuId;
                target->skuAttrVoList = skuVoNameList;
                target->skuVoModel = skuVoModel;
            }
            // If another group is shown by now, the same index path points at a different goods;
            // the stored goods is updated all the same, but no row is redrawn.
            if (groupIndex == self->goodsGroupIndex())
                self->reloadGoodsRow(indexPath);
            self->hideLoading();
            // Outside the group test above, so the new totals are shown even after a change of
            // group.
            self->updatePriceAndAmount(answer);
        },
        [self, groupIndex, indexPath] {
            if (!self)
                return;
            self->hideLoading();
            // The row shows the goods as it was (a typed number goes back too).
            if (groupIndex == self->goodsGroupIndex())
                self->reloadGoodsRow(indexPath);
        });
}

void ECFlexibleSuitDetailViewController::addDiscountAmountView()
{
    // Callers may ask for the line on every answer; an existing one is kept with its place.
    if (m_discountAmountView)
        return;
    const int barTop = height() - bottomBarHeight();
    m_discountAmountView = new ECActivitySuitDiscountAmountView(
        QRect(0, barTop - ECActivitySuitStyle::kDiscountLineHeight, width(), ECActivitySuitStyle::kDiscountLineHeight), this);
    m_discountAmountView->show();
    // Lays the page out again so that the table gives up the height the line now covers.
    placeViews();
}

void ECFlexibleSuitDetailViewController::removeDiscountAmountView()
{
    delete m_discountAmountView;
    // placeViews tests this pointer to reserve the line's height, so it has to be null before the
    // call for the table to get the space back.
    m_discountAmountView = nullptr;
    placeViews();
}

void ECFlexibleSuitDetailViewController::updatePriceAndAmount(const ECPromotionInteractCalModel &answer)
{
    // The saving line exists while something is counted. A first goods brings it up with its text
    // and price; going back to 0 sets the price once more and removes the line. A zero count with
    // no line up changes nothing, not even the price.
    if (answer.totalBuyCount != 0) {
        addDiscountAmountView();
        m_discountAmountView->setTitle(answer.adpatShowDiscountAmount(m_currencySign).value_or(QString()));
        if (m_bottomBar)
            m_bottomBar->setPrice(answer.priceValue());
    } else if (m_discountAmountView) {
        if (m_bottomBar)
            m_bottomBar->setPrice(answer.priceValue());
        removeDiscountAmountView();
    }
}

void ECFlexibleSuitDetailViewController::onClickAddGoodsToShoppingCart()
{
    showLoading();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    viewModel()->queryGoodsAddToShoppingCartWithCompletionBlock([self](bool added) {
        if (!self)
            return;
        self->hideLoading();
        // A failed add ends the loading and keeps the page and its choice, so the user can try
        // again; success shows the toast and closes the page.
        if (!added)
            return;
        ECToastView::showWithText(QStringLiteral("已加购"));
        // A page that is not inside a navigation stack shows the toast and stays open.
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
    });
}

void ECFlexibleSuitDetailViewController::onClickBuy()
{
    showLoading();
    QPointer<ECFlexibleSuitDetailViewController> self(this);
    viewModel()->queryGoodsBuyWithCompletionBlock([self](std::optional<ECOBSettlementTotalModel> answer) {
        if (!self)
            return;
        self->hideLoading();
        // Without an answer the page stays as it is, with the loading already ended.
        if (!answer)
            return;
        // The settlement page builds itself from the answer, on the running billing; without a
        // settlement feature registered nothing opens.
        if (QWidget *settlement = ECOpenBillSettlementEntry::createSettlementPage(*answer, ECOpenBillGoodsSingleton::runningSession()))
            QNJumpVCViewModel::pushPage(self, settlement, true);
    });
}

#include "moc_ECFlexibleSuitDetailViewController.cpp"
