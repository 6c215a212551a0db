#include "ECBaseBankListVC.h"

#include "ECBaseBankListViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QN_Title_Detail_Arrows.h"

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
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECBaseBankListViewModel>(this);
    return m_viewModel.get();
}

void ECBaseBankListVC::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择开户银行"));
    QNBaseGeneralTableController::viewDidLoad();
}

int ECBaseBankListVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(bankViewModel()->dataList().size());
}

QNTableViewCell *ECBaseBankListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    if (auto bank = bankViewModel()->bankAt(indexPath.row)) {
        cell->setCellTitle(bank->label);
        cell->setCellDetail(bank->label == m_args.bankName ? QStringLiteral("✓") : QString());
        cell->setShowArrows(false);
        cell->setShowBottomLine(true);
    }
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
    if (m_args.selectBlock)
        m_args.selectBlock(bank->label, bank->value);
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

#include "moc_ECBaseBankListVC.cpp"
