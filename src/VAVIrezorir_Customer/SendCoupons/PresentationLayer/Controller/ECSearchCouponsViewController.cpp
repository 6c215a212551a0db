/*
 * Places a search bar over an embedded coupon list and hands the typed text to that list. Apart
 * from the customers, which go to the list alone, each setting is kept here as well as passed on,
 * because the list is held weakly and a newly made one is filled from the kept values.
 */
#include "ECSearchCouponsViewController.h"

#include "ECSearchCouponsListViewController.h"
#include "ECSendCouponsPageStyle.h"
#include "QNCommonSearchBar.h"

namespace {
constexpr int kSearchCouponsBarHeight = 56;
} // namespace

ECSearchCouponsViewController::ECSearchCouponsViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECSearchCouponsViewController"));
    // Made in the constructor and not in viewDidLoad(), because a setter called before loading
    // already creates the list inside it.
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("listView"));
}

ECSearchCouponsViewController::~ECSearchCouponsViewController() = default;

ECSearchCouponsListViewController *ECSearchCouponsViewController::listViewController()
{
    // True on first use, and again if the list has been destroyed, since the QPointer then empties
    // itself.
    if (!m_listViewController) {
        auto *list = new ECSearchCouponsListViewController(m_listView);
        list->setFrom(m_from);
        list->setStore(m_store);
        list->viewModel()->cyclicQuestId = m_cyclicQuestId;
        list->viewModel()->tabType = m_tabType;
        list->setIsAppointCustomer(m_isAppointCustomer);
        m_listViewController = list;
    }
    return m_listViewController;
}

void ECSearchCouponsViewController::setStore(const ECStoreContext &store)
{
    // Kept before the call below, which may create the list and fill it from the fields. The next
    // setters follow the same order.
    m_store = store;
    listViewController()->setStore(store);
}

void ECSearchCouponsViewController::setFrom(quint64 from)
{
    m_from = from;
    listViewController()->setFrom(from);
}

void ECSearchCouponsViewController::setCyclicQuestId(qint64 id)
{
    m_cyclicQuestId = id;
    listViewController()->viewModel()->cyclicQuestId = id;
}

void ECSearchCouponsViewController::setTabType(qint64 type)
{
    m_tabType = type;
    listViewController()->viewModel()->tabType = type;
}

void ECSearchCouponsViewController::setSelectedCustomerArr(const ECSendCouponsCustomerList &customers)
{
    listViewController()->setSelectedCustomerArr(customers);
}

void ECSearchCouponsViewController::setIsAppointCustomer(bool on)
{
    m_isAppointCustomer = on;
    listViewController()->setIsAppointCustomer(on);
}

void ECSearchCouponsViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索券"));
    m_searchBar = new QNCommonSearchBar(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->searchBarField()->setFont(ECSendCouponsPageStyle::couponFont(15));
    m_searchBar->setSearchBarIcon(QImage());
    m_searchBar->setPlaceholder(QStringLiteral("搜索券名称"));
    connect(m_searchBar, &QNCommonSearchBar::searchButtonClicked, this, &ECSearchCouponsViewController::searchBarSearchButtonClicked);
    // Usually the list the setters have already made and filled; it is created here only if none
    // exists.
    ECSearchCouponsListViewController *list = listViewController();
    list->loadViewIfNeeded();
    list->show();
    m_searchBar->show();
    m_listView->show();
    layoutViews();
}

void ECSearchCouponsViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The field takes the focus whenever the page appears, so typing can start at once.
    if (m_searchBar)
        m_searchBar->searchBarField()->setFocus();
}

void ECSearchCouponsViewController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    if (m_searchBar)
        m_searchBar->searchBarField()->clearFocus();
}

void ECSearchCouponsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void ECSearchCouponsViewController::layoutViews()
{
    if (!m_searchBar)
        return;
    m_searchBar->setGeometry(0, 0, width(), kSearchCouponsBarHeight);
    // A page shorter than the bar gives the list a height of 0 instead of a negative one; a height
    // of 600 leaves it 544.
    m_listView->setGeometry(0, kSearchCouponsBarHeight, width(), std::max(0, height() - kSearchCouponsBarHeight));
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}

void ECSearchCouponsViewController::searchAction()
{
    // Done before the blank test, so the field loses the focus even when nothing is searched.
    if (m_searchBar->searchBarField()->hasFocus())
        m_searchBar->searchBarField()->clearFocus();
    const QString text = m_searchBar->text();
    // Trimming serves only this test; a name with spaces around it is searched with them.
    if (text.trimmed().isEmpty())
        return;
    listViewController()->searchAction(text);
}

#include "moc_ECSearchCouponsViewController.cpp"
