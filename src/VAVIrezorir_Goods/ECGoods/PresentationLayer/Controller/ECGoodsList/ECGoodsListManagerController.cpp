/*
 * Runs the goods management page: four list tabs for one goods source, the navigation items, the
 * floating add button and the two bottom bars. The constructor builds the tabs; viewDidLoad adds
 * the bars and buttons around them, so code that can run earlier checks for missing parts.
 * Choosing a source rebuilds the tabs, and every change of tab, total or selection ends in
 * applyCounts, which reads the shown tab afresh. Entering and leaving batch mode arrives through
 * the overridden hooks, which swap the navigation items and hide or show the add button. Menus,
 * the filter page and other pages answer through callbacks that hold this page weakly.
 */
#include "ECGoodsListManagerController.h"

#include "ECGoodsListController.h"

#include "CTMediator.h"
#include "ECGSCreatGoodsController.h"
#include "ECGoodsFiliterController.h"
#include "ECGoodsSearchController.h"
#include "ECGoodsGlobalVariable.h"
#include "ECGoodsListBottomBatchView.h"
#include "ECGoodsListBottomOperationView.h"
#include "ECGoodsListStyle.h"
#include "ECNavSingleTitleView.h"
#include "InstallAttribution.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNBaseWebViewController.h"
#include "QNFilterViewController.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

using namespace ECGoodsListStyle;

namespace {
constexpr const char *kManagerFilterImage = "ECOrderMagageFilter";
constexpr const char *kManagerFilterOnImage = "ECOrderMagageFilter_height";
constexpr const char *kManagerSearchImage = "ECSearch_Big";
constexpr int kManagerAddButtonSide = 50;
// Room kept free below the lists for the floating add button: it never covers a row's "…".
constexpr int kManagerAddButtonMargin = 8;
// The button plus a margin above and below: 50 + 2 * 8 = 66.
constexpr int kManagerAddButtonBand = kManagerAddButtonSide + 2 * kManagerAddButtonMargin;

void managerToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// Used by both contentFrame and layoutAddButton; the two must agree, or the button would leave the
// band kept free for it.
int managerBottomInset()
{
    return PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0;
}
} // namespace

ECGoodsListManagerController::ECGoodsListManagerController(QWidget *parent)
    : ECGoodsListManagerPage(parent)
{
    // The four tabs exist before the page shows, with source 0.
    buildTabs();
    // This signal can come before viewDidLoad has made the bars; applyCounts returns early in that
    // case.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int) { applyCounts(); });
}

ECGoodsListManagerController::~ECGoodsListManagerController() = default;

// Each tab takes m_goodsSource in setUpTab, so the source must be set before this is called.
void ECGoodsListManagerController::buildTabs()
{
    // The four tabs, each for the chosen source.
    makeTabs(4);
}

void ECGoodsListManagerController::setUpTab(ECGoodsListController &page)
{
    page.setSource(m_goodsSource);
    // With this pointer the tab can raise the add button when it comes on screen and end batch
    // mode through the manager.
    page.setManagerViewController(this);
}

QStringList ECGoodsListManagerController::pageTitles()
{
    return {QStringLiteral("全部"), QStringLiteral("上架中"), QStringLiteral("下架中"), QStringLiteral("售罄")};
}

void ECGoodsListManagerController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("全部商品"));
    // 1. The source title; its tap opens the source menu outside batch mode.
    m_titleView = ECNavSingleTitleView::titleView(this);
    m_titleView->setTitle(QStringLiteral("全部商品"));
    QPointer<ECGoodsListManagerController> self(this);
    // The batch test is made at each tap, so the title can stay in place during batch mode without
    // changing the source under a selection.
    m_titleView->onClickTitleBlock = [self] {
        if (self && !self->viewModel()->isBatch)
            self->showSourceMenu();
    };
    QNNavigationViewController::setTitleView(this, m_titleView);
    // 2. Search and filter.
    layoutRightBarButtons();
    // 3. The add button, with the right only (read once, here).
    if (ECGoodsGlobalVariable::sharedECGoodsGlobalVariable().hasAddNewGoods()) {
        auto *add = new QPushButton(this);
        add->setObjectName(QStringLiteral("addNewGoodsButton"));
        add->setFlat(true);
        add->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGSAddNewGoods")))));
        add->setIconSize(QSize(kManagerAddButtonSide, kManagerAddButtonSide));
        add->setFixedSize(kManagerAddButtonSide, kManagerAddButtonSide);
        connect(add, &QPushButton::clicked, this, &ECGoodsListManagerController::addNewGoodsAction);
        // Without the right this pointer stays null; contentFrame then reserves no band and
        // layoutAddButton returns at once.
        m_addNewGoodsBtn = add;
        add->show();
    }
    // 4. The batch bar, pinned to the bottom.
    m_bottomBatchView = ECGoodsListBottomBatchView::xibView();
    // In Qt a change of parent hides the widget, which is why show() follows once the bar is set
    // up.
    m_bottomBatchView->setParent(this);
    m_bottomBatchView->setViewConstraints();
    m_bottomBatchView->batchBlock = [self] {
        if (self)
            self->batchAction();
    };
    m_bottomBatchView->show();
    // 5. The operation bar, waiting below the page.
    placeOperationBar(ECGoodsListBottomOperationView::xibView(0));
    // 6. The back item, for when batch mode ends.
    m_leftBarButtonItems = QNNavigationViewController::leftBarButtonItem(this);
    // 7. The shown tab's counts.
    followShownTab();
    // The followed signals only report later changes, so the present numbers are read once here.
    // Both bars must exist by now, or the call would do nothing.
    applyCounts();
    layoutAddButton();
    relayoutParts();
}

// --- bar buttons

void ECGoodsListManagerController::layoutRightBarButtons()
{
    // Empty only until the first call. The name is kept in a member so that a rebuild, such as the
    // one after batch mode, still shows whether a filter condition is set.
    if (m_filterImageName.isEmpty())
        m_filterImageName = QString::fromLatin1(kManagerFilterImage);
    QPointer<ECGoodsListManagerController> self(this);
    QList<QNBarButtonItem *> icons;
    QNBarButtonItem *filter = nullptr;
    // This right is read at each rebuild, unlike the add button's, so the icon can come or go
    // while the page lives.
    if (ECGoodsGlobalVariable::sharedECGoodsGlobalVariable().hasGoodsFilleter()) {
        filter = UIBarButtonItem_Extension::itemWithImageName(m_filterImageName, QString::fromLatin1(kManagerFilterOnImage),
                                                              [self](QAbstractButton *) {
                                                                  if (self)
                                                                      self->openFilter();
                                                              });
        filter->customView()->setObjectName(QStringLiteral("goodsFilterButton"));
        icons.append(filter);
    }
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
        QString::fromLatin1(kManagerSearchImage), QString::fromLatin1(kManagerSearchImage), [self](QAbstractButton *) {
            if (self)
                self->openSearch();
        });
    search->customView()->setObjectName(QStringLiteral("goodsSearchButton"));
    // Search rightmost, the filter beside it.
    icons.append(search);
    setRightBarIcons(icons);
    // Every rebuild makes new items, so both pointers are replaced. The filter's becomes null
    // without the right, and filterButton() then returns null.
    m_searchBarButton = search;
    m_filiterBarButton = filter;
}

// Null before the bar is first built, and also when the item's custom view is not a button.
QAbstractButton *ECGoodsListManagerController::searchButton() const
{
    return m_searchBarButton ? qobject_cast<QAbstractButton *>(m_searchBarButton->customView()) : nullptr;
}

QAbstractButton *ECGoodsListManagerController::filterButton() const
{
    return m_filiterBarButton ? qobject_cast<QAbstractButton *>(m_filiterBarButton->customView()) : nullptr;
}

void ECGoodsListManagerController::openSearch()
{
    ECGoodsSearchController::open(this, {store});
}

void ECGoodsListManagerController::openFilter()
{
    // The filter page is made once and then shown again, so it keeps its state between openings.
    // This page is its parent and owns it.
    if (!m_filiterController) {
        // The filter page is a page of this feature's filter; it takes the shared condition list
        // and answers whether a condition is chosen.
        auto *filter = new ECGoodsFiliterController(this);
        filter->hide();
        QPointer<ECGoodsListManagerController> self(this);
        const CTMediatorBlock finished = [self](const QVariant &hasCondition) {
            if (self)
                self->filterFinished(hasCondition.toBool());
        };
        filter->setUpWithConditionList(viewModel()->filiterConditionList(), finished);
        m_filiterController = filter;
    }
    // The member is a plain QWidget pointer; the slot is called by name and runs before this
    // method returns.
    QMetaObject::invokeMethod(m_filiterController, "show", Qt::DirectConnection);
}

void ECGoodsListManagerController::filterFinished(bool hasCondition)
{
    // The name must be stored before the rebuild, which reads it to choose the icon.
    m_filterImageName = QString::fromLatin1(hasCondition ? kManagerFilterOnImage : kManagerFilterImage);
    layoutRightBarButtons();
    // Only the shown tab refreshes now; the others use the shared list at their next query.
    if (ECGoodsListController *shown = currentViewController()) {
        if (QNRefreshHeader *header = shown->tableView()->refreshHeader())
            header->beginRefreshing();
    }
}

// --- menus

void ECGoodsListManagerController::showSourceMenu()
{
    // The menu is built at the first tap and reused, so its row titles are those the view model
    // had then.
    if (!m_selectTitleFilterVC) {
        QVariantList rows;
        for (const QString &title : viewModel()->navTitleArr)
            rows.append(title);
        QPointer<ECGoodsListManagerController> self(this);
        m_selectTitleFilterVC = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets{}, rows, viewModel()->fillterSelectedIndex,
            [self](qint64 index, const QString &) {
                if (self)
                    self->chooseSource(index);
            },
            nullptr);
        m_selectTitleFilterVC->setEnableTableViewScroll(true);
    }
    // A reused menu still holds its earlier mark, so the selection is set again before every
    // showing.
    m_selectTitleFilterVC->setSelectedIndex(viewModel()->fillterSelectedIndex);
    // A sheet over the list closes a row's open panel: it would stay on top of the rows after.
    if (ECGoodsListController *shown = currentViewController())
        shown->closeShowOpCell();
    m_selectTitleFilterVC->show();
}

void ECGoodsListManagerController::chooseSource(qint64 index)
{
    // Index 3 and an index without a title both leave source, title and tabs as they were.
    if (index == 3)
        return;
    const std::optional<QString> title = viewModel()->getNavTitleWithIndex(index);
    if (!title)
        return;
    m_titleView->setTitle(*title);
    // Set before the rebuild because setUpTab passes it on: index 2 gives every new tab source 2.
    m_goodsSource = index;
    // Every tab starts over: rows, batch state and selection of the old tabs go.
    const int shown = std::max(0, selectedIndex());
    // The shown tab was read beforehand because the rebuild replaces the pages. A reader on tab 2
    // returns to tab 2, and an index of -1 becomes 0.
    buildTabs();
    loadDataAndUI();
    // The earlier connections belong to the replaced tabs' view models, so the new shown tab has
    // to be followed before its counts can arrive.
    followShownTab();
    selectIndex(shown);
    applyCounts();
    // The new lists may be stacked above the button, so it is raised again.
    updateAddNewGoodsBtnFront();
}

// The choice is handled in two steps: the selection callback only stores the index in
// m_pendingAdd, and the dismissal callback opens the page. This keeps the new page from opening
// while the menu is still on screen.
void ECGoodsListManagerController::showAddMenu()
{
    if (ECGoodsListController *shown = currentViewController())
        shown->closeShowOpCell();
    if (!m_addGoodsFilterVC) {
        QVariantList rows;
        for (const QString &title : viewModel()->addGoodsArr)
            rows.append(title);
        QPointer<ECGoodsListManagerController> self(this);
        m_addGoodsFilterVC = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, false, QNEdgeInsets{}, rows, viewModel()->addGoodsSelectedIndex,
            [self](qint64 index, const QString &) {
                // Index 2 stores nothing, so the dismissal that follows opens nothing.
                if (self && index != 2)
                    self->m_pendingAdd = index;
            },
            nullptr);
        m_addGoodsFilterVC->setEnableTableViewScroll(true);
        // The chosen page opens once the menu has gone.
        m_addGoodsFilterVC->setFilterDidDismissCompletion([self](qint64, const QString &) {
            // Empty when the menu was dismissed without a choice.
            if (!self || !self->m_pendingAdd)
                return;
            const qint64 index = *self->m_pendingAdd;
            // Cleared before the page opens; otherwise a later dismissal without a choice would
            // open the same page again.
            self->m_pendingAdd.reset();
            self->viewModel()->addGoodsSelectedIndex = index;
            if (index == 0)
                self->openGoodsCreation();
            else if (index == 1)
                self->openDistributionMarket();
        });
    }
    m_addGoodsFilterVC->show();
}

// The chosen source settles what can be added: 0 asks through the menu, 1 creates goods directly,
// 2 goes to the distribution market.
void ECGoodsListManagerController::addNewGoodsAction()
{
    switch (viewModel()->fillterSelectedIndex) {
    case 0:
        showAddMenu();
        break;
    case 1:
        openGoodsCreation();
        break;
    case 2:
        openDistributionMarket();
        break;
    default:
        break;
    }
}

void ECGoodsListManagerController::openGoodsCreation()
{
    QPointer<ECGoodsListManagerController> self(this);
    // New goods show in the tab shown when the creation page reports its save.
    const CTMediatorBlock finished = [self](const QVariant &) {
        if (!self)
            return;
        // The tab is looked up when the save is reported, not when the page opens, since
        // chooseSource may have replaced the tabs in between.
        if (ECGoodsListController *shown = self->currentViewController()) {
            if (QNRefreshHeader *header = shown->tableView()->refreshHeader())
                header->beginRefreshing();
        }
    };
    ECGSCreatGoodsController::open(this, {.finishCallBack = finished, .store = store});
}

void ECGoodsListManagerController::openDistributionMarket()
{
    // Reported before the address is requested, so the event is sent whether or not the market
    // page opens.
    platform::InstallAttribution::instance().reportCustomEvent(QStringLiteral("event_4"));
    QPointer<ECGoodsListManagerController> self(this);
    viewModel()->getFxMarketUrlWithCompletion(
        [self](const ECGSChooseProductGoodsDataModel &model) {
            // An empty address opens nothing, and so does a failed request, whose callback is
            // empty.
            if (!self || QNString::isEmpty(model.url))
                return;
            // The push starts from the shown tab, or from this page when there is none.
            QWidget *from = self->currentViewController();
            auto *web = new QNBaseWebViewController;
            web->setWebPath(model.url);
            web->setNavigationBarHidden(true);
            QNJumpVCViewModel::pushPage(from ? from : self.data(), web, true, QStringLiteral("QNBaseWebViewController"));
        },
        [] {});
}

// --- counts

QList<QMetaObject::Connection> ECGoodsListManagerController::followTab(ECGoodsListController &shown)
{
    // The signals' values are ignored and applyCounts reads everything again, so the bars always
    // reflect the shown tab. The connections are returned so that the caller can drop them when
    // another tab is followed.
    ECGoodsListViewModel *list = shown.viewModel();
    return {connect(list, &ECGoodsListViewModel::selectedGoodsCountChanged, this, [this](qint64) { applyCounts(); }),
            connect(list, &ECGoodsListViewModel::allGoodsCountChanged, this, [this](qint64) { applyCounts(); })};
}

void ECGoodsListManagerController::applyCounts()
{
    // Called from the constructor's connection as well as later, so any of the three parts may
    // still be missing.
    ECGoodsListController *shown = currentViewController();
    if (!shown || !m_bottomBatchView || !bottomOperationView())
        return;
    ECGoodsListViewModel *list = shown->viewModel();
    bottomOperationView()->refreshType(list->listType, QString::number(list->selectedGoodsCount()),
                                       list->dataList().size());
    // Until the total has been read the title is cleared, so no number stands there for an unknown
    // total.
    if (list->allGoodsCountRead())
        m_bottomBatchView->refreshTitle(QString::number(list->allGoodsCount()));
    else
        m_bottomBatchView->clearTitle();
}

// --- batch mode

void ECGoodsListManagerController::batchRefused()
{
    // The batch bar is created in viewDidLoad and is not tested here or in batchModeEntered, so
    // batch mode must not be requested before then.
    m_bottomBatchView->finishedBatchSafeHandle();
}

void ECGoodsListManagerController::showBatchItems()
{
    QNNavigationViewController::setRightBarButtonItem(this, nullptr);
    // The current back item is saved before the next line replaces it. In the other order the
    // batch item would be saved, and showNormalItems would put that back.
    m_leftBarButtonItems = QNNavigationViewController::leftBarButtonItem(this);
    QNNavigationViewController::setLeftBarButtonItem(this, batchLeftItem());
}

void ECGoodsListManagerController::showNormalItems()
{
    // The right side was emptied for batch mode and is built anew, while the left side gets back
    // the very item saved in showBatchItems.
    layoutRightBarButtons();
    QNNavigationViewController::setLeftBarButtonItem(this, m_leftBarButtonItems);
}

// The argument is not used: layoutAddButton asks isBatchMode(), which must already give the new
// state when this hook runs.
void ECGoodsListManagerController::batchModeChanged(bool)
{
    layoutAddButton();
}

void ECGoodsListManagerController::batchModeEntered()
{
    m_bottomBatchView->finishedBatchSafeHandle();
}

void ECGoodsListManagerController::batchModeEnded()
{
    applyCounts();
}

void ECGoodsListManagerController::askBatch(quint64 type, const QString &count)
{
    // The tab is fixed when the question is asked, so the answer goes to the list whose count the
    // alert shows. If that tab has been destroyed meanwhile, the answer does nothing.
    QPointer<ECGoodsListController> target(currentViewController());
    QNAlertView::ask(
        [target, type](int index) {
            // Batch types have their own numbering: 2 takes off the shelf here, while 2 in
            // ECGoodsListController::operationAction opens the edit page.
            if (target && index == 1)
                target->confirmBatchWithType(type);
        },
        type == 2 ? QStringLiteral("确认批量下架") : QStringLiteral("确认批量上架"), QStringLiteral("已选中%1件商品").arg(count),
        QStringLiteral("取消"), {QStringLiteral("确认")});
}

// --- layout

QRectF ECGoodsListManagerController::contentFrame() const
{
    // Normal mode: below the tab bar, above the batch bar. Batch mode: the tab bar is hidden and
    // the lists reach up to the top, above the operation bar.
    const double tabs = menuViewHeight;
    const bool batch = isBatchMode();
    // In normal mode with the add button and no bottom inset, this is kBatchBarHeight + 66. In
    // batch mode only the operation bar counts, as the add button is hidden.
    const double bottom = batch ? (bottomOperationView() ? bottomOperationView()->barHeight() : 0)
                                : kBatchBarHeight + managerBottomInset() + (m_addNewGoodsBtn ? kManagerAddButtonBand : 0);
    const double top = batch ? navigationHeight : navigationHeight + tabs;
    // The clamp covers a page smaller than its bars: height 100, top 64 and bottom 50 would give
    // -14 and become 0.
    return QRectF(0, top, width(), std::max(0.0, height() - top - bottom));
}

void ECGoodsListManagerController::layoutAddButton()
{
    if (!m_addNewGoodsBtn)
        return;
    const int bottom = kBatchBarHeight + managerBottomInset();
    // At width 375 the left edge is 375 - 15 - 50 = 310. One margin of 8 stays free below the
    // button and, within the band of 66, another 8 above it.
    m_addNewGoodsBtn->move(width() - 15 - kManagerAddButtonSide, height() - bottom - kManagerAddButtonMargin - kManagerAddButtonSide);
    // Batch mode's lists reach down to the operation bar, where the button would lie over rows.
    m_addNewGoodsBtn->setVisible(!isBatchMode());
    m_addNewGoodsBtn->raise();
}

// Needed whenever a list may have come to the front: a tab calls it from its showEvent, and
// chooseSource after a rebuild.
void ECGoodsListManagerController::updateAddNewGoodsBtnFront()
{
    if (m_addNewGoodsBtn)
        m_addNewGoodsBtn->raise();
}

void ECGoodsListManagerController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    layoutAddButton();
    // layoutAddButton has just raised the add button, so the operation bar is raised after it to
    // end up on top.
    if (bottomOperationView())
        bottomOperationView()->raise();
}

ECGoodsListManagerController::Args ECGoodsListManagerController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("changeTheme", args.changeTheme);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass no list when it does not need to know which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGoodsListManagerController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGoodsListManagerController::setArgs(const Args &args)
{
    if (args.changeTheme)
        changeTheme = *args.changeTheme;
    if (args.store)
        store = *args.store;
}

#include "moc_ECGoodsListManagerController.cpp"
