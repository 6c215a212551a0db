#include "ECInventorySearchController.h"

#include "ECInventoryLookupStyle.h"
#include "ECInventorySearchListController.h"
#include "ECSearchBarView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

namespace {
namespace ILS = ECInventoryLookupStyle;
} // namespace

ECInventorySearchController::ECInventorySearchController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECInventorySearchController"));
}

ECInventorySearchController::~ECInventorySearchController() = default;

ECInventorySearchListController *ECInventorySearchController::listViewController()
{
    if (!m_listViewController)
        m_listViewController = new ECInventorySearchListController(m_listView ? m_listView.data() : this);
    return m_listViewController;
}

void ECInventorySearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索单品"));
    ILS::setBackground(this, ILS::hex(ILS::kCardHex));
    m_searchBar = new ECSearchBarView(this);
    m_searchBar->setObjectName(QStringLiteral("inventorySearchBar"));
    m_searchBar->setPlaceholder(QStringLiteral("请输入单品名称/单品条码"));
    m_searchBar->setEmptyCanSearch(false);
    QPointer<ECInventorySearchController> self(this);
    m_searchBar->searchActionCallback = [self](const QString &text) {
        if (self)
            self->listViewController()->setSearchKey(text);
    };
    m_searchBar->show();
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("inventorySearchListView"));
    m_listView->show();
    ECInventorySearchListController *list = listViewController();
    list->setParent(m_listView);
    list->show();
    auto *scan = UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ec_openBill_scan"),
                                                              QStringLiteral("ec_openBill_scan"),
                                                              [self](QAbstractButton *) {
                                                                  if (self)
                                                                      self->openScan();
                                                              });
    QNNavigationViewController::setRightBarButtonItem(this, scan);
    layoutPage();
}

void ECInventorySearchController::openScan()
{
    QNJumpVCViewModel::viewController(this, QStringLiteral("ECInventoryScanController"),
                                      QVariantMap{{QStringLiteral("searchController"), QVariant::fromValue<QObject *>(this)}});
}

void ECInventorySearchController::setScanKey(const QString &scanKey)
{
    listViewController()->setScanKey(scanKey);
}

void ECInventorySearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECInventorySearchController::layoutPage()
{
    if (!m_searchBar || !m_listView)
        return;
    m_searchBar->setGeometry(ILS::kBarMargin, ILS::kBarMargin, qMax(0, width() - 2 * ILS::kBarMargin), ILS::kBarHeight);
    const int top = ILS::kBarHeight + 2 * ILS::kBarMargin;
    m_listView->setGeometry(0, top, width(), qMax(0, height() - top));
    // The results are pinned to the list area on all four edges.
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}
