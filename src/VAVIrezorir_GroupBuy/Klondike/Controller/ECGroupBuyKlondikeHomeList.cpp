/*
 * Holds the solitaire list page's tabs and decides which one opens first. Arguments arrive through
 * setArgs, either typed or read from a dictionary by fromVariantMap. They must be set before the
 * tabs are built, because each list receives the store in its constructor.
 */
#include "ECGroupBuyKlondikeHomeList.h"

#include "ECGroupBuyKlondikeList.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECGroupBuyKlondikeHomeList::ECGroupBuyKlondikeHomeList(QWidget *parent) : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("接龙列表"));
}

ECGroupBuyKlondikeHomeList::~ECGroupBuyKlondikeHomeList() = default;

ECGroupBuyKlondikeHomeList *ECGroupBuyKlondikeHomeList::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyKlondikeHomeList>(from, args, animated);
}

// Only stores the values: lists already built keep their store, and the tab index is read once, in
// viewDidLoad.
void ECGroupBuyKlondikeHomeList::setArgs(const Args &args)
{
    m_store = args.store;
    m_selectIndex = args.selectIndex;
}

ECGroupBuyKlondikeHomeList::Args ECGroupBuyKlondikeHomeList::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    // The store comes from the app's current context, not from the dictionary.
    args.store = ECStoreContext::current();
    QNHandOffMap map(params);
    map.take("selectIndex", args.selectIndex);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyKlondikeHomeList::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGroupBuyKlondikeHomeList::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("接龙列表"));
    // Index 0 needs no switch, and one outside the tabs is ignored: with five tabs, 1 opens the
    // second while 5 or -1 changes nothing.
    if (m_selectIndex > 0 && m_selectIndex < numbersOfChildControllers())
        selectIndex(m_selectIndex);
}

// Takes the member pointer by reference, so the list built on the first call is kept there and
// later calls return the same one.
ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::listOf(ECGroupBuyKlondikeList *&held, quint64 type)
{
    if (!held)
        held = new ECGroupBuyKlondikeList(type, m_store);
    return held;
}

ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::all() { return listOf(m_all, ECGroupBuyKlondikeListModel::kAll); }

ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::ongoing()
{
    return listOf(m_ongoing, ECGroupBuyKlondikeListModel::kOngoing);
}

ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::unDeliverGoods()
{
    return listOf(m_unDeliverGoods, ECGroupBuyKlondikeListModel::kUnDeliver);
}

ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::unReceiveGoods()
{
    return listOf(m_unReceiveGoods, ECGroupBuyKlondikeListModel::kUnReceive);
}

ECGroupBuyKlondikeList *ECGroupBuyKlondikeHomeList::receiveGoods()
{
    return listOf(m_receiveGoods, ECGroupBuyKlondikeListModel::kReceived);
}

QStringList ECGroupBuyKlondikeHomeList::pageTitles()
{
    return {QStringLiteral("全部"), QStringLiteral("进行中"), QStringLiteral("待发货"), QStringLiteral("待收货"),
            QStringLiteral("已收货")};
}

QList<QWidget *> ECGroupBuyKlondikeHomeList::pageSubControllers()
{
    // Must keep the order of pageTitles, as title and list are matched by position. Asking for
    // this builds all five lists.
    return {all(), ongoing(), unDeliverGoods(), unReceiveGoods(), receiveGoods()};
}

#include "moc_ECGroupBuyKlondikeHomeList.cpp"
