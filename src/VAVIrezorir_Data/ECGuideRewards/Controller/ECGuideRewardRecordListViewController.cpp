/*
 * Lists one kind of commission record, the kind being fixed by the page type given at
 * construction. The type is handed to the view model when recordViewModel() first creates it, and
 * the table callbacks then read records from there. Row heights depend on the record's content and
 * the table's width, so they are measured on demand and stored in the record. The cell is sized
 * from that same height before it is filled.
 */
#include "ECGuideRewardRecordListViewController.h"

#include "ECGuideRewardCommissionCell.h"
#include "ECGuideRewardRecordViewModel.h"
#include "ECGuideRewardStyle.h"

ECGuideRewardRecordListViewController::ECGuideRewardRecordListViewController(qint64 pageType,
                                                                             const QString &currencySign,
                                                                             QWidget *parent)
    : QNBaseGeneralTableController(0, parent), m_pageType(pageType), m_sign(currencySign)
{
}

ECGuideRewardRecordListViewController::~ECGuideRewardRecordListViewController() = default;

QNBaseViewModel *ECGuideRewardRecordListViewController::viewModel()
{
    return recordViewModel();
}

ECGuideRewardRecordViewModel *ECGuideRewardRecordListViewController::recordViewModel()
{
    // The page type is set in the same step as the creation, so no caller can get the view model,
    // or start a load on it, with the type still unset.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideRewardRecordViewModel>(this);
        m_viewModel->pageType = m_pageType;
    }
    return m_viewModel.get();
}

void ECGuideRewardRecordListViewController::viewDidLoad()
{
    namespace S = ECGuideRewardStyle;
    // Colours and the blank strip of height 10 come before the base's set-up, so the table is
    // already dressed when the first load starts.
    S::setBackground(this, S::theme("kAssist_sex"));
    auto *strip = new QWidget;
    S::setBackground(strip, S::hex(S::kPage));
    tableView()->setTableHeaderView(strip);
    tableView()->setTableHeaderViewHeight(10);
    tableView()->setSeparatorColor(Qt::transparent);
    // The base installs the refresh controls and starts loading the first page.
    QNBaseGeneralTableController::viewDidLoad();
}

int ECGuideRewardRecordListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(recordViewModel()->dataList().size());
}

QNTableViewCell *ECGuideRewardRecordListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    ECGuideRewardCommissionCell *cell = QNBaseTableViewCell::cellFromTableView<ECGuideRewardCommissionCell>(table);
    cell->setCurrencySign(m_sign);
    // An index without a record still returns a cell, because the table needs one; only the sizing
    // and filling are left out.
    if (auto record = recordViewModel()->recordAt(indexPath.row)) {
        // Asking the height callback, not the cell class, keeps the cell as high as the row the
        // table reserved for it.
        cell->resize(table->viewport()->width(), int(tableViewHeightForRowAtIndexPath(table, indexPath)));
        cell->fill(*record);
    }
    return cell;
}

double ECGuideRewardRecordListViewController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    auto record = recordViewModel()->recordAt(indexPath.row);
    if (!record)
        return ECGuideRewardCommissionCell::kBaseHeight;
    // A negative cellHeight means not measured yet: a record at -1 is measured for the viewport's
    // present width, while one at 0 or more is returned as it stands.
    if (record->cellHeight < 0)
        record->cellHeight = ECGuideRewardCommissionCell::heightFor(*record, table->viewport()->width());
    return record->cellHeight;
}

void ECGuideRewardRecordListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    // Records lead nowhere, so a tap only takes its own highlight away.
    table->deselectRowAtIndexPath(indexPath, true);
}

#include "moc_ECGuideRewardRecordListViewController.cpp"
