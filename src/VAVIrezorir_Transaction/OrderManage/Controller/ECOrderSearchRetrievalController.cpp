/*
 * The view model holds the search type, the keyword and the stores found, and the table answers
 * read straight from it. changeType and setSearchStr write the keyword there before asking for the
 * first page. A tapped row is looked up as a store and passed to the select block.
 */
#include "ECOrderSearchRetrievalController.h"

#include "ECOrderSearchRetrievalCell.h"
#include "ECOrderSearchStyle.h"

ECOrderSearchRetrievalController::ECOrderSearchRetrievalController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderSearchRetrievalController::~ECOrderSearchRetrievalController() = default;

ECOrderSearchRetrievalViewModel *ECOrderSearchRetrievalController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderSearchRetrievalViewModel>(this);
    return m_viewModel.get();
}

void ECOrderSearchRetrievalController::viewDidLoad()
{
    // The search page decides when to look up; the lookup itself starts nothing on showing.
    QNBaseTableViewController::viewDidLoad();
    // The viewDidLoad called above is not the direct base class's, so the refresh header and
    // footer are set up here.
    setRefreshHeader();
    setRefreshFooter();
}

void ECOrderSearchRetrievalController::changeType(qint64 type, const QString &searchStr, bool showSearch)
{
    // Emptied first, so stores found under the old type never stand under the new one; without
    // showSearch the list stays empty.
    resetData();
    viewModel()->setSearchType(type);
    viewModel()->searchString = searchStr;
    if (showSearch)
        loadData(true);
}

void ECOrderSearchRetrievalController::setSearchStr(const QString &searchStr)
{
    show();
    viewModel()->searchString = searchStr;
    loadData(true);
}

void ECOrderSearchRetrievalController::resetData()
{
    viewModel()->dataList().clear();
    // The table must hear of the cleared list at once, or it would go on showing rows that no
    // longer exist.
    tableView()->reloadData();
}

int ECOrderSearchRetrievalController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECOrderSearchRetrievalController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOrderSearchRetrievalCell>(table);
    cell->setKeyStr(viewModel()->searchString);
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECOrderSearchRetrievalController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECOrderSearchStyle::kRetrievalRowHeight;
}

void ECOrderSearchRetrievalController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Taken by value: the block may reload this very list.
    const auto store = viewModel()->storeAt(indexPath.row);
    // A row without a store leaves the lookup open and reports nothing.
    if (!store)
        return;
    // Hidden before the report, so a block that shows the lookup again is not undone.
    hide();
    if (m_selectBlock)
        m_selectBlock(*store, viewModel()->searchType());
}

#include "moc_ECOrderSearchRetrievalController.cpp"
