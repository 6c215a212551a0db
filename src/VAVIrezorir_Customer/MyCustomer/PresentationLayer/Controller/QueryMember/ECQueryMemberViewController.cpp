#include "ECQueryMemberViewController.h"

#include "QNNavigationViewController.h"

ECQueryMemberViewController::ECQueryMemberViewController(QWidget *parent) : ECSelectScanViewController(parent)
{
    setObjectName(QStringLiteral("ECQueryMemberViewController"));
}

void ECQueryMemberViewController::setCustomerListType(qint64 customerListType)
{
    m_customerListType = customerListType;
    setSearchType(customerListType == 2 ? 3 : 1);
}

void ECQueryMemberViewController::viewDidLoad()
{
    ECSelectScanViewController::viewDidLoad();
    setTitle(QStringLiteral("查询会员"));
}

void ECQueryMemberViewController::bottomViewClick()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}
