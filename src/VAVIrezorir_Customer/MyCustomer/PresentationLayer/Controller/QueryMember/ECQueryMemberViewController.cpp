/*
 * Extends the customer scan page with a list type that also picks its search type, and takes that
 * type from a by-name hand-over.
 */
#include "ECQueryMemberViewController.h"

#include "QNNavigationViewController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECQueryMemberViewController::ECQueryMemberViewController(QWidget *parent) : ECSelectScanViewController(parent)
{
    setObjectName(QStringLiteral("ECQueryMemberViewController"));
}

void ECQueryMemberViewController::setCustomerListType(qint64 customerListType)
{
    m_customerListType = customerListType;
    // Keeps both values in step: going from list type 2 to 0 moves the search type from 3 back to
    // 1.
    setSearchType(customerListType == 2 ? 3 : 1);
}

void ECQueryMemberViewController::viewDidLoad()
{
    ECSelectScanViewController::viewDidLoad();
    setTitle(QStringLiteral("查询会员"));
}

void ECQueryMemberViewController::bottomViewClick()
{
    // Outside a navigation stack the tap does nothing.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECQueryMemberViewController::Args ECQueryMemberViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("customerListType", args.customerListType);
    // `taken` receives the key names the map reports as used; callers that don't need them pass
    // null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECQueryMemberViewController::handOffParameters(const QVariantMap &params)
{
    // Own keys before the base's: the order a by-name open has always set them in.
    QStringList taken = qnHandOffParameters(this, params);
    taken += ECSelectScanViewController::handOffParameters(params);
    return taken;
}

void ECQueryMemberViewController::setArgs(const Args &args)
{
    // Goes through the setter, as writing the field alone would leave the old search type.
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
}

#include "moc_ECQueryMemberViewController.cpp"
