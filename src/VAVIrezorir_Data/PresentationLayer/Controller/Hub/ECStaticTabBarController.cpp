/*
 * Hosts the statistics tabs and, for a store with bisSignType 1, a performance tab, and hands them
 * the filters they load by. Entering a statistics tab first waits for the filter groups, then for
 * the date ranges, and loads the page if its inputs changed; entering the performance tab fetches
 * the fiscal period instead. The filter button opens the sheet that fits the tab and view, and the
 * sheet's callback passes the new choice on. The floating switch puts the old view's choices
 * aside, changes bizType and rebuilds the tabs. Arguments must be set before viewDidLoad(), which
 * builds the tabs from them.
 */
#include "ECStaticTabBarController.h"

#include "ECBaseStatisticsController.h"
#include "ECDataStyle.h"
#include "ECNavTitleView.h"
#include "ECStaticFiltrateTypeController.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStatisticSwitchBtn.h"
#include "ECStatisticsDataOverFiltrateTypeController.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsStaticGuideFiltrateViewModel.h"
#include "QNBarButtonItem.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIBarButtonItem_Extension.h"

#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// The period values a page's figures depend on.
bool staticTabBarSameRange(const ECStatisticsDataOverFiltrateModelPtr &a, const ECStatisticsDataOverFiltrateModelPtr &b)
{
    // Two missing ranges count as equal and one missing range as different, so a page loaded
    // without a range loads again once a range is there.
    if (!a || !b)
        return !a && !b;
    return a->dateType == b->dateType && a->beginDate == b->beginDate && a->endDate == b->endDate;
}
} // namespace

ECStaticTabBarController::ECStaticTabBarController(QWidget *parent) : QNBasePageController(parent)
{
    // Index changes during a rebuild are ignored, because reloadChildVC() enters the final page
    // itself at the end. Without the flag, intermediate selections would send their own requests
    // and analytics reports.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int) {
        if (!m_reloadingTabs)
            enterSelected();
    });
}

ECStaticTabBarController::~ECStaticTabBarController() = default;

ECStatisticStaticTabBarViewModel *ECStaticTabBarController::viewModel()
{
    // Made on first use, since setBizType() and setArgs() need it before viewDidLoad() has run.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticStaticTabBarViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsStaticGuideFiltrateViewModel *ECStaticTabBarController::guideFiltrateViewModel()
{
    if (!m_guideFiltrateViewModel)
        m_guideFiltrateViewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsStaticGuideFiltrateViewModel>(this);
    return m_guideFiltrateViewModel.get();
}

ECStatisticsDataOverFiltrateViewModel *ECStaticTabBarController::dataOverFiltrateViewModel()
{
    if (!m_dataOverFiltrateViewModel)
        m_dataOverFiltrateViewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsDataOverFiltrateViewModel>(this);
    return m_dataOverFiltrateViewModel.get();
}

bool ECStaticTabBarController::hasFiltrateController() const
{
    // Tells whether the sheet exists without making it, which a call to filtrateController() would
    // do.
    return m_filtrateController;
}

bool ECStaticTabBarController::hasShopGuideFiltrateController() const
{
    return m_shopGuideFiltrateController;
}

ECStatisticsShopGuideBaseController *ECStaticTabBarController::shoppGuideController() const
{
    return m_shoppGuideController;
}

qint64 ECStaticTabBarController::bizType() const
{
    // Reading does not create the view model; until another call has made it, the answer is 0.
    return m_viewModel ? m_viewModel->bizType : 0;
}

void ECStaticTabBarController::setBizType(qint64 bizType)
{
    // Changes the value alone. Tabs and titles already built stay as they are until they are
    // rebuilt, as switchBtnClick() does.
    viewModel()->bizType = bizType;
}

QList<ECStaticTabBarController::StatisticsTab> ECStaticTabBarController::statisticsTabs(qint64 bizType)
{
    const StatisticsTab flow{QStringLiteral("客流分析"), QStringLiteral("ECStatisticsPassengerFlowController")};
    const StatisticsTab trade{QStringLiteral("交易分析"), QStringLiteral("ECStatisticsBusinessController")};
    const StatisticsTab overview{QStringLiteral("数据概览"), QStringLiteral("ECStatisticsDataOverviewController")};
    const StatisticsTab groups{QStringLiteral("客群分析"), QStringLiteral("ECStatisticsCustomerGroupController")};
    // The overview's figures are the store's: the guide's own view has no overview.
    if (bizType == 1)
        return {flow, trade, groups};
    return {flow, trade, overview, groups};
}

void ECStaticTabBarController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    // Comes first because the title, the switch and the tab list below are all read from the view
    // model.
    viewModel()->initTypeData();
    setWindowTitle(viewModel()->navTitle);
    reloadChildVC();
    reloadFiltrateBarItem();
    updataNavTitle();
    initializeSwitchBtn();
}

QStringList ECStaticTabBarController::pageTitles()
{
    return m_titleList;
}

QList<QWidget *> ECStaticTabBarController::pageSubControllers()
{
    return m_childVCList;
}

void ECStaticTabBarController::reloadChildVC()
{
    m_titleList.clear();
    m_childVCList.clear();
    // On the first build this call also creates the switch, so it exists before the pages and has
    // to be raised above them later by initializeSwitchBtn().
    switchBtn()->setVisible(!viewModel()->switchHidden());
    const qint64 biz = viewModel()->bizType;
    for (const StatisticsTab &tab : statisticsTabs(biz)) {
        // A page the app does not carry is left out rather than shown broken.
        QObject *made = QNClassRegistry::instance().create(tab.className);
        // The cast yields null both when create() gives nothing and when it gives an object of
        // another class. Title and page are appended together further down, so both lists keep the
        // same length and one index means the same tab in each.
        auto *page = qobject_cast<ECBaseStatisticsController *>(made);
        if (!page) {
            delete made;
            continue;
        }
        page->setPageController(this);
        m_titleList.append(tab.title);
        m_childVCList.append(page);
    }
    if (viewModel()->store.bisSignType == 1) {
        // The performance pages belong to a higher feature: made by class name like the other tabs.
        const char *className = biz == 1 ? "ECStatisticsShoperGuideController" : "ECStatisticsShopStoreGuideController";
        QObject *made = QNClassRegistry::instance().create(QString::fromLatin1(className));
        auto *guide = qobject_cast<ECStatisticsShopGuideBaseController *>(made);
        if (!guide) {
            delete made;
            m_shoppGuideController = nullptr;
        } else {
            guide->setStore(viewModel()->store);
            m_titleList.append(QStringLiteral("业绩"));
            m_childVCList.append(guide);
            m_shoppGuideController = guide;
        }
    } else {
        // The pointer may still name the page of the previous build; left set, later period
        // hand-overs and switch positions would go to that page.
        m_shoppGuideController = nullptr;
    }
    // With exactly one page there is nothing to choose between, so the menu strip takes no height.
    menuViewHeight = m_childVCList.size() == 1 ? 0 : 44;
    // The position is kept, not the title, and the initial index counts only while nothing is
    // selected. With every page available, index 4 of five tabs is clamped to 3 of four on a
    // change to bizType 1, which is the performance tab again, whereas index 2 goes from 数据概览 to
    // 客群分析.
    const int wanted = selectedIndex() >= 0 ? selectedIndex() : m_initialSelectIndex;
    m_reloadingTabs = true;
    loadDataAndUI();
    if (!m_childVCList.isEmpty())
        selectIndex(std::clamp(wanted, 0, int(m_childVCList.size()) - 1));
    m_reloadingTabs = false;
    // Called directly because the signal was muted during the rebuild. It follows the reset of the
    // flag, so from here on a user's tab change is handled by the signal again.
    enterSelected();
}

void ECStaticTabBarController::enterSelected()
{
    // An index without a page gives nothing to enter, and the list check passes over a page that
    // does not belong to the current build.
    if (QWidget *page = childControllerAtIndex(selectedIndex()); page && m_childVCList.contains(page))
        pageControllerWillEnterViewController(page);
}

void ECStaticTabBarController::reloadFiltrateBarItem()
{
    // The guarded pointer turns a call that arrives after the hub is destroyed into a no-op. The
    // sheet callbacks and the network answers below use the same pattern.
    QPointer<ECStaticTabBarController> self(this);
    m_filtrateBarItem = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_Data_MagageFilter"), QStringLiteral("EC_Data_MagageFilter_height"), [self](QAbstractButton *) {
            if (self)
                self->showFiltrateController();
        });
    QNNavigationViewController::setRightBarButtonItem(this, m_filtrateBarItem);
}

ECNavTitleView *ECStaticTabBarController::navTitleView()
{
    if (!m_navTitleView) {
        auto *view = ECNavTitleView::titleView();
        // Both lines show "-" until updataNavTitle() and showFillterTitles() fill them.
        view->setTitle(QStringLiteral("-"));
        view->setSubTitle(QStringLiteral("-"));
        view->setIsShowArrow(false);
        view->setSubTitleColor(QString::fromLatin1(ECDataStyle::kNavSubTitleColour));
        view->setSubTitleFontSize(ECDataStyle::kNavSubTitleFontSize);
        m_navTitleView = view;
        QNNavigationViewController::setTitleView(this, view);
    }
    return m_navTitleView;
}

void ECStaticTabBarController::updataNavTitle()
{
    navTitleView()->setTitle(viewModel()->navTitle);
}

ECStatisticSwitchBtn *ECStaticTabBarController::switchBtn()
{
    if (!m_switchBtn) {
        auto *button = new ECStatisticSwitchBtn(this);
        button->initSwitchBtn();
        button->setSwitchTitle(viewModel()->switchTitle);
        QPointer<ECStaticTabBarController> self(this);
        button->switchBtnClickblock = [self] {
            if (self)
                self->switchBtnClick();
        };
        // Stored before placeSwitchBtn(), which works on the member and would return at once while
        // it is null.
        m_switchBtn = button;
        connect(button, &ECStatisticSwitchBtn::rested, this, &ECStaticTabBarController::tellSwitchCover);
        placeSwitchBtn();
    }
    return m_switchBtn;
}

void ECStaticTabBarController::initializeSwitchBtn()
{
    ECStatisticSwitchBtn *button = switchBtn();
    if (button->parentWidget() != this)
        button->setParent(this);
    // Qt stacks later children above earlier ones, so pages made after the button would cover it.
    button->raise();
    tellSwitchCover();
}

void ECStaticTabBarController::tellSwitchCover()
{
    if (!m_shoppGuideController || !m_switchBtn)
        return;
    // isHidden() tells the button's own state. isVisible() would also be false while the hub
    // itself is not on screen, and the page would then be told that nothing covers it.
    const bool shown = !m_switchBtn->isHidden();
    // The button's position is in hub coordinates and the page expects its own; mapFrom() requires
    // the hub to be an ancestor of the page.
    const int top = m_shoppGuideController->mapFrom(this, m_switchBtn->pos()).y();
    m_shoppGuideController->setFloatingCoverTop(shown ? top : -1);
}

void ECStaticTabBarController::placeSwitchBtn()
{
    // The lower right of the page: its own set-up measures the screen; a page shorter than the
    // screen (below the navigation bar) keeps it on the page.
    if (!m_switchBtn || m_switchBtn->isSettling())
        return;
    // Before the page has a height, bottom is derived from the present y, so that subtracting the
    // inset again gives the same y and the button stays where it is.
    const int bottom = height() > 0 ? height() : m_switchBtn->y() + ECDataStyle::kSwitchBottomInset;
    // The test looks at the button's lower edge, but the move sets its upper edge. On a page 600
    // high, an inset of 100 would put the top at 500; a page shorter than the inset puts it at 0.
    if (m_switchBtn->geometry().bottom() > bottom)
        m_switchBtn->move(m_switchBtn->x(), qMax(0, bottom - ECDataStyle::kSwitchBottomInset));
    tellSwitchCover();
}

void ECStaticTabBarController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    placeSwitchBtn();
    if (m_switchBtn)
        m_switchBtn->raise();
}

void ECStaticTabBarController::showEvent(QShowEvent *event)
{
    QNBasePageController::showEvent(event);
    // The workbenches hide their stack's bar while they are on top; the hub's title and filter
    // button live in it, so on top of the stack it shows the bar again.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

void ECStaticTabBarController::pageControllerWillEnterViewController(QWidget *page)
{
    // Answers that arrive later refresh this member rather than the page they were requested for,
    // so after a quick tab change the data goes to the page now selected.
    m_selectedViewController = page;
    if (auto *statistics = qobject_cast<ECBaseStatisticsController *>(page)) {
        // Set before the filters are queried, because with filters already loaded the subtitle is
        // written within that same call and chooses its source by this flag.
        m_isShopFillter = true;
        statistics->pageInterVC();
        queryDataOverFiltrate();
    } else if (auto *guide = qobject_cast<ECStatisticsShopGuideBaseController *>(page)) {
        m_isShopFillter = false;
        loadGuideFiltrate();
        guide->pageInterVC();
    }
}

void ECStaticTabBarController::queryDataOverFiltrate()
{
    // The filter groups come first: the pages' requests carry the chosen options.
    if (!viewModel()->filtrateTypes()) {
        querySelectionPage();
        return;
    }
    // The periods are the store's: the guide's own view has no date range (and no right to the
    // store's periods), so it asks for none.
    if (dataOverFiltrateViewModel()->fillters() || viewModel()->bizType == 1) {
        subVCLoadData();
        return;
    }
    showLoading();
    QPointer<ECStaticTabBarController> self(this);
    // Success and failure both end here: without periods the page still loads, with a null range.
    const auto done = [self] {
        if (!self)
            return;
        self->hideLoading();
        self->subVCLoadData();
    };
    dataOverFiltrateViewModel()->queryFilltersSuccessBlock(done, [self, done](const QString &message) {
        // A malformed list was not shown by the network layer.
        if (self && message == ECStatisticsDataOverFiltrateViewModel::malformedListMessage())
            QNSVP::showSVPWithType(1, message, 2, true, nullptr);
        done();
    });
}

void ECStaticTabBarController::querySelectionPage()
{
    // This method and queryDataOverFiltrate() call each other. The cycle ends because the answer
    // leaves filtrateTypes() set, if need be to an empty list; while it is unset, each would lead
    // back to another request.
    if (viewModel()->filtrateTypes()) {
        queryDataOverFiltrate();
        return;
    }
    showLoading();
    QPointer<ECStaticTabBarController> self(this);
    const auto done = [self] {
        if (!self)
            return;
        self->hideLoading();
        // Loaded at most once: a failed load counts as loaded (with no groups), so moving between
        // tabs sends no repeated request.
        if (!self->viewModel()->filtrateTypes())
            self->viewModel()->setFiltrateTypes({});
        self->queryDataOverFiltrate();
    };
    viewModel()->querySelectionPageBizType(
        viewModel()->bizType, [done](const QVariant &) { done(); },
        [self, done](const QString &message) {
            if (self && message == ECStatisticStaticTabBarViewModel::malformedMessage())
                QNSVP::showSVPWithType(1, message, 2, true, nullptr);
            done();
        });
}

void ECStaticTabBarController::showFillterTitles()
{
    QString subTitle;
    if (m_isShopFillter) {
        // The subtitle follows the sheet that showFiltrateController() would open: the date range
        // for bizType -1, the chosen options for other views, the fiscal period on the performance
        // tab. A new case must be added in both places.
        if (viewModel()->bizType == -1) {
            const ECStatisticsDataOverFiltrateModelPtr range = dataOverFiltrateViewModel()->selectFillterModel();
            subTitle = range ? range->disDateStr : QString();
        } else {
            subTitle = viewModel()->selectFillterTitle();
        }
    } else {
        subTitle = ECStatisticsShopGuideBaseController::periodText(guideFiltrateViewModel()->guideFiltrateModel);
    }
    navTitleView()->setSubTitle(subTitle);
}

void ECStaticTabBarController::subVCLoadData()
{
    showFillterTitles();
    refreshCurrentVCData(m_selectedViewController);
}

bool ECStaticTabBarController::filterArr(const QList<ECStatisticsFiltrateTypeItemModelPtr> &first,
                                         const QList<ECStatisticsFiltrateTypeItemModelPtr> &second)
{
    // Looks in one direction: with first [a, b] and second [a] the result is false, with the
    // arguments exchanged it is true. A caller that wants to know whether two selections differ
    // therefore asks both ways. Order and duplicates make no difference.
    return std::any_of(second.cbegin(), second.cend(),
                       [&first](const ECStatisticsFiltrateTypeItemModelPtr &option) { return !first.contains(option); });
}

void ECStaticTabBarController::refreshCurrentVCData(QWidget *page)
{
    // The performance page is not of this type and is left alone here; it gets its period through
    // upShoperGuide().
    auto *statistics = qobject_cast<ECBaseStatisticsController *>(page);
    if (!statistics)
        return;
    const QList<ECStatisticsFiltrateTypeItemModelPtr> &held = statistics->selectFiltrateTypes();
    const QList<ECStatisticsFiltrateTypeItemModelPtr> &chosen = viewModel()->selectFiltrateTypes();
    const ECStatisticsDataOverFiltrateModelPtr range = dataOverFiltrateViewModel()->selectFillterModel();
    // A page loads again when anything its figures depend on differs from what it last got: the
    // options, the business view or the date range; and on its first hand-over.
    const bool changed = !statistics->hasReceivedSelection() || filterArr(held, chosen) || filterArr(chosen, held)
                         || statistics->bizType() != viewModel()->bizType
                         || !staticTabBarSameRange(statistics->receivedDateRange(), range);
    if (!changed)
        return;
    // Recorded before loading, so entering the tab again with the same inputs sends no second
    // request, even while the first is still under way.
    statistics->setHasReceivedSelection(true);
    statistics->setSelectFiltrateTypes(chosen);
    statistics->setBizType(viewModel()->bizType);
    // A copy keeps the values the page was loaded with. If the shared range object were stored and
    // later edited in place, both sides of the comparison would change together and the edit would
    // go unnoticed.
    statistics->setReceivedDateRange(range ? range->copyModel() : nullptr);
    // Without a range the page keeps the one it was given before.
    if (range)
        statistics->setSelectFillterModel(range);
    statistics->loadRequestData();
}

void ECStaticTabBarController::loadGuideFiltrate()
{
    ECStatisticsStaticGuideFiltrateViewModel *guide = guideFiltrateViewModel();
    // A period model already loaded for this view is reused with the cycle chosen in it. After a
    // failed load it is still null, so entering the tab again asks again.
    if (guide->guideFiltrateModel) {
        upShoperGuide();
        return;
    }
    showLoading();
    // The type is 2 for the guide's own view (bizType 1) and 1 otherwise. switchBtnClick() uses
    // the same mapping as the key for kept models, so the two must agree.
    guide->filtrateType = viewModel()->bizType == 1 ? 2 : 1;
    guide->guiderWid = viewModel()->store.guideWid;
    QPointer<ECStaticTabBarController> self(this);
    guide->guideFiscalSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upShoperGuide();
        },
        [self](const QString &message) {
            if (!self)
                return;
            if (message == ECStatisticsStaticGuideFiltrateViewModel::malformedMessage())
                QNSVP::showSVPWithType(1, message, 2, true, nullptr);
            self->upShoperGuide();
        });
}

void ECStaticTabBarController::upShoperGuide()
{
    showFillterTitles();
    // The failure path relies on this call to take the loading indicator away; after a success it
    // is already gone.
    hideLoading();
    // The model may be null here after a failed load, and the page is handed that null.
    if (m_shoppGuideController)
        m_shoppGuideController->setGuideFiltrateModel(guideFiltrateViewModel()->guideFiltrateModel);
}

ECStaticFiltrateTypeController *ECStaticTabBarController::filtrateController()
{
    if (!m_filtrateController) {
        auto *sheet = new ECStaticFiltrateTypeController(this);
        // An explicit hide keeps Qt from showing this child along with the hub when the hub itself
        // is first shown.
        sheet->hide();
        QPointer<ECStaticTabBarController> self(this);
        sheet->filtrateTypeBlcok = [self](bool, const QList<ECStatisticsFiltrateTypeItemModelPtr> &array) {
            if (!self)
                return;
            // The choice goes into the view model first, because subVCLoadData() reads the
            // subtitle and the page's options from there.
            self->viewModel()->setSelectFiltrateTypes(QList<ECStatisticsFiltrateTypeItemModelPtr>(array));
            self->subVCLoadData();
        };
        m_filtrateController = sheet;
    }
    return m_filtrateController;
}

ECStatisticsDataOverFiltrateTypeController *ECStaticTabBarController::dataOverviewfiltrateController()
{
    if (!m_dataOverviewfiltrateController) {
        auto *sheet = new ECStatisticsDataOverFiltrateTypeController(this);
        sheet->hide();
        // The sheet and the hub share one view model, so both work on the same list of ranges.
        // This sheet survives a change of view, unlike the other two.
        sheet->setViewModel(dataOverFiltrateViewModel());
        QPointer<ECStaticTabBarController> self(this);
        sheet->typeBlock = [self](const ECStatisticsDataOverFiltrateModelPtr &model) {
            if (!self)
                return;
            self->dataOverFiltrateViewModel()->setSelectFillterModel(model);
            self->subVCLoadData();
        };
        m_dataOverviewfiltrateController = sheet;
    }
    return m_dataOverviewfiltrateController;
}

ECStaticShopGuideFiltrateTypeController *ECStaticTabBarController::shopGuideFiltrateController()
{
    if (!m_shopGuideFiltrateController) {
        auto *sheet = new ECStaticShopGuideFiltrateTypeController(this);
        sheet->hide();
        QPointer<ECStaticTabBarController> self(this);
        sheet->guideFiltrateTypeBlcok = [self](bool changed, const ECStatisticsStaticGuideFiltrateModelPtr &) {
            if (!self || !changed)
                return;
            // The sheet edits the model in place, so this is usually the object the page already
            // holds; it is handed over again to make the page load for the new values, while its
            // trend view model stays.
            if (self->m_shoppGuideController)
                self->m_shoppGuideController->setGuideFiltrateModel(self->guideFiltrateViewModel()->guideFiltrateModel);
            self->showFillterTitles();
        };
        m_shopGuideFiltrateController = sheet;
    }
    return m_shopGuideFiltrateController;
}

void ECStaticTabBarController::showFiltrateController()
{
    if (m_isShopFillter) {
        if (viewModel()->bizType == -1) {
            dataOverviewfiltrateController()->present();
            return;
        }
        ECStaticFiltrateTypeController *sheet = filtrateController();
        // If the groups have not arrived yet, the sheet opens with an empty list.
        sheet->setFiltrateTypes(viewModel()->filtrateTypes().value_or(QList<ECStatisticsFiltrateTypeModelPtr>()));
        sheet->show();
        return;
    }
    const ECStatisticsStaticGuideFiltrateModelPtr model = guideFiltrateViewModel()->guideFiltrateModel;
    // The period sheet is built around a chosen year, so without one the tap does nothing.
    if (!model || !model->selectYearModel)
        return;
    ECStaticShopGuideFiltrateTypeController *sheet = shopGuideFiltrateController();
    sheet->setGuideFiltrateModel(model);
    sheet->showSheet();
}

void ECStaticTabBarController::switchBtnClick()
{
    ECStatisticStaticTabBarViewModel *vm = viewModel();
    ECStatisticsStaticGuideFiltrateViewModel *guide = guideFiltrateViewModel();
    // The old view is put aside under its old bizType and filtrateType, so both inserts have to
    // come before changeBizType() and before filtrateType is reassigned.
    const qint64 from = vm->bizType;
    if (vm->filtrateTypes())
        m_selectionByView.insert(from, {*vm->filtrateTypes(), vm->selectFiltrateTypes()});
    if (guide->guideFiltrateModel)
        m_fiscalByType.insert(guide->filtrateType, guide->guideFiltrateModel);
    vm->changeBizType();
    // The groups and fiscal periods depend on the view they were asked for (the requests carry
    // it): the new view uses its own, loaded when first needed; the date-range choices are the
    // same for every view and stay.
    if (m_selectionByView.contains(vm->bizType)) {
        const ViewSelection kept = m_selectionByView.value(vm->bizType);
        vm->setFiltrateTypes(kept.types);
        vm->setSelectFiltrateTypes(kept.chosen);
    } else {
        // Leaves the groups to be fetched: entering a statistics tab of the new view finds none
        // and sends the request with the new bizType.
        vm->resetFiltrateTypes();
    }
    guide->filtrateType = vm->bizType == 1 ? 2 : 1;
    // A type not seen before yields null, which makes loadGuideFiltrate() ask for it. Going from
    // bizType 1 to another view and back looks up key 1 and then key 2, and the second finds the
    // model kept on leaving.
    guide->guideFiltrateModel = m_fiscalByType.value(guide->filtrateType);
    switchBtn()->setSwitchTitle(vm->switchTitle);
    setWindowTitle(vm->navTitle);
    navTitleView()->setTitle(vm->navTitle);
    // The filter sheet and the guide filter page are made anew for the new view; what was
    // loaded stays.
    if (m_filtrateController)
        m_filtrateController->deleteLater();
    // deleteLater() waits for the event loop, so a sheet that is still running one of its handlers
    // is not destroyed under it. The members are cleared at once, and the next tap on the filter
    // button makes new sheets.
    if (m_shopGuideFiltrateController)
        m_shopGuideFiltrateController->deleteLater();
    m_filtrateController = nullptr;
    m_shopGuideFiltrateController = nullptr;
    // Comes after the view model and the kept choices are in place, because it builds the tabs for
    // the new bizType and enters the selected page, which may load immediately.
    reloadChildVC();
    initializeSwitchBtn();
    QNSVP::showSVPWithType(1, vm->changeTostMsg, 2, true, nullptr);
}

ECStaticTabBarController::Args ECStaticTabBarController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    // An entry missing from the map leaves its argument unset, and setArgs() then keeps the value
    // in force.
    QNHandOffMap map(params);
    map.take("bizType", args.bizType);
    map.take("selectIndex", args.selectIndex);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECStaticTabBarController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECStaticTabBarController::setArgs(const Args &args)
{
    // The test is for presence, not for the value, so a bizType of 0 is applied too.
    if (args.bizType)
        setBizType(*args.bizType);
    if (args.selectIndex)
        setInitialSelectIndex(*args.selectIndex);
    // The store has to be in place before the tabs are built: its bisSignType decides whether
    // there is a performance tab, and its guideWid goes into the period request.
    if (args.store)
        viewModel()->store = *args.store;
}

#include "moc_ECStaticTabBarController.cpp"
