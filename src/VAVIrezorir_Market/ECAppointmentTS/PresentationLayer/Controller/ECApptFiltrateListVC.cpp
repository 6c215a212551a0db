/*
 * Shows the view model's names as a one-section table and keeps at most one chosen entry in
 * selectInfo. The choice lives outside the view model, so the filter panel reads or clears it
 * directly and then calls reloadData() to redraw the marks.
 */
#include "ECApptFiltrateListVC.h"

#include "ECAppointmentStyle.h"
#include "ECApptListFiltrateCell.h"
#include "QNTableView.h"

ECApptFiltrateListVC::ECApptFiltrateListVC(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECApptFiltrateListVC::~ECApptFiltrateListVC() = default;

ECApptListFiltrateViewModel *ECApptFiltrateListVC::viewModel()
{
    // Made on first use, so the table callbacks can ask for it at any time.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECApptListFiltrateViewModel>(this);
    return m_viewModel.get();
}

void ECApptFiltrateListVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    namespace S = ECAppointmentStyle;
    tableView()->setSeparatorColor(Qt::transparent);
    S::setBackground(tableView(), S::hex(S::kWhite));
}

void ECApptFiltrateListVC::reloadData()
{
    tableView()->reloadData();
}

int ECApptFiltrateListVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECApptFiltrateListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECApptListFiltrateCell>(table);
    // Chosen is decided by reserveId, not by pointer, so the mark does not depend on the list
    // keeping the same entry object.
    if (const ECApptListFiltrateInfoPtr info = viewModel()->nameAt(indexPath.row))
        cell->setName(info->title, selectInfo && selectInfo->reserveId == info->reserveId);
    return cell;
}

double ECApptFiltrateListVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECAppointmentStyle::kNameRowHeight;
}

void ECApptFiltrateListVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECApptListFiltrateInfoPtr info = viewModel()->nameAt(indexPath.row);
    if (!info)
        return;
    // With 7 chosen, a tap on 7 leaves no choice, while a tap on 9 replaces it.
    if (selectInfo && selectInfo->reserveId == info->reserveId)
        selectInfo.reset();
    else
        selectInfo = info;
    reloadData();
}

#include "moc_ECApptFiltrateListVC.cpp"
