/*
 * Lists the banks held by the view model and reports the tapped one to the opener. Loading the
 * page starts a single request, and its outcome, good or bad, ends in the same closing step that
 * takes the loading view down. Rows are read from the view model on demand, so the page keeps no
 * copy of the list.
 */
#include "ECBaseBankListVC.h"

#include "ECBaseBankListCell.h"
#include "ECBaseBankListViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"

#include <QPointer>

ECBaseBankListVC::ECBaseBankListVC(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECBaseBankListVC::~ECBaseBankListVC() = default;

ECBaseBankListVC *ECBaseBankListVC::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECBaseBankListVC>(from, args, animated);
}

QNBaseViewModel *ECBaseBankListVC::viewModel()
{
    return bankViewModel();
}

ECBaseBankListViewModel *ECBaseBankListVC::bankViewModel()
{
    // Made on first use, so callers may ask for it before the page has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECBaseBankListViewModel>(this);
    return m_viewModel.get();
}

void ECBaseBankListVC::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择开户银行"));
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    // A resize that came before the view was loaded placed nothing, so the table is placed here.
    // The null event skips the base handler.
    resizeEvent(nullptr);
    loadData();
}

void ECBaseBankListVC::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseGeneralTableController::resizeEvent(event);
    if (isViewLoaded())
        tableView()->setGeometry(0, 15, width(), qMax(0, height() - 15));
}

void ECBaseBankListVC::loadData()
{
    showLoading();
    // The reply may arrive after the user has gone back, so the page is watched through a QPointer
    // and a late reply is dropped.
    QPointer<ECBaseBankListVC> self(this);
    const auto finished = [self](bool loaded) {
        if (!self)
            return;
        self->hideLoading();
        self->tableViewDidFinishTriggerHeader(true, loaded, false);
    };
    bankViewModel()->loadDatas(true, [finished](bool) { finished(true); }, [finished] { finished(false); });
}

int ECBaseBankListVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(bankViewModel()->dataList().size());
}

QNTableViewCell *ECBaseBankListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECBaseBankListCell *cell = ECBaseBankListCell::cellFromTableView<ECBaseBankListCell>(table);
    // The tick compares names, not codes, so the opener must pass the name exactly as the server
    // spells it.
    if (auto bank = bankViewModel()->bankAt(indexPath.row))
        cell->setBank(bank->label, bank->label == m_args.bankName);
    return cell;
}

double ECBaseBankListVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 50;
}

void ECBaseBankListVC::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const auto bank = bankViewModel()->bankAt(indexPath.row);
    if (!bank)
        return;
    // The choice is handed over before the page is popped, while its arguments are still alive.
    if (m_args.selectBlock)
        m_args.selectBlock(bank->label, bank->value);
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

#include "moc_ECBaseBankListVC.cpp"
