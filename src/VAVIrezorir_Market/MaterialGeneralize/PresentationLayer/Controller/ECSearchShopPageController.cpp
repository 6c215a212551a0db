/*
 * Puts a search band above an embedded result list and passes the typed text on to that list.
 * Values handed over by name become Args in fromVariantMap and reach the page through setArgs.
 * viewDidLoad then builds the band and takes the list from listViewController, which copies store,
 * type and cyclicQuestId into it only once.
 */
#include "ECSearchShopPageController.h"

#include "ECShopPageController.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialSearchBar.h"
#include "ECMaterialTabFlow.h"
#include "QNButton.h"

#include <QLineEdit>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECSearchShopPageController::ECSearchShopPageController(QWidget *parent) : QNBaseViewController(parent) {}

ECShopPageController *ECSearchShopPageController::listViewController()
{
    // Made on the first call and reused after that, so a later change of store, type or
    // cyclicQuestId on the page does not reach the list.
    if (!m_listViewController) {
        m_listViewController = new ECShopPageController;
        m_listViewController->store = store;
        // Needed before the list's viewDidLoad runs, which reads it to leave out the header.
        m_listViewController->isSearch = true;
        m_listViewController->setType(type);
        m_listViewController->setCyclicQuestId(cyclicQuestId);
    }
    return m_listViewController;
}

QWidget *ECSearchShopPageController::searchBgView() const { return m_searchBar; }
QLineEdit *ECSearchShopPageController::searchBarTextFild() const
{
    // Null until viewDidLoad has made the band.
    return m_searchBar ? m_searchBar->textField() : nullptr;
}
QNButton *ECSearchShopPageController::searchBtn() const { return m_searchBar ? m_searchBar->searchButton() : nullptr; }

void ECSearchShopPageController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索店铺页面"));
    m_searchBar = new ECMaterialSearchBar(this);
    m_searchBar->textField()->setPlaceholderText(QStringLiteral("请输店铺页面标题"));
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this, &ECSearchShopPageController::searchAction);
    m_bgView = new QWidget(this);
    ECShopPageController *list = listViewController();
    // The list is made without a parent; from here on m_bgView owns it and deletes it.
    list->setParent(m_bgView);
    layoutParts();
    // Qt keeps a child added to an already visible parent hidden until it is shown, so each part
    // is shown explicitly.
    m_searchBar->show();
    m_bgView->show();
    list->show();
}

void ECSearchShopPageController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECSearchShopPageController::layoutParts()
{
    ECMaterialTabFlow::layoutSearchPage(this, m_searchBar, m_bgView, m_listViewController);
}

void ECSearchShopPageController::searchAction()
{
    // An empty text is passed on too and replaces the former search.
    listViewController()->searchAction(m_searchBar ? m_searchBar->textField()->text() : QString());
}

ECSearchShopPageController *ECSearchShopPageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSearchShopPageController>(from, args, animated);
}

ECSearchShopPageController::Args ECSearchShopPageController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller's list is replaced, not extended; null means the caller does not want the keys.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSearchShopPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSearchShopPageController::setArgs(const Args &args)
{
    // Call this before the first listViewController(), which copies these values. With only type
    // filled, store and cyclicQuestId stay as they were.
    if (args.store)
        store = *args.store;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.type)
        type = *args.type;
}

#include "moc_ECSearchShopPageController.cpp"
