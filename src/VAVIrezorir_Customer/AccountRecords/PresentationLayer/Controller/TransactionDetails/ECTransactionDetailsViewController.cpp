/*
 * Ties two order lists and a dismissible notice into one tabbed page for a single customer. The
 * lists and the view model are made on first request, so setters, the base page's query for its
 * tabs and outside callers reach the same objects in whatever order they come. Arguments read by
 * name in fromVariantMap, or filled in directly, reach the lists through setArgs.
 */
#include "ECTransactionDetailsViewController.h"

#include "ECTransactionDetailsListViewController.h"
#include "ECTransactionDetailsNearOneTips.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECTransactionDetailsViewController::ECTransactionDetailsViewController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECTransactionDetailsViewController::~ECTransactionDetailsViewController() = default;

void ECTransactionDetailsViewController::setQueryWid(qint64 wid)
{
    // Stored before the lists are reached, because a list that goodsListVC() has to make reads
    // m_queryWid while it is set up. A list that already exists gets the id from the calls below.
    m_queryWid = wid;
    goodsListVC()->setQueryWid(wid);
    consumptionListVC()->setQueryWid(wid);
}

ECTransactionDetailsPageViewModel *ECTransactionDetailsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTransactionDetailsPageViewModel>(this);
    return m_viewModel.get();
}

ECTransactionDetailsListViewController *
ECTransactionDetailsViewController::listFor(QPointer<ECTransactionDetailsListViewController> &list, quint64 style)
{
    // The QPointer is also null after the list was destroyed elsewhere, so a replacement is built
    // with the page's present id and currency sign.
    if (!list) {
        // The base page adopts the lists it is handed; until then this page holds them.
        list = new ECTransactionDetailsListViewController(this);
        list->hide();
        list->setCellStyle(style);
        list->setQueryWid(m_queryWid);
        list->currencySign = m_store.currencySign;
    }
    return list;
}

ECTransactionDetailsListViewController *ECTransactionDetailsViewController::goodsListVC()
{
    return listFor(m_goodsListVC, 0);
}

ECTransactionDetailsListViewController *ECTransactionDetailsViewController::consumptionListVC()
{
    return listFor(m_consumptionListVC, 1);
}

QStringList ECTransactionDetailsViewController::pageTitles()
{
    return {QStringLiteral("商品订单明细"), QStringLiteral("消费订单明细")};
}

QList<QWidget *> ECTransactionDetailsViewController::pageSubControllers()
{
    // Same order as pageTitles(): goods first, consumption second. Changing one alone would put a
    // list under the other's title.
    return {goodsListVC(), consumptionListVC()};
}

void ECTransactionDetailsViewController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    createUI();
    if (viewModel()->unShowNearOneTips())
        return;
    // The notice takes the 30 points under the menu: with heights of 44 and 40 it sits at 84 and
    // the content starts at 114.
    const double top = navigationHeight + menuViewHeight;
    contentY = top + 30;
    auto *tips = ECTransactionDetailsNearOneTips::xibView(this);
    // The callback belongs to the notice, so it holds a guarded pointer and does nothing once the
    // page is gone.
    QPointer<ECTransactionDetailsViewController> self(this);
    tips->closeAction = [self](ECTransactionDetailsNearOneTips *) {
        if (self)
            self->closeAction();
    };
    tips->setGeometry(0, int(top), width(), 30);
    tips->show();
    tips->raise();
    m_tips = tips;
    relayoutParts();
}

void ECTransactionDetailsViewController::createUI() { setWindowTitle(QStringLiteral("交易明细")); }

void ECTransactionDetailsViewController::closeAction()
{
    viewModel()->closeShowNearOneTips();
    contentY = -1;
    reloadData();
    relayoutParts();
}

void ECTransactionDetailsViewController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    // The notice has no layout to stretch it, so its width is renewed here; m_tips turns null by
    // itself when the notice is destroyed.
    if (m_tips)
        m_tips->setGeometry(0, int(navigationHeight + menuViewHeight), width(), 30);
}

ECTransactionDetailsViewController *ECTransactionDetailsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTransactionDetailsViewController>(from, args, animated);
}

ECTransactionDetailsViewController::Args ECTransactionDetailsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTransactionDetailsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECTransactionDetailsViewController::setArgs(const Args &args)
{
    // Tests for presence, not value: a handed-over id of 0 is applied, an absent one leaves the
    // current id.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
    if (args.store) {
        // Set before the loop, since a list first made there copies the sign from m_store; the
        // loop serves lists made earlier.
        m_store = *args.store;
        for (auto *list : {goodsListVC(), consumptionListVC()})
            list->currencySign = m_store.currencySign;
    }
}

#include "moc_ECTransactionDetailsViewController.cpp"
