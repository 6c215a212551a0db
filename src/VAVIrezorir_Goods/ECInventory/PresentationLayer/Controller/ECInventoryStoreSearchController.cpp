#include "ECInventoryStoreSearchController.h"

#include "ECInventoryLookupStyle.h"
#include "ECInventorySearchDetailController.h"
#include "ECSearchBarView.h"

namespace {
namespace ILS = ECInventoryLookupStyle;
} // namespace

ECInventoryStoreSearchController::ECInventoryStoreSearchController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECInventoryStoreSearchController"));
}

ECInventoryStoreSearchController::~ECInventoryStoreSearchController() = default;

ECInventorySearchDetailController *ECInventoryStoreSearchController::listViewController()
{
    if (!m_listViewController)
        m_listViewController = new ECInventorySearchDetailController(m_listView ? m_listView.data() : this);
    return m_listViewController;
}

void ECInventoryStoreSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索门店"));
    ILS::setBackground(this, ILS::hex(ILS::kCardHex));
    m_searchBar = new ECSearchBarView(this);
    m_searchBar->setObjectName(QStringLiteral("inventoryStoreSearchBar"));
    m_searchBar->setPlaceholder(QStringLiteral("请输入门店名称"));
    m_searchBar->setEmptyCanSearch(false);
    QPointer<ECInventoryStoreSearchController> self(this);
    m_searchBar->searchActionCallback = [self](const QString &text) {
        if (self)
            self->listViewController()->setSearchKey(text);
    };
    m_searchBar->show();
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("inventoryStoreSearchListView"));
    m_listView->show();
    ECInventorySearchDetailController *list = listViewController();
    list->setParent(m_listView);
    list->setSingleProductId(m_singleProductId);
    list->show();
    layoutPage();
}

void ECInventoryStoreSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECInventoryStoreSearchController::layoutPage()
{
    if (!m_searchBar || !m_listView)
        return;
    m_searchBar->setGeometry(ILS::kBarMargin, ILS::kBarMargin, qMax(0, width() - 2 * ILS::kBarMargin), ILS::kBarHeight);
    const int top = ILS::kBarHeight + 2 * ILS::kBarMargin;
    m_listView->setGeometry(0, top, width(), qMax(0, height() - top));
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}
