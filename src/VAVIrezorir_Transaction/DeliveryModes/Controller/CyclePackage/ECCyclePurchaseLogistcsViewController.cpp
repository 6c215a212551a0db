/*
 * Shows the packages of one order as tabs and rebuilds the whole set after each successful load.
 * loadDeliveryDetail() sends the query, loadRequestDataUpToUI() copies the answer into m_detail
 * and fills titles and pages, and the base page controller gets both through the pageTitles() and
 * pageSubControllers() overrides. Badges and the more button are laid over the tab bar by hand, so
 * they must be placed again when the bar changes. m_titlesArray, m_subViewControllersArray and
 * m_badges share one index, that of the package in logisticsOrderList.
 */
#include "ECCyclePurchaseLogistcsViewController.h"

#include "ECCyclePurchaseLogisticsDetailViewController.h"
#include "ECCyclePurchaseLogistcsViewModel.h"
#include "ECFilterViewController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "ECPackageTabsPage.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNPageOpen.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kCyclePageBadgeSide = 20;
constexpr int kCyclePageMoreWidth = 50;
constexpr int kCyclePageMoreHeight = 44;
constexpr int kCyclePageMoreIconSide = 24;
// The more button shows from the sixth tab on: with exactly 5 tabs placeMoreButton() still hides
// it.
constexpr int kCyclePageMoreThreshold = 5;
constexpr double kCyclePageTitleFont = 16;
constexpr double kCyclePageTitleInset = 30;

// The width of a tab's title as the tab bar draws it.
double cyclePageTitleWidth(const QString &title, double screenWidth)
{
    // Measures with a 16 pixel font, wrapping at the screen width less 30, so 345 on a screen 375
    // wide. A title that wraps yields the width of its widest line, not of the whole text.
    QFont font;
    font.setPixelSize(int(kCyclePageTitleFont));
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, screenWidth - kCyclePageTitleInset, 1000),
                                                            Qt::TextWordWrap, title);
    return bounds.width();
}
} // namespace

ECCyclePurchaseLogistcsViewController *ECCyclePurchaseLogistcsViewController::open(QWidget *from, const Args &args,
                                                                                 bool animated)
{
    return qnOpenPage<ECCyclePurchaseLogistcsViewController>(from, args, animated);
}

ECCyclePurchaseLogistcsViewController::Args
ECCyclePurchaseLogistcsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    // Keys are read through the map, which notes the ones it took; a caller that passes no list
    // simply does not get them.
    QNHandOffMap map(params);
    ECPackageTabsPage::takeOrderKeys(map, args.orderNo, args.filterType, args.indexPath);
    map.take("currentCycleNum", args.currentCycleNum);
    map.take("cycleTypeName", args.cycleTypeName);
    map.take("isShowErrorType", args.isShowErrorType);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCyclePurchaseLogistcsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Stores the values without loading anything. orderNo is read when a load starts, while
// currentCycleNum, cycleTypeName and isShowErrorType are read when its answer is turned into tabs.
void ECCyclePurchaseLogistcsViewController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    filterType = args.filterType;
    indexPath = args.indexPath;
    currentCycleNum = args.currentCycleNum;
    cycleTypeName = args.cycleTypeName;
    isShowErrorType = args.isShowErrorType;
}

ECCyclePurchaseLogistcsViewController::ECCyclePurchaseLogistcsViewController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECCyclePurchaseLogistcsViewController::~ECCyclePurchaseLogistcsViewController()
{
    // The QPointer is null if the picker was already destroyed elsewhere, so it is not deleted
    // twice.
    if (m_filiterViewController)
        m_filiterViewController->deleteLater();
}

ECQueryDeliveryDetailViewModel *ECCyclePurchaseLogistcsViewController::deliveryDetailViewModel()
{
    // Built at first use and then kept, so deliveryDetailModel is still there when the success
    // callback reads it back through this getter.
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECCyclePurchaseLogistcsViewModel *ECCyclePurchaseLogistcsViewController::logisticsViewModel()
{
    if (!m_logisticsViewModel)
        m_logisticsViewModel = QNBaseViewModel::viewModelWithVC<ECCyclePurchaseLogistcsViewModel>(this);
    return m_logisticsViewModel.get();
}

QList<ECCyclePurchaseLogisticsDetailViewController *> ECCyclePurchaseLogistcsViewController::subViewControllersArray() const
{
    return ECPackageTabsPage::pages(m_subViewControllersArray, ECPackageTabsPage::GonePages::Drop);
}

// Null has three causes: an index outside the tabs, a package that needs no badge, or a badge
// already destroyed.
QWidget *ECCyclePurchaseLogistcsViewController::badgeAt(int index) const
{
    return index >= 0 && index < m_badges.size() ? m_badges.at(index).data() : nullptr;
}

void ECCyclePurchaseLogistcsViewController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("包裹管理"));
    // Lets eventFilter() see the bar's wheel, release and resize events, which can move the items
    // under the badges.
    menuView()->installEventFilter(this);
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int) { placeBadges(); });
    deliveryDetailViewModel()->orderNo = orderNo;
    loadDeliveryDetail();
}

void ECCyclePurchaseLogistcsViewController::setUpUI()
{
    QNBasePageController::setUpUI();
    // The base's look resets the bar to its default height; one period needs no bar at all.
    menuViewHeight = ECPackageTabsPage::tabBarHeight(m_titlesArray.size());
    relayoutParts();
}

QStringList ECCyclePurchaseLogistcsViewController::pageTitles()
{
    return m_titlesArray;
}

QList<QWidget *> ECCyclePurchaseLogistcsViewController::pageSubControllers()
{
    // The height comes from the page count here and from the title count in setUpUI(). Both lists
    // grow together in loadRequestDataUpToUI(), so the two calls agree.
    menuViewHeight = ECPackageTabsPage::tabBarHeight(m_subViewControllersArray.size());
    const QList<ECCyclePurchaseLogisticsDetailViewController *> pages = subViewControllersArray();
    return QList<QWidget *>(pages.begin(), pages.end());
}

void ECCyclePurchaseLogistcsViewController::loadDeliveryDetail()
{
    showLoading();
    // The answer can arrive after the page is destroyed; the callbacks test this pointer before
    // touching anything. On failure the present tabs stay as they are.
    QPointer<ECCyclePurchaseLogistcsViewController> self(this);
    ECQueryDeliveryDetailViewModel *query = deliveryDetailViewModel();
    query->orderNo = orderNo;
    query->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECCyclePurchaseLogistcsViewController::loadRequestDataUpToUI()
{
    // Kept as a member because menuViewBadgeViewAtIndex() looks up packages by tab index after
    // this method has moved on.
    m_detail = deliveryDetailViewModel()->deliveryDetailModel;
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = m_detail.logisticsOrderList;
    for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
        m_titlesArray.append(package.packageName);
        // The page builds its rows, footer and buttons from these fields in its viewDidLoad(), so
        // they are all set before loadDataAndUI() hands the page over.
        auto *page = new ECCyclePurchaseLogisticsDetailViewController;
        page->cycleTypeName = cycleTypeName;
        page->pageManage = this;
        page->logisticsModel = package;
        // Either city delivery method gives 2 and everything else 1; the page compares with 2 to
        // tell its trace that this is a city delivery.
        page->deliveryType = package.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider
                                     || package.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityMerchant
                                 ? 2
                                 : 1;
        page->beatchModelsDetail = m_detail;
        m_subViewControllersArray.append(page);
    }
    // A negative result means that no tab is to be picked, and selectIndex() is then left out.
    const int opening = ECCyclePurchaseLogistcsViewModel::openingTab(packages, currentCycleNum, isShowErrorType);
    // The tabs must exist before the next steps: the button and badges are children of the bar,
    // and badge positions come from its item rectangles.
    loadDataAndUI();
    placeMoreButton();
    rebuildBadges();
    if (opening >= 0)
        selectIndex(opening);
    // New badges have no position yet. Placing them here covers the case where no tab was selected
    // and so no selection signal did it.
    placeBadges();
}

void ECCyclePurchaseLogistcsViewController::refreshData()
{
    loadDeliveryDetail();
    refreshOrderDetail();
}

void ECCyclePurchaseLogistcsViewController::refreshDataAndPop()
{
    loadDeliveryDetail();
    // The pages below learn of the change before this one leaves: the order list and detail
    // re-read the order instead of showing a rider that is no longer there.
    refreshOrderDetail();
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // This page leaves, with whatever was pushed over it, found by identity.
    const QList<QWidget *> stack = nav->viewControllers();
    // With a stack of list, detail, this page and a sheet, self is 2 and popping to index 1
    // removes the sheet too. At 0 there is no page below, and -1 means this page is not in the
    // stack; neither pops.
    const qsizetype self = stack.indexOf(this);
    if (self > 0)
        nav->popToViewController(stack.at(self - 1), true);
}

void ECCyclePurchaseLogistcsViewController::refreshOrderDetail()
{
    ECPackageTabsPage::handBackOrder(this, orderNo, filterType, indexPath,
                                     {QStringLiteral("ECOrderListController"),
                                      QStringLiteral("ECOrderDetailController"),
                                      QStringLiteral("ECPackageManagePageController")});
}

void ECCyclePurchaseLogistcsViewController::operationCallback(const QVariantMap &)
{
    loadDeliveryDetail();
}

QWidget *ECCyclePurchaseLogistcsViewController::menuViewBadgeViewAtIndex(int index)
{
    // The range test must come first, since at() may not be called with an index outside the list.
    if (index < 0 || index >= m_detail.logisticsOrderList.size()
        || !ECCyclePurchaseLogistcsViewModel::isExceptionPackage(m_detail.logisticsOrderList.at(index)))
        return nullptr;
    auto *badge = new PZImageView(QNImageAsset::imageFitting(QStringLiteral("ExclamationMark"),
                                                             QSize(kCyclePageBadgeSide, kCyclePageBadgeSide)),
                                  menuView());
    badge->setObjectName(QStringLiteral("cyclePeriodBadge"));
    // Clicks pass through the badge to the tab beneath it.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->resize(kCyclePageBadgeSide, kCyclePageBadgeSide);
    return badge;
}

void ECCyclePurchaseLogistcsViewController::rebuildBadges()
{
    // Deletion is deferred, and the list is then refilled with one entry per tab, null for a
    // package without trouble, so that index i keeps meaning tab i.
    for (const auto &badge : std::as_const(m_badges))
        if (badge)
            badge->deleteLater();
    m_badges.clear();
    for (int i = 0; i < m_titlesArray.size(); ++i)
        m_badges.append(menuViewBadgeViewAtIndex(i));
}

void ECCyclePurchaseLogistcsViewController::placeBadges()
{
    const double itemWidth = menuItemWidth();
    const double barHeight = menuViewHeight;
    for (int i = 0; i < m_badges.size(); ++i) {
        QWidget *badge = m_badges.at(i);
        if (!badge)
            continue;
        const QRectF item = menuView()->itemRect(i);
        // The badge starts where the centred title ends: an item at 100 with width 80 and a title
        // 48 wide gives 100 + 40 + 24 = 164. In a bar 44 high it sits at (44 - 20) / 2 = 12 from
        // the top.
        const double x = item.left() + itemWidth / 2 + cyclePageTitleWidth(m_titlesArray.value(i), screenWidth()) / 2;
        badge->move(int(std::lround(x)), int(std::lround((barHeight - kCyclePageBadgeSide) / 2)));
        // With a single period the bar may have no height, and a badge must not show without its
        // tab.
        badge->setVisible(barHeight > 0);
        badge->raise();
    }
    // Each badge was just raised, so the button has to be raised last to stay above those that
    // scroll under it.
    if (m_showMoreButton)
        m_showMoreButton->raise();
}

void ECCyclePurchaseLogistcsViewController::placeMoreButton()
{
    // The button is hidden rather than deleted, so a later load with more tabs can show the same
    // one again.
    if (m_titlesArray.size() <= kCyclePageMoreThreshold) {
        if (m_showMoreButton)
            m_showMoreButton->hide();
        return;
    }
    if (!m_showMoreButton) {
        m_showMoreButton = new QPushButton(menuView());
        m_showMoreButton->setObjectName(QStringLiteral("showMoreButton"));
        m_showMoreButton->setFlat(true);
        m_showMoreButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageFitting(
            QStringLiteral("EC_CyclePurchase_SelectMore"), QSize(kCyclePageMoreIconSide, kCyclePageMoreIconSide)))));
        m_showMoreButton->setIconSize(QSize(kCyclePageMoreIconSide, kCyclePageMoreIconSide));
        QColor back = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_white"));
        // At 80 percent opacity, tabs that scroll under the button still show through faintly.
        back.setAlphaF(0.8);
        m_showMoreButton->setAutoFillBackground(true);
        QPalette palette = m_showMoreButton->palette();
        palette.setColor(QPalette::Button, back);
        palette.setColor(QPalette::Window, back);
        m_showMoreButton->setPalette(palette);
        connect(m_showMoreButton, &QPushButton::clicked, this, [this] { selectMoreAction(); });
    }
    // Set on each call, as the bar's width may have changed: a bar 375 wide puts the button at x
    // 325.
    m_showMoreButton->setGeometry(menuView()->width() - kCyclePageMoreWidth, 0, kCyclePageMoreWidth,
                                  kCyclePageMoreHeight);
    m_showMoreButton->show();
    m_showMoreButton->raise();
}

void ECCyclePurchaseLogistcsViewController::selectMoreAction()
{
    if (!m_filiterViewController) {
        QPointer<ECCyclePurchaseLogistcsViewController> self(this);
        m_filiterViewController = ECFilterViewController::filiterViewControllerWithDataList(
            logisticsViewModel()->getFiliterModelWithArray(m_titlesArray, selectedIndex()),
            [self](const QString &, qint64 index) {
                if (self)
                    self->selectIndex(int(index));
            },
            this);
    }
    // The current tab is passed at each opening, because it may have changed since the picker was
    // built.
    m_filiterViewController->showWithSelectedIndex(selectedIndex());
}

void ECCyclePurchaseLogistcsViewController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    if (m_showMoreButton && m_showMoreButton->isVisible())
        placeMoreButton();
    placeBadges();
}

bool ECCyclePurchaseLogistcsViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The tab bar scrolls its items under the badges: they follow after each change of it.
    if (watched == menuView()
        && (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::Resize)) {
        QPointer<ECCyclePurchaseLogistcsViewController> self(this);
        // A filter runs before the watched widget handles the event. The zero timer waits until
        // the bar has moved its items, and the event itself is passed on to the base.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->placeBadges();
        });
    }
    return QNBasePageController::eventFilter(watched, event);
}

#include "moc_ECCyclePurchaseLogistcsViewController.cpp"
