/*
 * Puts a search bar above a child result list and routes two kinds of key into that list: text
 * typed in the bar and a code read by a scan. Loading the page runs setUp(), which builds the bar,
 * the list and the scan item in turn, lays them out and then searches a code handed over
 * beforehand. The list is created on first demand by listViewController(), so a key that arrives
 * early still finds one. The store and the scan code are read while the page is being built, so
 * setArgs() has to run before the page loads.
 */
#include "ECNRGoodsSearchController.h"

#include "ECNRGoodsListStyle.h"
#include "ECNRGoodsSearchListController.h"
#include "ECSearchBarView.h"
#include "QNImageAsset.h"
#include "ECNRGoodsScanController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace NRSC = ECNRGoodsListStyle;

namespace {
constexpr int kNRSearchBarMargin = 10;
constexpr int kNRSearchBarHeight = 36;
} // namespace

ECNRGoodsSearchController::ECNRGoodsSearchController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECNRGoodsSearchController::~ECNRGoodsSearchController() = default;

ECNRGoodsSearchListController *ECNRGoodsSearchController::listViewController()
{
    // setScanKey() can get here before addListView() has run; the list is then parented to the
    // page itself and moved later. The store is copied once, at creation, so a store set
    // afterwards doesn't reach an existing list.
    if (!m_listViewController) {
        m_listViewController = new ECNRGoodsSearchListController(m_listView ? m_listView : this);
        m_listViewController->store = store;
        m_listViewController->viewModel()->listType = 0;
    }
    return m_listViewController;
}

void ECNRGoodsSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
}

void ECNRGoodsSearchController::setUp()
{
    QNNavigationViewController::setTitleView(this, nullptr);
    setWindowTitle(QStringLiteral("搜索商品"));
    NRSC::setBackground(this, NRSC::theme(NRSC::kWhiteId));
    initSearchBar();
    addListView();
    addScanItem();
    layoutPage();
    // Searched last, when the list has its parent and its geometry; an empty code leaves the list
    // waiting for a key.
    if (!scanCode.isEmpty())
        listViewController()->setScanKey(scanCode);
}

void ECNRGoodsSearchController::initSearchBar()
{
    m_searchBar = new ECSearchBarView(this);
    m_searchBar->setObjectName(QStringLiteral("nrGoodsSearchBar"));
    m_searchBar->setPlaceholder(QStringLiteral("请输入商品名称/SPU编码"));
    m_searchBar->setEmptyCanSearch(false);
    QPointer<ECNRGoodsSearchController> self(this);
    m_searchBar->searchActionCallback = [self](const QString &text) {
        if (self)
            self->listViewController()->setSearchKey(text);
    };
    m_searchBar->show();
}

void ECNRGoodsSearchController::addListView()
{
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("nrGoodsSearchListView"));
    m_listView->show();
    ECNRGoodsSearchListController *list = listViewController();
    // Needed when the list was created before its container. Changing the parent hides a widget in
    // Qt, so show() has to come after it.
    list->setParent(m_listView);
    list->show();
}

void ECNRGoodsSearchController::addScanItem()
{
    QPointer<ECNRGoodsSearchController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(
                  QN_PICTURE("ec_openBill_scan"), QN_PICTURE("ec_openBill_scan"), [self](QAbstractButton *) {
                      if (self)
                          self->scanItemTapped();
                  }));
}

void ECNRGoodsSearchController::scanItemTapped()
{
    if (aggregation) {
        // Back to the aggregated scan page that opened the search.
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        // Returns even when no navigation controller was found, so an aggregated search never
        // opens a scan page of its own.
        return;
    }
    ECNRGoodsScanController::open(this, {this});
}

void ECNRGoodsSearchController::setScanKey(const QString &code)
{
    listViewController()->setScanKey(code);
}

void ECNRGoodsSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECNRGoodsSearchController::layoutPage()
{
    // A resize can arrive before setUp() has built both widgets.
    if (!m_searchBar || !m_listView)
        return;
    // On a page of 400 by 600 the bar spans x 10 to 390 and y 10 to 46, and the list starts at 36
    // + 2 * 10 = 56 with a height of 544. The qMax calls keep the sizes from going negative on a
    // tiny page.
    m_searchBar->setGeometry(kNRSearchBarMargin, kNRSearchBarMargin, qMax(0, width() - 2 * kNRSearchBarMargin),
                             kNRSearchBarHeight);
    const int top = kNRSearchBarHeight + 2 * kNRSearchBarMargin;
    m_listView->setGeometry(0, top, width(), qMax(0, height() - top));
    // The list is pinned to the list area on all four edges.
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}

ECNRGoodsSearchController *ECNRGoodsSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsSearchController>(from, args, animated);
}

ECNRGoodsSearchController::Args ECNRGoodsSearchController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("aggregation", args.aggregation);
    map.take("scanCode", args.scanCode);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsSearchController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsSearchController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.aggregation)
        aggregation = *args.aggregation;
    if (args.scanCode)
        scanCode = *args.scanCode;
}

#include "moc_ECNRGoodsSearchController.cpp"
