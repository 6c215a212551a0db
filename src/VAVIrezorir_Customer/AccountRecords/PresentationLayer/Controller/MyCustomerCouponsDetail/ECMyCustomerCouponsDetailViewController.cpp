/*
 * Builds the three coupon lists through one helper and hands them to the base page as its tabs.
 * Customer id and store are kept here too, because a list made later copies them in listFor, while
 * setQueryWid and setArgs push new values to the lists. The accessors all go through listFor, so
 * whichever call comes first creates the list.
 */
#include "ECMyCustomerCouponsDetailViewController.h"

#include "ECMyCustomerCouponsDetailListViewController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMyCustomerCouponsDetailViewController::ECMyCustomerCouponsDetailViewController(QWidget *parent)
    : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("优惠券"));
}

void ECMyCustomerCouponsDetailViewController::setQueryWid(qint64 wid)
{
    // Stored first because the accessors below may create the lists, which read m_queryWid;
    // setting the id thus brings all three tabs into being.
    m_queryWid = wid;
    unUseVC()->setQueryWid(wid);
    usedVC()->setQueryWid(wid);
    expiredVC()->setQueryWid(wid);
}

ECMyCustomerCouponsDetailListViewController *
ECMyCustomerCouponsDetailViewController::listFor(QPointer<ECMyCustomerCouponsDetailListViewController> &list,
                                                 quint64 status)
{
    // QPointer turns null if the list is destroyed, so a later call makes a fresh one with the
    // same status.
    if (!list) {
        // The base page adopts the lists it is handed; until then this page holds them.
        list = new ECMyCustomerCouponsDetailListViewController(this);
        list->hide();
        list->setCellStyle(status);
        list->setQueryWid(m_queryWid);
        list->currencyName = m_store.currencyName;
    }
    return list;
}

ECMyCustomerCouponsDetailListViewController *ECMyCustomerCouponsDetailViewController::unUseVC()
{
    return listFor(m_unUseVC, 1);
}

ECMyCustomerCouponsDetailListViewController *ECMyCustomerCouponsDetailViewController::usedVC()
{
    return listFor(m_usedVC, 2);
}

ECMyCustomerCouponsDetailListViewController *ECMyCustomerCouponsDetailViewController::expiredVC()
{
    return listFor(m_expiredVC, 3);
}

QStringList ECMyCustomerCouponsDetailViewController::pageTitles()
{
    return {QStringLiteral("未使用"), QStringLiteral("已使用"), QStringLiteral("已过期")};
}

QList<QWidget *> ECMyCustomerCouponsDetailViewController::pageSubControllers()
{
    // Same order as pageTitles, so that title and list match: tab 0 holds status 1, tab 1 status
    // 2, tab 2 status 3.
    return {unUseVC(), usedVC(), expiredVC()};
}

ECMyCustomerCouponsDetailViewController *ECMyCustomerCouponsDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMyCustomerCouponsDetailViewController>(from, args, animated);
}

ECMyCustomerCouponsDetailViewController::Args ECMyCustomerCouponsDetailViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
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

QStringList ECMyCustomerCouponsDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerCouponsDetailViewController::setArgs(const Args &args)
{
    if (args.queryWid)
        setQueryWid(*args.queryWid);
    if (args.store) {
        // Lists made from here on copy the new name in listFor; the loop also updates those made
        // earlier, for instance by setQueryWid just above.
        m_store = *args.store;
        for (auto *list : {unUseVC(), usedVC(), expiredVC()})
            list->currencyName = m_store.currencyName;
    }
}

#include "moc_ECMyCustomerCouponsDetailViewController.cpp"
