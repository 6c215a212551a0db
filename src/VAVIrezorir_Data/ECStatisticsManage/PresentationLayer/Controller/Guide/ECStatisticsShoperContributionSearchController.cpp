/*
 * Searches the contribution ranking by customer within the period handed over by the opener. It
 * uses the list page's view model class in search mode, with an instance of its own. A search
 * stores the key in the view model and then loads, either through the table's refresh header or
 * directly. The table callbacks show the resulting rows, and section and header exist only while
 * there are some.
 */
#include "ECStatisticsShoperContributionSearchController.h"

#include "ECStatisticsShoperContributionViews.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

ECStatisticsShoperContributionSearchController *ECStatisticsShoperContributionSearchController::open(QWidget *from,
                                                                                                    const Args &args)
{
    return qnOpenPage<ECStatisticsShoperContributionSearchController>(from, args);
}

ECStatisticsShoperContributionSearchController::ECStatisticsShoperContributionSearchController(QWidget *parent)
    : ECShoperGuideBaseSearchController(parent)
{
    // Nothing is to be loaded before the user has entered a search.
    m_loadsOnOpen = false;
}

void ECStatisticsShoperContributionSearchController::setArgs(const Args &args)
{
    viewModel()->guideFiltrateModel = ECStatisticsShoperContributionListViewModel::frozenCopy(args.guideFiltrateModel);
    m_store = args.store;
}

// Search mode is set at the moment of creation, so no caller can get the view model without it,
// whichever method asks first.
ECStatisticsShoperContributionListViewModel *ECStatisticsShoperContributionSearchController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsShoperContributionListViewModel>(this);
        m_viewModel->isSearch = true;
    }
    return m_viewModel.get();
}

void ECStatisticsShoperContributionSearchController::viewDidLoad()
{
    ECShoperGuideBaseSearchController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索客户"));
    setSearchPlaceholder(QStringLiteral("搜索客户昵称、手机号"));
    tableView()->setSeparatorColor(Qt::transparent);
}

// Stores the key, then prefers the visible pull-down refresh. With no refresh header, or one
// already running, it loads directly so that the new key is still sent.
void ECStatisticsShoperContributionSearchController::serachAction(const QString &text)
{
    viewModel()->searchStr = text.isNull() ? QString(QLatin1String("")) : text;
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (!header || header->isRefreshing())
        loadData(true);
    else
        header->beginRefreshing();
}

void ECStatisticsShoperContributionSearchController::tableViewDidTriggerHeaderRefresh()
{
    // An empty bar sends an empty key.
    const QString text = searchStr();
    viewModel()->searchStr = text.isNull() ? QString(QLatin1String("")) : text;
    ECShoperGuideBaseSearchController::tableViewDidTriggerHeaderRefresh();
}

// No rows means no section at all, so the column header does not stand above an empty result.
int ECStatisticsShoperContributionSearchController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->dataList().isEmpty() ? 0 : 1;
}

int ECStatisticsShoperContributionSearchController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECStatisticsShoperContributionSearchController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                                const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsShoperContributionSearchCell>(table);
    // Set before the model, so the key is in place when the cell receives its row.
    cell->keyStr = viewModel()->searchStr;
    cell->setBaseModel(viewModel()->rowAt(indexPath.row));
    return cell;
}

double ECStatisticsShoperContributionSearchController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 60;
}

double ECStatisticsShoperContributionSearchController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // Uses the same emptiness test as the header view below; the two must stay in step.
    return viewModel()->dataList().isEmpty() ? 0.01 : ECStatisticsShoperContributionSearchheader::kHeight;
}

double ECStatisticsShoperContributionSearchController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.01;
}

QWidget *ECStatisticsShoperContributionSearchController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    if (viewModel()->dataList().isEmpty())
        return nullptr;
    return new ECStatisticsShoperContributionSearchheader(m_store.currencyName);
}

#include "moc_ECStatisticsShoperContributionSearchController.cpp"
