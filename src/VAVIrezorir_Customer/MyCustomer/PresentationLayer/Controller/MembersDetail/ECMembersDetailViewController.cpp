/*
 * Shows one customer's membership details as a sectioned table. Loading builds the page and sends
 * a single request through the view model, whose sections then fill the table. The customer id
 * must be set before loading, since setting it later starts no new request.
 */
#include "ECMembersDetailViewController.h"

#include <QPointer>

ECMembersDetailViewController::ECMembersDetailViewController(int style, QWidget *parent)
    : QNBaseReinforceTableViewController(style, parent)
{
}

ECMembersDetailViewController::~ECMembersDetailViewController() = default;

ECMembersDetailViewModel *ECMembersDetailViewController::viewModel()
{
    // Made on first use and given the id known by then, whichever accessor comes first.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMembersDetailViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECMembersDetailViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

void ECMembersDetailViewController::viewDidLoad()
{
    QNBaseReinforceTableViewController::viewDidLoad();
    initParams();
    createUI();
    loadData();
}

void ECMembersDetailViewController::createUI()
{
    setWindowTitle(QStringLiteral("会员详情"));
    tableView()->setRowHeight(100);
    removeHeaderRefresh();
}

void ECMembersDetailViewController::loadData()
{
    QPointer<ECMembersDetailViewController> self(this);
    viewModel()->getQueryCustomerMembershipInfoSuccessBlock(
        [self] {
            // The answer can arrive after the page has closed, so both blocks hold only a weak
            // pointer.
            if (!self)
                return;
            self->setSections(self->viewModel()->sections());
            self->tableViewDidFinishTriggerHeader(true, true, false);
        },
        [self](const QString &) {
            // The service has shown the message; the page shows its empty state.
            if (self)
                self->tableViewDidFinishTriggerHeader(true, false, false);
        });
}
