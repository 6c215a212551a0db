/*
 * Builds the customer detail page as one outer table whose sections come from the view model and
 * whose last section holds a title bar over a paged view of tabs. loadGeneralInfo() fetches the
 * data; its answer settles the bottom buttons and ends the table's header load. Filling the
 * content cell creates the tabs, so ids and store have to be set before that. m_canScroll decides
 * whether the outer table or the tab in view moves, and m_currentTabIndex is shared by title bar,
 * paged view and rebuilds. Answers that touch the page reach it through a guarded pointer.
 */
#include "ECMyCustomerDetailViewController.h"

#include "ECAccountDetailsViewController.h"
#include "ECCollectionDataViewModel.h"
#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerCluesViewModel.h"
#include "ECCustomerConsumptionViewController.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAttributedLabel.h"
#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailContentCell.h"
#include "ECCustomerDetailInfoCell.h"
#include "ECCustomerDetailNormalCell.h"
#include "ECCustomerDetailPageContentView.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECCustomerDetailSectionView.h"
#include "ECCustomerDetailStyle.h"
#include "ECCustomerDetailTradingNumberCell.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECCustomerRechargeViewController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMembersDetailViewController.h"
#include "ECMyCustomerCouponsDetailViewController.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailLabelViewController.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECMyCustomerDetailViewModel.h"
#include "ECMyCustomerPageListModel.h"
#include "ECSendCouponsPageController.h"
#include "ECTaggingViewController.h"
#include "ECTransactionDetailsViewController.h"
#include "QNBaseViewController.h"
#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTabBarViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_Extension.h"
#include "UIView_ShadowPath.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>

#include <cmath>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kECDetailTitleViewId = QStringLiteral("ECCustomerDetailTitleView");
const QString kECDetailContentCellId = QStringLiteral("cell");
const QString kECDetailPageName = QStringLiteral("specificcustomer");
// The scene whose e-commerce tab bar has no customer-service tab.
constexpr qint64 kECDetailSceneWithoutService = 6;
// Without a bottom bar the outer table stops this much above the page's foot.
constexpr int kECDetailTableFootGap = 20;
constexpr double kECDetailSectionFooter = 15;
constexpr double kECDetailTradeItem = 20;
constexpr double kECDetailTradeGap = 10;
} // namespace

ECMyCustomerDetailViewController::ECMyCustomerDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECMyCustomerDetailViewController::~ECMyCustomerDetailViewController()
{
    // The tabs live in the paged view inside a table cell; the page owns them and ends them first.
    for (auto *tab : {&m_behaviorVC, &m_labelVC, &m_revisitRecordVC, &m_distributionVC, &m_bookingInfoVC, &m_opensVC})
        delete tab->data();
}

// Asks the server about the customer's guide first and opens the detail page only when that
// succeeds; a failure shows the message and stays on the calling page. The loading sign appears
// only if the caller is a QNBaseViewController.
void ECMyCustomerDetailViewController::guideCustomDetail(QWidget *from, const QVariant &customerWid,
                                                         const ECStoreContext &store)
{
    bool ok = false;
    // The id may come as a number or as text, so it is read through its string form: " 42 " gives
    // 42, while text that is no whole number gives 0 and is asked about as 0.
    const qint64 wid = customerWid.toString().trimmed().toLongLong(&ok);
    QPointer<QWidget> page(from);
    auto *loading = qobject_cast<QNBaseViewController *>(from);
    if (loading)
        loading->showLoading();
    // The calling page may be closed while the request runs. The cast is therefore made again from
    // the guarded pointer at answer time, and nothing is hidden if the page is gone.
    auto hide = [page] {
        if (auto *base = qobject_cast<QNBaseViewController *>(page.data()))
            base->hideLoading();
    };
    ECCustomerCluesViewModel::queryBindGuide(
        ok ? wid : 0,
        [page, hide, wid, store] {
            hide();
            if (page)
                ECMyCustomerDetailViewController::open(page, {.queryWid = wid, .store = store});
        },
        [hide](const QString &message) {
            hide();
            QNSVP::showSVPWithType(2, message, 2, true, {});
        });
}

// Reaches the view model as well as the field. Tabs copy the id when they are made, so this has to
// be called before the content cell is first built; a tab that already exists is not told about a
// later change.
void ECMyCustomerDetailViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    viewModel()->queryWid = queryWid;
}

void ECMyCustomerDetailViewController::setCustomerListType(qint64 customerListType)
{
    m_customerListType = customerListType;
    viewModel()->customerListType = customerListType;
}

// Made on first use and seeded from the fields, so the setters work in either order and before the
// view is loaded. The page keeps ownership; callers get a plain pointer.
ECMyCustomerDetailViewModel *ECMyCustomerDetailViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        m_viewModel->customerListType = m_customerListType;
    }
    return m_viewModel.get();
}

// Returns the tabs in title order and leaves out those that have been deleted meanwhile, so an
// index into this list can differ from the tab index once one is gone.
QList<ECCustomerDetailChildViewController *> ECMyCustomerDetailViewController::contentVCs() const
{
    QList<ECCustomerDetailChildViewController *> list;
    for (const auto &vc : m_contentVCs) {
        if (vc)
            list.append(vc);
    }
    return list;
}

void ECMyCustomerDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("客户详情"));
    // The table, its observer and its scroll connection are set up before the request, so they are
    // in place whenever the answer arrives.
    createUI();
    loadGeneralInfo();
}

void ECMyCustomerDetailViewController::createUI()
{
    QNTableView *table = tableView();
    // The outer table does not refresh by pulling; its first load is the page's own.
    table->setRefreshHeader(nullptr);
    table->setRefreshFooter(nullptr);
    table->setSeparatorColor(Qt::transparent);
    ECCustomerDetailStyle::paint(table->viewport(), ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    m_canScroll = true;
    QPointer<ECMyCustomerDetailViewController> self(this);
    // A tab posts this notification to give scrolling back to the outer table. It is the
    // counterpart of the hand-over in scrollViewDidScroll(), which sets m_canScroll to false.
    QNNotificationCenter::defaultCenter().addObserver(this, ECCustomerDetailChildViewController::kLeaveTopNotification,
                                                      [self](const QNNotification &) {
                                                          if (self)
                                                              self->changeScrollStatus();
                                                      });
    connect(table, &QNTableView::contentOffsetChanged, this, [this] {
        if (QNTableView *own = findChild<QNTableView *>())
            scrollViewDidScroll(own);
    });
    // Wheel and mouse events of a scroll area arrive at its viewport and not at the table itself,
    // so eventFilter() has to watch the viewport.
    table->viewport()->installEventFilter(this);
}

// Runs at the first load and again for each "reloadData" callback. Both branches make sure the
// button bar has been settled, then show or hide it: after a failed load the page offers no
// actions, and a later successful one brings the bar back.
void ECMyCustomerDetailViewController::loadGeneralInfo()
{
    showLoading();
    QPointer<ECMyCustomerDetailViewController> self(this);
    viewModel()->getQueryCustomerGeneralInfoSuccessBlock(
        [self] {
            if (!self)
                return;
            self->ensureBottomBtnView();
            if (self->m_bottomBtnView && self->m_bottomBtnView->bgView())
                self->m_bottomBtnView->bgView()->show();
            self->hideLoading();
            self->tableViewDidFinishTriggerHeader(true, true, false);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->ensureBottomBtnView();
            if (self->m_bottomBtnView && self->m_bottomBtnView->bgView())
                self->m_bottomBtnView->bgView()->hide();
            self->hideLoading();
            // The service has shown a server's message; a malformed answer says so here, below
            // the centre as every message a page shows itself.
            if (!message.isEmpty() && !QNSVP::isShowing())
                QNSVP::showSVPWithType(2, message, 2, true, {});
            self->tableViewDidFinishTriggerHeader(true, false);
        });
}

void ECMyCustomerDetailViewController::ensureBottomBtnView()
{
    // Made once, with the actions the user's permissions allow at the first answer; a user
    // without any gets no bar at all.
    if (m_bottomBtnViewChecked)
        return;
    // Set before the list is looked at, so an empty list also counts as settled and later reloads
    // do not ask again.
    m_bottomBtnViewChecked = true;
    const QList<QNGeneralButtonsModel> models = viewModel()->bottomBtnViewDataSource();
    if (models.isEmpty())
        return;
    auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 1, models);
    bar->setObjectName(QStringLiteral("customerDetailButtons"));
    QPointer<ECMyCustomerDetailViewController> self(this);
    bar->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        if (self)
            self->bottomBtnAction(model);
    });
    bar->addSuperView(this);
    // The bar starts hidden; the success branch of loadGeneralInfo() shows it.
    if (QWidget *background = bar->bgView())
        background->hide();
    m_bottomBtnView = bar;
    // The foot of the table changes from the fixed gap to the bar's height as soon as the bar
    // exists, so the layout is done again without waiting for a resize.
    layoutOuterTable();
}

void ECMyCustomerDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutOuterTable();
}

// The table takes the full width and ends above the foot. On a page 800 high it is 780 high
// without a bar and 740 with a bar of 60. The bar's height stays reserved while the bar is hidden,
// and qMax keeps a very low page from giving a negative height.
void ECMyCustomerDetailViewController::layoutOuterTable()
{
    QNTableView *table = tableView();
    if (table->parentWidget() != this)
        return;
    const int foot = m_bottomBtnView ? int(m_bottomBtnView->viewHeight()) : kECDetailTableFootGap;
    table->setGeometry(0, 0, width(), qMax(0, height() - foot));
    if (m_bottomBtnView && m_bottomBtnView->bgView())
        m_bottomBtnView->bgView()->raise();
}

// Dispatches on the button's operationType; a type not listed here does nothing. The tap is
// recorded for messages, coupons, tagging and points, under element names that differ from the
// operation types, so the two sets of strings cannot be merged.
void ECMyCustomerDetailViewController::bottomBtnAction(const QNGeneralButtonsModel &model)
{
    const QString &type = model.operationType;
    auto tap = [](const char *element) {
        ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(kECDetailPageName, QString::fromLatin1(element),
                                                                         QVariantMap());
    };
    if (type == QLatin1String("sendMessage")) {
        sendMessageAction();
        tap("sendmessage");
    } else if (type == QLatin1String("sendCoupons")) {
        tap("sendcoupon");
        // The customer handed to the coupon page as chosen (selectBtnStatus 2).
        const ECMyCustomerRow chosen = ECMyCustomerPageListModel::handOff(m_queryWid, viewModel()->customerNickName);
        // List type 2 is passed on as source 1, every other type as source 2.
        ECSendCouponsPageController::open(
            this, {.selectedCustomerArr = ECMyCustomerRows{chosen}, .from = quint64(m_customerListType == 2 ? 1 : 2),
                   .store = m_store});
    } else if (type == QLatin1String("tagging")) {
        tap("label");
        ECTaggingViewController::open(this, {.queryWid = m_queryWid, .customerListType = m_customerListType});
    } else if (type == QLatin1String("consumption")) {
        ECCustomerConsumptionViewController::open(this, {m_store});
    } else if (type == QLatin1String("recharge")) {
        ECCustomerRechargeViewController::open(this);
    } else if (type == QLatin1String("modifyIntegral")) {
        tap("modifiedIntegra");
        ECCustomerModifyIntegralViewController::open(this, {m_queryWid, m_store});
    }
}

void ECMyCustomerDetailViewController::sendMessageAction()
{
    ECMyCustomerDetailViewModel *vm = viewModel();
    vm->collectionDat();
    // answer unjudged: only its success is read (the conversation is open), nothing of its data
    vm->customerMessageSuccessBlock(
        [store = m_store] {
            // The conversation lives in the customer-service tab of the root tab bar (the
            // e-commerce one names its tabs; this module only knows the shared base).
            auto *tabBar = qobject_cast<QNTabBarViewController *>(QNCommonTool::rootViewController());
            // Scene 6 has no "客服" tab: index 1 would be "我的" there, so nothing is selected.
            if (!tabBar || store.sceneType == kECDetailSceneWithoutService)
                return;
            const int index = customerServiceTabIndex(store.isGuide);
            if (index < tabBar->viewControllers().size())
                tabBar->setSelectedIndex(index);
        },
        // The service has shown the server's message.
        {});
}

// The codes come from the account cell's tap. Three of them share the ledger page, which receives
// the code itself as its first argument, so the enum values have to stay equal to the ledger's
// styles. A code outside the enum falls through and opens nothing.
void ECMyCustomerDetailViewController::gotoDetailWithOperation(quint64 operation, const QVariantMap &params)
{
    Q_UNUSED(params);
    using Op = ECMyCustomerDetailAccountOperation;
    switch (Op(operation)) {
    case Op::Balance:
    case Op::Pending:
    case Op::Points:
        // The ledger's cellStyle: 0 stored value, 1 promoter account, 2 points, as the code.
        ECAccountDetailsViewController::open(this, {quint64(operation), m_queryWid, m_store});
        return;
    case Op::Coupons:
        ECMyCustomerCouponsDetailViewController::open(this, {m_queryWid, m_store});
        return;
    }
}

// The entry through which other pages ask for a refresh. Anything but "reloadData" is ignored,
// including a map without "operationType", which reads as an empty string.
void ECMyCustomerDetailViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("operationType")).toString() == QLatin1String("reloadData"))
        loadGeneralInfo();
}

void ECMyCustomerDetailViewController::changeScrollStatus() { m_canScroll = true; }

// Returns the scroll offset at which the last section's header touches the top of the table: its
// first row's y less the header height. A row at y 900 under a header of 50 docks at 850. Without
// sections, or with an empty last section, the answer is -1 and there is nothing to dock.
int ECMyCustomerDetailViewController::dockingOffset()
{
    QNTableView *table = tableView();
    const int sections = table->numberOfSections();
    if (sections == 0 || table->numberOfRowsInSection(sections - 1) == 0)
        return -1;
    const QRectF row = table->rectForRowAtIndexPath({sections - 1, 0});
    return int(std::lround(row.y() - tableViewHeightForHeaderInSection(table, sections - 1)));
}

// Runs on each offset change of the outer table. With the dock at 850, an offset of 870 is set
// back to 850, and the first time this happens the right to scroll passes to the tab. While the
// tab holds it, an offset of 840 is also pushed back to 850. After changeScrollStatus() 840 is let
// through, until the dock is reached again.
void ECMyCustomerDetailViewController::scrollViewDidScroll(QNTableView *scrollView)
{
    const int docking = dockingOffset();
    if (docking < 0)
        return;
    if (scrollView->contentOffsetY() >= docking) {
        scrollView->setContentOffsetY(docking);
        // The flag makes the hand-over happen once per docking; further movement at the dock only
        // holds the offset.
        if (m_canScroll) {
            m_canScroll = false;
            if (m_contentCell)
                m_contentCell->setCellCanScroll(true);
        }
    } else if (!m_canScroll) {
        // Held at the dock while a tab scrolls.
        scrollView->setContentOffsetY(docking);
    }
    // The outer scroll bar is hidden while a tab scrolls. The policy is compared first because
    // this method runs at each step of a scroll.
    const Qt::ScrollBarPolicy policy = m_canScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (scrollView->verticalScrollBarPolicy() != policy)
        scrollView->setVerticalScrollBarPolicy(policy);
}

bool ECMyCustomerDetailViewController::eventFilter(QObject *watched, QEvent *event)
{
    // While the tabs page sideways the outer table does not scroll.
    if (m_paging && watched == tableView()->viewport()
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::Wheel))
        return true;
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

// Called with true when sideways paging begins and with false when it ends; a missing end would
// leave the outer table deaf to wheel and drag. The dynamic property lets code that holds only the
// table read the same state.
void ECMyCustomerDetailViewController::setPaging(bool paging)
{
    m_paging = paging;
    tableView()->setProperty("ecNestedScrollDisabled", paging);
}

// One bar is made and returned for each request, so the chosen title survives table reloads. The
// titles are not set here but by createBottomTableViewCell().
QNPageMenuView *ECMyCustomerDetailViewController::titleView()
{
    if (!m_titleView) {
        auto *bar = new QNPageMenuView;
        bar->resize(int(ECCustomerDetailStyle::screenWidth()), int(ECCustomerDetailStyle::kTitleBarHeight));
        ECCustomerDetailStyle::paint(bar, Qt::white);
        // A faint shadow below the bar over the tab under it.
        UIView_ShadowPath::setLayerShadow(bar, Qt::black, QPointF(0, 4), 3, 0.1);
        QNTableView::setHeaderFooterReuseIdentifier(bar, kECDetailTitleViewId);
        connect(bar, &QNPageMenuView::itemClicked, this, [this](int index) {
            // A click on the tab already in view is dropped, so it does not start an animation to
            // the same page.
            if (index != m_currentTabIndex)
                selectTab(index, true);
        });
        m_titleView = bar;
    }
    return m_titleView;
}

// The one place that moves title bar and paged view together. An index outside the present tabs is
// ignored, and the index is stored before either view is told, so a click signal for the same
// index would be dropped by the handler in titleView().
void ECMyCustomerDetailViewController::selectTab(int index, bool animated)
{
    if (index < 0 || index >= m_contentVCs.size())
        return;
    m_currentTabIndex = index;
    if (m_titleView)
        m_titleView->setSelectedIndex(index);
    if (m_pageContentView)
        m_pageContentView->setContentViewCurrentIndex(index, animated);
}

// The arguments are set before the tab is ever shown, so a tab that loads in viewDidLoad() already
// knows its customer. The object name is the class name, which requires each Tab to have its own
// Q_OBJECT.
template<class Tab>
ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::makeTab(const typename Tab::Args &args)
{
    auto *tab = new Tab;
    tab->setObjectName(QString::fromLatin1(Tab::staticMetaObject.className()));
    tab->setArgs(args);
    // An explicitly hidden widget does not appear by itself when its parent is shown; the paged
    // view decides when a tab becomes visible.
    tab->hide();
    return tab;
}

// Like the five getters after it, this makes the tab on first use and returns the same one
// afterwards, so its rows and scroll position outlast a rebuild of the content cell. The id is the
// one known at that moment.
ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::behaviorVC()
{
    if (!m_behaviorVC)
        m_behaviorVC = makeTab<ECCustomerDetailBehaviorRecordList>({m_queryWid});
    return m_behaviorVC;
}

ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::labelVC()
{
    if (!m_labelVC)
        m_labelVC = makeTab<ECMyCustomerDetailLabelViewController>({m_queryWid});
    return m_labelVC;
}

ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::revisitRecordVC()
{
    if (!m_revisitRecordVC) {
        auto *tab = new ECCustomerDetailRevisitRecordController;
        tab->setQueryWid(m_queryWid);
        tab->hide();
        m_revisitRecordVC = tab;
    }
    return m_revisitRecordVC;
}

ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::distributionVC()
{
    if (!m_distributionVC) {
        auto *tab = new ECMyCustomerDetailDistributionViewController;
        tab->setQueryWid(m_queryWid);
        tab->hide();
        m_distributionVC = tab;
    }
    return m_distributionVC;
}

ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::bookingInfoVC()
{
    if (!m_bookingInfoVC)
        m_bookingInfoVC = makeTab<ECMyCustomerDetailBookingInfoViewController>({m_queryWid, m_store});
    return m_bookingInfoVC;
}

ECCustomerDetailChildViewController *ECMyCustomerDetailViewController::opensVC()
{
    if (!m_opensVC)
        m_opensVC = makeTab<ECMyCustomerDetailOpensViewController>({m_queryWid});
    return m_opensVC;
}

void ECMyCustomerDetailViewController::addBarButtonItems()
{
    if (m_remarksButtonAdded)
        return;
    // The content cell is rebuilt on reloads; the flag keeps this to one button. Once added it
    // stays, even if a later answer no longer offers the guide tab.
    m_remarksButtonAdded = true;
    QPointer<ECMyCustomerDetailViewController> self(this);
    auto *item = UIBarButtonItem_Extension::itemWithTitle(
        QStringLiteral("客户备注"), ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kTitleColor), [self](QAbstractButton *) {
            if (self)
                ECCustomerRemarksViewController::open(self, {self->m_queryWid});
        });
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

// Builds the last section's cell: chooses the tabs from the view model's flags, hands them to the
// cell and the paged view, then reloads the title bar. Titles and tabs are appended in pairs,
// because the same index addresses both. Three tabs are fixed and three depend on flags, so there
// are between three and six, and the position of a tab can change from one answer to the next.
ECCustomerDetailContentCell *ECMyCustomerDetailViewController::createBottomTableViewCell(QNTableView *table)
{
    ECMyCustomerDetailViewModel *vm = viewModel();
    QStringList titles;
    QList<ECCustomerDetailChildViewController *> tabs;
    titles << QStringLiteral("行为记录");
    tabs << behaviorVC();
    titles << QStringLiteral("标签");
    tabs << labelVC();
    if (vm->isDisplayVisitRecord) {
        titles << QStringLiteral("回访记录");
        tabs << revisitRecordVC();
    }
    if (vm->isTuike) {
        titles << QStringLiteral("分销信息");
        tabs << distributionVC();
    }
    titles << QStringLiteral("预约信息");
    tabs << bookingInfoVC();
    if (vm->isDisplayGuider) {
        addBarButtonItems();
        titles << QStringLiteral("导购信息");
        tabs << opensVC();
    }
    m_titleArr = titles;
    m_contentVCs.clear();
    for (auto *tab : tabs)
        m_contentVCs.append(tab);

    // One cell and one paged view serve every rebuild; the tabs keep what they loaded.
    auto *cell = qobject_cast<ECCustomerDetailContentCell *>(table->dequeueReusableCellWithIdentifier(kECDetailContentCellId));
    if (!cell)
        cell = new ECCustomerDetailContentCell(QNTableViewCell::CellStyle::Default, kECDetailContentCellId);
    cell->setViewControllers(tabs);
    // The content section is taken to be the last one. The paged view gets the row height less one
    // title bar: a row of 700 and a bar of 40 leave 660, the space under the docked bar.
    const int rowHeight = int(tableViewHeightForRowAtIndexPath(table, {table->numberOfSections() - 1, 0}));
    const QRect frame(0, 0, int(ECCustomerDetailStyle::screenWidth()),
                      qMax(0, rowHeight - int(ECCustomerDetailStyle::kTitleBarHeight)));
    QList<QWidget *> pages;
    for (auto *tab : tabs)
        pages.append(tab);
    if (!m_pageContentView) {
        m_pageContentView = new ECCustomerDetailPageContentView(frame, pages);
        // The connections are made only together with the view. Making them at each rebuild would
        // run the handlers several times per swipe.
        connect(m_pageContentView, &ECCustomerDetailPageContentView::contentViewWillBeginPaging, this, [this](int index) {
            m_currentTabIndex = index;
            setPaging(true);
        });
        connect(m_pageContentView, &ECCustomerDetailPageContentView::contentViewDidEndPaging, this, [this](int index) {
            m_currentTabIndex = index;
            if (m_titleView)
                m_titleView->setSelectedIndex(index);
            setPaging(false);
        });
    } else {
        m_pageContentView->setChildVCs(pages);
    }
    cell->setPageContentView(m_pageContentView);
    // setParent() hides a widget in Qt, which is why show() follows below; the parent is changed
    // only when the cell really is another one.
    if (m_pageContentView->parentWidget() != cell->contentView())
        m_pageContentView->setParent(cell->contentView());
    m_pageContentView->setGeometry(frame.x(), frame.y(), cell->contentView()->width() > 0 ? cell->contentView()->width() : frame.width(),
                                   frame.height());
    m_pageContentView->show();
    m_contentCell = cell;
    // A reload that offers fewer tabs keeps the choice in range: the last tab it still offers.
    m_currentTabIndex = qBound(0, m_currentTabIndex, int(tabs.size()) - 1);
    QNPageMenuView::Look look;
    // Up to five titles share the screen width; a sixth runs past its edge. At a width of 375,
    // three titles get 125 each, while six get 75 each and take 450 together.
    look.itemWidth = ECCustomerDetailStyle::screenWidth() / qMax<qsizetype>(1, qMin<qsizetype>(titles.size(), 5));
    look.titleSizeNormal = 15;
    look.titleSizeSelected = 15;
    look.normalColor = ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kGreyColor);
    look.selectedColor = ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kTitleColor);
    titleView()->reload(titles, look);
    // The titles have to be reloaded before this, so that the index refers to the new set. No
    // animation, because the user has not changed tabs.
    selectTab(m_currentTabIndex, false);
    return cell;
}

int ECMyCustomerDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->sections().size());
}

// The table can still ask about a section that a new answer no longer has; it then gets 0 rows.
int ECMyCustomerDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? int(sections.at(section)->rows.size()) : 0;
}

QNTableViewCell *ECMyCustomerDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    // value() gives a null section for an index past the end, and a row past the end becomes a
    // null row, so each branch below has to accept a row without data.
    const auto sections = viewModel()->sections();
    const ECMyCustomerDetailSection section = sections.value(indexPath.section);
    const ECMyCustomerDetailRow row = section && indexPath.row < section->rows.size() ? section->rows.at(indexPath.row)
                                                                                     : ECMyCustomerDetailRow();
    switch (ECMyCustomerDetailCellStyle(section ? section->cellStyle : 99)) {
    case ECMyCustomerDetailCellStyle::Info: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailInfoCell>(table);
        // The number is copied into the action, so the button dials the customer shown at this
        // fill even if the view model's rows are replaced later. A reused cell gets a new action
        // each time.
        const QString phone = row ? row->phone : QString();
        QPointer<ECMyCustomerDetailViewController> self(this);
        cell->onClickPhoneBtnActionBlock = [self, phone] {
            if (self)
                self->callActionWithCustomerPhone(phone);
        };
        cell->setBaseModel(row);
        return cell;
    }
    case ECMyCustomerDetailCellStyle::Membership: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailNormalCell>(table);
        cell->setBaseModel(row);
        return cell;
    }
    case ECMyCustomerDetailCellStyle::Trading: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailTradingNumberCell>(table);
        cell->setBaseModel(row);
        return cell;
    }
    case ECMyCustomerDetailCellStyle::Account: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailAccoutManageCell>(table);
        QPointer<ECMyCustomerDetailViewController> self(this);
        cell->onClickTapActionBlock = [self](ECCustomerDetailAccoutManageItem *, quint64 operation) {
            if (self)
                self->gotoDetailWithOperation(operation, {});
        };
        cell->setBaseModel(row);
        return cell;
    }
    case ECMyCustomerDetailCellStyle::Content:
        return createBottomTableViewCell(table);
    default:
        return QNBaseGeneralTableController::tableViewCellForRowAtIndexPath(table, indexPath);
    }
}

double ECMyCustomerDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const auto sections = viewModel()->sections();
    const ECMyCustomerDetailSection section = sections.value(indexPath.section);
    if (!section || indexPath.row >= section->rows.size())
        return 0;
    const ECMyCustomerDetailRow row = section->rows.at(indexPath.row);
    // The content row is as high as the table, so the tabs fill the page once the title bar is
    // docked. The floor of two bar heights keeps a page area of one bar height even before the
    // table has a size.
    if (section->cellStyle == quint64(ECMyCustomerDetailCellStyle::Content))
        return qMax(table->height(), int(ECCustomerDetailStyle::kTitleBarHeight) * 2);
    if (section->cellStyle == quint64(ECMyCustomerDetailCellStyle::Trading)) {
        // Self-sized: two items a line, 20 high, 10 apart and 10 from the top and bottom.
        const qsizetype lines = (row->subSet.size() + 1) / 2;
        return lines == 0 ? kECDetailTradeGap : (kECDetailTradeItem + kECDetailTradeGap) * double(lines) + kECDetailTradeGap;
    }
    return row->rowHeight;
}

double ECMyCustomerDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const auto sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? sections.at(section)->section.sectionHeight : 0;
}

// The gap goes between sections, so the last one has none: of five sections, 0 to 3 get 15 and
// section 4 gets 0. tableViewViewForFooterInSection() uses the same condition and has to stay in
// step with it.
double ECMyCustomerDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    return section >= 0 && section + 1 < viewModel()->sections().size() ? kECDetailSectionFooter : 0;
}

QWidget *ECMyCustomerDetailViewController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    const auto sections = viewModel()->sections();
    if (section < 0 || section >= sections.size())
        return nullptr;
    const ECMyCustomerDetailSection model = sections.at(section);
    switch (ECMyCustomerDetailCellStyle(model->cellStyle)) {
    case ECMyCustomerDetailCellStyle::Trading:
    case ECMyCustomerDetailCellStyle::Account: {
        auto *view = ECCustomerDetailSectionView::xibView();
        // The two styles share one header view. The trading header has a formatted title and a
        // value and opens the transactions when tapped; the account header is a plain title
        // without an action.
        if (model->cellStyle == quint64(ECMyCustomerDetailCellStyle::Trading)) {
            view->titleLabel()->setAttributedText(model->section.attributedLable);
            view->detailLabel()->setText(model->section.value);
            QPointer<ECMyCustomerDetailViewController> self(this);
            view->onClickActionBlock = [self](QObject *, const QString &) {
                if (self)
                    ECTransactionDetailsViewController::open(self, {self->m_queryWid, self->m_store});
            };
        } else {
            view->titleLabel()->setText(model->section.lable);
        }
        return view;
    }
    case ECMyCustomerDetailCellStyle::Content:
        table->dequeueReusableHeaderFooterViewWithIdentifier(kECDetailTitleViewId);
        // Hands out the page's single title bar instead of a new view, so its selection and its
        // click connection are kept.
        return titleView();
    default:
        return nullptr;
    }
}

QWidget *ECMyCustomerDetailViewController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    if (section < 0 || section + 1 >= viewModel()->sections().size())
        return nullptr;
    return UIView_Extension::tableViewSpaceView();
}

// The first two styles below open a page of their own; a tap on a row of another style does
// nothing here. Phone and account taps arrive through the actions set on their cells.
void ECMyCustomerDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto sections = viewModel()->sections();
    const ECMyCustomerDetailSection section = sections.value(indexPath.section);
    if (!section)
        return;
    if (section->cellStyle == quint64(ECMyCustomerDetailCellStyle::Info))
        ECCustomerBasicInfoViewController::open(this, {m_queryWid});
    else if (section->cellStyle == quint64(ECMyCustomerDetailCellStyle::Membership))
        ECMembersDetailViewController::open(this, {m_queryWid});
}

// Reports the call to the server and dials when the answer arrives. If the page is closed before
// that, nothing is dialled.
void ECMyCustomerDetailViewController::callActionWithCustomerPhone(const QString &phone)
{
    showLoading();
    QPointer<ECMyCustomerDetailViewController> self(this);
    viewModel()->callActionWithCompletion([self, phone](bool confirmed) {
        if (!self)
            return;
        self->hideLoading();
        // A recorded call is a new revisit: a revisit tab already shown reads its list again.
        auto *revisits = qobject_cast<ECCustomerDetailRevisitRecordController *>(self->m_revisitRecordVC.data());
        if (confirmed && revisits && revisits->isViewLoaded())
            revisits->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        // Dialled whether or not the server confirmed the record.
        QNCallManagerVC::call(phone, self, {});
    });
}

ECMyCustomerDetailViewController *ECMyCustomerDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMyCustomerDetailViewController>(from, args, animated);
}

ECMyCustomerDetailViewController::Args ECMyCustomerDetailViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    map.take("customerListType", args.customerListType);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Empty fields keep the present values. The tabs are not touched, so this belongs before the page
// is shown.
void ECMyCustomerDetailViewController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMyCustomerDetailViewController.cpp"
