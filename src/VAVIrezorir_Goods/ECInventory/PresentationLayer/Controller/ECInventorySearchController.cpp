/*
 * Joins the search bar, the scan page and the results list of the product search. Typed text and
 * scanned codes reach the list by separate setters, both through listViewController(), which makes
 * the list on first use and renews its store on each call. viewDidLoad() builds the bar and list
 * area first, then moves the list into that area.
 */
#include "ECInventorySearchController.h"

#include "ECInventoryScanController.h"
#include "ECInventorySearchListController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "QNPageOpen.h"

ECInventorySearchController *ECInventorySearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECInventorySearchController>(from, args, animated);
}

ECInventorySearchController::ECInventorySearchController(QWidget *parent) : ECInventorySearchPage(parent)
{
    setObjectName(QStringLiteral("ECInventorySearchController"));
}

ECInventorySearchController::~ECInventorySearchController() = default;

// Can run before the view has loaded: the list is then parented to the page itself, and
// showResults() moves it into the list area later.
ECInventorySearchListController *ECInventorySearchController::listViewController()
{
    if (!m_listViewController)
        m_listViewController = new ECInventorySearchListController(listView() ? listView() : this);
    // Every time: the page may have been handed its store after the child was made.
    m_listViewController->store = store;
    return m_listViewController;
}

void ECInventorySearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索单品"));
    loadSearchPage(QStringLiteral("inventorySearchBar"), QStringLiteral("请输入单品名称/单品条码"),
                   QStringLiteral("inventorySearchListView"));
    showResults(listViewController());
    // The bar button's callback holds a guarded pointer, so a tap after the page is destroyed does
    // nothing.
    QPointer<ECInventorySearchController> self(this);
    auto *scan = UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ec_openBill_scan"),
                                                              QStringLiteral("ec_openBill_scan"),
                                                              [self](QAbstractButton *) {
                                                                  if (self)
                                                                      self->openScan();
                                                              });
    QNNavigationViewController::setRightBarButtonItem(this, scan);
}

void ECInventorySearchController::searchFor(const QString &text)
{
    listViewController()->setSearchKey(text);
}

void ECInventorySearchController::openScan()
{
    ECInventoryScanController::open(this, {this});
}

// Called by the scan page just before it pops itself.
void ECInventorySearchController::setScanKey(const QString &scanKey)
{
    listViewController()->setScanKey(scanKey);
}

#include "moc_ECInventorySearchController.cpp"
