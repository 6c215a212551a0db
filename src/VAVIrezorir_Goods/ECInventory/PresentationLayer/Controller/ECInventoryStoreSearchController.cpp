/*
 * Searches one product's stock by store name. The store is copied to the results list on every
 * listViewController() call, but the product id goes over once, in viewDidLoad(), so it has to be
 * set before then, through setArgs() or the property. Searches after that pass just the text.
 */
#include "ECInventoryStoreSearchController.h"

#include "ECInventorySearchDetailController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECInventoryStoreSearchController::ECInventoryStoreSearchController(QWidget *parent) : ECInventorySearchPage(parent)
{
    setObjectName(QStringLiteral("ECInventoryStoreSearchController"));
}

ECInventoryStoreSearchController::~ECInventoryStoreSearchController() = default;

ECInventorySearchDetailController *ECInventoryStoreSearchController::listViewController()
{
    if (!m_listViewController)
        m_listViewController = new ECInventorySearchDetailController(listView() ? listView() : this);
    // Every time: the page may have been handed its store after the child was made.
    m_listViewController->store = store;
    return m_listViewController;
}

void ECInventoryStoreSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索门店"));
    loadSearchPage(QStringLiteral("inventoryStoreSearchBar"), QStringLiteral("请输入门店名称"),
                   QStringLiteral("inventoryStoreSearchListView"));
    ECInventorySearchDetailController *list = listViewController();
    // Handed over before a search can run, since the bar sends its text to this same list.
    list->setSingleProductId(m_singleProductId);
    showResults(list);
}

void ECInventoryStoreSearchController::searchFor(const QString &text)
{
    listViewController()->setSearchKey(text);
}

// The store is filled in from the current context whatever params holds; taken may be null when
// the caller does not need the list of keys.
ECInventoryStoreSearchController::Args ECInventoryStoreSearchController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("singleProductId", args.singleProductId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECInventoryStoreSearchController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECInventoryStoreSearchController::setArgs(const Args &args)
{
    // Unset fields leave the page's values as they are.
    if (args.store)
        store = *args.store;
    if (args.singleProductId)
        setSingleProductId(*args.singleProductId);
}

#include "moc_ECInventoryStoreSearchController.cpp"
