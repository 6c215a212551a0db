/*
 * Loads one customer's membership rows once and passes them to the table, or ends the load with
 * the empty state. The id comes in through setArgs or setQueryWid and is kept both in the page and
 * in its view model. It has to be set before viewDidLoad, because setting it later only stores the
 * number and starts no new load.
 */
#include "ECMembersDetailViewController.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMembersDetailViewController::ECMembersDetailViewController(int style, QWidget *parent)
    : QNBaseReinforceTableViewController(style, parent)
{
}

ECMembersDetailViewController::~ECMembersDetailViewController() = default;

ECMembersDetailViewModel *ECMembersDetailViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMembersDetailViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECMembersDetailViewController::setQueryWid(qint64 wid)
{
    // Stored before viewModel() runs, so a view model created by that call already starts with the
    // new id.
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
    // The QPointer turns null when the page is destroyed, so an answer that arrives late touches
    // nothing.
    QPointer<ECMembersDetailViewController> self(this);
    viewModel()->getQueryCustomerMembershipInfoSuccessBlock(
        [self] {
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

ECMembersDetailViewController *ECMembersDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMembersDetailViewController>(from, args, animated);
}

ECMembersDetailViewController::Args ECMembersDetailViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMembersDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMembersDetailViewController::setArgs(const Args &args)
{
    // The test is on presence, not on the number: a handed-over 0 is still set, while a missing
    // key leaves the current id alone.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMembersDetailViewController.cpp"
