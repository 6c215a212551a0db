/*
 * Puts a search bar above an embedded goods list and passes the typed text on to it. The list is a
 * child page with its own view model: it loads once when this page is set up, and each search
 * hands it the template id and the text, after which it refreshes itself. The id therefore has to
 * reach this page before viewDidLoad for the first load to use it.
 */
#include "ECSearchCouponsGoodsViewController.h"

#include "ECSearchCouponsGoodsListViewController.h"
#include "ECSendCouponsPageStyle.h"
#include "QNCommonSearchBar.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr int kSearchCouponsGoodsBarHeight = 56;
} // namespace

ECSearchCouponsGoodsViewController::ECSearchCouponsGoodsViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECSearchCouponsGoodsViewController"));
}

ECSearchCouponsGoodsViewController::~ECSearchCouponsGoodsViewController() = default;

void ECSearchCouponsGoodsViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索适用商品"));
    m_searchBar = new QNCommonSearchBar(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->searchBarField()->setFont(ECSendCouponsPageStyle::couponFont(15));
    m_searchBar->setSearchBarIcon(QImage());
    m_searchBar->setPlaceholder(QStringLiteral("搜索商品名称"));
    connect(m_searchBar, &QNCommonSearchBar::searchButtonClicked, this,
            &ECSearchCouponsGoodsViewController::searchBarSearchButtonClicked);
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    auto *list = new ECSearchCouponsGoodsListViewController(m_listView);
    // Must come before loadViewIfNeeded, which sets the list up and thereby starts its first
    // refresh with the id it has at that moment.
    list->setCardTemplateId(m_cardTemplateId);
    m_listViewController = list;
    list->loadViewIfNeeded();
    list->show();
    m_searchBar->show();
    m_listView->show();
    // A resize that came before this point was skipped for want of the views, so they are placed
    // here once.
    layoutViews();
}

void ECSearchCouponsGoodsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void ECSearchCouponsGoodsViewController::layoutViews()
{
    // A resize can arrive before viewDidLoad has made the views. The bar stands for the list's
    // container as well, as both are made in the same run.
    if (!m_searchBar)
        return;
    m_searchBar->setGeometry(0, 0, width(), kSearchCouponsGoodsBarHeight);
    // A page lower than the bar would give a negative height: 40 - 56 = -16 becomes 0.
    m_listView->setGeometry(0, kSearchCouponsGoodsBarHeight, width(), std::max(0, height() - kSearchCouponsGoodsBarHeight));
    if (m_listViewController)
        m_listViewController->setGeometry(m_listView->rect());
}

void ECSearchCouponsGoodsViewController::searchBarSearchButtonClicked()
{
    searchAction();
}

void ECSearchCouponsGoodsViewController::searchAction()
{
    if (m_searchBar->searchBarField()->hasFocus())
        m_searchBar->searchBarField()->clearFocus();
    // Without a list there is nothing to search in, and the typed text stays in the bar.
    if (!m_listViewController)
        return;
    // Handed over again before the search, so that the refresh it starts uses the id this page
    // holds now.
    m_listViewController->setCardTemplateId(m_cardTemplateId);
    // An empty text is passed on too and goes through the same refresh from page 1.
    m_listViewController->searchAction(m_searchBar->text());
}

ECSearchCouponsGoodsViewController *ECSearchCouponsGoodsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSearchCouponsGoodsViewController>(from, args, animated);
}

ECSearchCouponsGoodsViewController::Args ECSearchCouponsGoodsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cardTemplateId", args.cardTemplateId);
    // The caller may pass null if it does not need to know what was taken from the map.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSearchCouponsGoodsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSearchCouponsGoodsViewController::setArgs(const Args &args)
{
    // Goes by presence, so a hand-over without the key leaves the page's id alone.
    if (args.cardTemplateId)
        setCardTemplateId(*args.cardTemplateId);
}

#include "moc_ECSearchCouponsGoodsViewController.cpp"
