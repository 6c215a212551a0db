/*
 * Puts a search bar above a result list page and hands the bar's text to that list. viewDidLoad()
 * makes the bar, the list area and the list in that order, and layoutPage() places them then and
 * on every resize. The search key's signal runs through searchBarSearchButtonClicked() to
 * searchAction(). Go through listViewController() rather than the pointer behind it, since that
 * call is what passes the store on.
 */
#include "ECGoodsSearchController.h"

#include "ECGoodsSearchListController.h"
#include "ECGoodsSearchStyle.h"
#include "QNCommonSearchBar.h"
#include "QNPageOpen.h"

namespace GSS = ECGoodsSearchStyle;

ECGoodsSearchController *ECGoodsSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGoodsSearchController>(from, args, animated);
}

ECGoodsSearchController::ECGoodsSearchController(QWidget *parent) : QNBaseViewController(parent) {}

ECGoodsSearchController::~ECGoodsSearchController() = default;

ECGoodsSearchListController *ECGoodsSearchController::listViewController()
{
    // Asked for before viewDidLoad(), the list gets the page as parent and moves into the list
    // area later. The weak pointer turns null once the list is destroyed, so the next call makes a
    // new one.
    if (!m_listViewController)
        m_listViewController = new ECGoodsSearchListController(m_listView ? m_listView : this);
    // Every time: the page may have been handed its store after the child was made.
    m_listViewController->store = store;
    return m_listViewController;
}

void ECGoodsSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索商品"));
    GSS::setBackground(this, GSS::white());
    m_searchBar = new QNCommonSearchBar(this);
    m_searchBar->setPlaceholder(QStringLiteral("搜索商品名称"));
    m_searchBar->searchBarField()->setFont(GSS::systemFont(15));
    m_searchBar->setSearchBarIcon(QImage());
    connect(m_searchBar, &QNCommonSearchBar::searchButtonClicked, this, [this] { searchBarSearchButtonClicked(m_searchBar); });
    m_searchBar->show();
    m_listView = new QWidget(this);
    m_listView->show();
    ECGoodsSearchListController *list = listViewController();
    // Qt hides a widget when its parent is set, so show() has to follow.
    list->setParent(m_listView);
    list->show();
    layoutPage();
}

void ECGoodsSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECGoodsSearchController::layoutPage()
{
    // Until viewDidLoad() has made both widgets, a resize has nothing to place.
    if (!m_searchBar || !m_listView)
        return;
    m_searchBar->setGeometry(GSS::kBarMargin, GSS::kBarMargin, qMax(0, width() - 2 * GSS::kBarMargin), GSS::kBarHeight);
    // One margin above the bar and one below it.
    const int top = GSS::kBarHeight + 2 * GSS::kBarMargin;
    m_listView->setGeometry(0, top, width(), qMax(0, height() - top));
    // The list is pinned to the list area on all four edges.
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}

void ECGoodsSearchController::searchBarSearchButtonClicked(QNCommonSearchBar *)
{
    searchAction();
}

void ECGoodsSearchController::searchAction()
{
    if (m_searchBar->searchBarField()->hasFocus())
        m_searchBar->searchBarField()->clearFocus();
    const QString text = m_searchBar->text();
    if (text.trimmed().isEmpty())
        return;
    listViewController()->searchAction(text);
}

#include "moc_ECGoodsSearchController.cpp"
