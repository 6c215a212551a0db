#include "ECSearchCustomerListViewController.h"

#include "ECSearchCustomerChoice.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNRefreshControl.h"
#include "UIResponder_Callback.h"

ECSearchCustomerListViewController::ECSearchCustomerListViewController(QWidget *parent)
    : ECMyCustomerViewController(parent)
{
}

ECSearchCustomerListViewController::~ECSearchCustomerListViewController() = default;

void ECSearchCustomerListViewController::viewDidLoad()
{
    ECMyCustomerViewController::viewDidLoad();
    // The last rows scroll clear of the bottom bar.
    auto *footer = new QWidget;
    footer->setFixedHeight(kFooterHeight);
    tableView()->setTableFooterView(footer);
}

void ECSearchCustomerListViewController::setFrom(quint64 from)
{
    m_from = from;
    if (from == 1)
        setIsBatch(true);
}

void ECSearchCustomerListViewController::setCyclicQuestId(qint64 id)
{
    m_cyclicQuestId = id;
    viewModel()->setCyclicQuestId(id);
}

void ECSearchCustomerListViewController::searchAction(const QString &text)
{
    viewModel()->setParamsType(ECMyCustomerViewModel::ParamsConditions);
    viewModel()->setSearchKey(text);
    // A search made while a refresh is still on its way is not lost: it loads page 1 again at
    // once, and the earlier answer is dropped as stale.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing())
        loadData(true);
    else
        tableHeaderBeginRefreshing();
}

void ECSearchCustomerListViewController::getFiliterBarButton(QNBarButtonItem *filterItem)
{
    m_filiterItem = filterItem;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSearchCustomerViewController")},
        {{QStringLiteral("operationType"), QStringLiteral("kChangeFiliterStyle")}});
}

void ECSearchCustomerListViewController::getSelectedCustomer()
{
    ECMyCustomerRows chosen = m_choosedCustomerMutArr;
    if (ECSearchCustomerChoice::rebuild(viewModel()->customers(), chosen))
        QNSVP::showSVPWithType(2, QStringLiteral("最多选择 20 个客户"), 2, true, nullptr);
    formatCustomerList(chosen);
}

void ECSearchCustomerListViewController::formatCustomerList(const ECMyCustomerRows &list)
{
    m_choosedCustomerMutArr = list;
    // The list page counts its limit against its own choice: it follows this one.
    choice().setChosen(m_choosedCustomerMutArr);
    tableView()->reloadData();
}

void ECSearchCustomerListViewController::resetSubViewData()
{
    // A new result set: neither this list's choice nor the list page's own spans two sets.
    ECMyCustomerViewController::resetSubViewData();
    choice().clear();
    m_choosedCustomerMutArr.clear();
    formatCustomerList(m_choosedCustomerMutArr);
}
