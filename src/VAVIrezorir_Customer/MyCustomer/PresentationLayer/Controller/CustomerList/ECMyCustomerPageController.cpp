/*
 * Builds the two tabs of the customer page and passes them what was handed in by name.
 * fromVariantMap turns a dictionary into Args, setArgs stores these in members, and
 * pageSubControllers copies the list type and the store into the new tab pages. That copy is made
 * only there, so both values must be set before the tabs are built.
 */
#include "ECMyCustomerPageController.h"

#include "ECMyCustomerContainerController.h"
#include "ECMyCustomerGroupContainerController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMyCustomerPageController::ECMyCustomerPageController(QWidget *parent)
    : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("我的客户"));
}

ECMyCustomerPageController::~ECMyCustomerPageController() = default;

void ECMyCustomerPageController::setStartIndex(qint64 index)
{
    // Before the view is loaded the index is only remembered for viewDidLoad; afterwards it
    // switches at once. With two tabs, 1 selects the groups, while 2 or -1 is stored but selects
    // nothing.
    m_startIndex = index;
    if (isViewLoaded() && index >= 0 && index < numbersOfChildControllers())
        selectIndex(int(index));
}

void ECMyCustomerPageController::viewDidLoad()
{
    // Must precede the base call: while the flag is false, both tab methods answer with empty
    // lists.
    isSetParams = true;
    QNBasePageController::viewDidLoad();
    if (m_startIndex > 0 && m_startIndex < numbersOfChildControllers())
        selectIndex(int(m_startIndex));
}

QStringList ECMyCustomerPageController::pageTitles()
{
    if (!isSetParams)
        return {};
    return {QStringLiteral("客户"), QStringLiteral("客群")};
}

QList<QWidget *> ECMyCustomerPageController::pageSubControllers()
{
    if (!isSetParams)
        return {};
    auto *customers = new ECMyCustomerContainerController;
    customers->setCustomerListType(m_customerListType);
    customers->setStore(m_store);
    auto *groups = new ECMyCustomerGroupContainerController;
    groups->setStore(m_store);
    return {customers, groups};
}

ECMyCustomerContainerController *ECMyCustomerPageController::customerContainer() const
{
    // Position 0 here and 1 below follow the order pageSubControllers returns; with no such entry
    // the result is null.
    return qobject_cast<ECMyCustomerContainerController *>(subControllers().value(0));
}

ECMyCustomerGroupContainerController *ECMyCustomerPageController::groupContainer() const
{
    return qobject_cast<ECMyCustomerGroupContainerController *>(subControllers().value(1));
}

ECMyCustomerPageController::Args ECMyCustomerPageController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("customerListType", args.customerListType);
    map.take("selectIndex", args.selectIndex);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerPageController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
    if (args.selectIndex)
        setStartIndex(*args.selectIndex);
}

#include "moc_ECMyCustomerPageController.cpp"
